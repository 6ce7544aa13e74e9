#pragma once

#include <boost/describe/class.hpp>

#include "home/cards/HeroCell.h"
#include "home/shop/packs/OpenHeroGiftView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A hero that a hero pack offers; a tap makes it the choice.
class OpenHeroItem final : public HeroCell {
    void OnTap() const override {
        auto* giftView = UIManager::GetViewClass<OpenHeroGiftView>(ComName::OpenHeroGift);
        if (cfg && giftView) giftView->SelectHero(cfg->sysId);
    }

    BOOST_DESCRIBE_CLASS(OpenHeroItem, (HeroCell), (), (), ())
};

}  // namespace tavrelle
