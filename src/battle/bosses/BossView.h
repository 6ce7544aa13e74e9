/*
 * Declares the boss screen and the state that its lists, buttons and role listener share. Most
 * methods redraw from roleModel->main, so they hold no copy of the counts or of the chosen boss.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "battle/BattleScreen.h"
#include "battle/cards/BossItem.h"
#include "core/data/JsonValue.h"
#include "game/rules/role/Records.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Where a boss is chosen from the day's list, and then fought with the five boss teams.
class BossView final : public BattleScreen {
public:
    static void ShowView() { UIManager::PushView<BossView>(PkgName::Main, ComName::Boss); }

    // Public because a team row calls it after moving its team.
    void FreshTeamsUI();

private:
    void OnCreate() override;
    void OnActivate() override;
    void RoleChange(const JsonValue& data);

    void Fresh();
    void FreshBossUI();
    // The title is built from the count at the time of the call, so it has to be called again
    // after bfNum changes.
    void FreshBFNum() const { freshBtn->SetTitle("刷新(" + Left(roleModel->main.bfNum) + ")"); }
    void FreshBRNum() const { resetBtn->SetTitle("重置(" + Left(roleModel->main.brNum) + ")"); }
    void ItemRenderer(int index, Component* cell);
    void ItemTeamRenderer(int index, Component* cell);

    void OnFresh();
    Task<> FreshBossList();
    void SelectBoss() const;
    void FightAll() const;
    void OnReset();
    void ResetBossTeam(int type);

    Button *helpBtn{}, *freshBtn{}, *selectBtn{}, *allFightBtn{}, *resetBtn{};
    List *bossList{}, *teamList{};
    Component* bossCom{};
    ProgressBar* bossHpPro{};
    // This transition differs from the method Fresh by case alone; RoleChange uses both.
    Transition* fresh{};
    Controller* viewCtr{};

    // Null until OnCreate adds it to bossCom, then reused for whichever boss is chosen.
    BossItem* bossItem = nullptr;
    // Empty until the first FreshTeamsUI; its indexes are the row numbers of teamList.
    std::vector<BossTeam> teams;

    BOOST_DESCRIBE_CLASS(BossView, (BattleScreen), (), (),
                         (helpBtn, freshBtn, selectBtn, allFightBtn, resetBtn, bossList, teamList, bossCom, bossHpPro,
                          fresh, viewCtr))
};

}  // namespace tavrelle
