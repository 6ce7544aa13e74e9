/*
 * Draws one dungeon from the player's expedition record: no record is idle, a record past its end
 * time is finished, and otherwise a countdown runs. SetConfig has to come before Fresh, which
 * looks the record up anew and redraws the whole card. Fresh runs again when an expedition event
 * names this dungeon and when the countdown reaches its end. Claiming does not redraw the card by
 * itself.
 */
#include "home/dispatch/dungeons/FuBenItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/data/DictionaryExtension.h"
#include "core/data/GameEvent.h"
#include "core/data/JsonBinding.h"
#include "core/data/Saturate.h"
#include "game/RoleController.h"
#include "home/claims/AdClaim.h"
#include "home/dispatch/dungeons/FuBenView.h"
#include "home/dispatch/dungeons/SaoDangConfirmView.h"
#include "home/dispatch/dungeons/SpeedUpConfirmView.h"
#include "home/dispatch/lineup/SendView.h"
#include "platform/engine/run/Action.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void FuBenItem::SetView(Component* component) {
    UIComponent::SetView(component);
    // The second argument is a card id when a sweep starts from SaoDangConfirmView; here 0 stands
    // in its place.
    sendBtn->onClick.Add([this] { SendView::ShowView(cfg->sysId, 0); });
    saoBtn->onClick.Add([this] { SaoDangConfirmView::ShowView(*cfg, saoBtn); });
    speedUpBtn->onClick.Add([this] { SpeedUpConfirmView::ShowView(info, view); });
    lookBtn->onClick.Add([this] { Look(); });
    getBtn->onClick.Add([this] { GetFuben(false); });
    get2Btn->onClick.Add([this] { GetFuben2(); });
}

FuBenItem& FuBenItem::SetConfig(const SysFuBen& dungeon) {
    cfg = &dungeon;
    return *this;
}

void FuBenItem::Fresh() {
    // A countdown left from an earlier call has to go first: its tick reads info through
    // Remaining, and info may be null after the lookup below.
    ClearAllTimerClock();
    title->SetText(cfg->name);
    sceneCtr->SetSelectedIndex(cfg->index);
    info = DictionaryExtension::GetValue(roleModel->main.fubens, std::to_string(cfg->sysId));
    if (!info) {
        viewCtr->Select(State::Idle);
        // The table's time is in seconds, so 7200 shows as 2 hours.
        passTime->SetText(fmt::format("需要{0}小时通关", cfg->time * kSecond / kHour));
    } else if (Remaining() < 0) {
        viewCtr->Select(State::Finished);
        reward->SetText("获得奖励:" + roleModel->CalcFubenReward(cfg->sysId, info->heroes));
    } else {
        viewCtr->Select(State::Running);
        FreshCountdown();
        // While time is left, only the countdown changes; after that Fresh takes over and clears
        // this timer.
        const Action tick = [this] { Remaining() > 0 ? FreshCountdown() : Fresh(); };
        Every(1, tick).OnStart(tick);
    }
}

void FuBenItem::OnActivate() {
    Listen(GameEvent::fubenChange, &FuBenItem::OnExpeditionChange);
    Listen(GameEvent::fubenDone, &FuBenItem::OnExpeditionChange);
}

void FuBenItem::OnExpeditionChange(const JsonValue& data) {
    // The dungeon is null until SetConfig has run, and events about other dungeons are dropped.
    if (cfg && JsonBinding::Make<FuBen>(data).sysId == cfg->sysId) Fresh();
}

void FuBenItem::FreshCountdown() const {
    const std::int64_t seconds = Remaining() / kSecond;
    time->SetText(TimeExtenstion::GetTimeFormatBySecond(seconds));
    runPro->SetMax(cfg->time);
    // With a time of 3600 and 900 seconds left, the bar stands at 2700 of 3600. The lower bound
    // matters when more time is left than the table gives.
    runPro->SetValue(std::max(Saturate(cfg->time - seconds), 0));
}

void FuBenItem::Look() const {
    if (info) UIManager::GetViewClass<FuBenView>(ComName::FuBen)->OpenLook(*info, *cfg, view->LocalToRoot());
}

Task<Result> FuBenItem::GetFuben(bool ad) const {
    // The lineup is saved before the call, because an expedition event during the wait can make
    // Fresh replace info.
    if (info) SendView::Save(cfg->sysId, info->heroes);
    Result result = co_await RoleController::GetFuben(cfg->sysId, ad);
    if (result.IsOk()) PlayEffect(Sound::kClaim);
    co_return result;
}

void FuBenItem::GetFuben2() const {
    AdClaim{.anchor = get2Btn, .text = "观看广告\n双倍领取", .claim = [this] { return GetFuben(true); }}.Run();
}

}  // namespace tavrelle
