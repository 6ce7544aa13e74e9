/*
 * Shows pooled nodes on the stage through graph holders and keeps both for reuse. `Show` looks for
 * an idle holder under the effect's name before making one, and fills it with a pooled node;
 * `Hide` empties the holder and files it again under that name. `OnTouch` stands apart: it keeps
 * the one holder from its first `Show` and moves it to each later touch.
 */
#include "ui/effects/UIHolder.h"

#include <map>
#include <utility>
#include <vector>

#include "core/assets/PoolerManager.h"
#include "core/data/ListExtension.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/manager/SortingOrder.h"

namespace tavrelle {

namespace {

constexpr const char* kTapEffect = "屏幕点击特效";

RunLocal<std::shared_ptr<GraphHolder>> touchGraph;
/// Idle holders, by the name of what they last showed.
RunLocal<std::map<std::string, std::vector<std::shared_ptr<GraphHolder>>>> graphDict;

// Hiding first matters for a holder that is already visible, as the touch effect is on a second
// tap: setting it visible alone would change nothing.
void Restart(GraphHolder& graph, Vec2 position) {
    graph.SetPosition(position);
    graph.SetVisible(false);
    graph.SetVisible(true);
}

}  // namespace

void UIHolder::OnTouch(Vec2 screenPoint) {
    if (!*touchGraph) *touchGraph = Show(kTapEffect, screenPoint)->Shared<GraphHolder>();
    Restart(**touchGraph, screenPoint);
}

// The check for an equal target keeps a node that is still on display from going back to its pool.
// A null `go` empties the holder and leaves its node's name as it was.
std::shared_ptr<Node> UIHolder::SetGGraph(GraphHolder* graph, std::shared_ptr<Node> go, bool recycle) {
    if (!graph || graph->Target() == go) return nullptr;
    if (go) graph->GetNode().name = go->name;
    auto replaced = graph->Target();
    graph->SetTarget(std::move(go));
    if (recycle) PoolerManager::Set(replaced);
    return replaced;
}

GraphHolder* UIHolder::Show(const std::string& name, Vec2 position) {
    auto graph = ListExtension::Bottom((*graphDict)[name], true);
    if (!graph) graph = std::make_shared<GraphHolder>();
    // `Hide` files the holder under this name, so it must stay unchanged while the holder is
    // shown.
    graph->name = name;
    graph->SetSortingOrder(SortingOrder::Max);
    Stage::Root().AddChild(graph);
    SetGGraph(graph.get(), PoolerManager::Get(name));
    Restart(*graph, position);
    return graph.get();
}

// Call it once for each `Show`, since a second call would file the same holder twice.
void UIHolder::Hide(GraphHolder* graph) {
    (*graphDict)[graph->name].push_back(graph->Shared<GraphHolder>());
    SetGGraph(graph, nullptr);
    graph->SetVisible(false);
}

void UIHolder::Dispose() {
    // The exchange empties the slot before disposal, so the next touch makes a new holder.
    if (*touchGraph) std::exchange(*touchGraph, nullptr)->Dispose();
    for (const auto& [name, idle] : std::exchange(*graphDict, {})) {
        for (const auto& graph : idle) graph->Dispose();
    }
}

}  // namespace tavrelle
