#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "platform/engine/run/Action.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A bubble beside a control that is itself the one button: a tap on it confirms, a tap elsewhere declines.
class SingleConfirmView final : public UIComponent {
public:
    static void ShowViewCenter(Widget* item, std::string desc, Action cb, PopupDirection dir);
    static void ShowWarn(Widget* item, std::string desc, Action cb, PopupDirection dir);
    /// Below the item, flush with its left edge (`isRight`) or its right one.
    static void ShowView(Widget* item, std::string desc, Action cb, bool isRight);

    void SetDesc(std::string text) const;
    void SetCtr(int page) const { viewCtr->SetSelectedIndex(page); }
    void SetView(Component* component) override;

private:
    enum class Look { Normal, Warning };
    static SingleConfirmView& Open(Widget* item, std::string desc, Action cb, PopupDirection dir, Look look);

    Controller* viewCtr{};
    Action callback;

    BOOST_DESCRIBE_CLASS(SingleConfirmView, (UIComponent), (), (), (viewCtr))
};

}  // namespace tavrelle
