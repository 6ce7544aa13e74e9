/*
 * Runs the prize wheel from the draw request to the announcement. `Draw` asks the server for a
 * result, stores it, and hands the winning cell to `Spin` or, when the animation is skipped,
 * straight to `Land`. `Spin` tweens over a path of ring positions, `OnSpinStep` lights the cell of
 * each step, and both ways end in `Land`. `actionning` is true from `Spin` to `Land` and blocks
 * the guarded buttons meanwhile. Prize index, list cell and ring position are three different
 * numberings, converted by `WheelRing`.
 */
#include "home/shop/wheel/TableView.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "core/net/Result.h"
#include "core/storage/LocalData.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/role/Role.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysTable.h"
#include "home/shop/wheel/TableItem.h"
#include "home/shop/wheel/TablePoolView.h"
#include "platform/engine/run/Random.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/tween/Ease.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

namespace {

constexpr const char* kSkipKey = "跳过抽奖动画";
constexpr float kSecondsPerStep = 0.1F;
/// How long the wheel rests on the prize before the spin is over.
constexpr float kLandingSeconds = 0.25F;
// With ten prizes this is 36 degrees.
constexpr float kDegreesPerPrize = 360.F / kWheelPrizes;
constexpr std::array eases{Ease::OutQuint, Ease::OutCirc, Ease::OutCubic, Ease::OutQuart, Ease::OutExpo};

// The last milestone is taken as the highest, so the list must be in ascending order. With
// milestones 2, 5 and 8, a progress of 6 turns 2 and 5 green, while a progress of 10 is shown as 8
// with all three green.
void ShowMilestones(int progress, const std::vector<int>& milestones, TextField* numText, TextField* taskText) {
    const int count = milestones.empty() ? progress : std::min(progress, milestones.back());
    std::vector<std::string> marks;
    for (const int milestone : milestones) {
        const std::string mark = std::to_string(milestone);
        marks.push_back(count >= milestone ? StringExtension::Green(mark) : mark);
    }
    numText->SetText(FormulaExtension::Numdesc(count));
    taskText->SetText(fmt::format("{}", fmt::join(marks, "/")));
}

}  // namespace

void TableView::OnCreate() {
    for (const Component* panel : {drawCom, adCom, recordCom}) AutoBindGObject(panel);
    WireWhileStill(poolBtn, TablePoolView::ShowView);
    WireWhileStill(backBtn, [] { PopView(); });
    WireWhileStill(drawBtn, [this] { Draw(); });
    WireWhileStill(freshBtn, [this] { OnFresh(); });
    // Not wired through `WireWhileStill`, so it also works during a spin: `OnSpinStep` reads
    // `isSkip` at each step and then jumps to the end.
    skipBtn->onClick.Add([this] { SetSkip(!isSkip); });
    helpBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(helpBtn, SysGlobalController::main().tableDesc, 920, 480, PopupDirection::Down);
    });
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<TableItem>(cell).SetInfo(rewards.at(index)).Fresh(); });
    list->onClickItem.Add([this](int cell) { Highlight(cell); });
    recordList->SetVirtual();
    recordList->SetItemRenderer([this](int index, Component* cell) { DrawRecord(index, *cell); });
}

void TableView::OnActivate() {
    // Only `Land` undoes what `Spin` sets here, so a spin that was cut off would otherwise leave
    // the buttons and the list blocked.
    actionning = false;
    list->SetTouchable(true);
    SetSkip(LocalData::GetInt(kSkipKey) == 1);
    Listen(GameEvent::roleChange, &TableView::OnRoleChange);
    FreshCounts();
    FreshCells();
    FreshRecord(false);
}

void TableView::OnRoleChange(const JsonValue& data) {
    FreshCounts();
    // `FreshCells` also moves the highlight back to cell 0, so it runs only when the change
    // carries new prizes.
    if (JsonDataExtension::ContainKey(data, "tableRewards")) FreshCells();
}

void TableView::WireWhileStill(Button* button, Action action) const {
    button->onClick.Add([this, action = std::move(action)] { actionning ? PopTip("正在抽奖中") : action(); });
}

void TableView::SetSkip(bool value) {
    isSkip = value;
    LocalData::SetInt(kSkipKey, isSkip);
    skipBtn->SetTitle(isSkip ? "跳过动画:是" : "跳过动画:否");
}

void TableView::FreshCounts() const {
    const Role& role = roleModel->main;
    drawBtn->SetTitle("抽奖(" + FormulaExtension::Numdesc(role.tableNum) + ")");
    freshBtn->SetTitle("刷新(" + FormulaExtension::Numdesc(role.tableResetNum) + ")");
    ShowMilestones(role.tableAdNum, SysGlobalController::main().tableAdTask, adNumText, adTaskText);
    ShowMilestones(role.tableDrawNum, SysGlobalController::main().tableDrawTask, drawNumText, drawTaskText);
}

