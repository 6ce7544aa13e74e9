#pragma once

#include <boost/describe/class.hpp>

#include "game/rules/tables/SpeedUpCard.h"
#include "game/rules/tables/SysFuBen.h"
#include "home/dispatch/dungeons/SpeedCardBubble.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// The bubble that asks which kind of speed-up card a sweep is to spend.
class SaoDangConfirmView final : public SpeedCardBubble {
public:
    static void ShowView(const SysFuBen& dungeon, Widget* anchor);

private:
    void OnPick(const SpeedUpCard& card) override;

    const SysFuBen* config = nullptr;

    BOOST_DESCRIBE_CLASS(SaoDangConfirmView, (SpeedCardBubble), (), (), ())
};

}  // namespace tavrelle
