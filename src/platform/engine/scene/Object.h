#pragma once

#include <memory>
#include <string>

namespace tavrelle {

/// Anything that the engine hands out: a node, a behaviour or an asset. Always held by `shared_ptr`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    /// A copy has an identity of its own.
    Object(const Object& other);
    virtual ~Object() = default;

    int InstanceId() const { return instanceId; }
    /// A destroyed object stays valid for its holders, but takes no more part in the game.
    bool IsDestroyed() const { return destroyed; }
    virtual void Destroy() { destroyed = true; }
    /// A copy to use in the scene. Assets that never change give themselves.
    virtual std::shared_ptr<Object> Instantiate() { return shared_from_this(); }

    template <class T>
    std::shared_ptr<T> SharedAs() {
        return std::dynamic_pointer_cast<T>(shared_from_this());
    }

    std::string name;

private:
    int instanceId;
    bool destroyed = false;
};

inline bool IsAlive(const Object* object) {
    return object && !object->IsDestroyed();
}

}  // namespace tavrelle
