#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/window/Input.h"
#include "ui/entities/ETManager.h"
#include "ui/views/BaseComponent.h"

namespace tavrelle {

/// The base of an entity: it is shown and hidden with its node, and can hear of touches and animation events there.
class ETComponent : public BaseComponent {
public:
    virtual void SetEntity(Node& entityNode, std::string id);
    virtual ETComponent& Show();
    virtual ETComponent& Hide();
    virtual void Reset() {}
    /// Destroys the loaded nodes too.
    void Dispose() override;

    /// Takes a node from each of these pools. With `autoRelease` they go straight back, and so are only preloaded.
    virtual Task<> LoadAssetsAsync(std::vector<std::string> assets, bool autoRelease);

    virtual void AddClickEvents(Node& target);
    virtual void OnClicked(const PointerEvent& /*data*/) {}
    virtual void OnPressed(const PointerEvent& /*data*/) {}
    virtual void OnReleased(const PointerEvent& /*data*/) {}
    virtual void OnEntered(const PointerEvent& /*data*/) {}
    virtual void OnExited(const PointerEvent& /*data*/) {}
    virtual void OnMoved(const PointerEvent& /*data*/) {}

    virtual void AddDragEvents(Node& target);
    virtual void OnDragBegan(const PointerEvent& /*data*/) {}
    virtual void OnDragged(const PointerEvent& /*data*/) {}
    virtual void OnDragEnded(const PointerEvent& /*data*/) {}

    virtual void AddAnimationEvent(Node& target);
    virtual void SetAnimationEvent(const std::string& /*parameter*/) {}

    // Short forms of the manager's operations.
    template <class T>
    static T& ShowEntity(const std::string& id = {}, bool isActive = true) {
        return ETManager::ShowEntity<T>(id, isActive);
    }
    template <class T>
    static void HideEntity(const std::string& id = {}) {
        ETManager::HideEntity<T>(id);
    }
    template <class T>
    static T* GetEntity(const std::string& id = {}) {
        return ETManager::GetEntity<T>(id);
    }
    template <class Target>
    static void AutoBindNode(Target& target, Node* source, std::string_view rootPath = {}) {
        ETManager::AutoBindNode(target, source, rootPath);
    }
    /// As the manager's, and the entity becomes a child class of this one.
    template <class T>
    T& BindEntity(Node& target, bool isAddAdapater = true) {
        T& entity = ETManager::BindEntity<T>(target, isAddAdapater);
        AddChildClass(&entity);
        return entity;
    }

    /// The engine destroys at once, so these are all alike.
    static void Destroy(Object& obj) { obj.Destroy(); }
    static void DestroyImmediate(Object& obj) { obj.Destroy(); }
    void Destroy() const { node->Destroy(); }

    std::string entityId;
    std::shared_ptr<Node> node;
    std::vector<std::shared_ptr<Node>> loadedAsset;

    BOOST_DESCRIBE_CLASS(ETComponent, (BaseComponent), (), (), ())
};

}  // namespace tavrelle
