/*
 * Shows one hero's entrance over the current screen and, on request, freezes game time while it is
 * up. ShowView fills in the hero and the stop flag before Show, since OnActivate reads both;
 * OnDeactivate then sets the speed back to 1.
 */
#include "home/heroes/NewHeroView.h"

#include <memory>

#include "core/time/TimerManager.h"
#include "game/rules/role/Hero.h"
#include "platform/tween/Tween.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

void SetGameSpeed(float factor) {
    TimerManager::timeScale() = factor;
    Tween::SetTimeScale(factor);
}

}  // namespace

void NewHeroView::ShowView(int sysId, bool stop) {
    auto& overlay = UIManager::ShowView<NewHeroView>(PkgName::Main, ComName::NewHero, false);
    // One that is still showing gives the clocks back first, and makes way.
    if (UIManager::IsShowing(overlay.view)) overlay.Close();
    // Written only after the Close above, whose OnDeactivate still needs the old stop flag to know
    // whether to restart the clocks.
    overlay.newHeroSysId = sysId;
    overlay.stopAction = stop;
    overlay.Show();
}

void NewHeroView::OnCreate() {
    heroItem = &AddComponent<HeroItem>(heroCom);
    backBtn->onClick.Add([this] { Close(); });
}

void NewHeroView::OnActivate() {
    heroCom->SetRotation(0);
    heroItem->SetInfo(roleModel->GetHeroOrNew(newHeroSysId)).Fresh();
    t0->Play();
    if (stopAction) SetGameSpeed(0);
}

void NewHeroView::OnDeactivate() {
    UIComponent::OnDeactivate();
    if (stopAction) SetGameSpeed(1);
}

}  // namespace tavrelle
