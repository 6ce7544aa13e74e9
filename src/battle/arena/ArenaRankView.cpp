/*
 * Shows the ranking in a virtual list. Each activation empties the list and asks the server again,
 * and the rows appear when the arenaRankList event arrives.
 */
#include "battle/arena/ArenaRankView.h"

#include <algorithm>

#include "battle/arena/ArenaRankItem.h"
#include "battle/cards/Medal.h"
#include "core/data/GameEvent.h"

namespace tavrelle {

namespace {

constexpr int kLastListedRank = 100;

}  // namespace

void ArenaRankView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    myBtn->onClick.Add([this] { FindOwnRow(); });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) { ItenRenderer(index, cell); });
}

void ArenaRankView::OnActivate() {
    Listen(GameEvent::arenaRankList, &ArenaRankView::OnArenaRankList);
    list->SetNumItems(0);
    Medal::Show(colorCtr, rank, arenaModel->main.r, kLastListedRank);
    GetList();
}

void ArenaRankView::OnDeactivate() {
    UIComponent::OnDeactivate();
    // Forgets the ranks already seen, so rows make their entrance again at the next showing.
    actionDict.clear();
}

void ArenaRankView::OnArenaRankList(const JsonValue& /*data*/) {
    // The copy and the item count change together, which keeps the renderer's indices within
    // rankList.
    rankList = arenaModel->ranks;
    list->SetNumItems(rankList.size());
}

void ArenaRankView::ItenRenderer(int index, Component* cell) {
    AddComponent<ArenaRankItem>(cell).SetInfo(rankList.at(index)).Fresh(true);
}

void ArenaRankView::FindOwnRow() const {
    if (arenaModel->main.r > kLastListedRank) return PopTip("暂未上榜!");
    // Rank 37 is at index 36; a rank of 0 is raised to 1 and scrolls to the top.
    list->ScrollToView(std::max(arenaModel->main.r, 1) - 1);
}

}  // namespace tavrelle
