#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Canvas.h"
#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// A place in the scene's tree that carries behaviours. It is active while it and all its ancestors are.
class Node final : public Object {
public:
    /// A new active node, at the top level of the scene unless it is given a parent.
    static std::shared_ptr<Node> Create(std::string name, Node* parent = nullptr);
    /// A node outside the scene, such as an asset to copy from. It is never active.
    static std::shared_ptr<Node> CreateDetached(std::string name);
    ~Node() override;

    /// Null at the top level.
    Node* Parent() const;
    void SetParent(Node* newParent);
    void SetAsFirstSibling();
    const std::vector<std::shared_ptr<Node>>& Children() const { return children; }
    /// The descendant at a path of names joined by "/"; the node itself for the empty path.
    Node* Find(std::string_view path);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActive() const;
    void SetActive(bool value);

    template <class T, class... Arguments>
    T* AddBehaviour(Arguments&&... arguments) {
        const auto behaviour = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Attach(behaviour);
        return behaviour.get();
    }
    template <class T>
    T* GetBehaviour() const {
        for (const auto& behaviour : behaviours) {
            if (auto* found = dynamic_cast<T*>(behaviour.get())) return found;
        }
        return nullptr;
    }
    void Attach(std::shared_ptr<Behaviour> behaviour);
    const std::vector<std::shared_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    /// Calls a hook of each active behaviour.
    template <class Hook, class... Arguments>
    void Send(Hook hook, Arguments&&... arguments) const {
        for (const auto& behaviour : std::vector(behaviours)) {
            if (behaviour->IsActive()) std::invoke(hook, *behaviour, arguments...);
        }
    }

    Vec3 WorldPosition() const;
    /// Draws the node and its active descendants, seen along the z axis with y upward.
    void Draw(Canvas& canvas, Placement placement) const;
    bool IsAnimating() const;

    void Destroy() override;
    /// Leaves the scene without telling the behaviours: for owners that are being destroyed themselves.
    void Discard();
    std::shared_ptr<Object> Instantiate() override;

    std::string tag;
    /// A persistent top-level node survives a change of scene.
    bool persistent = false;
    /// A camera draws the top-level nodes of its layer. What lies on the stage's layer only the stage draws.
    static constexpr int kStageLayer = -1;
    int layer = 0;
    Vec3 position{};
    /// Degrees about each axis.
    Vec3 rotation{};
    Vec3 scale{1};

private:
    friend class Behaviour;
    friend class Scene;
    void Forget(const Behaviour& behaviour);
    void Unlink();
    void SyncActivity();
    std::shared_ptr<Node> Copy() const;

    Node* parent = nullptr;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::shared_ptr<Behaviour>> behaviours;
    bool activeSelf = true;
    bool isSceneRoot = false;
};

}  // namespace tavrelle
