#pragma once

#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// Members of a component that are shown, faded and moved together. They remain the component's own by name.
class Group final : public Component {
public:
    Group() { passThrough = true; }
};

}  // namespace tavrelle
