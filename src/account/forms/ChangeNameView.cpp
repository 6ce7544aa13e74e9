/*
 * Renames the player after checking the length and, unless the change is free, the jade. The
 * server call comes last, and a refusal leaves the view open with the typed name.
 */
#include "account/forms/ChangeNameView.h"

#include <cstddef>
#include <string>

#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

void ChangeNameView::OnCreate() {
    price->SetText(std::to_string(SysGlobalController::main().modifyNameCostStone));
    closeBtn->onClick.Add([] { PopView(); });
    okBtn->onClick.Add([this] { OnSubmit(); });
}

// An empty name means that none was ever chosen: isFree is true and page 0 shows. A named player
// gets page 1.
void ChangeNameView::OnActivate() {
    isFree = roleModel->main.playerName.empty();
    viewCtr->SetSelectedIndex(!isFree);
    nameInput->SetText("");
}

Task<> ChangeNameView::OnSubmit() {
    const std::size_t length = StringExtension::Length(nameInput->Text());
    if (length < Role::kShortestName || length > Role::kLongestName) co_return PopRedTip("名字长度在2~8个字符");
    if (!isFree &&
        !roleModel->IsCost(SysResourceController::GetStoneSysId(), SysGlobalController::main().modifyNameCostStone))
        co_return PopRedTip("玉石不足");
    if (!(co_await RoleController::ChangeName(nameInput->Text())).IsOk()) co_return;
    PopTip(StringExtension::Green("修改成功!"));
    // The player may have closed the view during the call, and another pop could then hit a
    // different view.
    if (view->IsShown()) PopView();
}

}  // namespace tavrelle
