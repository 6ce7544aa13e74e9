/*
 * Edits the five slots of selectedHeroes and sends them off. The mode is set before the screen is
 * shown, because the title, the candidates, the starting lineup, the sort orders and the request
 * all depend on it. AddHero and RemoveHero change a slot, then OnSquadChanged redraws the slots
 * and tells the candidates' cells. A fight's lineup is saved only once its challenge has
 * succeeded, and its rewards go on to the playback.
 */
#include "battle/squad/ArenaSquadView.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "battle/arena/ArenaController.h"
#include "battle/arena/ArenaFindItem.h"
#include "battle/playback/FightView.h"
#include "battle/playback/PlaybackView.h"
#include "battle/squad/ArenaSquadItem.h"
#include "battle/squad/ArenaSquadSelectItem.h"
#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "game/RoleController.h"
#include "game/rules/fights/Arenas.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/fights/SquadStars.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysNumber.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/ViewedDungeon.h"
#include "home/dispatch/lineup/SavedLineups.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

// Indexed by the sort type, so the titles must stay in the order of the constants below.
constexpr std::array kSortTitles{"按序号排序", "按星级排序", "按天罡排序", "按地煞排序"};
constexpr int kById = 0, kByStars = 1, kSsrFirst = 2, kNormalFirst = 3;

// Keys compare from left to right: group, then stars, then id to settle ties. Stars are negated to
// put the strongest first, so 30 stars (-30) come before 12 (-12).
std::tuple<int, std::int64_t, int> SortKey(const Hero& hero, int sortType) {
    const int quality = SysRoleController::QualityOf(hero.sysId);
    // 1 for an SSR hero, -1 for a normal one and 0 for the rest. Used as it is, it puts normal
    // heroes first; negated, SSR heroes.
    const int ssrLast = (quality == Quality::kSsr) - (quality == Quality::kNormal);
    const int group = sortType == kNormalFirst ? ssrLast : sortType == kSsrFirst ? -ssrLast : 0;
    return {group, sortType == kById ? 0 : -std::int64_t{hero.GetTotalStar()}, hero.sysId};
}

}  // namespace

void ArenaSquadView::ShowView(FightType mode) {
    auto& screen = UIManager::PushView<ArenaSquadView>(PkgName::Main, ComName::ArenaSquad, {}, false);
    screen.type = mode;
    screen.Show();
}

void ArenaSquadView::AddHero(int hero, bool broadcast) {
    if (!IsCanSend(hero)) return;
    // Adding 4 to {7, 0, 9, 0, 0} gives {7, 4, 9, 0, 0}. With no slot empty the squad stays as it
    // is, and a hero already in it was turned away above.
    if (const auto slot = std::ranges::find(selectedHeroes, 0); slot != selectedHeroes.end()) *slot = hero;
    if (broadcast) OnSquadChanged(hero);
}

void ArenaSquadView::RemoveHero(int hero) {
    if (IsCanSend(hero)) return;
    // Leaves a gap and does not close up, so the other heroes keep their slots.
    std::ranges::replace(selectedHeroes, hero, 0);
    OnSquadChanged(hero);
}

ArenaSquadView::Standing ArenaSquadView::GetChildViewCtr(int hero) const {
    // Tested first, so a hero who has fought the boss shows that even while chosen.
    if (IsBossTeam() && FightRules::HasFoughtBoss(roleModel->main, hero)) return Standing::HasFought;
    return IsCanSend(hero) ? Standing::Free : Standing::Chosen;
}

void ArenaSquadView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    sendBtn->onClick.Add([this] { OnSend(); });
    sortBtn->onClick.Add([this] {
        SetSortType(sortType + 1);
        OnSort();
    });
    selectedList->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<ArenaSquadSelectItem>(cell).SetInfo(selectedHeroes.at(index)).Fresh();
    });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) {
        AddComponent<ArenaSquadItem>(cell).SetInfo(allHero.at(index)->sysId).Fresh();
    });
}

void ArenaSquadView::OnActivate() {
    ViewedDungeon() = nullptr;
    title->SetText(ModeName());
    // Must come before JustHeroes, which fills these zeros through AddHero; in an empty vector no
    // hero would find a slot.
    selectedHeroes.assign(kSquadSize, 0);
    allHero =
        IsBossTeam() ? roleModel->GetHeroesByQuality_Boss(Team().type, TeamIndex()) : roleModel->GetHeroesByArena();
    // Adds without broadcasting, as the lists below are drawn only after the squad is filled.
    JustHeroes();
    // The stored number may be out of range, and the button's title is looked up with it: a stored
    // 7 becomes 3.
    sortType = std::clamp(GetSortType(), kById, kNormalFirst);
    OnSort();
    selectedList->SetNumItems(kSquadSize);
    FreshTotalStarNum();
}

