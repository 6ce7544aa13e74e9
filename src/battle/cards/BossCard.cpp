/*
 * Binds and draws the parts common to the boss cards, coping with widgets that a card lacks.
 */
#include "battle/cards/BossCard.h"

#include <string>

#include "core/data/ListExtension.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/HeroTexts.h"

namespace tavrelle {

void BossCard::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(button);
    AutoBindGObject(lineCom);
}

void BossCard::FreshFace(std::string_view nameSuffix) const {
    const SysRole* boss = SysRoleController::GetBySysId(sysId);
    // An id missing from the table leaves just the suffix as the name.
    heroName->SetText((boss ? boss->name : "") + std::string(nameSuffix));
    // Quality counts from 1 and pages from 0, so quality 3 selects page 2.
    lvCtr->SetSelectedIndex(boss ? boss->quality - 1 : 0);
    rank->SetText(boss ? HeroTexts::Rank(*boss) : "");
    if (viewCtr) viewCtr->SetSelectedIndex(ListExtension::Contains(roleModel->main.bds, sysId));
}

void BossCard::ShowElement(int element) const {
    if (pBtn) pBtn->SetTitle(SysRole::GetProperty(element));
}

}  // namespace tavrelle
