#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "core/data/StatusCode.h"
#include "core/models/BaseModel.h"
#include "core/time/TimeExtenstion.h"
#include "game/rules/role/Hero.h"
#include "game/rules/role/Records.h"
#include "game/rules/role/RoleState.h"
#include "game/rules/role/SquadKind.h"
#include "game/rules/tables/SysResource.h"

namespace tavrelle {

/// The client's mirror of the player's role, kept in step by the change records of every reply, and all that the
/// screens ask about it. What the server must agree on is in `RoleState`.
class RoleModel final : public BaseModel, public RoleState {
public:
    using Heroes = std::vector<std::shared_ptr<Hero>>;

    /// In place of a dungeon's id, these name the two mercenary squads.
    static constexpr int kSquad = 0, kSquad2 = -1;
    static constexpr double baseGold = kGoldSquad.base, baseDia = kDiamondSquad.base;

    // RoleModel.cpp: following the server.

    /// After the role initialisation, and before the main screen opens.
    void OnLogined();
    static void OnMaintenance(const std::string& msg);
    /// The backpack, by id.
    std::vector<std::shared_ptr<Item>> GetItems() const;
    /// Takes the data of a reply's `luckyDrawChange` and `luckyDrawResult` records to the result screen.
    void LuckyDrawResult(const JsonValue* luckyDraw, const JsonValue* datas, bool isShow) const;
    static std::vector<LuckyDrawItem> LuckyDrawResult(const JsonValue* datas);
    void SaveTableResults(int sysId);

    // RoleModel.items.cpp: how a reply changed the resources.

    void ChangeItemPrev();
    void ChangeItemNext();
    std::vector<Item> GetItemChange();
    std::vector<Item> AutoBroadcastItemsChange();
    /// Announces the changes one after another; with `update`, also raises each resource's own event at once.
    void BroadcastItems(const std::vector<Item>& changes, bool update) const;
    void SetLockAll(bool set) { lockAll = set; }

    // RoleModel.heroes.cpp: the roster. Sort types: 0 by id, 1 by stars, 2 天罡 first, else 地煞 first.

    Heroes GetHeroes(int sortType, bool sortByStar = false) const;
    Heroes GetUpStarHeroes(int sortType) const;
    bool HasUpStarHero() const;
    Heroes GetHeroesByArena() const;
    /// The player's own hero, or the hero as it would be when first gained.
    std::shared_ptr<Hero> GetHeroOrNew(int sysId) const;
    /// A line for each bond, lit when that hero is owned, or is among `heroes`.
    std::string GetHeroJbDesc(int sysId) const;
    static std::string GetHeroJbDesc(int sysId, std::span<const int> heroes);

    // RoleModel.dispatch.cpp: idle income, lineups and boss teams.

    double CalcHandUp() const { return IdleIncome(kGoldSquad, TimeExtenstion::Now()); }
    double CalcHandUp2() const { return IdleIncome(kDiamondSquad, TimeExtenstion::Now()); }
    /// The coloured income of a lineup: for one run of a dungeon, or for a minute of a squad.
    std::string CalcFubenReward(int sysId, std::span<const int> heroes) const;
    bool IsHandUp() const { return !main.squad.empty(); }
    bool IsHandUp2() const { return !main.squad2.empty(); }
    bool HasQuickNum() const { return main.quickNum > 0; }
    bool HasQuickNum2() const { return main.quickNum2 > 0; }
    bool GetHandUpNotice() const;
    bool GetHandUpNotice2() const;
    void ChangeHandUpNotice();
    void ChangeHandUpNotice2();
    /// The heroes for a dungeon or a squad: the free ones, then the busy ones. Both are also appended to their lists.
    std::vector<int> GetHeroList(int sysId, std::vector<int>& unSendHeroes, std::vector<int>& sendedHeroes) const;

