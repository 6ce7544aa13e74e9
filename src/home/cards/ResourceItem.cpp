/*
 * Shows a resource's label, amount and picture, and answers taps on it. The setters only store
 * values: Fresh draws the id and amount, while OnTap reads the id and the backpack flag when the
 * tap comes. A pack in the backpack opens its dialog, and other known resources show their
 * description.
 */
#include "home/cards/ResourceItem.h"

#include <fmt/format.h>

#include "game/rules/tables/SysResource.h"
#include "home/cards/ResourceIcon.h"
#include "home/shop/packs/OpenHeroGiftView.h"
#include "home/shop/packs/OpenTableGiftView.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

void ResourceItem::SetView(Component* component) {
    UIComponent::SetView(component);
    view->onClick.Add([this] { OnTap(); });
}

ResourceItem& ResourceItem::SetInfo(int sysId, int amount) {
    _sysId = sysId;
    _num = amount;
    return *this;
}

ResourceItem& ResourceItem::SetInBack(bool value) {
    inBack = value;
    return *this;
}

void ResourceItem::Fresh() const {
    const SysResource* resource = SysResourceController::GetBySysId(_sysId);
    title->SetText(resource ? resource->tileName : "");
    num->SetText(fmt::format("x{}", _num));
    const ResourceIcon::Kind kind = ResourceIcon::KindOf(_sysId);
    // PageOf has no case for the relive stone, so it is put on the Gold page here and kindCtr
    // tells it from gold.
    itemViewCtr->Select(kind == ResourceIcon::Kind::ReliveStone ? ResourceIcon::Page::Gold
                                                                : ResourceIcon::PageOf(_sysId));
    kindCtr->Select(kind);
}

void ResourceItem::OnDeactivate() {
    UIComponent::OnDeactivate();
    // A tile shown again elsewhere must not open packs, so SetInBack(true) is needed after each
    // deactivation.
    inBack = false;
}

void ResourceItem::OnTap() const {
    if (inBack && SysResourceController::HeroPackQuality(_sysId) != 0) return OpenHeroGiftView::ShowView();
    if (inBack && SysResourceController::TablePackType(_sysId) != 0) return OpenTableGiftView::ShowView();
    const SysResource* resource = SysResourceController::GetBySysId(_sysId);
    if (resource) TipConfirmView::ShowViewGlobal(view, resource->desc, 180, 190, PopupDirection::Up);
}

}  // namespace tavrelle
