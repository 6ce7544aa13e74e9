#pragma once

#include "platform/engine/graphics/Geometry.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// What the popups beside a control have in common.
struct Bubble {
    /// Lets a pressed bubble be seen to come back up before it goes.
    static constexpr float kHideDelay = 0.09F;
    static constexpr float kDrop = 20;

    /// Puts a bubble that opened below `item` flush with its left edge (`isRight`) or its right one.
    static void DropBelow(const Widget* item, Widget* bubble, bool isRight) {
        const Vec2 aligned = (isRight ? UIManager::RightToRight : UIManager::LeftToLeft)(item, bubble, false);
        bubble->SetPosition(aligned + Vec2(0, kDrop));
    }
};

}  // namespace tavrelle
