/*
 * Puts a compact hero card into a list cell and passes taps on to the derived cell.
 */
#include "home/cards/HeroCell.h"

namespace tavrelle {

void HeroCell::SetView(Component* component) {
    UIComponent::SetView(component);
    heroItem = &AddComponent<SendHeroItem>(heroCom);
    view->onClick.Add([this] { OnTap(); });
}

HeroCell& HeroCell::SetInfo(int sysId) {
    // Only the row is looked up here; the card changes at Fresh.
    cfg = SysRoleController::GetBySysId(sysId);
    return *this;
}

void HeroCell::Fresh() const {
    heroCom->SetVisible(cfg != nullptr);
    if (cfg) heroItem->SetInfo(cfg->sysId).Fresh();
}

}  // namespace tavrelle
