/*
 * Lists the held items in a virtual list, whose cells are filled on demand from `datas`. Fresh
 * therefore replaces `datas` before it sets the item count, or a cell could be drawn from the old
 * items.
 */
#include "home/shop/BackpackView.h"

#include "core/data/GameEvent.h"
#include "home/cards/ResourceItem.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

void BackpackView::OnCreate() {
    backBtn->onClick.Add([] { PopView(); });
    list->SetVirtual();
    list->SetItemRenderer([this](int index, Component* cell) {
        const Item& item = *datas.at(index);
        AddComponent<ResourceItem>(cell).SetInfo(item.sysId, item.num).SetInBack(true).Fresh();
    });
}

void BackpackView::OnActivate() {
    Listen(GameEvent::itemChange, &BackpackView::OnItemChange);
    Fresh();
}

void BackpackView::Fresh() {
    datas = roleModel->GetItems();
    listTip->SetVisible(datas.empty());
    list->SetNumItems(datas.size());
}

}  // namespace tavrelle
