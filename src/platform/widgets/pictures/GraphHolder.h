#pragma once

#include <memory>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/scene/Node.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// Shows an engine node, such as a particle effect, among the widgets. The node is active while the holder is shown.
class GraphHolder final : public Widget {
public:
    const std::shared_ptr<Node>& Target() const { return target; }
    /// Takes the new node in; the old one is moved to the top level of the scene.
    void SetTarget(std::shared_ptr<Node> node);

private:
    void Paint(Canvas& canvas, const Placement& placement) override;
    void OnShownChanged() override;
    bool Watch();

    std::shared_ptr<Node> target;
    bool watching = false;
    bool wasAnimating = false;
};

}  // namespace tavrelle
