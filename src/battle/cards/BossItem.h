#pragma once

#include <boost/describe/class.hpp>
#include <fmt/format.h>

#include "battle/cards/BossCard.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

/// The card of a boss: a hero's inner demon, with its level.
class BossItem final : public BossCard {
public:
    BossItem& SetInfo(int hero, int bossLevel) {
        sysId = hero;
        level = bossLevel;
        return *this;
    }

    void Fresh() const {
        FreshFace("\n心魔");
        lv->SetText(fmt::format("{}级", level));
    }

    void FreshBossP(int element) const { ShowElement(element); }

private:
    TextField* lv{};
    int level = 0;

    BOOST_DESCRIBE_CLASS(BossItem, (BossCard), (), (), (lv))
};

}  // namespace tavrelle
