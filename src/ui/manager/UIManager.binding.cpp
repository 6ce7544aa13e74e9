/*
 * Fills the pointer fields that a view object declares from the parts of its component, pairing
 * them by name. Controllers and transitions are matched by exact type, while children are left to
 * the field's own conversion.
 */
#include "ui/manager/UIManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/run/Log.h"

namespace tavrelle {

void UIManager::AutoBindGObject(const BaseComponent& target, const Component* gcom) {
    if (!gcom) return;
    const auto bindExactly = [&](Element& element) {
        const auto* field = FindFieldInfo(target, element.name);
        // A type mismatch passes silently here, whereas a child that fails to convert is logged
        // and binding goes on.
        if (field && *field->type == typeid(element)) field->Assign(&element);
    };
    for (const auto& controller : gcom->Controllers()) bindExactly(*controller);
    for (const auto& transition : gcom->Transitions()) bindExactly(*transition);
    for (Widget* child : gcom->NamedChildren()) {
        const auto* field = FindFieldInfo(target, child->name);
        // Children without a field of their name are simply skipped.
        if (!field || field->Assign(child)) continue;
        Log::Error("转换失败:" + child->name);
        Log::Error(fmt::format("a {} is not a {}", SimpleName(typeid(*child)), SimpleName(*field->type)));
    }
}

const PointerField<Element>* UIManager::FindFieldInfo(const BaseComponent& target, std::string_view fieldName) {
    const auto& fields = target.ElementFields();
    const auto found = std::ranges::find(fields, fieldName, &PointerField<Element>::name);
    return found == fields.end() ? nullptr : &*found;
}

}  // namespace tavrelle
