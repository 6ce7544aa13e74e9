/*
 * Draws a hero's label; SetHeroId only notes the id, and Fresh looks it up.
 */
#include "home/cards/HeroLowItem.h"

#include "game/rules/tables/SysRole.h"
#include "home/cards/HeroTexts.h"

namespace tavrelle {

void HeroLowItem::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(lineCom);
}

HeroLowItem& HeroLowItem::SetHeroId(int sysId) {
    heroId = sysId;
    return *this;
}

void HeroLowItem::Fresh() const {
    const SysRole* hero = SysRoleController::GetBySysId(heroId);
    // Set for known ids too, so that a label hidden earlier comes back.
    view->SetVisible(hero != nullptr);
    if (!hero) return;
    title->SetText(hero->name);
    lvCtr->SetSelectedIndex(hero->quality - 1);
    rank->SetText(HeroTexts::Rank(*hero));
}

}  // namespace tavrelle
