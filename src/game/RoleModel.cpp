#include "game/RoleModel.h"

#include <algorithm>

#include "core/application/Slots.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/events/EventCenter.h"
#include "core/models/GameModel.h"
#include "core/net/BaseController.h"
#include "core/net/Request.h"
#include "core/storage/LocalData.h"
#include "game/rules/tables/SysRole.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/text/Markup.h"
#include "ui/dialogs/TipWindow.h"

namespace tavrelle {

namespace {

using Json = JsonDataExtension;

constexpr std::string_view kTestResultsKey = "试炼结果";
constexpr std::string_view kTableResultsKey = "转盘结果";
constexpr std::size_t kMostTableResults = 100;

int SysIdOf(const JsonValue& record) {
    return Json::Int(Json::GetValue(record, "sysId"));
}

/// Updates a record in place, so that whoever holds it sees the change; adds it when it is new.
template <class Map>
void Overwrite(Map& records, const typename Map::key_type& key, const JsonValue& data) {
    if (data.is_object()) JsonBinding::Read(data, records[key]);
}

}  // namespace

void RoleModel::OnLogined() {
    logined = true;
    ChangeItemPrev();
    testResults = JsonBinding::FromText<std::vector<TestResult>>(LocalData::GetString(PlayerKey(kTestResultsKey)));
    tableResults = JsonBinding::FromText<std::vector<int>>(LocalData::GetString(PlayerKey(kTableResultsKey)));
}

void RoleModel::OnMaintenance(const std::string& msg) {
    TipWindow::ShowView().SetDesc(Markup::Escape(msg)).SetBtnTitle("退出游戏").SetCompleteAction([] {
        Device::Quit();
    });
}

std::vector<std::shared_ptr<Item>> RoleModel::GetItems() const {
    std::vector<std::shared_ptr<Item>> items;
    for (const auto& [sysId, item] : itemDict) {
        const SysResource* row = SysResourceController::GetBySysId(sysId);
        if (item->num != 0 && row && row->showInBackpack) items.push_back(item);
    }
    return items;
}

void RoleModel::LuckyDrawResult(const JsonValue* luckyDraw, const JsonValue* datas, bool isShow) const {
    const auto pools = Json::Elements(luckyDraw);
    Call(Slots::Get().openDrawResult, pools.empty() ? nullptr : GetLuckyDraw(SysIdOf(pools.front())),
         LuckyDrawResult(datas), isShow);
}

std::vector<LuckyDrawItem> RoleModel::LuckyDrawResult(const JsonValue* datas) {
    return datas ? JsonBinding::Make<std::vector<LuckyDrawItem>>(*datas) : std::vector<LuckyDrawItem>();
}

void RoleModel::SaveTableResults(int sysId) {
    tableResults.push_back(sysId);
    if (tableResults.size() > kMostTableResults) tableResults.erase(tableResults.begin());
    LocalData::SetString(PlayerKey(kTableResultsKey), JsonBinding::ToText(tableResults));
}

void RoleModel::RegisterListeners() {
    BaseModel::RegisterListeners();
    static_cast<RoleState&>(*this) = {};
    logined = handUpMax = handUpMax2 = showPro = lockAll = false;
    accessToken.clear();
    teams.clear();
    testResults.clear();
    tableResults.clear();
    BaseController::SetAccessToken({});

    Listen(GameEvent::errorEvent, &RoleModel::OnErrorEvent);
    Listen(GameEvent::tokenChange, &RoleModel::OnTokenChange);
    Listen(GameEvent::roleChange, &RoleModel::RoleChange);
    Listen(GameEvent::itemsChange, &RoleModel::ItemsChange);
    Listen(GameEvent::heroesChange, &RoleModel::HeroesChange);
    Listen(GameEvent::luckyDrawChange, &RoleModel::LuckyDrawChange);
    Listen(GameEvent::fubenChange, &RoleModel::FubenChange);
    Listen(GameEvent::fubenDone, &RoleModel::FubenDone);
    Listen(GameEvent::achiDone, &RoleModel::AchiDone);
    Listen(GameEvent::bossChange, &RoleModel::BossChange);
    Listen(GameEvent::testChange, &RoleModel::TestChange);
    Listen(GameEvent::goodsChange, &RoleModel::GoodsChange);
    Request::SetDefaultBroadcast([this] { ChangeItemPrev(); }, [this] { return AutoBroadcastItemsChange(); });
}

void RoleModel::OnErrorEvent(StatusCode code, const std::string& msg) {
    if (code == StatusCode::Unauthorized || code == StatusCode::Forbidden) OnUnauthorized(msg);
    if (code == StatusCode::Maintenance) OnMaintenance(msg);
}

void RoleModel::OnUnauthorized(const std::string& msg) {
    TipWindow::ShowView().SetDesc(Markup::Escape(msg)).SetBtnTitle("重新登录").SetCompleteAction(Slots::Get().logout);
}

void RoleModel::OnTokenChange(const JsonValue& data) {
    accessToken = Json::Text(&data);
    BaseController::SetAccessToken(accessToken);
}

void RoleModel::RoleChange(const JsonValue& data) {
    const int oldVip = main.vip;
    AutoOverried(&main, data);
    if (main.vip != oldVip) EventCenter::Broadcast(GameEvent::vipLevelChange);
    if (Json::ContainKey(data, "lastDailyTime")) EventCenter::Broadcast(GameEvent::dailyRewardChange);
    if (Json::ContainKey(data, "squad")) EventCenter::Broadcast(GameEvent::squadChange);
    if (Json::ContainKey(data, "squad2")) EventCenter::Broadcast(GameEvent::squad2Change);
    // The player's id, which is part of the keys, may have come just now.
    handUpMax = GetHandUpNotice();
    handUpMax2 = GetHandUpNotice2();
}

void RoleModel::ItemsChange(const JsonValue& data) {
    for (const JsonValue& record : Json::Elements(&data)) {
        const int sysId = SysIdOf(record), oldNum = GetItemNum(sysId);
        Overwrite(itemDict, sysId, record);
        if (!lockAll && GetItemNum(sysId) != oldNum) RaiseItemEvent(sysId);
    }
}

void RoleModel::HeroesChange(const JsonValue& data) {
    for (const JsonValue& record : Json::Elements(&data)) {
        // No screen could show a hero that the tables do not know.
        if (SysRoleController::GetBySysId(SysIdOf(record))) Overwrite(heroDict, SysIdOf(record), record);
    }
    CountHeroes();
}

void RoleModel::LuckyDrawChange(const JsonValue& data) {
    for (const JsonValue& record : Json::Elements(&data))
        Overwrite(main.luckys, std::to_string(SysIdOf(record)), record);
}

void RoleModel::FubenChange(const JsonValue& data) {
    Overwrite(main.fubens, std::to_string(SysIdOf(data)), data);
}

void RoleModel::FubenDone(const JsonValue& data) {
    main.fubens.erase(std::to_string(SysIdOf(data)));
}

void RoleModel::AchiDone(const JsonValue& data) {
    for (const JsonValue& id : Json::Elements(&data)) main.achis.push_back(Json::Int(&id));
}

void RoleModel::BossChange(const JsonValue& data) {
    bossResults = JsonBinding::Make<std::vector<BossResult>>(data);
}

void RoleModel::TestChange(const JsonValue& data) {
    testResults = JsonBinding::Make<std::vector<TestResult>>(data);
    std::ranges::stable_sort(testResults, {}, &TestResult::i);
    LocalData::SetString(PlayerKey(kTestResultsKey), JsonBinding::ToText(testResults));
}

void RoleModel::GoodsChange(const JsonValue& data) {
    Overwrite(main.goodsMap, Json::Text(Json::GetValue(data, "id")), data);
}

}  // namespace tavrelle
