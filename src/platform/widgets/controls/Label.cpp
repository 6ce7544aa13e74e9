#include "platform/widgets/controls/Label.h"

#include <utility>

namespace tavrelle {

std::string Label::Title() const {
    return TitleField() ? TitleField()->Text() : std::string();
}

void Label::SetTitle(std::string text) {
    if (TextField* field = TitleField()) field->SetText(std::move(text));
}

TextField* Label::TitleField() const {
    const Label* inner = GetChild<Label>("title");
    return inner ? inner->TitleField() : GetChild<TextField>("title");
}

bool Label::SetAttribute(std::string_view key, Attribute value) {
    if (key == "title" && TitleField()) return TitleField()->SetAttribute("text", value);
    if (key == "titleSize" && TitleField()) return TitleField()->SetAttribute("fontSize", value);
    if (key == "titleColor" && TitleField()) return TitleField()->SetAttribute("color", value);
    if (key == "icon" && GetChild("icon")) return GetChild("icon")->SetAttribute("picture", value);
    return Component::SetAttribute(key, value);
}

}  // namespace tavrelle
