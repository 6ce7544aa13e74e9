/*
 * Fills one cell of a draw's result and times its entrance. The caller chains SetIndex, SetInfo
 * and Fresh: the first shows the cell at once or starts a timer for its turn, the other two put
 * the item into it. When the timer fires, PopIn plays the sound or the new-hero presentation, then
 * the transition that brings in the hidden cell.
 */
#include "home/draws/LuckyDrawResultItem.h"

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/time/LockManager.h"
#include "game/rules/tables/SysResource.h"
#include "game/rules/tables/SysRole.h"
#include "home/cards/HeroTexts.h"
#include "home/cards/ResourceIcon.h"
#include "home/heroes/NewHeroView.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

namespace {

/// However many cells pop in together, each sound plays at most once in this time.
constexpr float kSoundCooldown = 0.2F;

}  // namespace

// Heroes and other items lock under separate keys, so neither sound holds back the other. Turns
// are 0.25 seconds apart and the lock lasts 0.2, so it has run out by the next turn.
void LuckyDrawResultItem::PlaySoundOf(const LuckyDrawItem& item) {
    if (LockManager::TryLock(item.IsHero() ? "播放ssr" : "播放抽卡", kSoundCooldown))
        PlayEffect(item.IsHero() ? Sound::kHero : Sound::kDraw);
}

void LuckyDrawResultItem::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(itemCom);
    AutoBindGObject(heroCom);
    AutoBindGObject(lineCom);
    itemCom->onClick.Add([this] { Describe(); });
}

// Has to run before SetInfo: when a cell is reused, `info` must still be the earlier item for its
// entrance to be handed on.
LuckyDrawResultItem& LuckyDrawResultItem::SetIndex(int index, bool showNewHero) {
    t0->Stop();
    view->SetScale(index == kAtOnce ? 1 : 0);
    if (index == kAtOnce) {
        // Scrolled away before its turn: the hero that was to pop in here still makes its entrance when it was due.
        if (turn.isUsing() && newHero && info.IsHero()) Delay(turn.leftTime(), [hero = info] { Welcome(hero); });
        turn.Kill();
        return *this;
    }
    // Whatever the cell was still doing for the last draw would show it too early.
    ClearAllTimerClock();
    newHero = showNewHero;
    // Index 0 waits 0 seconds, index 3 waits 0.75. PopIn reads `info` only then, so it gets the
    // item that SetInfo stores after this call.
    turn = Delay(static_cast<float>(index) * kRevealInterval, [this] { PopIn(); });
    return *this;
}

LuckyDrawResultItem& LuckyDrawResultItem::SetInfo(const LuckyDrawItem& item) {
    info = item;
    return *this;
}

void LuckyDrawResultItem::Fresh() const {
    viewCtr->SetSelectedIndex(info.IsHero());
    info.IsHero() ? FreshHero() : FreshResource();
}

void LuckyDrawResultItem::Welcome(const LuckyDrawItem& hero) {
    NewHeroView::ShowView(hero.sysId, true);
    PlaySoundOf(hero);
}

void LuckyDrawResultItem::PopIn() const {
    info.IsHero() && newHero ? Welcome(info) : PlaySoundOf(info);
    t0->Play();
}

void LuckyDrawResultItem::FreshHero() const {
    const SysRole* hero = SysRoleController::GetBySysId(info.sysId);
    heroName->SetText(hero ? hero->name : "");
    lvCtr->SetSelectedIndex(hero ? hero->quality - 1 : 0);
    rank->SetText(hero ? HeroTexts::Rank(*hero) : "");
}

void LuckyDrawResultItem::FreshResource() const {
    const SysResource* resource = SysResourceController::GetBySysId(info.sysId);
    const SysRole* duplicate = info.toSoul ? SysRoleController::GetBySoulId(info.sysId) : nullptr;
    title->SetText(resource ? resource->tileName : "");
    num->SetText(fmt::format("x{}", info.num));
    // Page 0 means no duplicate hero, so quality 3 selects page 3 here, whereas lvCtr in FreshHero
    // gives quality 3 page 2.
    viewCtrTrans->SetSelectedIndex(duplicate ? duplicate->quality : 0);
    itemViewCtr->Select(ResourceIcon::PageOf(info.sysId));
    kindCtr->Select(ResourceIcon::KindOf(info.sysId));
}

void LuckyDrawResultItem::Describe() const {
    const SysResource* resource = SysResourceController::GetBySysId(info.sysId);
    if (resource) TipConfirmView::ShowViewGlobal(view, resource->desc, 180, 210, PopupDirection::Up);
}

}  // namespace tavrelle
