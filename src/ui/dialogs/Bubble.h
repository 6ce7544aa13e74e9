#pragma once

namespace tavrelle {

/// What the popups beside a control have in common.
struct Bubble {
    /// Lets a pressed bubble be seen to come back up before it goes.
    static constexpr float kHideDelay = 0.09F;
    static constexpr float kDrop = 20;
};

}  // namespace tavrelle
