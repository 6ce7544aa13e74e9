#include "platform/widgets/controls/Button.h"

namespace tavrelle {

void Button::SetSelected(bool value) {
    selected = value;
    if (Controller* look = GetController("button")) look->SetSelectedIndex(value ? 1 : 0);
}

void Button::LinkToPage(Controller& controller, int page) {
    const auto follow = [this, &controller, page] { SetSelected(controller.SelectedIndex() == page); };
    controller.onChanged.Add(follow);
    follow();
    turnToPage = [&controller, page] { controller.SetSelectedIndex(page); };
}

bool Button::SetAttribute(std::string_view key, Attribute value) {
    if (key == "mode") {
        mode = value.Choice<ButtonMode>();
    } else if (key == "selected") {
        SetSelected(value.Bool());
    } else if (key == "dip") {
        pressedScale = value.Float();
    } else {
        return Label::SetAttribute(key, value);
    }
    return true;
}

void Button::OnClicked(Widget* /*child*/) {
    if (mode != ButtonMode::Plain) SetSelected(mode == ButtonMode::Tab || !selected);
    Call(turnToPage);
}

}  // namespace tavrelle
