#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A notice with one button. Every showing starts from the default texts.
class TipWindow final : public UIComponent {
public:
    static TipWindow& ShowView() { return UIManager::ShowView<TipWindow>(PkgName::Common, ComName::TipWindow); }
    static void CloseView() { UIManager::CloseView(ComName::TipWindow); }

    TipWindow& SetDesc(std::string text);
    TipWindow& SetBtnTitle(std::string text);
    /// Runs before the window goes away.
    TipWindow& SetCompleteAction(Action action);

    void Reset() override;
    void Close() override;

private:
    void OnCreate() override;

    TextField* desc{};
    Button* completeBtn{};
    Action completeAction;

    BOOST_DESCRIBE_CLASS(TipWindow, (UIComponent), (), (), (desc, completeBtn))
};

}  // namespace tavrelle
