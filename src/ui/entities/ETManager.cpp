/*
 * Keeps one entity per key in a map and makes it on first request through the factory that the
 * templates pass in. `Show` gives a new entity its own node under the root, whereas `Bind` uses a
 * node that exists. Both reset the entity on each request, new or not.
 */
#include "ui/entities/ETManager.h"

#include <map>

#include "core/data/DictionaryExtension.h"
#include "platform/engine/run/RunLocal.h"
#include "ui/entities/ETComponent.h"

namespace tavrelle {

namespace {

RunLocal<std::shared_ptr<Node>> root;
RunLocal<std::map<std::string, std::shared_ptr<ETComponent>>> entityDic;

}  // namespace

void ETManager::Init() {
    *root = Node::Create("ETManager");
    (*root)->persistent = true;
    (*root)->SetAsFirstSibling();
}

void ETManager::Dispose() {
    if (*root) (*root)->Destroy();
}

ETComponent* ETManager::Find(const std::string& key) {
    return DictionaryExtension::GetValue(*entityDic, key).get();
}

ETComponent& ETManager::Show(const std::string& key, const std::string& entityId, bool isActive, EntityFactory make) {
    // Indexing adds an empty slot for a new key. References into a `std::map` survive other
    // insertions, so this one stays valid even if making the entity adds further ones.
    auto& entity = (*entityDic)[key];
    if (!entity) {
        const auto node = Node::Create(key, root->get());
        // The node stays inactive while the entity is set up, and `Show` below turns it on.
        node->SetActive(false);
        entity = make();
        entity->SetEntity(*node, entityId);
        entity->AddAdapater(*node, false);
    }
    entity->Reset();
    // With `isActive` false nothing is hidden: an entity already on display stays there.
    return isActive ? entity->Show() : *entity;
}

ETComponent& ETManager::Bind(const std::string& key, Node& node, bool isAddAdapater, EntityFactory make) {
    auto& entity = (*entityDic)[key];
    // Noted before the slot is filled, because the adapter is added only after the reset and only
    // once.
    const bool isNew = !entity;
    if (isNew) {
        entity = make();
        entity->SetEntity(node, std::to_string(node.InstanceId()));
    }
    entity->Reset();
    if (isNew && isAddAdapater) entity->AddAdapater(node, true);
    return *entity;
}

}  // namespace tavrelle
