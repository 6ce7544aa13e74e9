/*
 * Ties an entity to an engine node and routes that node's pointer and animation events to virtual
 * handlers. `SetEntity` comes first, because showing and hiding go through the node it stores.
 * Hiding also disposes, which destroys the nodes that `LoadAssetsAsync` kept, while the entity
 * object itself stays and can be shown again.
 */
#include "ui/entities/ETComponent.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "core/adapters/EventAdapters.h"
#include "core/assets/PoolerManager.h"

namespace tavrelle {

void ETComponent::SetEntity(Node& entityNode, std::string id) {
    node = entityNode.SharedAs<Node>();
    entityId = std::move(id);
    InjectModels();
}

ETComponent& ETComponent::Show() {
    node->SetActive(true);
    return *this;
}

// The node's own flag decides, so an entity under an inactive parent is still hidden properly, and
// a second call in a row does not dispose again.
ETComponent& ETComponent::Hide() {
    if (!node->IsActiveSelf()) return *this;
    node->SetActive(false);
    Dispose();
    return *this;
}

void ETComponent::Dispose() {
    BaseComponent::Dispose();
    // The list is emptied before the loop, so a repeated `Dispose` finds nothing left to destroy.
    for (const auto& loaded : std::exchange(loadedAsset, {})) loaded->Destroy();
}

// The names are taken by value because the coroutine reads them after each suspension, when a
// caller's list may be gone. Pools are awaited one after another. For names a and b with b
// missing, it throws before `loadedAsset` is assigned.
Task<> ETComponent::LoadAssetsAsync(std::vector<std::string> assets, bool autoRelease) {
    std::vector<std::shared_ptr<Node>> loaded;
    for (const std::string& asset : assets) {
        auto taken = co_await PoolerManager::GetAsync(asset);
        if (!taken) throw std::invalid_argument("there is no asset " + asset);
        // What the pool holds is not this entity's to destroy.
        autoRelease ? PoolerManager::Set(taken) : loaded.push_back(std::move(taken));
    }
    loadedAsset = std::move(loaded);
}

// Binding the base's member pointers still calls a subclass's overrides. The callbacks hold a bare
// `this`, so the entity must outlive the adapter's use of them.
void ETComponent::AddClickEvents(Node& target) {
    target.AddBehaviour<OnClickAdapter>()
        ->AddClick(std::bind_front(&ETComponent::OnClicked, this))
        .AddDown(std::bind_front(&ETComponent::OnPressed, this))
        .AddUp(std::bind_front(&ETComponent::OnReleased, this))
        .AddEnter(std::bind_front(&ETComponent::OnEntered, this))
        .AddExit(std::bind_front(&ETComponent::OnExited, this))
        .AddMove(std::bind_front(&ETComponent::OnMoved, this));
}

void ETComponent::AddDragEvents(Node& target) {
    target.AddBehaviour<OnDragAdapter>()
        ->AddBeginDrag(std::bind_front(&ETComponent::OnDragBegan, this))
        .AddDrag(std::bind_front(&ETComponent::OnDragged, this))
        .AddEndDrag(std::bind_front(&ETComponent::OnDragEnded, this));
}

void ETComponent::AddAnimationEvent(Node& target) {
    target.AddBehaviour<AnimationEventAdapter>()->SetCallBack(std::bind_front(&ETComponent::SetAnimationEvent, this));
}

}  // namespace tavrelle
