/*
 * Declares the two-button question window. ShowView returns it so that texts and actions can be
 * set in one chain, and Reset puts the defaults back, so a caller sets only what differs.
 */
#pragma once

#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A question with two buttons. Every showing starts from the default texts.
class ConfirmView final : public UIComponent {
public:
    static ConfirmView& ShowView() { return UIManager::ShowView<ConfirmView>(PkgName::Common, ComName::Confirm); }
    static void CloseView() { UIManager::CloseView(ComName::Confirm); }

    ConfirmView& SetTitle(std::string text);
    ConfirmView& SetDesc(std::string text);
    ConfirmView& SetConfirmTitle(std::string text);
    ConfirmView& SetCancelTitle(std::string text);
    ConfirmView& SetConfirmAction(Action action) { return Set(confirmAction, std::move(action)); }
    ConfirmView& SetCancelAction(Action action) { return Set(cancelAction, std::move(action)); }
    // Runs whenever the window closes, after the action of the button that closed it.
    ConfirmView& SetCloseAction(Action action) { return Set(closeAction, std::move(action)); }
    /// Whether confirming closes the window.
    ConfirmView& SetIsClose(bool value) { return Set(isClose, value); }

    void Reset() override;
    void Close() override;

private:
    void OnCreate() override;
    void OnConfirm();
    // Stores a value and returns the window for chaining. Field and value must have the same type,
    // as both deduce `T`.
    template <class T>
    ConfirmView& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    TextField* title{};
    TextField* desc{};
    Button* confirmBtn{};
    Button* cancelBtn{};
    Action confirmAction, cancelAction, closeAction;
    bool isClose = true;
    // Counts calls of Reset, so that OnConfirm can tell if one came while its action ran.
    int resets = 0;

    BOOST_DESCRIBE_CLASS(ConfirmView, (UIComponent), (), (), (title, desc, confirmBtn, cancelBtn))
};

}  // namespace tavrelle
