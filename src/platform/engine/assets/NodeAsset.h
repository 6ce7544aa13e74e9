#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/scene/Node.h"

namespace tavrelle {

/// Reads a ".node" file: a JSON object with "name", "tag", "position", "children", and a "picture" (with "burst" a
/// particle effect), "clips" or a "collider". The result is a detached node to make copies of.
std::shared_ptr<Node> ReadNodeAsset(std::string_view json);

}  // namespace tavrelle
