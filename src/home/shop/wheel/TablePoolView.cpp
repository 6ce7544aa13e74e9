/*
 * Lists the whole wheel table in a virtual list, one `TableItem` per row, without a tap callback.
 */
#include "home/shop/wheel/TablePoolView.h"

#include "game/rules/tables/SysTable.h"
#include "home/shop/wheel/TableItem.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

void TablePoolView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) {
        // The index runs over the same `Parse()` result that supplies the item count, which keeps
        // `at` within range.
        AddComponent<TableItem>(cell).SetInfo(SysTableController::Parse().at(index)->sysId).Fresh();
    });
    list->SetNumItems(SysTableController::Parse().size());
}

}  // namespace tavrelle
