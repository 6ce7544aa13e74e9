/*
 * Lets the player pick the hero whose souls a hero pack yields. `ChoicesOf` turns the pack's
 * quality into hero ids, `DrawChoice` puts an id into a cell, and a tap on that cell comes back to
 * `SelectHero`, which redraws the preview and the yield line.
 */
#include "home/shop/packs/OpenHeroGiftView.h"

#include <string>

#include "core/data/GameEvent.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "home/shop/packs/OpenHeroItem.h"

namespace tavrelle {

namespace {

// The quality picks the colour of the name: a `kSsr` hero gets a red name followed by the
// uncoloured suffix. A quality without a case gives an empty string.
std::string SoulName(const SysRole& hero) {
    switch (hero.quality) {
        case Quality::kNormal: return StringExtension::Green(hero.name) + "灵魂石";
        case Quality::kSsr: return StringExtension::Red(hero.name) + "灵魂石";
        case Quality::kSpecial: return StringExtension::BlueDia(hero.name) + "灵魂石";
        default: return {};
    }
}

}  // namespace

OpenHeroGiftView::OpenHeroGiftView()
    : OpenGiftView({SysResourceController::GetGiftHero21(), SysResourceController::GetGiftHero22(),
                    SysResourceController::GetGiftHero23()},
                   RoleController::OpenHeroGift) {}

void OpenHeroGiftView::SelectHero(int sysId) const {
    const SysRole* hero = SysRoleController::GetBySysId(sysId);
    // An id without a table row hides the preview, and the yield is then shown with an empty name.
    selectCom->SetVisible(hero != nullptr);
    heroItem->SetInfo(roleModel->GetHeroOrNew(sysId)).Fresh();
    ShowYield(kSoulsPerHeroPack, hero ? SoulName(*hero) : "");
}

void OpenHeroGiftView::OnCreate() {
    OpenGiftView::OnCreate();
    // `SelectHero` uses `heroItem` without a null check, so it may run only after this line.
    heroItem = &AddComponent<HeroItem>(selectCom);
}

void OpenHeroGiftView::OnActivate() {
    OpenGiftView::OnActivate();
    Listen(GameEvent::heroesChange, &OpenHeroGiftView::OnHeroesChange);
}

std::vector<int> OpenHeroGiftView::ChoicesOf(int packId) const {
    std::vector<int> heroes;
    for (const SysRole* hero : SysRoleController::GetListByQuality(SysResourceController::HeroPackQuality(packId)))
        heroes.push_back(hero->sysId);
    return heroes;
}

void OpenHeroGiftView::DrawChoice(Component* cell, int sysId) {
    AddComponent<OpenHeroItem>(cell).SetInfo(sysId).Fresh();
}

}  // namespace tavrelle
