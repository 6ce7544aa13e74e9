#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include <boost/core/demangle.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/data/JsonBinding.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"
#include "ui/entities/NodeBinding.h"
#include "ui/views/BaseComponent.h"

namespace tavrelle {

class ETComponent;

/// The entities: objects that are tied to engine nodes instead of UI components. One is made at its first request,
/// reset at every request, and kept for the run under its class's name and an identifier.
class ETManager {
public:
    static void Init();
    static void Dispose();
    static const std::string& GetActiveScene() { return Scene::Name(); }

    /// On a node of its own under the manager's root.
    template <std::derived_from<ETComponent> T>
    static T& ShowEntity(const std::string& entityId = {}, bool isActive = true) {
        return static_cast<T&>(Show(Key<T>(entityId), entityId, isActive, Factory<T>));
    }

    template <std::derived_from<ETComponent> T>
    static void HideEntity(const std::string& entityId = {}) {
        if (T* entity = GetEntity<T>(entityId)) entity->Hide();
    }

    template <std::derived_from<ETComponent> T>
    static T* GetEntity(const std::string& entityId = {}) {
        return static_cast<T*>(Find(Key<T>(entityId)));
    }

    /// On a node that exists already; the identifier is the node's instance id.
    template <std::derived_from<ETComponent> T>
    static T& BindEntity(Node& node, bool isAddAdapater = true) {
        return static_cast<T&>(Bind(Key<T>(std::to_string(node.InstanceId())), node, isAddAdapater, Factory<T>));
    }

    /// Fills the target's members from the children of the node at `rootPath` below `node`, if there is one.
    template <Described Target>
    static void AutoBindNode(Target& target, Node* node, std::string_view rootPath = {}) {
        const Node* root = node ? node->Find(rootPath) : nullptr;
        if (!root) return;
        for (const auto& child : root->Children())
            FindFieldInfo(target, child->name, [&](auto& field) { NodeBinding::Fill(field, *child); });
    }
    /// Calls `visit` with the target's described member of that name, inherited or not, if there is one.
    template <Described Target, class Visit>
    static void FindFieldInfo(Target& target, std::string_view fieldName, Visit visit) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_members<Target, mod_any_access | mod_inherited>>([&](auto member) {
            if (fieldName == member.name) visit(target.*member.pointer);
        });
    }

private:
    using EntityFactory = std::shared_ptr<ETComponent> (*)();
    template <class T>
    static std::shared_ptr<ETComponent> Factory() {
        return BaseComponent::Make<T>();
    }
    template <class T>
    static std::string Key(const std::string& entityId) {
        return boost::core::demangle(typeid(T).name()) + (entityId.empty() ? "" : ":" + entityId);
    }

    static ETComponent* Find(const std::string& key);
    static ETComponent& Show(const std::string& key, const std::string& entityId, bool isActive, EntityFactory make);
    static ETComponent& Bind(const std::string& key, Node& node, bool isAddAdapater, EntityFactory make);
};

}  // namespace tavrelle
