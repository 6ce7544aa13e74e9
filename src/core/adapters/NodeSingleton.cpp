/*
 * Keeps the shared service node in a run-local slot, and searches by name before making a new one
 * when the kept node is not alive.
 */
#include "core/adapters/NodeSingleton.h"

#include <string>

#include "platform/engine/scene/Scene.h"

namespace tavrelle {

Node& RootManager() {
    static RunLocal<std::shared_ptr<Node>> root;
    if (IsAlive(root->get())) return **root;
    const std::string name = "RootManager";
    if (Node* found = Scene::FindNode(name)) {
        *root = found->SharedAs<Node>();
    } else {
        *root = Node::Create(name);
        (*root)->persistent = true;
    }
    return **root;
}

}  // namespace tavrelle