std::string ArenaSquadView::ModeName() const {
    // Also the key under which a lineup is saved, so renaming an enumerator changes the title and
    // loses touch with lineups stored under the old name.
    return boost::describe::enum_to_string(type, "");
}

void ArenaSquadView::JustHeroes() {
    std::vector<int> heroes;
    if (type == FightType::竞技场防守) {
        for (const HeroLow& hero : arenaModel->main.h) heroes.push_back(hero.i);
    } else {
        heroes = IsBossTeam() ? Team().heroes : Get(ModeName());
    }
    // A hero that the player lacks would fill a slot that looks empty and cannot be emptied.
    for (const HeroLow& hero : SquadStars::Owned(*roleModel, heroes)) AddHero(hero.i, false);
}

// Call it only after the slots have changed, because the cells that hear the event read the squad
// back.
void ArenaSquadView::OnSquadChanged(int hero) {
    FreshTotalStarNum();
    selectedList->SetNumItems(kSquadSize);
    EventCenter::Broadcast(GameEvent::arenaSquadChange, hero);
}

void ArenaSquadView::FreshTotalStarNum() const {
    starText->SetText(fmt::format("上阵总星数：{}", SquadStars::Total(SquadStars::Owned(*roleModel, selectedHeroes))));
}

void ArenaSquadView::SetSortType(int value) {
    // Wraps to the first order after the last one. Boss teams have two orders, so 2 becomes 0
    // there; the other modes have four, so 4 does.
    sortType = value > (IsBossTeam() ? kByStars : kNormalFirst) ? kById : value;
    LocalData::SetInt(GetKey(), sortType);
}

void ArenaSquadView::OnSort() {
    FreshSortBtnUI();
    // Cells look up their hero by index in allHero, so the sort must be done before the list is
    // redrawn.
    std::ranges::sort(allHero, {}, [this](const auto& hero) { return SortKey(*hero, sortType); });
    list->SetNumItems(allHero.size());
}

void ArenaSquadView::FreshSortBtnUI() const {
    sortBtn->SetTitle(kSortTitles.at(static_cast<std::size_t>(sortType)));
}

std::vector<int> ArenaSquadView::Get(const std::string& key) {
    return SavedLineups::Get(key);
}

void ArenaSquadView::Save(const std::string& key, const std::vector<int>& heroes) {
    SavedLineups::Save(key, heroes);
}

void ArenaSquadView::OnSend() {
    if (IsBossTeam()) {
        // A boss team may have empty slots, unlike the squads below. The screen stays open if the
        // change is not accepted.
        if (roleModel->EditorTeam(TeamIndex(), selectedHeroes)) PopView();
        return;
    }
    if (ListExtension::Contains(selectedHeroes, 0)) return PopRedTip("必须上阵五位英雄");
    if (type == FightType::竞技场防守) {
        SetDefence();
    } else if (type == FightType::竞技场挑战) {
        Challenge();
    } else {
        ReFight();
    }
}

Task<> ArenaSquadView::SetDefence() {
    // The player may have left during the wait, and PopView would then close some other screen.
    if (!(co_await ArenaController::JustArenaSquad(selectedHeroes)).IsOk() || !view->IsShown()) co_return;
    PopView();
    PopTip("已更换防守阵容");
}

Task<> ArenaSquadView::Challenge() {
    const Arenas& opponent = ArenaFindItem::target();
    // A reply without its fight must not bring back the last one.
    arenaModel->fight.reset();
    const auto rewards =
        co_await PlaybackView::AwaitChallenge(ArenaController::Challenge(opponent.i, opponent.r, selectedHeroes));
    if (!rewards) co_return;
    Save(ModeName(), selectedHeroes);
    UIManager::PopView(UIManager::kMainStack, false);
    FightView::ShowView(*rewards, {});
}

/// Sent from this screen for the first stage, and from the playback for each one after it.
Task<> ArenaSquadView::ReFight() {
    // No row for the player's stage number means that there is no stage left to fight.
    if (!SysNumberController::GetBySysId(roleModel->main.number)) co_return PopRedTip("已全部挑战完成");
    arenaModel->fight.reset();
    const auto rewards = co_await PlaybackView::AwaitChallenge(RoleController::ChallengeNumber(selectedHeroes));
    if (!rewards) co_return;
    Save(ModeName(), selectedHeroes);
    // Closes the screen that sent the challenge: the picker for the first stage, the playback for
    // later ones.
    PopView();
    // Each later stage is fought with this picker's selectedHeroes, so the object must outlive its
    // own closing for as long as the callback can run.
    FightView::ShowView(*rewards, [this] { ReFight(); });
}

}  // namespace tavrelle
