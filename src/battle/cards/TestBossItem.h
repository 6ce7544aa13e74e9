#pragma once

#include <boost/describe/class.hpp>

#include "battle/cards/BossCard.h"

namespace tavrelle {

/// The card of the hero who holds the day's trial.
class TestBossItem final : public BossCard {
public:
    TestBossItem& SetInfo(int hero) {
        sysId = hero;
        return *this;
    }

    TestBossItem& FreshBossP(int element) {
        ShowElement(element);
        return *this;
    }

    void Fresh() const { FreshFace(""); }

    BOOST_DESCRIBE_CLASS(TestBossItem, (BossCard), (), (), ())
};

}  // namespace tavrelle
