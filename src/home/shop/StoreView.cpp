/*
 * Lists the goods on show and keeps the list in step with the role's stock. ListGoods rebuilds
 * `datas` from the goods map through IsOnShow, on activation and whenever a role change carries
 * that map.
 */
#include "home/shop/StoreView.h"

#include "core/data/GameEvent.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysStore.h"
#include "home/shop/StoreItem.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

void StoreView::OnCreate() {
    StoneCountView::OnCreate();
    backBtn->onClick.Add([] { PopView(); });
    helpBtn->onClick.Add([this] {
        TipConfirmView::ShowViewGlobal(helpBtn, SysGlobalController::main().storeHelpDesc, 500, 200,
                                       PopupDirection::Down);
    });
    list->SetVirtual();
    list->SetItemRenderer(
        [this](int index, Component* cell) { AddComponent<StoreItem>(cell).SetInfo(datas.at(index)).Fresh(); });
}

void StoreView::OnActivate() {
    StoneCountView::OnActivate();
    Listen(GameEvent::roleChange, &StoreView::OnRoleChange);
    ListGoods();
}

void StoreView::OnRoleChange(const JsonValue& data) {
    if (JsonDataExtension::ContainKey(data, "goodsMap")) ListGoods();
}

void StoreView::ListGoods() {
    // Emptied first, since goods are appended and a second call would otherwise list them twice.
    datas.clear();
    for (const auto& [id, goods] : roleModel->main.goodsMap) {
        if (IsOnShow(*goods)) datas.push_back(goods);
    }
    list->SetNumItems(datas.size());
}

/// A locked good shows only to a player who can pay its full price.
bool StoreView::IsOnShow(const Goods& goods) const {
    const SysStore* row = SysStoreController::GetBySysId(goods.sysId);
    if (!row) return false;
    // Asks for the price at discount 0, so a discount in the slot does not make a locked good
    // appear sooner.
    const auto price = row->PriceAt(0);
    // The order matters: the price is read only once it is known to exist. A good without the
    // flag, or without a price, is shown to everyone.
    return !row->isUnlock || !price || roleModel->IsCost(price->sysId, price->num);
}

}  // namespace tavrelle
