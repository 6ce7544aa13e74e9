#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "platform/engine/graphics/Color.h"
#include "platform/engine/graphics/Geometry.h"

namespace tavrelle {

/// The value of one attribute in a layout. Reading it as something that it is not throws.
class Attribute {
public:
    explicit Attribute(std::string_view text) : text(text) {}

    std::string Text() const { return std::string(text); }
    bool Bool() const;
    float Float() const;
    int Int() const { return static_cast<int>(Float()); }
    /// "x,y", or one number for both.
    Vec2 Point() const;
    /// "x,y,width,height".
    Rect Rectangle() const;
    /// "#RRGGBB" or "#RRGGBBAA".
    Color Colour() const;
    std::vector<Attribute> Split(char separator = ',') const;

    /// An enumerator by its name, whose first letter may be in lower case.
    template <class Enum>
    Enum Choice() const {
        std::optional<Enum> chosen;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto enumerator) {
            if (Names(enumerator.name)) chosen = enumerator.value;
        });
        if (!chosen) Refuse("one of this attribute's choices");
        return *chosen;
    }

private:
    bool Names(std::string_view enumerator) const;
    [[noreturn]] void Refuse(std::string_view expected) const;

    std::string_view text;
};

}  // namespace tavrelle
