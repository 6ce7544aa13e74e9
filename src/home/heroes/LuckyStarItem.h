#pragma once

#include <boost/describe/class.hpp>

#include "home/cards/HeroCell.h"
#include "home/heroes/LuckyStarView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// A hero on offer as the lucky star; a tap previews it.
class LuckyStarItem final : public HeroCell {
    void OnTap() const override {
        auto* luckyStarView = UIManager::GetViewClass<LuckyStarView>(ComName::LuckyStar);
        if (cfg && luckyStarView) luckyStarView->SelectHero(cfg->sysId);
    }

    BOOST_DESCRIBE_CLASS(LuckyStarItem, (HeroCell), (), (), ())
};

}  // namespace tavrelle
