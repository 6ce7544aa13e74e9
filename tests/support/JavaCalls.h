#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "platform/android/JavaObject.h"

namespace tavrelle {

/// Notes the calls that cross the Android bridge, each as "object.method argument …".
class JavaCalls {
public:
    /// For the run that has just begun.
    void Watch() {
        JavaObject::Called().Add([this](const std::string& method, const JavaObject::Arguments& arguments) {
            std::string& call = calls.emplace_back(method);
            for (const JavaValue& argument : arguments)
                std::visit([&](const auto& value) { Append(call, value); }, argument);
        });
    }

    /// The calls since the last time.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    template <class Value>
    static void Append(std::string& call, const Value& value) {
        if constexpr (std::is_arithmetic_v<Value> || std::is_same_v<Value, std::string>)
            call += fmt::format(" {}", value);
    }

    std::vector<std::string> calls;
};

}  // namespace tavrelle
