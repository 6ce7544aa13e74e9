/*
 * Asks which of two groups to reset and passes the answer to a callback. ShowView opens the popup
 * and stores the callback, and a button then hides the popup and reports its quality.
 */
#pragma once

#include <functional>
#include <utility>

#include <boost/describe/class.hpp>

#include "game/rules/tables/SysRole.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The popup that asks which group of boss teams to reset.
class BossResetView final : public UIComponent {
public:
    /// `chosen` is given the group's quality.
    static void ShowView(Widget* item, std::function<void(int)> chosen) {
        // The callback is stored after ShowPopup returns, so OnCreate cannot count on it; the
        // buttons read it when clicked.
        UIManager::ShowPopup<BossResetView>(PkgName::Common, ComName::BossReset, item, PopupDirection::Up).callback =
            std::move(chosen);
    }

private:
    void OnCreate() override {
        resetBtn36->onClick.Add([this] { CallBack(Quality::kSsr); });
        resetBtn72->onClick.Add([this] { CallBack(Quality::kNormal); });
    }

    void CallBack(int type) {
        Stage::Root().HidePopup(view);
        // Emptied before the call, so one ShowView gives one answer, and a callback that opens
        // this popup again does not lose its new one.
        Call(std::exchange(callback, {}), type);
    }

    Button *resetBtn36{}, *resetBtn72{};
    std::function<void(int)> callback;

    BOOST_DESCRIBE_CLASS(BossResetView, (UIComponent), (), (), (resetBtn36, resetBtn72))
};

}  // namespace tavrelle
