#pragma once

#include <memory>
#include <string>

#include "core/assets/LoadFunction.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// Named pools of engine objects that are shown again and again. A pool's name is also that of the asset which its
/// objects are copied from, unless `loadPath` names another. Where no object can be had, the result is null.
class PoolerManager {
public:
    static void OnLoad(LoadFunction load);
    static void OnLoadAsync(AsyncLoadFunction loadAsync);
    /// The node that idle objects are parked under.
    static Node& root();

    /// The oldest idle object, or else a new one: a copy of the asset with `instantiate`, else the asset itself.
    template <class T = Object>
    static std::shared_ptr<T> GetObject(const std::string& poolName, const std::string& loadPath = {},
                                        bool instantiate = true) {
        return std::dynamic_pointer_cast<T>(Take(poolName, loadPath, instantiate, Is<T>));
    }
    template <class T = Object>
    static Task<std::shared_ptr<T>> GetObjectAsync(std::string poolName, std::string loadPath = {},
                                                   bool instantiate = true) {
        co_return std::dynamic_pointer_cast<T>(co_await TakeAsync(poolName, loadPath, instantiate, Is<T>));
    }

    /// An active node that bears the pool's name, at the top level of the scene.
    static std::shared_ptr<Node> Get(const std::string& poolName, const std::string& loadPath = {}) {
        return GetAndSetParent(nullptr, poolName, loadPath);
    }
    static std::shared_ptr<Node> GetAndSetParent(Node* parent, const std::string& poolName,
                                                 const std::string& loadPath = {});
    /// Leaves the node where it is.
    static Task<std::shared_ptr<Node>> GetAsync(std::string poolName, std::string loadPath = {});
    static Task<std::shared_ptr<Node>> GetAsync(std::shared_ptr<Node> parent, std::string poolName,
                                                std::string loadPath = {});

    static void SetObject(const std::string& poolName, const std::shared_ptr<Object>& object);
    /// Deactivates the node and gives it back; with `cache` it is parked under the root.
    static void Set(const std::string& poolName, const std::shared_ptr<Node>& node, bool cache = true);
    static void Set(const std::shared_ptr<Node>& node, bool cache = true);

    /// Destroys the idle objects, and with `unloadAllLoadedObjects` also those that are handed out.
    static void Clear(const std::string& poolName, bool unloadAllLoadedObjects);
    static void ClearAll(bool unloadAllLoadedObjects);
    static void Dispose() { ClearAll(true); }

private:
    using KindCheck = bool (*)(const Object*);
    template <class T>
    static bool Is(const Object* object) {
        return dynamic_cast<const T*>(object) != nullptr;
    }

    static std::shared_ptr<Object> Take(const std::string& poolName, const std::string& loadPath, bool instantiate,
                                        KindCheck isWanted);
    static Task<std::shared_ptr<Object>> TakeAsync(std::string poolName, std::string loadPath, bool instantiate,
                                                   KindCheck isWanted);
};

}  // namespace tavrelle
