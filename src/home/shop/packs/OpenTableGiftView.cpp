/*
 * Lets the player pick a wheel prize from a pack. The ids from `ChoicesOf` are rows of the wheel
 * table, each drawn with the same `TableItem` that the wheel uses, and a tap leads to
 * `ShowChoice`, which shows what the row gives.
 */
#include "home/shop/packs/OpenTableGiftView.h"

#include "core/data/Item.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/PairList.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysTable.h"
#include "home/shop/wheel/TableItem.h"

namespace tavrelle {

OpenTableGiftView::OpenTableGiftView()
    : OpenGiftView({SysResourceController::GetGiftTable31(), SysResourceController::GetGiftTable32(),
                    SysResourceController::GetGiftTable33(), SysResourceController::GetGiftTable34()},
                   RoleController::OpenTableGift) {}

std::vector<int> OpenTableGiftView::ChoicesOf(int packId) const {
    std::vector<int> rows;
    for (const SysTable* row : SysTableController::ChoicesOf(packId)) rows.push_back(row->sysId);
    return rows;
}

void OpenTableGiftView::DrawChoice(Component* cell, int sysId) {
    // The cell hands its row id back through the callback. That callback holds `this`, so it must
    // not be called once the view is gone.
    AddComponent<TableItem>(cell).SetInfo(sysId).SetCallBack([this](int row) { ShowChoice(row); }).Fresh();
}

void OpenTableGiftView::ShowChoice(int sysId) {
    const SysTable* row = SysTableController::GetBySysId(sysId);
    // Only the first reward of the row is shown. An unknown id falls back to a default `Item`, and
    // a prize without a resource row leaves the name empty.
    const Item prize = row ? FirstItemOf(row->rewards) : Item();
    const SysResource* resource = SysResourceController::GetBySysId(prize.sysId);
    ShowYield(prize.num, resource ? StringExtension::OneLine(resource->tileName) : "");
}

}  // namespace tavrelle
