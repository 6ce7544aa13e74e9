#include "platform/widgets/controls/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

void ProgressBar::SetValue(double newValue) {
    value = newValue;
    Redraw();
}

void ProgressBar::SetMax(double newMax) {
    max = newMax;
    Redraw();
}

void ProgressBar::SetTitleType(ProgressTitle type) {
    titleType = type;
    Redraw();
}

Tween ProgressBar::TweenValue(double to, float seconds) {
    return TweenProperty(value, to, seconds, &ProgressBar::SetValue);
}

bool ProgressBar::SetAttribute(std::string_view key, Attribute attribute) {
    if (key == "value") {
        SetValue(attribute.Float());
    } else if (key == "max") {
        SetMax(attribute.Float());
    } else if (key == "titleType") {
        SetTitleType(attribute.Choice<ProgressTitle>());
    } else {
        return Component::SetAttribute(key, attribute);
    }
    return true;
}

void ProgressBar::OnResized(Vec2 oldSize) {
    Component::OnResized(oldSize);
    Redraw();
}

void ProgressBar::Redraw() {
    const double share = max > 0 ? std::clamp(value / max, 0.0, 1.0) : 0;
    if (Widget* bar = GetChild("bar"))
        bar->SetSize({std::round((Width() - 2 * bar->X()) * static_cast<float>(share)), bar->Height()});
    TextField* title = GetChild<TextField>("title");
    if (!title) return;
    switch (titleType) {
        case ProgressTitle::ValueAndMax: return title->SetText(fmt::format("{:.0f}/{:.0f}", value, max));
        case ProgressTitle::Value: return title->SetText(fmt::format("{:.0f}", value));
        case ProgressTitle::Percent: return title->SetText(fmt::format("{:.0f}%", std::floor(share * 100)));
    }
}

}  // namespace tavrelle
