#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaModel.h"
#include "battle/squad/FightType.h"
#include "core/data/ListExtension.h"
#include "core/storage/LocalData.h"
#include "game/RoleModel.h"
#include "game/rules/role/Records.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Where five heroes are put together: for the arena's defence, a challenge, a stage or a boss team.
class ArenaSquadView final : public UIComponent {
public:
    /// The pages of a candidate's cell.
    enum class Standing { Free, Chosen, HasFought };

    static void ShowView(FightType mode);
    /// The lineups that the player last fought with.
    static std::vector<int> Get(const std::string& key);
    static void Save(const std::string& key, const std::vector<int>& heroes);

    /// Into the first empty slot, if there is one.
    void AddHero(int hero, bool broadcast);
    void RemoveHero(int hero);
    Standing GetChildViewCtr(int hero) const;
    bool IsCanSend(int hero) const { return !ListExtension::Contains(selectedHeroes, hero); }

    /// The five slots; 0 is empty.
    std::vector<int> selectedHeroes;

private:
    void OnCreate() override;
    void OnActivate() override;

    bool IsBossTeam() const { return type >= FightType::调整编队1; }
    int TeamIndex() const { return static_cast<int>(type) - static_cast<int>(FightType::调整编队1); }
    BossTeam Team() const { return roleModel->GetBossTeams().at(static_cast<std::size_t>(TeamIndex())); }
    std::string ModeName() const;

    void JustHeroes();
    void OnSquadChanged(int hero);
    void FreshTotalStarNum() const;

    std::string GetKey() const { return IsBossTeam() ? "挑战敌人:调整编队" : "竞技场:进攻防守"; }
    int GetSortType() const { return LocalData::GetInt(GetKey()); }
    void SetSortType(int value);
    void OnSort();
    void FreshSortBtnUI() const;

    void OnSend();
    Task<> SetDefence();
    Task<> Challenge();
    Task<> ReFight();

    List *selectedList{}, *list{};
    TextField *title{}, *starText{};
    Button *sortBtn{}, *sendBtn{}, *backBtn{};
    RoleModel* roleModel{};
    ArenaModel* arenaModel{};

    FightType type{};
    RoleModel::Heroes allHero;
    int sortType = 0;

    BOOST_DESCRIBE_CLASS(ArenaSquadView, (UIComponent), (), (),
                         (selectedList, list, title, starText, sortBtn, sendBtn, backBtn, roleModel, arenaModel))
};

}  // namespace tavrelle
