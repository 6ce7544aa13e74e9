/*
 * Sets up one SquadPanel for each of the two squads and tells them when to redraw. The panels
 * share all their code; what differs is in the two tables of terms below, handed over in
 * OnCreate(). After that, each squad event redraws its own panel's heroes, and role changes redraw
 * the titles.
 */
#include "home/dispatch/squads/MercView.h"

#include "core/data/GameEvent.h"
#include "core/data/Milliseconds.h"
#include "game/RoleController.h"
#include "game/RoleModel.h"
#include "game/rules/role/SquadKind.h"
#include "game/rules/tables/SysGlobal.h"
#include "home/dispatch/lineup/SendView.h"
#include "home/dispatch/squads/SquadTerms.h"

namespace tavrelle {

namespace {

// The panel keeps only a pointer to its terms, so both tables need static storage.
constexpr SquadTerms kGoldTerms{
    .kind = kGoldSquad,
    .target = RoleModel::kSquad,
    .currency = "金币",
    .fullTime = "24:00:00",
    .help = &SysGlobal::handCeilingDesc,
    .early = {30 * kMinute, "30分钟"},
    .late = {24 * kHour, "24小时"},
    .remindsLate = &RoleModel::handUpMax,
    .toggleReminder = &RoleModel::ChangeHandUpNotice,
    .claim = RoleController::GetHandUp,
    .quickClaim = RoleController::GetQuickHandUp,
    .quickAdvert = "观看广告\n立即获得\n2小时收益",
};

// With no fullTime, the clock at the cap shows the formatted cap itself, so it follows the ceiling
// in the global table.
constexpr SquadTerms kDiamondTerms{
    .kind = kDiamondSquad,
    .target = RoleModel::kSquad2,
    .currency = "钻石",
    .fullTime = nullptr,
    .help = &SysGlobal::handCeilingDesc2,
    .early = {75 * kMinute, "75分钟"},
    .late = {12 * kHour, "12小时"},
    .remindsLate = &RoleModel::handUpMax2,
    .toggleReminder = &RoleModel::ChangeHandUpNotice2,
    .claim = RoleController::GetHandUp2,
    .quickClaim = RoleController::GetQuickHandUp2,
    .quickAdvert = "观看广告\n立即获得\n5小时收益",
};

}  // namespace

void MercView::OnCreate() {
    goldPanel = &AddComponent<SquadPanel>(dishaCom).SetTerms(kGoldTerms);
    diamondPanel = &AddComponent<SquadPanel>(tianCom).SetTerms(kDiamondTerms);
    backBtn->onClick.Add([] { PopView(); });
}

void MercView::OnActivate() {
    // The pointer is shared with the lineup picker, so a dungeon viewed earlier would otherwise
    // linger here.
    SendView::fubenCfg() = nullptr;
    Listen(GameEvent::squadChange, &MercView::OnSquadChange);
    Listen(GameEvent::squad2Change, &MercView::OnSquad2Change);
    Listen(GameEvent::roleChange, &MercView::OnRoleChange);
    for (SquadPanel* panel : {goldPanel, diamondPanel}) {
        panel->FreshSquad();
        panel->FreshTitles();
    }
}

void MercView::OnRoleChange(const JsonValue& data) const {
    // The two keys are tested separately, since one change may carry either, both or neither.
    if (JsonDataExtension::ContainKey(data, "quickNum")) goldPanel->FreshTitles();
    if (JsonDataExtension::ContainKey(data, "quickNum2")) diamondPanel->FreshTitles();
}

}  // namespace tavrelle