void TableView::FreshCells() {
    std::vector<int> prizes = roleModel->main.tableRewards;
    // Pads a short list with 0, which draws as an empty cell, and cuts a long one, so that
    // `CellOf` stays within the list.
    prizes.resize(kWheelPrizes);
    // Entry 4 goes to cell 4 and entry 5 to cell 7; cells 5 and 6 are never written and keep their
    // 0.
    for (int prize = 0; const int row : prizes) rewards.at(WheelRing::CellOf(prize++)) = row;
    list->SetNumItems(rewards.size());
    Highlight(0);
}

void TableView::FreshRecord(bool animated) {
    // A copy, so that a result saved at the start of a spin does not show in the list before
    // `Land` calls this.
    record = roleModel->tableResults;
    recordList->SetNumItems(record.size());
    recordList->ScrollToView(recordList->NumItems() - 1, animated);
}

void TableView::DrawRecord(int index, const Component& cell) const {
    const SysTable* row = SysTableController::GetBySysId(record.at(index));
    const Item prize = row ? FirstItemOf(row->rewards) : Item();
    const SysResource* resource = SysResourceController::GetBySysId(prize.sysId);
    if (row) cell.Controllers().front()->SetSelectedIndex(row->type - 1);
    // The text is set even when the row or resource is missing, because a virtual list reuses
    // cells and the old text would stay.
    cell.GetChild<TextField>("desc")->SetText(
        resource ? fmt::format("{0}x{1}", StringExtension::OneLine(resource->tileName), prize.num) : "");
}

void TableView::Highlight(int cell) const {
    list->SetSelectedIndex(cell);
    // Cell 11 is at ring position 5, so the needle turns to 5 * 36 = 180 degrees. A cell off the
    // ring, such as 5, counts as position 0.
    needle->SetRotation(static_cast<float>(WheelRing::PositionOf(cell).value_or(0)) * kDegreesPerPrize);
}

void TableView::OnFresh() const {
    if (roleModel->main.tableResetNum == 0) return PopTip("刷新次数已用完");
    SingleConfirmView::ShowWarn(
        freshBtn, "确定刷新?", [] { RoleController::ResetTableRewards(); }, PopupDirection::Up);
}

Task<> TableView::Draw() {
    if (roleModel->main.tableNum == 0) co_return PopTip("抽奖次数已用完");
    Result result;
    {
        // Held only during the request: the flag is dropped at the end of the block, before any
        // `BroadcastItems` call below.
        const ScopedFlag silence(roleModel->lockAll);
        result = co_await RoleController::GetTableReward();
    }
    // The screen may have been left during the wait, and then there is nothing to animate.
    if (!result.IsOk() || !view->IsShown()) co_return;

    itemList = result.items;
    const std::vector<int>& prizes = roleModel->main.tableRewards;
    const auto prize =
        JsonDataExtension::Integer(JsonDataExtension::GetValue(result.GetData(GameEvent::tableResult), "result"))
            .value_or(-1);
    // A result that is missing or points at no prize cannot be shown on the wheel, but the items
    // are still announced.
    if (prize < 0 || prize >= kWheelPrizes || prize >= std::ssize(prizes))
        co_return roleModel->BroadcastItems(itemList, true);

    // Saved before the animation, so the stored results do not depend on the spin reaching its
    // end.
    roleModel->SaveTableResults(prizes.at(prize));
    const int cell = WheelRing::CellOf(static_cast<int>(prize));
    isSkip ? Land(cell) : Spin(cell);
}

void TableView::Spin(int cell) {
    actionList = WheelRing::Path(list->SelectedIndex(), cell);
    list->SetTouchable(false);
    actionning = true;
    // Below the first step, so that step 0 counts as new.
    actionId = -1;
    const int end = static_cast<int>(actionList.size()) - 1;
    // The time grows with the path: 54 steps take 5.4 seconds. The easing changes only how the
    // steps are spread over that time.
    tween = TweenTo(0, end, static_cast<float>(end) * kSecondsPerStep, [this](int step) { OnSpinStep(step); })
                .SetEase(eases.at(Random::Range(0, eases.size())))
                .OnComplete([this, cell] { Land(cell); });
}

void TableView::OnSpinStep(int step) {
    const int end = static_cast<int>(actionList.size()) - 1;
    if (isSkip) step = end;
    // The tween can report the same step more than once; each is lit and sounded a single time.
    if (step <= actionId) return;
    actionId = std::min(step, end);
    Highlight(WheelRing::refDict.at(actionList.at(actionId)));
    PlayEffect(Sound::kDraw);
    // The handle does nothing once its tween has ended by itself, so the spin completes only once.
    if (actionId == end) Delay(kLandingSeconds, [spin = tween] { spin.Kill(true); });
}

void TableView::Land(int cell) {
    Highlight(cell);
    // Cleared before the announcement, so the wheel is already free for the next draw when the
    // items appear.
    actionning = false;
    list->SetTouchable(true);
    won->Play();
    PlayEffect(Sound::kClaim);
    roleModel->BroadcastItems(itemList, true);
    FreshRecord(true);
}

}  // namespace tavrelle
