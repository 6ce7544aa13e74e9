#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/ListExtension.h"
#include "game/RoleModel.h"
#include "game/rules/tables/SysFuBen.h"
#include "home/cards/ViewedDungeon.h"
#include "home/dispatch/lineup/Lineup.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The lineup picker: up to five heroes for a mercenary squad, an expedition or a sweep.
class SendView final : public UIComponent {
public:
    /// `target` is a dungeon's id, `RoleModel::kSquad` or `RoleModel::kSquad2`. With a speed-up card, the lineup goes
    /// on to a sweep.
    static void ShowView(int target, int speedUpId);
    /// Null until the picker has first been opened.
    static SendView* Instance() { return UIManager::GetViewClass<SendView>(ComName::Send); }
    static const SysFuBen*& fubenCfg() { return ViewedDungeon(); }

    /// The lineup last used in a dungeon, kept on the device. Only heroes that the player owns come back.
    static void Save(int dungeonId, const Lineup& heroes);
    static std::vector<int> Get(int dungeonId);

    void AddHero(int sysId, bool redraw);
    void RemoveHero(int sysId);
    bool IsCanSend(int sysId) const { return ListExtension::Contains(unSendHeroes, sysId); }

private:
    void OnCreate() override;
    void OnActivate() override;

    bool IsForSquad() const { return fubenId == RoleModel::kSquad || fubenId == RoleModel::kSquad2; }
    const char* SortKey() const { return IsForSquad() ? "副本派遣:佣兵" : "副本派遣:副本"; }
    std::vector<int> LastLineup() const;
    void NextSortType();
    void Sort();
    void FreshSlots() const;
    void Announce(int sysId) const;

    void OnSend();
    void StartSweep() const;
    Task<> SendToDungeon(int dungeonId, Lineup heroes) const;
    Task<> SendSquad(Lineup heroes) const;

    List *selectedList{}, *list{};
    Button *backBtn{}, *sendBtn{}, *sortBtn{};
    TextField* rewardText{};
    RoleModel* roleModel{};

    int fubenId = 0;
    int autoSaoDangSpeedUpId = 0;
    Lineup selectedHeroes;
    /// Each candidate is either free, or else chosen here or busy elsewhere.
    std::vector<int> unSendHeroes, sendedHeroes;
    /// All candidates, as listed.
    std::vector<int> allHero;
    int sortType = 0;

    BOOST_DESCRIBE_CLASS(SendView, (UIComponent), (), (),
                         (selectedList, list, backBtn, sendBtn, sortBtn, rewardText, roleModel))
};

}  // namespace tavrelle
