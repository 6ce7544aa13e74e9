#pragma once

#include <boost/describe/class.hpp>

#include "home/dispatch/lineup/HeroSlot.h"
#include "home/dispatch/lineup/SendView.h"

namespace tavrelle {

/// A slot of a mercenary squad; a tap opens the squad's lineup picker.
class MercItem final : public HeroSlot {
public:
    MercItem& SetFuBenId(int target) {
        fubenId = target;
        return *this;
    }

private:
    void OnTap() const override { SendView::ShowView(fubenId, 0); }

    int fubenId = 0;

    BOOST_DESCRIBE_CLASS(MercItem, (HeroSlot), (), (), ())
};

}  // namespace tavrelle
