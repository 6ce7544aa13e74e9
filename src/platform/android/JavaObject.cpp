/*
 * Runs an object's methods by name and announces the calls through a signal that is kept per run.
 */
#include "platform/android/JavaObject.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

Signal<const std::string&, const JavaObject::Arguments&>& JavaObject::Called() {
    static RunLocal<Signal<const std::string&, const Arguments&>> signal;
    return *signal;
}

JavaValue JavaObject::Invoke(const std::string& method, const Arguments& values) const {
    const auto found = methods.find(method);
    if (found == methods.end()) throw std::logic_error(fmt::format("{} has no method {}", name, method));
    // Comes after the lookup and before the body: an unknown method is not announced, but a call
    // whose arguments the body then rejects is.
    Called()(name + "." + method, values);
    return found->second(values);
}

}  // namespace tavrelle
