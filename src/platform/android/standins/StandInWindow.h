#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// What a stand-in shows where the real thing would open a window of its own, above the whole game.
struct StandInWindow {
    /// Shows a layout of the package "Common" until it is removed from its parent.
    static std::shared_ptr<Component> Open(const std::string& layout);
    /// The same, until its button "closeBtn" is tapped.
    static std::shared_ptr<Component> Open(const std::string& layout, std::function<void(Component&)> onClose);
};

}  // namespace tavrelle
