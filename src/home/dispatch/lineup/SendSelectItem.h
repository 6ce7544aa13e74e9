#pragma once

#include <boost/describe/class.hpp>

#include "home/dispatch/lineup/HeroSlot.h"
#include "home/dispatch/lineup/SendView.h"

namespace tavrelle {

/// A slot of the lineup picker, which a tap empties. The previews of a lineup borrow it.
class SendSelectItem final : public HeroSlot {
    void OnTap() const override {
        if (SendView* sendView = SendView::Instance(); sendView && cfg) sendView->RemoveHero(cfg->sysId);
    }

    BOOST_DESCRIBE_CLASS(SendSelectItem, (HeroSlot), (), (), ())
};

}  // namespace tavrelle
