/*
 * Reads floats and flags, the two scalar types whose values need a check after the lenient
 * conversion.
 */
#include "core/data/JsonBinding.h"

#include <cmath>
#include <limits>

#include <strings.h>

namespace tavrelle {

void JsonBinding::ReadPresent(const JsonValue& json, float& target) {
    const double number = JsonDataExtension::Number(&json).value_or(0);
    // A double beyond float's range, such as 1e39, becomes 0, because converting it would be
    // undefined.
    target = std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

void JsonBinding::ReadPresent(const JsonValue& json, bool& target) {
    // JSON true reaches this as "True", hence the comparison without case.
    target = strcasecmp(JsonDataExtension::Text(&json).c_str(), "true") == 0;
}

}  // namespace tavrelle
