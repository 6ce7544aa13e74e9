#pragma once

#include <string_view>

#include <boost/describe/enum.hpp>

#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Label.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// What a click does to a button's selection: nothing, switch it, or set it.
enum class ButtonMode { Plain, Tick, Tab };
BOOST_DESCRIBE_ENUM(ButtonMode, Plain, Tick, Tab)

/// A label that dips when pressed. Its controller "button", when it has one, shows the selection on page 1.
class Button final : public Label {
public:
    bool IsSelected() const { return selected; }
    void SetSelected(bool value);
    /// Makes the button the tab of a page: selected exactly on that page, and turning to it when clicked.
    void LinkToPage(Controller& controller, int page);

    bool SetAttribute(std::string_view key, Attribute value) override;

private:
    void SetPressed(bool pressed) override { Change(dip, pressed ? pressedScale : 1.F); }
    void OnClicked(Widget* child) override;

    ButtonMode mode = ButtonMode::Plain;
    float pressedScale = 0.95F;
    bool selected = false;
    Action turnToPage;
};

}  // namespace tavrelle
