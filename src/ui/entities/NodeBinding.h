#pragma once

#include <concepts>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/run/Log.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"

namespace tavrelle {

/// A pointer to a node or to one of its behaviours.
template <class Field>
concept NodePointer = std::is_pointer_v<Field> &&
                      (std::same_as<Field, Node*> || std::derived_from<std::remove_pointer_t<Field>, Behaviour>);

/// Fills a member of an object from a child node, as the member's type and the child's tag ask.
class NodeBinding {
public:
    /// A child with the first tag fills a list with its own children, and one with the second a map.
    static constexpr const char* arrayTag = "Array";
    static constexpr const char* dictionaryTag = "Dictionary";

    template <class Field>
    static void Fill(Field& /*ofNoKindThatBinds*/, Node& /*child*/) {}

    template <NodePointer Field>
    static void Fill(Field& field, Node& child) {
        if (child.tag != arrayTag && child.tag != dictionaryTag && Of<Field>(child)) field = Of<Field>(child);
    }

    template <NodePointer Field>
    static void Fill(std::vector<Field>& list, Node& child) {
        if (child.tag != arrayTag) return;
        list.clear();
        for (const auto& grandchild : child.Children()) list.push_back(Of<Field>(*grandchild));
    }

    template <NodePointer Field>
    static void Fill(std::map<std::string, Field>& map, Node& child) {
        if (child.tag != dictionaryTag) return;
        map.clear();
        for (const auto& grandchild : child.Children()) {
            if (grandchild->name.empty()) {
                Log::Warning("未命名,无法载入字典");
            } else if (!map.emplace(grandchild->name, Of<Field>(*grandchild)).second) {
                Log::Warning("名称重复，无法载入字典");
            }
        }
    }

private:
    template <NodePointer Field>
    static Field Of(Node& node) {
        if constexpr (std::same_as<Field, Node*>) {
            return &node;
        } else {
            return node.GetBehaviour<std::remove_pointer_t<Field>>();
        }
    }
};

}  // namespace tavrelle
