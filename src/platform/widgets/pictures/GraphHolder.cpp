/*
 * Draws a scene node among the widgets and asks for repaints while it animates. Showing the holder
 * or changing its node starts Watch, which goes on until the node is gone or the holder is hidden.
 */
#include "platform/widgets/pictures/GraphHolder.h"

#include <utility>

#include "platform/engine/scene/Object.h"
#include "platform/widgets/tree/Stage.h"

namespace tavrelle {

void GraphHolder::SetTarget(std::shared_ptr<Node> node) {
    if (node == target) return;
    if (IsAlive(target.get())) target->SetParent(nullptr);
    target = std::move(node);
    if (target) target->SetParent(&GetNode());
    Invalidate();
    OnShownChanged();
}

void GraphHolder::Paint(Canvas& canvas, const Placement& placement) {
    if (IsAlive(target.get())) target->Draw(canvas, placement);
}

void GraphHolder::OnShownChanged() {
    // The flag is set before registering, so a second call adds no second watcher; a false result
    // from Watch clears it for the next showing.
    if (IsShown() && !std::exchange(watching, true))
        Stage::Animate(*this, [this](float) { return watching = Watch(); });
}

bool GraphHolder::Watch() {
    // One frame more than the animation lasts wipes its last picture.
    const bool animating = target && target->IsAnimating();
    if (std::exchange(wasAnimating, animating) || animating) Invalidate();
    return target && IsShown();
}

}  // namespace tavrelle
