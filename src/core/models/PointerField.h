#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <boost/core/demangle.hpp>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>

namespace tavrelle {

/// A class's name without its namespaces.
inline std::string SimpleName(const std::type_info& type) {
    const std::string name = boost::core::demangle(type.name());
    return name.substr(name.rfind(':') + 1);
}

/// A described member of some object that points to a kind of `Base`, and can be filled without knowing its type.
template <class Base>
class PointerField {
public:
    /// Those of `object`, inherited ones included.
    template <class Owner>
    static std::vector<PointerField> Of(Owner& object) {
        using namespace boost::describe;
        std::vector<PointerField> fields;
        boost::mp11::mp_for_each<describe_members<Owner, mod_any_access | mod_inherited>>(
            [&](auto member) { Collect(fields, member.name, object.*member.pointer); });
        return fields;
    }

    /// False, and no change, when `value` is not of the member's type.
    bool Assign(Base* value) const { return assign(address, value); }
    bool IsSet() const { return isSet(address); }

    std::string_view name;
    /// The class that the member points to.
    const std::type_info* type = nullptr;

private:
    template <class Member>
    static void Collect(std::vector<PointerField>& fields, std::string_view name, Member& member) {
        using Target = std::remove_pointer_t<Member>;
        if constexpr (std::is_pointer_v<Member> && std::derived_from<Target, Base>) {
            PointerField& field = fields.emplace_back();
            field.name = name;
            field.type = &typeid(Target);
            field.address = &member;
            field.isSet = [](const void* address) { return *static_cast<const Member*>(address) != nullptr; };
            field.assign = [](void* address, Base* value) {
                auto* converted = dynamic_cast<Member>(value);
                if (converted) *static_cast<Member*>(address) = converted;
                return converted != nullptr;
            };
        }
    }

    void* address = nullptr;
    bool (*assign)(void*, Base*) = nullptr;
    bool (*isSet)(const void*) = nullptr;
};

}  // namespace tavrelle
