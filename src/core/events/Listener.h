#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace tavrelle {

/// An object and one of its methods, or a free function, as a receiver of events.
/// Two listeners are equal when they name the same object and method, so a fresh one serves for removal.
class Listener {
public:
    template <class Owner, class Class, class Return, class... Parameters>
    Listener(Owner* owner, Return (Class::*method)(Parameters...))
        : Listener(owner, method, std::type_identity<void(Parameters...)>()) {}

    template <class Owner, class Class, class Return, class... Parameters>
    Listener(Owner* owner, Return (Class::*method)(Parameters...) const)
        : Listener(owner, method, std::type_identity<void(Parameters...)>()) {}

    template <class... Parameters>
    Listener(void (*function)(Parameters...))
        : arguments(ArgumentList<Parameters...>()), call(Erase<Parameters...>(function)) {
        std::memcpy(identity.data(), &function, sizeof function);
    }

    /// Identifies a list of parameter types, however they are passed.
    template <class... Parameters>
    static std::type_index ArgumentList() {
        return typeid(void(std::decay_t<Parameters>...));
    }

    std::type_index Arguments() const { return arguments; }
    /// `values` points at one value for each type of `Arguments`.
    void operator()(const void* const* values) const { call(values); }
    bool operator==(const Listener& other) const { return owner == other.owner && identity == other.identity; }

private:
    using ErasedCall = std::function<void(const void* const*)>;

    template <class Owner, class Method, class... Parameters>
    Listener(Owner* owner, Method method, std::type_identity<void(Parameters...)>)
        : owner(owner),
          arguments(ArgumentList<Parameters...>()),
          call(Erase<Parameters...>([owner, method](const auto&... values) { (owner->*method)(values...); })) {
        static_assert(sizeof method <= sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
    }

    template <class... Parameters, class Function>
    static ErasedCall Erase(Function function) {
        return [function](const void* const* values) {
            [&]<std::size_t... Index>(std::index_sequence<Index...>) {
                function(*static_cast<const std::decay_t<Parameters>*>(values[Index])...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    const void* owner = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> identity{};
    std::type_index arguments;
    ErasedCall call;
};

}  // namespace tavrelle
