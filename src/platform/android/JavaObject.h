#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/run/Action.h"
#include "platform/engine/run/Signal.h"

namespace tavrelle {

class JavaObject;
using JavaRef = std::shared_ptr<JavaObject>;
/// What crosses the bridge. The first alternative stands for "void".
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaRef>;

/// An object or a class on the Android side, or a callback object that the game hands to it: fields and methods by
/// name. A name that it lacks, or a value of another type, throws.
class JavaObject : public std::enable_shared_from_this<JavaObject> {
public:
    using Arguments = std::vector<JavaValue>;

    explicit JavaObject(std::string name) : name(std::move(name)) {}
    static JavaRef Make(std::string name) { return std::make_shared<JavaObject>(std::move(name)); }

    template <class Result = std::monostate, class... Values>
    Result Call(const std::string& method, const Values&... values) const {
        return std::get<Result>(Invoke(method, {JavaValue(values)...}));
    }

    template <class T>
    T Get(const std::string& field) const {
        return std::get<T>(fields.at(field));
    }

    void Set(const std::string& field, JavaValue value) { fields[field] = std::move(value); }

    /// Gives the object a method, whose parameters and result are those of `body`.
    template <class Body>
    void Define(const std::string& method, Body body) {
        methods[method] = Erase(std::function(std::move(body)));
    }

    /// Raised before each call with "object.method" and its arguments.
    static Signal<const std::string&, const Arguments&>& Called();

private:
    using Method = std::function<JavaValue(const Arguments&)>;

    template <class Result, class... Parameters>
    static Method Erase(std::function<Result(Parameters...)> body) {
        return [body](const Arguments& values) {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    body(std::get<std::decay_t<Parameters>>(values.at(Index))...);
                    return {};
                } else {
                    return body(std::get<std::decay_t<Parameters>>(values.at(Index))...);
                }
            }(std::index_sequence_for<Parameters...>());
        };
    }

    JavaValue Invoke(const std::string& method, const Arguments& values) const;

    std::string name;
    std::map<std::string, JavaValue> fields;
    std::map<std::string, Method> methods;
};

}  // namespace tavrelle
