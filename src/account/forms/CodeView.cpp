/*
 * Sends a typed gift code to the server, with the empty input caught before any call.
 */
#include "account/forms/CodeView.h"

#include "core/audio/Sound.h"
#include "game/RoleController.h"

namespace tavrelle {

void CodeView::OnCreate() {
    closeBtn->onClick.Add([] { PopView(); });
    okBtn->onClick.Add([this] { GetCode(); });
}

void CodeView::OnActivate() {
    codeInput->SetText("");
    tovexTip->SetVisible(roleModel->ShowKiltaTip());
}

Task<> CodeView::GetCode() {
    if (codeInput->Text().empty()) co_return PopTip("请输入礼包码");
    if (!(co_await RoleController::GetCode(codeInput->Text())).IsOk()) co_return;
    // Cleared only on success, so a refused code stays for correction and the view is ready for
    // the next one.
    codeInput->SetText("");
    PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
