/*
 * Holds the run's scene: its name, the root node and the list of enlisted behaviours. Tick first
 * sweeps out the inactive ones, then gives new ones their first frame, then runs the fixed steps
 * that are due and last the ordinary tick; LateTick is a separate round over the same list.
 */
#include "platform/engine/scene/Scene.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"

namespace tavrelle {

namespace {

struct State {
    std::string name = "Start";
    std::shared_ptr<Node> root;
    /// May hold behaviours that have since become inactive; each frame sweeps them out.
    std::vector<std::shared_ptr<Behaviour>> enlisted;
    float fixedTimeOwed = 0;
};
RunLocal<State> state;

Node* FindBelow(const Node& node, std::string_view name) {
    for (const auto& child : node.Children()) {
        // An inactive node hides its whole subtree from the search.
        if (!child->IsActiveSelf()) continue;
        if (child->name == name) return child.get();
        if (Node* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

/// Behaviours enlisted meanwhile are appended, and wait for the next round.
void ForEachActive(void (Behaviour::*hook)()) {
    // Goes by index, since a hook that enlists a behaviour can make the vector move its elements.
    for (std::size_t i = 0, count = state->enlisted.size(); i < count; ++i) {
        Behaviour* behaviour = state->enlisted[i].get();
        if (behaviour->IsActive()) Log::Guarded([&] { (behaviour->*hook)(); });
    }
}

}  // namespace

const std::string& Scene::Name() {
    return state->name;
}

Node& Scene::Root() {
    if (!state->root) {
        state->root = Node::CreateDetached({});
        state->root->isSceneRoot = true;
    }
    return *state->root;
}

Node* Scene::FindNode(std::string_view name) {
    return FindBelow(Root(), name);
}

void Scene::Replace(Node& content) {
    // Walks a copy, because Destroy takes the node off the root's list.
    for (const auto& node : std::vector(Root().Children())) {
        if (!node->persistent) node->Destroy();
    }
    state->name = content.name;
    for (const auto& node : content.Children()) node->Instantiate();
}

const std::vector<std::shared_ptr<Behaviour>>& Scene::Enlisted() {
    return state->enlisted;
}

void Scene::Tick() {
    std::erase_if(state->enlisted, [](const auto& behaviour) { return !behaviour->IsActive(); });
    // The size is read anew each time, so a behaviour enlisted by another's first frame gets its
    // own before this frame's ticks.
    for (std::size_t i = 0; i < state->enlisted.size(); ++i) {
        Behaviour* behaviour = state->enlisted[i].get();
        if (behaviour->IsActive() && !std::exchange(behaviour->started, true))
            Log::Guarded([&] { behaviour->OnFirstFrame(); });
    }
    // The remainder is carried over: with 0.005 owed and a delta of 0.05, two steps run and 0.015
    // stays owed.
    for (state->fixedTimeOwed += Time::Delta(); state->fixedTimeOwed >= kFixedStep;
         state->fixedTimeOwed -= kFixedStep) {
        ForEachActive(&Behaviour::FixedTick);
    }
    ForEachActive(&Behaviour::Tick);
}

void Scene::LateTick() {
    ForEachActive(&Behaviour::LateTick);
}

void Scene::Enlist(Behaviour& behaviour) {
    auto shared = behaviour.SharedAs<Behaviour>();
    if (std::ranges::find(state->enlisted, shared) == state->enlisted.end())
        state->enlisted.push_back(std::move(shared));
}

}  // namespace tavrelle
