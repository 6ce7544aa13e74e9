/*
 * Fills one achievement row from its table entry and the role's progress, and claims the reward on
 * a click. SetConfig must run before Fresh or a click, as both read cfg.
 */
#include "rewards/achievements/AchiItem.h"

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

void AchiItem::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(getBtn);
    getBtn->onClick.Add([this] { GetAchi(); });
}

AchiItem& AchiItem::SetConfig(const SysAchi& achievement) {
    // Only the address is kept, so the entry must outlive the row.
    cfg = &achievement;
    return *this;
}

void AchiItem::Fresh() const {
    getBtn->SetVisible(!roleModel->IsGetAchi(cfg->sysId));
    desc->SetText(cfg->name);
    reward->SetText(fmt::format("{0}{1}", cfg->rewardNum, SysResourceController::NameOf(cfg->rewardId)));
    const int icons = viewCtr->PageCount();
    // With 4 pages, reward id 2 selects index 1, while ids 0 and 9 both select the last, index 3.
    viewCtr->SetSelectedIndex((cfg->rewardId >= 1 && cfg->rewardId <= icons ? cfg->rewardId : icons) - 1);

    done->SetText(fmt::format("{0}/{1}", Progress(), cfg->done));
    progress->SetMax(cfg->done);
    progress->SetValue(Progress());
    redPoint->SetVisible(Progress() >= cfg->done);
    reachedCtr->SetSelectedIndex(Progress() >= cfg->done);
}

Task<> AchiItem::GetAchi() const {
    if (Progress() < cfg->done) co_return PopTip("条件不足，无法领取");
    // A failed claim leaves the row as it is, without sound or redraw.
    if (!(co_await RoleController::GetAchievement(cfg->sysId)).IsOk()) co_return;
    PlayEffect(Sound::kClaim);
    Fresh();
}

}  // namespace tavrelle