    const std::vector<BossTeam>& GetBossTeams();
    /// Says in a tip why a team is refused.
    bool EditorTeam(int index, const std::vector<int>& heroes);
    void MoveTeam(int index, int dir);
    void SaveTeams() const;
    /// Those that no other team holds.
    Heroes GetHeroesByQuality_Boss(int quality, int index);
    bool IsCanAttackBoss() const;
    /// True while the boss screen is locked.
    bool ShowBossUnlock() const { return ssrNum < kSquadSize && normalNum < kSquadSize; }

    // RoleModel.status.cpp: what is waiting for the player, and the ad-free coupons.

    bool HasDailyReward() const { return TimeExtenstion::Now() >= main.lastDailyTime; }
    bool HasWeekReward() const { return TimeExtenstion::Now() >= main.lastWeekTime; }
    bool HasNoticeReward() const;
    bool HasDoneAchiByType2(int type2) const;
    bool HasTestPoint() const {
        return GetHeroNum() > 0 && (main.testScore == 0 || TimeExtenstion::Now() >= main.lastTestTime);
    }
    bool HasTestReward() const { return main.testScore > 0 && main.lastTestTime < TimeExtenstion::Now(); }
    int GetStoreFreeGoodsNum() const;
    bool HasJJCNum() const { return main.jjcNum > 0; }
    std::string GetHotBtnDesc() const;
    /// The text of the advert ban, while there is one.
    std::optional<std::string> GetAdDisableTime() const;
    bool ShowKiltaTip() const { return main.kilta_open != 0 && main.vip >= main.kilta_vip; }

    int GetAdFree() const { return GetItemNum(SysResourceController::GetAdFreeSysId()); }
    bool HasAdFree() const { return GetAdFree() > 0; }
    void SaveAdNum() { tempAdNum = GetAdFree(); }
    /// Exactly one coupon has come since `SaveAdNum`.
    bool IsGetedAdFree() const { return GetAdFree() == std::int64_t{tempAdNum} + 1; }
    /// Whether coupons are spent in place of adverts.
    bool GetFreeAdSetting() const;
    void SetFreeAdSetting(bool useFreeAd) const;

    /// The key of a preference that belongs to this player.
    std::string PlayerKey(std::string_view suffix) const { return main.playerId + std::string(suffix); }

    bool logined = false;
    std::string accessToken;
    std::vector<BossResult> bossResults;
    std::vector<TestResult> testResults;
    /// The wheel's last results, oldest first.
    std::vector<int> tableResults;
    /// While set, no item event is raised. Hold it with a `ScopedFlag`.
    bool lockAll = false;
    /// Whether each squad is called due only when it is full.
    bool handUpMax = false, handUpMax2 = false;
    /// Whether hero cards show their element.
    bool showPro = false;

private:
    void RegisterListeners() override;
    void OnErrorEvent(StatusCode code, const std::string& msg);
    static void OnUnauthorized(const std::string& msg);
    void OnTokenChange(const JsonValue& data);
    void RoleChange(const JsonValue& data);
    void ItemsChange(const JsonValue& data);
    void HeroesChange(const JsonValue& data);
    void LuckyDrawChange(const JsonValue& data);
    void FubenChange(const JsonValue& data);
    void FubenDone(const JsonValue& data);
    void AchiDone(const JsonValue& data);
    void BossChange(const JsonValue& data);
    void TestChange(const JsonValue& data);
    void GoodsChange(const JsonValue& data);

    static void RaiseItemEvent(int sysId);
    void ToggleNotice(bool& setting, std::string_view key) const;
    std::string SquadIncomeText(const SquadKind& kind, std::span<const int> heroes) const;
    std::string_view RefusalOfTeam(std::size_t index, const std::vector<int>& chosen) const;
    bool IsInOtherTeam(int hero, std::size_t index) const;

    /// Empty until `GetBossTeams`.
    std::vector<BossTeam> teams;
    /// The amounts before a reply; then its changes.
    std::optional<std::map<int, Item>> itemChange;
    int tempAdNum = 0;

    BOOST_DESCRIBE_CLASS(RoleModel, (BaseModel), (), (), ())
};

}  // namespace tavrelle
