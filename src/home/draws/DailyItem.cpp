/*
 * Shows a task's progress and claims its reward, redrawing the cell after a successful claim.
 */
#include "home/draws/DailyItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "game/RoleController.h"

namespace tavrelle {

DailyItem& DailyItem::SetConfig(const SysTask& task) {
    cfg = &task;
    return *this;
}

void DailyItem::Fresh() const {
    const bool claimed = roleModel->IsGetTask(cfg->sysId);
    title->SetText(cfg->desc);
    // Progress stops at the goal: 7 draws towards 5 read 5/5.
    done->SetText(fmt::format("{0}/{1}", std::min(roleModel->GetDrawNum(cfg->drawId), cfg->taskNum), cfg->taskNum));
    getBtn->SetVisible(!claimed);
    // Page 1 means ready to claim; unfinished and claimed tasks both get page 0.
    viewCtr->SetSelectedIndex(roleModel->IsDoneTask(cfg->sysId) && !claimed);
}

void DailyItem::OnCreate() {
    getBtn->onClick.Add([this] { Claim(); });
}

Task<> DailyItem::Claim() const {
    // The button is also visible on unfinished tasks, so the tap has to check.
    if (!roleModel->IsDoneTask(cfg->sysId)) co_return PopRedTip("任务未完成");
    if (!(co_await RoleController::GetTask(cfg->sysId)).IsOk()) co_return;
    Fresh();
    PlayEffect(Sound::kClaim);
}

}  // namespace tavrelle
