/*
 * Extends the card bubble with buttons that spend a whole kind at once, and holds the expedition
 * that the cards go to.
 */
#pragma once

#include <memory>

#include <boost/describe/class.hpp>

#include "core/net/Result.h"
#include "game/RoleController.h"
#include "game/rules/role/Records.h"
#include "game/rules/tables/SpeedUpCard.h"
#include "home/dispatch/dungeons/SpeedCardBubble.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// The bubble that spends speed-up cards on an expedition: one card, or all of a kind.
class SpeedUpConfirmView final : public SpeedCardBubble {
public:
    // The bubble shares ownership of the record, which therefore stays alive when the dungeon card
    // drops its own pointer. Null opens nothing.
    static void ShowView(std::shared_ptr<FuBen> expedition, Widget* anchor);

    void SetView(Component* component) override;

private:
    void OnPick(const SpeedUpCard& card) override { Use(card.sysId(), RoleController::SpeedUp); }
    // The call is a plain function pointer, so one coroutine serves both SpeedUp and SpeedUpAll.
    // It reads info without a check, so ShowView must have set it.
    Task<> Use(int cardId, Task<Result> (*call)(int sysId, int itemId)) const;

    Button *speedUp15AllBtn{}, *speedUp30AllBtn{}, *speedUp60AllBtn{};
    std::shared_ptr<FuBen> info;

    BOOST_DESCRIBE_CLASS(SpeedUpConfirmView, (SpeedCardBubble), (), (),
                         (speedUp15AllBtn, speedUp30AllBtn, speedUp60AllBtn))
};

}  // namespace tavrelle
