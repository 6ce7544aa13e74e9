/*
 * Hands out engine objects from named pools and takes them back for reuse. A request looks for an
 * idle object first, and only when there is none does it call the registered loader and admit the
 * result to the pool. An object that is handed out leaves the idle list but stays among the known
 * ones, which is how a full clearing still reaches it. Loaders, pools and the root node share one
 * state, so a loader has to be registered before a pool can create anything.
 */
#include "core/assets/PoolerManager.h"

#include <map>
#include <utility>
#include <vector>

#include "core/data/ListExtension.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

// Whatever is in `idle` is in `known` as well, because `SetObject` puts objects back through
// `Admit`.
struct Pool {
    /// Oldest first.
    std::vector<std::shared_ptr<Object>> idle;
    /// Idle or handed out, by instance id.
    std::map<int, std::shared_ptr<Object>> known;
};

struct State {
    State() {
        root->persistent = true;
        root->SetAsFirstSibling();
    }

    std::shared_ptr<Node> root = Node::Create("PoolerManager");
    LoadFunction load;
    AsyncLoadFunction loadAsync;
    std::map<std::string, Pool> pools;
};
RunLocal<State> state;

std::shared_ptr<Object> TakeIdle(const std::string& poolName) {
    const auto found = state->pools.find(poolName);
    if (found == state->pools.end()) return nullptr;
    Pool& pool = found->second;
    // An idle object may have been destroyed elsewhere, so dead ones go before one is picked.
    // `known` is swept only when that finds some; until then it may still list a destroyed object
    // that was handed out.
    if (std::erase_if(pool.idle, std::mem_fn(&Object::IsDestroyed)) > 0) {
        std::erase_if(pool.known, [](const auto& entry) { return entry.second->IsDestroyed(); });
    }
    return ListExtension::Bottom(pool.idle, true);
}

// The key is the instance id, so an object that comes back replaces its own entry. Without
// `instantiate` the pool holds the loaded asset itself, and clearing the pool destroys that asset.
std::shared_ptr<Object> Admit(const std::string& poolName, const std::shared_ptr<Object>& asset, bool instantiate) {
    auto object = instantiate ? asset->Instantiate() : asset;
    return state->pools[poolName].known[object->InstanceId()] = object;
}

std::shared_ptr<Node> HandOut(std::shared_ptr<Node> node, const std::string& poolName) {
    if (!node) return nullptr;
    // The `Set` that takes no pool name reads this name to find the pool again.
    node->name = poolName;
    node->SetActive(true);
    return node;
}

}  // namespace

void PoolerManager::OnLoad(LoadFunction load) {
    state->load = std::move(load);
}
void PoolerManager::OnLoadAsync(AsyncLoadFunction loadAsync) {
    state->loadAsync = std::move(loadAsync);
}
Node& PoolerManager::root() {
    return *state->root;
}

std::shared_ptr<Node> PoolerManager::GetAndSetParent(Node* parent, const std::string& poolName,
                                                     const std::string& loadPath) {
    auto node = GetObject<Node>(poolName, loadPath);
    if (node) node->SetParent(parent);
    return HandOut(std::move(node), poolName);
}

Task<std::shared_ptr<Node>> PoolerManager::GetAsync(std::string poolName, std::string loadPath) {
    co_return HandOut(co_await GetObjectAsync<Node>(poolName, loadPath), poolName);
}

Task<std::shared_ptr<Node>> PoolerManager::GetAsync(std::shared_ptr<Node> parent, std::string poolName,
                                                    std::string loadPath) {
    auto node = co_await GetAsync(poolName, loadPath);
    if (node) node->SetParent(parent.get());
    co_return node;
}

void PoolerManager::SetObject(const std::string& poolName, const std::shared_ptr<Object>& object) {
    if (!poolName.empty() && IsAlive(object.get()))
        state->pools[poolName].idle.push_back(Admit(poolName, object, false));
}

void PoolerManager::Set(const std::string& poolName, const std::shared_ptr<Node>& node, bool cache) {
    if (!IsAlive(node.get())) return;
    node->SetActive(false);
    // An empty pool name stores nothing here, yet the node is still deactivated and, with `cache`,
    // parked.
    SetObject(poolName, node);
    if (cache) node->SetParent(&root());
}

void PoolerManager::Set(const std::shared_ptr<Node>& node, bool cache) {
    if (node) Set(node->name, node, cache);
}

void PoolerManager::Clear(const std::string& poolName, bool unloadAllLoadedObjects) {
    Pool& pool = state->pools[poolName];
    for (const auto& object : std::exchange(pool.idle, {})) {
        // Without this the second loop would destroy the idle objects again.
        pool.known.erase(object->InstanceId());
        object->Destroy();
    }
    if (!unloadAllLoadedObjects) return;
    for (const auto& [id, object] : std::exchange(pool.known, {})) object->Destroy();
}

void PoolerManager::ClearAll(bool unloadAllLoadedObjects) {
    // Each name is already a key, so the lookup in `Clear` adds nothing to the map that is being
    // walked.
    for (const auto& [poolName, pool] : state->pools) Clear(poolName, unloadAllLoadedObjects);
}

std::shared_ptr<Object> PoolerManager::Take(const std::string& poolName, const std::string& loadPath, bool instantiate,
                                            KindCheck isWanted) {
    if (auto idle = TakeIdle(poolName); idle || poolName.empty() || !state->load) return idle;
    const auto asset = state->load(loadPath.empty() ? poolName : loadPath);
    // The kind is checked before `Admit`, so an unwanted asset is neither copied nor pooled.
    return isWanted(asset.get()) ? Admit(poolName, asset, instantiate) : nullptr;
}

Task<std::shared_ptr<Object>> PoolerManager::TakeAsync(std::string poolName, std::string loadPath, bool instantiate,
                                                       KindCheck isWanted) {
    if (auto idle = TakeIdle(poolName); idle || poolName.empty() || !state->loadAsync) co_return idle;
    // The pools may change during the wait; `Admit` therefore looks the pool up by name
    // afterwards.
    const auto asset = co_await state->loadAsync(loadPath.empty() ? poolName : loadPath);
    co_return isWanted(asset.get()) ? Admit(poolName, asset, instantiate) : nullptr;
}

}  // namespace tavrelle
