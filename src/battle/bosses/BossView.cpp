/*
 * Drives the boss screen, which shows either the bosses on offer or the chosen boss with the
 * teams, depending on whether role.bid is 0. OnCreate wires the widgets, and OnActivate starts
 * listening for role changes and draws the screen. Choices go to RoleController, and the display
 * follows when the role data changes. The team rows and the fight with all teams share one
 * snapshot, teams.
 */
#include "battle/bosses/BossView.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/bosses/BossResetView.h"
#include "battle/bosses/BossTeamItem.h"
#include "battle/playback/FightBossView.h"
#include "core/data/GameEvent.h"
#include "core/data/ListExtension.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysRole.h"
#include "home/claims/AdClaim.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"

namespace tavrelle {

void BossView::FreshTeamsUI() {
    // Read before the count is set, because the row renderer takes its team from this vector by
    // index.
    teams = roleModel->GetBossTeams();
    teamList->SetNumItems(teams.size());
}

void BossView::OnCreate() {
    BattleScreen::OnCreate();
    bossItem = &AddComponent<BossItem>(bossCom);
    bossList->SetVirtual();
    bossList->SetItemRenderer([this](int index, Component* cell) { ItemRenderer(index, cell); });
    teamList->SetItemRenderer([this](int index, Component* cell) { ItemTeamRenderer(index, cell); });

    WireHelp(helpBtn, SysGlobalController::main().bossDesc, {750, 350});
    freshBtn->onClick.Add([this] { OnFresh(); });
    selectBtn->onClick.Add([this] { SelectBoss(); });
    resetBtn->onClick.Add([this] { OnReset(); });
    allFightBtn->onClick.Add([this] {
        SingleConfirmView::ShowWarn(
            allFightBtn, "确定按序\n全部挑战?", [this] { FightAll(); }, PopupDirection::Up);
    });
}

void BossView::OnActivate() {
    BattleScreen::OnActivate();
    Listen(GameEvent::roleChange, &BossView::RoleChange);
    Fresh();
}

void BossView::RoleChange(const JsonValue& data) {
    // Tested first because Fresh redraws the boss part as well, so a change with both keys needs
    // no second branch.
    if (JsonDataExtension::ContainKey(data, "bs")) {
        Fresh();
        fresh->Play();
    } else if (JsonDataExtension::ContainKey(data, "bid")) {
        FreshBossUI();
    }
}

void BossView::Fresh() {
    FreshBossUI();
    FreshBFNum();
    FreshBRNum();
}

void BossView::FreshBossUI() {
    const Role& role = roleModel->main;
    viewCtr->SetSelectedIndex(role.bid != 0);
    if (role.bid == 0) {
        // Clears the choice so that an index from the old list does not pick a boss from the new
        // one.
        bossList->SetSelectedIndex(-1);
        return bossList->SetNumItems(role.bs.size());
    }
    bossItem->SetInfo(role.bid, role.blv).Fresh();
    // Full health is worked out from the level, while the health left is stored in the role.
    bossHpPro->SetMax(FightRules::BossHealth(role.blv));
    bossHpPro->SetValue(role.bhp);
    FreshTeamsUI();
}

void BossView::ItemRenderer(int index, Component* cell) {
    const Role& role = roleModel->main;
    // The levels may be fewer than the bosses: with three bosses and two levels, the third card
    // shows level 0.
    AddComponent<BossItem>(cell)
        .SetInfo(role.bs.at(index), index < std::ssize(role.bsLvs) ? role.bsLvs[index] : 0)
        .Fresh();
}

void BossView::ItemTeamRenderer(int index, Component* cell) {
    AddComponent<BossTeamItem>(cell).SetInfo(teams.at(index), index).Fresh();
}

void BossView::OnFresh() {
    if (roleModel->main.bfNum <= 0) return PopTip("暂无刷新次数");
    SingleConfirmView::ShowWarn(
        freshBtn, "确定刷新\n心魔列表?", [this] { FreshBossList(); }, PopupDirection::Up);
}

Task<> BossView::FreshBossList() {
    // Draws just the count; the new list is drawn by RoleChange when a change brings bs.
    if ((co_await RoleController::FreshBoss()).IsOk()) FreshBFNum();
}

void BossView::SelectBoss() const {
    const Role& role = roleModel->main;
    const int index = bossList->SelectedIndex();
    // The index is -1 with nothing selected, and the upper bound covers a list that has since
    // become shorter.
    if (index < 0 || index >= std::ssize(role.bs)) return PopTip("请选择心魔");
    if (ListExtension::Contains(role.bds, role.bs[index])) return PopTip("所选心魔已消亡");
    // Nothing is redrawn here: the page turns once a role change brings bid.
    RoleController::SelectBoss(role.bs[index]);
}

void BossView::FightAll() const {
    const auto canFight = [this](const BossTeam& team) {
        return BossTeamItem::Hindrance(team, roleModel->main).empty();
    };
    // One fit team is enough, and the others are sent along with it. With no teams at all none_of
    // is true, so the at calls below are not reached.
    if (std::ranges::none_of(teams, canFight)) return PopTip("暂无可挑战的队伍");
    FightBossView::ShowChallenge(RoleController::AllChallengeBoss(
        teams.at(0).heroes, teams.at(1).heroes, teams.at(2).heroes, teams.at(3).heroes, teams.at(4).heroes));
}

void BossView::OnReset() {
    if (roleModel->main.brNum <= 0) return PopTip("暂无重置次数");
    BossResetView::ShowView(resetBtn, [this](int type) { ResetBossTeam(type); });
}

void BossView::ResetBossTeam(int type) {
    const bool isNormal = type == Quality::kNormal;
    // FoughtList yields a pointer to the Role member that holds the group's fought heroes. An
    // empty list ends here, before an advert is offered.
    if ((roleModel->main.*FightRules::FoughtList(type)).empty())
        return PopTip(isNormal ? "无需重置七十二地煞队伍" : "无需重置三十六天罡队伍");

    const std::string group = isNormal ? StringExtension::Green("七十二地煞") : StringExtension::Red("三十六天罡");
    AdClaim{
        .anchor = resetBtn,
        .text = "观看广告\n" + group + "\n重置挑战?",
        .claim = [type] { return RoleController::ResetBossTeam(type); },
        .onSuccess =
            [this] {
                FreshTeamsUI();
                FreshBRNum();
            },
    }
        .Run();
}

}  // namespace tavrelle
