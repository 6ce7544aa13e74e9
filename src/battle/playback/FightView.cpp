/*
 * Replays a finished fight from its stored result: in each bout two cards step forward, the one
 * with fewer points is thrown back, and both totals grow. FightAction runs the bouts and ends
 * early if the screen closes during a wait. The verdict comes from the result itself and not from
 * the totals shown.
 */
#include "battle/playback/FightView.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/cards/ArenaRankLookItem.h"
#include "game/rules/fights/FightRules.h"
#include "game/rules/role/Hero.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

/// How far two equal heroes bounce off each other.
constexpr float kBounce = 20;

/// What a record that is cut short lacks counts as nothing.
template <class T>
T EntryOf(const std::vector<T>& entries, int bout) {
    return bout < std::ssize(entries) ? entries[static_cast<std::size_t>(bout)] : T();
}

}  // namespace

void FightView::ShowView(Rewards rewards, Action next) {
    auto& screen = UIManager::PushView<FightView>(PkgName::Main, ComName::Fight, {}, false);
    screen.itemList = std::move(rewards);
    screen.callback = std::move(next);
    screen.Show();
}

void FightView::OnCreate() {
    PlaybackView::OnCreate();
    nextBtn->onClick.Add([this] { Call(callback); });
}

void FightView::OnActivate() {
    PlaybackView::OnActivate();
    nextBtn->SetVisible(false);
    newScore->SetText("");
    _score = _score2 = 0;
    score->SetText("0");
    score2->SetText("0");

    // A copy, so the playback is not disturbed when the next challenge resets the model's fight
    // while this screen is still open. Without a fight the result is empty, no bout runs, and the
    // ending follows at once.
    result = arenaModel->fight.value_or(ArenaRecord()).result.value_or(ArenaResult());
    playerName->SetText(NameOrId(result.p1, result.i1));
    playerName2->SetText(NameOrId(result.p2, result.i2));
    ArenaRankLookItem::ShowSquad(list, result.h1);
    ArenaRankLookItem::ShowSquad(list2, result.h2);
    Delay(kOpening, [this] { FightAction(); });
}

void FightView::OnDeactivate() {
    PlaybackView::OnDeactivate();
    // Dropped with the screen, so that whatever the callback captured is not held until the next
    // opening.
    callback = {};
}

Task<> FightView::FightAction() {
    // Runs to the longer of the two lists, but never past the squad size. With 5 and 3 entries
    // there are five bouts, and the second side scores 0 in the last two.
    for (int bout = 0; bout < kSquadSize && bout < std::max(std::ssize(result.aHp1), std::ssize(result.aHp2)); ++bout) {
        Move(list->CellAt(bout), -kStep, Paced(kStepTime));
        Move(list2->CellAt(bout), kStep, Paced(kStepTime));
        if (!co_await Pause(Paced(kStepTime))) co_return;

        Clash(bout);
        if (!co_await Pause(Paced(kReadTime))) co_return;
        newScore->SetText("");
        newScore2->SetText("");
    }
    nextBtn->SetVisible(callback != nullptr);
    End(result.res == 1);
}

void FightView::Clash(int bout) {
    Component *card = list->CellAt(bout), *card2 = list2->CellAt(bout);
    const int points = EntryOf(result.aHp1, bout), points2 = EntryOf(result.aHp2, bout);
    if (points > points2) {
        Topple(card2, -kThrow, kTilt, Paced(kRecoilTime));
    } else if (points < points2) {
        // Throws start from where the step ended: 75 up and then 120 down leaves the card 45 below
        // its place in the row, where it stays until the screen closes.
        Topple(card, kThrow, -kTilt, Paced(kRecoilTime));
    } else {
        Move(card, kBounce, Paced(kRecoilTime));
        Move(card2, -kBounce, Paced(kRecoilTime));
    }
    // Centres the impact on the first squad's card, keeping its own height. With the list at 100,
    // the card at 40 and widths of 120 and 60, x is 100 + 40 + 30 = 170.
    if (card) impact->SetPosition({list->X() + card->X() + (card->Width() - impact->Width()) / 2, impact->Y()});
    Strike();
    ShowScores(points, points2,
               FightRules::Duel(EntryOf(result.h1, bout).i, FightRules::ElementOf(EntryOf(result.h2, bout).i)));
}

void FightView::ShowScores(int points, int points2, int duel) {
    // Orange marks the side that the duel favours, which need not be the side with more points. At
    // 0 both keep their plain colours.
    newScore->SetColor(duel > 0 ? orange : green);
    newScore2->SetColor(duel < 0 ? orange : red);
    newScore->SetText(fmt::format("+{}", points));
    newScore2->SetText(fmt::format("+{}", points2));
    score->SetText(std::to_string(_score += points));
    score2->SetText(std::to_string(_score2 += points2));
}

}  // namespace tavrelle
