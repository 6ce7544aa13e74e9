/*
 * Holds the state that keeps a playback in step with its screen. Move records where a card first
 * stood, Animate collects the running tweens, and Pause completes them after each wait, so the
 * next move starts from a settled position. Closing the screen raises timesClosed, which ends a
 * waiting playback, and puts the cards back.
 */
#include "battle/playback/PlaybackView.h"

#include <utility>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/models/GameModel.h"
#include "platform/engine/run/Random.h"
#include "platform/engine/run/ScopeGuard.h"
#include "platform/engine/run/Wait.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr int kStrikeSounds = 15;
constexpr float kStrikeVolume = 0.7F;

}  // namespace

Task<std::optional<PlaybackView::Rewards>> PlaybackView::AwaitChallenge(Task<Result> challenge) {
    // The sender is only compared and never dereferenced, so it does not matter if that screen is
    // gone when the reply comes.
    const UIComponent* sender = UIManager::GetTopView(UIManager::kMainStack);
    const ScopedFlag quiet(GameModel::Get<RoleModel>().lockAll);
    const Result result = co_await std::move(challenge);
    if (!result.IsOk() || sender != UIManager::GetTopView(UIManager::kMainStack)) co_return std::nullopt;
    co_return result.items;
}

void PlaybackView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    skipBtn->onClick.Add([this] {
        isSkip = true;
        skipBtn->SetVisible(false);
    });
}

void PlaybackView::OnActivate() {
    isSkip = false;
    skipBtn->SetVisible(true);
    backBtn->SetVisible(false);
    newScore2->SetText("");
    if (verdict) ShowVerdict(false);
}

void PlaybackView::OnDeactivate() {
    UIComponent::OnDeactivate();
    ++timesClosed;
    // Only cards that went through Move are in the map, which is why Topple calls it before it
    // tilts and fades a card.
    for (const auto& [card, position] : std::exchange(resetXY, {})) {
        card->SetPosition(position);
        card->SetRotation(0);
        card->SetAlpha(1);
    }
}

Task<bool> PlaybackView::Pause(float seconds) {
    // A count and not a flag, because the screen may close and open again during one wait. If it
    // was 3 before and is 4 after, the old playback stops and leaves the screen to the new one.
    const int showing = timesClosed;
    co_await Wait::Seconds(seconds);
    if (showing != timesClosed) co_return false;
    // A tween starts a frame later than its wait, and must not run on into the next move.
    for (const Tween& move : std::exchange(moves, {})) move.Kill(true);
    co_return true;
}

void PlaybackView::Move(Widget* card, float down, float seconds) {
    if (!card) return;
    // The first position wins. A card at 200 that moves up 75 and then down 120 starts its second
    // move at 125, but is still put back at 200.
    resetXY.try_emplace(card, card->Position());
    Animate(card->TweenMove(card->Position() + Vec2(0, down), seconds), seconds);
}

void PlaybackView::Topple(Widget* card, float down, float tilt, float seconds) {
    if (!card) return;
    Move(card, down, seconds);
    Animate(card->TweenRotate(tilt, seconds), seconds);
    card->SetAlpha(kFaded);
}

void PlaybackView::Animate(Tween tween, float seconds) {
    // With no time to run, the tween is completed on the spot and the card is already in its final
    // place for the next step.
    if (seconds == 0) return tween.Kill(true);
    moves.push_back(Own(std::move(tween)));
}

void PlaybackView::Strike() const {
    PlayEffect(fmt::format("HammerImpact{}", Random::Range(1, kStrikeSounds + 1)), kStrikeVolume);
    t1->Play();
}

void PlaybackView::End(bool won) {
    skipBtn->SetVisible(false);
    backBtn->SetVisible(true);
    viewCtr->SetSelectedIndex(won);
    ShowVerdict(true);
    verdictIn->Play();
    if (itemList.empty()) return;
    // The rewards are taken out of itemList as they are announced, so they cannot be announced
    // again.
    roleModel->BroadcastItems(std::exchange(itemList, {}), true);
    PlayEffect(Sound::kClaim);
}

void PlaybackView::ShowVerdict(bool shown) const {
    verdict->SetVisible(shown);
    resText->SetVisible(shown);
}

}  // namespace tavrelle
