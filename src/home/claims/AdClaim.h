#pragma once

#include <functional>
#include <string>

#include "core/net/Result.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// A reward that costs an ad-free coupon: one that the player holds, or one that an advert brings.
struct AdClaim {
    /// Spends a coupon when the player has one and wants to; otherwise offers the advert first.
    void Run() const;

    /// The pressed control, beside which the advert popup opens.
    Widget* anchor = nullptr;
    /// What the popup says.
    std::string text;
    PopupDirection direction = PopupDirection::Up;
    /// The server call that spends the coupon.
    std::function<Task<Result>()> claim;
    Action onSuccess;
};

}  // namespace tavrelle
