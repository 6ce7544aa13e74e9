/*
 * Runs one row of the team list: it shows the team, moves it in the order and sends it to fight.
 * The row works on a copy of its team, while moves go to the role model and come back through
 * BossView. Hindrance is the one rule for who may fight, used here and by BossView for its fight
 * with all teams.
 */
#include "battle/bosses/BossTeamItem.h"

#include <cstddef>

#include "battle/bosses/BossTeamHeroItem.h"
#include "battle/bosses/BossView.h"
#include "battle/playback/FightBossView.h"
#include "game/RoleController.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/fights/SquadStars.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysRole.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

// Rows count from 0, so this is the fifth team.
constexpr int kLastRow = 4;

}  // namespace

std::string BossTeamItem::Hindrance(const BossTeam& team, const Role& role) {
    // Runs to kSquadSize and not to the team's length, so a short team fails at its first missing
    // slot, as does an id the table lacks.
    for (std::size_t slot = 0; slot < kSquadSize; ++slot) {
        const SysRole* hero = slot < team.heroes.size() ? SysRoleController::GetBySysId(team.heroes[slot]) : nullptr;
        if (!hero) return "必须上阵5位英雄才能挑战心魔";
        if (FightRules::HasFoughtBoss(role, hero->sysId)) return hero->name + "今日已经挑战过心魔";
    }
    return {};
}

void BossTeamItem::SetView(Component* component) {
    UIComponent::SetView(component);
    bossView = UIManager::GetViewClass<BossView>(ComName::Boss);
    lookList->SetItemRenderer([this](int slot, Component* cell) { ItemRenderer(slot, cell); });
    upBtn->onClick.Add([this] { Move(-1); });
    downBtn->onClick.Add([this] { Move(1); });
    fightBtn->onClick.Add([this] {
        SingleConfirmView::ShowWarn(
            fightBtn, "确定挑战?", [this] { FightBoss(); }, PopupDirection::Up);
    });
}

BossTeamItem& BossTeamItem::SetInfo(const BossTeam& team, int row) {
    bossTeam = team;
    // Pads a short team with zeros, so that every slot gets a cell and the cell's lookup by slot
    // stays in range.
    bossTeam.heroes.resize(kSquadSize);
    index = row;
    return *this;
}

void BossTeamItem::Fresh() const {
    rankText->SetText(std::to_string(index + 1));
    teamCtr->SetSelectedIndex(bossTeam.type == Quality::kSsr);
    viewCtr->Select(index == 0 ? Place::First : index == kLastRow ? Place::Last : Place::Between);
    lookList->SetNumItems(bossTeam.heroes.size());
    starText->SetText(std::to_string(SquadStars::Total(SquadStars::Owned(*roleModel, bossTeam.heroes))));
}

void BossTeamItem::ItemRenderer(int slot, Component* cell) {
    AddComponent<BossTeamHeroItem>(cell).SetInfo(bossTeam, slot, index).Fresh();
}

void BossTeamItem::Move(int direction) const {
    roleModel->MoveTeam(index, direction);
    // The rows hold copies, so the new order shows once BossView has read the teams again.
    bossView->FreshTeamsUI();
}

void BossTeamItem::FightBoss() const {
    // Checked after the confirmation, against the role as it is by then.
    if (const std::string hindrance = Hindrance(bossTeam, roleModel->main); !hindrance.empty())
        return PopRedTip(hindrance);
    FightBossView::ShowChallenge(RoleController::ChallengeBoss(bossTeam.heroes));
}

}  // namespace tavrelle
