/*
 * Lists the heroes in a chosen order and leads the player to those that can gain a star. Sort
 * refills `heroes` and `upHeroes` under the same sort type, and the list's cells draw from the
 * former. Find scrolls to the next candidate, and FlashTarget then broadcasts findHero, to which
 * the matching HeroItem responds. If the list has to scroll, the flash waits for OnScrollEnd.
 */
#include "home/heroes/HeroView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/GameEvent.h"
#include "core/events/EventCenter.h"
#include "core/storage/LocalData.h"
#include "home/heroes/HeroItem.h"

namespace tavrelle {

namespace {

constexpr const char* kSortKey = "英雄列表排序";
// The position is the sort type that goes to the role model and into local storage, so reordering
// the titles alone would mislabel the sorting.
constexpr std::array kSortTitles{"按序号排序", "按星级排序", "按天罡排序", "按地煞排序"};
constexpr int kSortTypes = kSortTitles.size();

}  // namespace

void HeroView::OnCreate() {
    StoneCountView::OnCreate();
    AutoBindGObject(findBtn);
    backBtn->onClick.Add([] { PopView(); });
    sortBtn->onClick.Add([this] { NextSortType(); });
    findBtn->onClick.Add([this] { Find(); });
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<HeroItem>(cell).SetInfo(heroes.at(index)).Fresh(); });
    list->GetScrollPane()->onScroll.Add([this] { isScroll = true; });
    list->GetScrollPane()->onScrollEnd.Add([this] { OnScrollEnd(); });
}

void HeroView::OnActivate() {
    StoneCountView::OnActivate();
    Listen(GameEvent::heroesChange, &HeroView::OnHeroesChange);
    // A stored value outside the four types would make at() throw in Sort; 7 becomes 3.
    sortType = std::clamp(LocalData::GetInt(kSortKey), 0, kSortTypes - 1);
    Sort();
}

void HeroView::NextSortType() {
    sortType = (sortType + 1) % kSortTypes;
    LocalData::SetInt(kSortKey, sortType);
    Sort();
}

void HeroView::Sort() {
    FreshUpHeroes();
    sortBtn->SetTitle(kSortTitles.at(sortType));
    // Replaced before the count is set, since the renderer indexes this list.
    heroes = roleModel->GetHeroes(sortType);
    list->SetNumItems(heroes.size());
}

void HeroView::FreshUpHeroes() {
    upHeroes = roleModel->GetUpStarHeroes(sortType);
    // Both positions belong to the lists just replaced and would point at other heroes.
    upIndex = 0;
    targetIndex = -1;
    redPoint->SetVisible(roleModel->HasUpStarHero());
}

void HeroView::Find() {
    isFind = true;
    if (upHeroes.empty()) return PopTip("无可升星英雄");
    const auto target = std::ranges::find(heroes, upHeroes.at(upIndex));
    targetIndex = target == heroes.end() ? -1 : static_cast<int>(target - heroes.begin());
    list->ScrollToView(targetIndex, true);
    // Waits for the scroll to begin and set `isScroll`. If the hero is already in view nothing
    // scrolls, and the flash comes from here.
    Delay(0, [this] {
        // Three candidates are visited as 0, 1, 2 and then 0 again.
        if (++upIndex >= upHeroes.size()) upIndex = 0;
        FlashTarget();
    });
}

void HeroView::FlashTarget() const {
    if (targetIndex != -1 && !isScroll) EventCenter::Broadcast(GameEvent::findHero, heroes.at(targetIndex)->sysId);
}

void HeroView::OnScrollEnd() {
    isScroll = false;
    if (std::exchange(isFind, false)) FlashTarget();
}

}  // namespace tavrelle
