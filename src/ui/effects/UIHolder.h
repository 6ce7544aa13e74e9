#pragma once

#include <memory>
#include <string>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Node.h"
#include "platform/widgets/pictures/GraphHolder.h"

namespace tavrelle {

/// Shows pooled engine objects among the widgets, such as the effect under each touch.
class UIHolder {
public:
    static void OnTouch(Vec2 screenPoint);
    /// Returns the object that `go` replaces, which with `recycle` has gone back to its pool.
    static std::shared_ptr<Node> SetGGraph(GraphHolder* graph, std::shared_ptr<Node> go, bool recycle = true);
    /// A holder on the stage with the pooled object of that name, until `Hide` takes both back.
    static GraphHolder* Show(const std::string& name, Vec2 position);
    static void Hide(GraphHolder* graph);
    static void Dispose();
};

}  // namespace tavrelle
