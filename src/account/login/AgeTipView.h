/*
 * Shows the age-rating text in a view with a single button that closes it.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "core/application/App.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The age-rating notice.
class AgeTipView final : public UIComponent {
public:
    static void ShowView() { UIManager::ShowView<AgeTipView>(PkgName::Login, ComName::AgeTip); }

private:
    void OnCreate() override {
        backBtn->onClick.Add([this] { Close(); });
    }
    // The text is fetched on each activation and not once in OnCreate, so a view that is shown
    // again has the current one.
    void OnActivate() override { tipText->SetText(App::AgeTipText()); }

    TextField* tipText{};
    Button* backBtn{};

    BOOST_DESCRIBE_CLASS(AgeTipView, (UIComponent), (), (), (tipText, backBtn))
};

}  // namespace tavrelle
