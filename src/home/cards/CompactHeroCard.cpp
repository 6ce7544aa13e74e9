/*
 * Draws the compact card from a table row and the hero's own state. SetView binds the parts first,
 * SetHero then stores both sources, and FreshFace draws them. SetNewStar redraws only what depends
 * on stars.
 */
#include "home/cards/CompactHeroCard.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "core/data/Saturate.h"
#include "home/cards/HeroTexts.h"
#include "home/cards/ViewedDungeon.h"

namespace tavrelle {

namespace {

constexpr int kFirstStarPiece = 12;

}  // namespace

void CompactHeroCard::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(lineCom);
    starRow.Bind(*view, kFirstStarPiece);
}

void CompactHeroCard::SetNewStar(int stars) const {
    FreshStar(stars);
    newStar->SetVisible(stars != 0);
    newStar->SetText(fmt::format("+{}", stars));
}

void CompactHeroCard::FreshStar(int extraStars) const {
    if (!cfg) return;
    heroName->SetText(HeroTexts::NameLine(*cfg, *info, extraStars));
    // The sum is taken in 64 bits because two ints could overflow.
    starRow.Show(Saturate(std::int64_t{info->star} + extraStars));
}

void CompactHeroCard::SetHero(std::shared_ptr<Hero> hero) {
    // The id is read before the move below empties `hero`.
    cfg = SysRoleController::GetBySysId(hero->sysId);
    info = std::move(hero);
}

void CompactHeroCard::FreshFace() const {
    if (!cfg) return;
    viewUpCtr->SetSelectedIndex(ViewedDungeon() && cfg->isDiamond(ViewedDungeon()->index));
    pBtn->SetTitle(cfg->GetProperty());
    pBtn->SetVisible(roleModel->showPro);
    // Qualities count from 1 and pages from 0.
    lvCtr->SetSelectedIndex(cfg->quality - 1);
    rank->SetText(HeroTexts::Rank(*cfg));
    // Ends any preview: zero extra stars hide the label and restore the plain name and star row.
    SetNewStar(0);
}

}  // namespace tavrelle
