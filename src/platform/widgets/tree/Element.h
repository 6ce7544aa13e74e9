#pragma once

#include <string>

namespace tavrelle {

/// Something in a designed component that has a name: a child, a controller or a transition.
class Element {
public:
    Element() = default;
    Element(const Element&) = delete;
    virtual ~Element() = default;

    std::string name;
};

}  // namespace tavrelle
