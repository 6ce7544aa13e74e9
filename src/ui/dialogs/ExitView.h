#pragma once

#include <boost/describe/class.hpp>

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A popup that leads back to the main screen, and hides by itself after five seconds.
class ExitView final : public UIComponent {
public:
    static constexpr float hideTimeInt = 5;

    static void ShowView(Widget* item);
    void SetView(Component* component) override;

private:
    void OnActivate() override { hideTime = hideTimeInt; }
    void Tick() override;
    void Leave();

    Button* exitBtn{};
    Button* tempBtn{};
    float hideTime = hideTimeInt;

    BOOST_DESCRIBE_CLASS(ExitView, (UIComponent), (), (), (exitBtn, tempBtn))
};

}  // namespace tavrelle
