#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"

namespace tavrelle {

/// The tree of nodes, and the per-frame calls to their behaviours.
class Scene {
public:
    static const std::string& Name();
    /// The parent of the top-level nodes.
    static Node& Root();
    /// The first active node of that name, at any depth.
    static Node* FindNode(std::string_view name);
    /// Destroys every top-level node that is not persistent and puts the children of `content` in their place.
    static void Replace(Node& content);
    /// The behaviours of a kind that are active now.
    template <class T>
    static std::vector<std::shared_ptr<T>> Active() {
        std::vector<std::shared_ptr<T>> active;
        for (const auto& behaviour : Enlisted()) {
            if (auto found = std::dynamic_pointer_cast<T>(behaviour); found && found->IsActive())
                active.push_back(std::move(found));
        }
        return active;
    }

    static void Tick();
    static void LateTick();

    static constexpr float kFixedStep = 0.02F;

private:
    friend class Behaviour;
    static void Enlist(Behaviour& behaviour);
    static const std::vector<std::shared_ptr<Behaviour>>& Enlisted();
};

}  // namespace tavrelle
