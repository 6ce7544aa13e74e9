/*
 * Numbers objects from one counter; a copy takes the name, but a new number, and starts
 * undestroyed.
 */
#include "platform/engine/scene/Object.h"

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

RunLocal<int> lastInstanceId;

}  // namespace

Object::Object() : instanceId(++*lastInstanceId) {}

Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name(other.name), instanceId(++*lastInstanceId) {}

}  // namespace tavrelle
