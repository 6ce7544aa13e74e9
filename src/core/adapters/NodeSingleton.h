#pragma once

#include <memory>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// The persistent node that all services live on; found by its name, or made.
Node& RootManager();

/// The base of a service that needs the engine's calls: one `T` on the node "RootManager".
template <class T>
class NodeSingleton : public Behaviour {
public:
    static T& Instance() {
        static RunLocal<std::shared_ptr<T>> instance;
        if (!IsAlive(instance->get())) {
            T* found = RootManager().GetBehaviour<T>();
            *instance = (found ? found : RootManager().AddBehaviour<T>())->template SharedAs<T>();
        }
        return **instance;
    }
};

}  // namespace tavrelle
