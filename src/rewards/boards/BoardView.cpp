/*
 * Runs a tabbed board whose request and rows travel apart. A tab asks the subclass to Fetch its
 * type, and the rows come through rowsEvent, which refills rankList and resizes the virtual list.
 */
#include "rewards/boards/BoardView.h"

#include <utility>

namespace tavrelle {

void BoardView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) { RowOf(cell).SetInfo(rankList.at(index)).Fresh(true); });
}

void BoardView::OnActivate() {
    Listen(rowsEvent, &BoardView::OnRankChange);
    // Empties the drawn list but not rankList, which Restore needs if the request fails.
    list->SetNumItems(0);
    GetList(currentType, {});
}

void BoardView::OnDeactivate() {
    UIComponent::OnDeactivate();
    actionDict.clear();
}

void BoardView::Restore() {
    viewCtr->SetSelectedIndex(currentType - 1);
    list->SetNumItems(rankList.size());
}

void BoardView::WireTabs(std::initializer_list<Button*> tabs) {
    // Numbers the tabs from 1: the third button captures type 3.
    for (int type = 0; Button * tab : tabs) tab->onClick.Add([this, type = ++type] { OnTab(type); });
}

void BoardView::OnTab(int type) {
    const Vec2 scroll = list->ScrollOffset();
    list->GetScrollPane()->SetPosition({});
    actionDict.clear();
    if (type != currentType) GetList(type, scroll);
}

Task<> BoardView::GetList(int type, Vec2 previousScroll) {
    // Switched before the request, so that Fetch already sees the new type; a failure puts the old
    // one back.
    const int previousType = std::exchange(currentType, type);
    if ((co_await Fetch(type)).IsOk()) co_return;
    currentType = previousType;
    Restore();
    list->GetScrollPane()->SetPosition(previousScroll);
}

void BoardView::OnRankChange(const JsonValue& data) {
    const auto rows = JsonDataExtension::Elements(&data);
    rankList.assign(rows.begin(), rows.end());
    list->SetNumItems(rankList.size());
}

}  // namespace tavrelle
