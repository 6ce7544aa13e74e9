/*
 * Draws one wheel row as a cell and reports taps on it. The setters only store what they are
 * given, so `Fresh` has to follow `SetInfo` before the cell shows the new row.
 */
#include "home/shop/wheel/TableItem.h"

#include <utility>

#include "core/data/Item.h"
#include "game/rules/tables/PairList.h"
#include "home/cards/ResourceItem.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

void TableItem::SetView(Component* component) {
    UIComponent::SetView(component);
    // The lambda reads `callback` and `sysId` at the time of the tap, so later setter calls take
    // effect without wiring the click again.
    view->onClick.Add([this] { Call(callback, sysId); });
}

TableItem& TableItem::SetInfo(int rowId) {
    sysId = rowId;
    cfg = SysTableController::GetBySysId(sysId);
    return *this;
}

TableItem& TableItem::SetCallBack(std::function<void(int)> action) {
    callback = std::move(action);
    return *this;
}

void TableItem::Fresh() {
    view->SetTouchable(cfg != nullptr);
    itemCom->SetVisible(cfg != nullptr);
    // Not every cell layout has this text, so it alone is checked for null.
    if (n5) n5->SetVisible(cfg != nullptr);
    if (!cfg) return;
    const Item prize = FirstItemOf(cfg->rewards);
    // Grades count from 1 and controller pages from 0, so type 1 selects page 0.
    viewCtr->SetSelectedIndex(cfg->type - 1);
    AddComponent<ResourceItem>(itemCom).SetInfo(prize.sysId, prize.num).Fresh();
}

}  // namespace tavrelle
