/*
 * Reveals a finished draw cell by cell and then brings up the buttons for what can follow.
 * ShowView stores the outcome and may show the view; activation starts Reveal, and so does a
 * successful DrawAgain. The list's renderer and Reveal share `revealing` and `inTurn`: cells drawn
 * during the reveal wait for their turn, while cells drawn later by scrolling appear at once.
 */
#include "home/draws/LuckyDrawResultView.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "game/rules/tables/SysLuckyDraw.h"
#include "home/draws/Draws.h"
#include "home/draws/LuckyDrawResultAutoView.h"
#include "home/draws/LuckyDrawResultItem.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

void LuckyDrawResultView::ShowView(std::shared_ptr<LuckyDraw> lucky, const std::vector<LuckyDrawItem>& list,
                                   bool isShow) {
    auto& overlay = UIManager::ShowView<LuckyDrawResultView>(PkgName::Main, ComName::LuckyDrawResult, false);
    if (overlay.SetOutcome(std::move(lucky), list) && isShow) overlay.Show();
}

void LuckyDrawResultView::OnCreate() {
    DrawOutcomeView::OnCreate();
    okBtn->onClick.Add([this] { Close(); });
    drawBtn->onClick.Add([this] { DrawAgain(); });
    autoBtn->onClick.Add([this] {
        Close();
        LuckyDrawResultAutoView::ShowView(luckyDraw, result);
    });
    list->SetItemRenderer([this](int index, Component* cell) {
        if (revealing) inTurn = std::max(inTurn, index + 1);
        AddComponent<LuckyDrawResultItem>(cell)
            .SetIndex(revealing ? index : LuckyDrawResultItem::kAtOnce, revealing)
            .SetInfo(result.at(index))
            .Fresh();
    });
}

void LuckyDrawResultView::Reveal() {
    const Offer offer = WhatToOffer();
    // Only the cells in view take their turns; whatever lies further down is there when the player scrolls to it.
    inTurn = 0;
    // The flag is up for this one call, so the cells have to be drawn inside ShowResult; `inTurn`
    // is read straight after it.
    revealing = true;
    ShowResult();
    revealing = false;
    // With eight cells drawn and one hero below them, this is (8 + 1) * 0.25 = 2.25 seconds.
    const float seconds = static_cast<float>(inTurn + WelcomeHeroesOutOfView()) * LuckyDrawResultItem::kRevealInterval;
    FreshHeading();
    viewCtr->Select(offer);
    ouValue->SetText("0");
    if (pool->IsTenPull())
        TweenTo(0, luckyDraw->ouValue, seconds, [this](int luck) { ouValue->SetText(std::to_string(luck)); });

    // Hidden until the last turn is over, so that these buttons cannot start another draw in the
    // middle of a reveal.
    for (Button* button : {okBtn, drawBtn, autoBtn}) button->SetVisible(false);
    Delay(seconds, [this, offer] {
        okBtn->SetVisible(true);
        drawBtn->SetVisible(offer != Offer::CloseOnly);
        autoBtn->SetVisible(offer == Offer::Automatic);
    });
}

int LuckyDrawResultView::WelcomeHeroesOutOfView() {
    int turns = 0;
    for (std::size_t index = static_cast<std::size_t>(inTurn); index < result.size(); ++index) {
        const LuckyDrawItem& item = result[index];
        if (!item.IsHero()) continue;
        // With `inTurn` at 8, the first hero found comes after 2 seconds and the next after 2.25;
        // other items use up no turn.
        const float turn = static_cast<float>(inTurn + turns++) * LuckyDrawResultItem::kRevealInterval;
        // Captured by value, because `result` may hold another draw by the time the timer fires.
        Delay(turn, [item] { LuckyDrawResultItem::Welcome(item); });
    }
    return turns;
}

LuckyDrawResultView::Offer LuckyDrawResultView::WhatToOffer() const {
    if (pool->sysId == DrawPool::kFreeGold || pool->sysId == DrawPool::kFreeDiamond) return Offer::CloseOnly;
    return Affordable() >= 2 ? Offer::Automatic : Offer::Again;
}

Task<> LuckyDrawResultView::DrawAgain() {
    // The view may have been closed while the draw was awaited; then there is nothing to reveal.
    if (co_await Draws::Draw(pool->sysId, false) && view->IsShown()) Reveal();
}

}  // namespace tavrelle
