/*
 * Plays pooled, untouchable UI effects that are set up by chained calls. Get takes one and lists
 * it in the shared state; setters fill its parts and path; TweenMove or PlayAni starts it. At the
 * end Finish runs the completion action, and Remove takes the effect off the list and gives it
 * back. The list is what lets KillAll and the global time scale reach the running effects, and
 * what tells a late model load that its effect is gone.
 */
#include "ui/effects/UIAnimation.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/assets/PoolerManager.h"
#include "core/data/ListExtension.h"
#include "platform/engine/run/Random.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "ui/effects/UIHolder.h"
#include "ui/entities/ETManager.h"
#include "ui/manager/SortingOrder.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

struct State {
    float timeScaleGlobal = 1;
    std::vector<UIAnimation*> usingAnimations;
};
RunLocal<State> state;

}  // namespace

UIAnimation& UIAnimation::Get(std::string_view pkgName, const std::string& comName, Component* parent) {
    return *state->usingAnimations.emplace_back(
        &UIManager::GetGComponentAndBindComponent<UIAnimation>(parent, pkgName, comName));
}

void UIAnimation::SetTimeScaleGlobal(float t) {
    state->timeScaleGlobal = t;
    // Running effects are changed at once; later ones read the new scale when they start.
    std::ranges::for_each(state->usingAnimations, &UIAnimation::ChangeTimeScale);
}

void UIAnimation::KillAll() {
    // Remove erases the animation from the list, so the loop comes to an end. Reset before it
    // drops the completion action, which therefore does not run.
    while (UIAnimation* animation = ListExtension::Top(state->usingAnimations)) {
        animation->Reset();
        animation->Remove();
    }
}

UIAnimation& UIAnimation::SetSortingOrder(int order) {
    view->SetSortingOrder(order);
    return *this;
}

UIAnimation& UIAnimation::SetIcon(std::string address) {
    if (!icon) return *this;
    icon->SetVisible(true);
    icon->SetUrl(std::move(address));
    return *this;
}

UIAnimation& UIAnimation::SetModel(const std::string& modelName) {
    if (!model) return *this;
    model->SetVisible(true);
    LoadNode(modelName);
    return *this;
}

UIAnimation& UIAnimation::SetController(std::string_view controllerName, int page) {
    if (Controller* controller = view->GetController(controllerName)) controller->SetSelectedIndex(page);
    return *this;
}

UIAnimation& UIAnimation::SetXY(Place place, Vec2 jitter) {
    view->SetPosition(startXY = Resolve(place, jitter));
    return *this;
}

UIAnimation& UIAnimation::SetEndXY(Place place, Vec2 jitter) {
    // Move reads this when it builds the tween, so it has to be set before TweenMove.
    endXY = Resolve(place, jitter);
    return *this;
}

UIAnimation& UIAnimation::SetP2BesselXY(Place place, Vec2 jitter) {
    p2BesselXY = Resolve(place, jitter);
    useP2 = true;
    return *this;
}

UIAnimation& UIAnimation::SetP3BesselXY(Place place, Vec2 jitter) {
    p3BesselXY = Resolve(place, jitter);
    useP3 = true;
    return *this;
}

UIAnimation& UIAnimation::SetDelay(float seconds) {
    // Acts on the current tween. Move assigns a new one, so a delay or ease set before TweenMove
    // is lost.
    tween.SetDelay(seconds);
    return *this;
}

UIAnimation& UIAnimation::SetEase(Ease ease) {
    tween.SetEase(ease);
    return *this;
}

UIAnimation& UIAnimation::SetTimeScale(float t) {
    timeScale = t;
    ChangeTimeScale();
    return *this;
}

UIAnimation& UIAnimation::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

UIAnimation& UIAnimation::SetHook(std::string_view label, const Action& callback, std::string_view transitionName) {
    if (Transition* transition = view->GetTransition(transitionName)) transition->SetHook(label, callback);
    return *this;
}

UIAnimation& UIAnimation::TweenMove(float duration) {
    Move(duration);
    tween.OnComplete([this] { Finish(); });
    return *this;
}

UIAnimation& UIAnimation::TweenMove(std::string_view transitionName) {
    // Throws if the transition is missing, so the pointer fetched below is not null. It also
    // finishes the effect: the end of the transition counts, not that of the tween.
    PlayAni(transitionName);
    const Transition* transition = view->GetTransition(transitionName);
    const float start = transition->LabelTime("start").value_or(0);
    // With labels at 0.2 and 0.8 the move takes 0.6 seconds after a delay of 0.2; without labels
    // it takes the whole transition.
    Move(transition->LabelTime("end").value_or(transition->TotalDuration()) - start);
    return SetDelay(start);
}

UIAnimation& UIAnimation::PlayAni(std::string_view transitionName) {
    Transition* transition = view->GetTransition(transitionName);
    if (!transition) throw std::invalid_argument(fmt::format("{} has no transition {}", view->name, transitionName));
    ChangeTimeScale();
    transition->Play([this, transition] {
        transition->ClearHooks();
        Finish();
    });
    return *this;
}

void UIAnimation::SetView(Component* component) {
    view = component;
    view->SetSortingOrder(SortingOrder::Animation);
    view->SetTouchable(false);
    AutoBindGObject(view);
}

void UIAnimation::Reset() {
    for (Widget* part : std::initializer_list<Widget*>{numText, nameText, title, icon, model}) {
        if (part) part->SetVisible(false);
    }
    timeScale = 1;
    useP2 = useP3 = false;
    std::exchange(tween, {}).Kill();
    onComplete = {};
    for (const auto& transition : view->Transitions()) {
        transition->Stop();
        transition->ClearHooks();
    }
}

void UIAnimation::Dispose() {
    UIComponent::Dispose();
    Animator = nullptr;
    UIHolder::SetGGraph(model, nullptr);
}

UIAnimation& UIAnimation::Write(TextField* field, std::string text, std::optional<Color> color) {
    if (!field) return *this;
    field->SetVisible(true);
    field->SetText(std::move(text));
    if (color) field->SetColor(*color);
    return *this;
}

Vec2 UIAnimation::Resolve(Place place, Vec2 jitter) const {
    const auto* target = std::get_if<const Widget*>(&place);
    // A widget at (300, 200) and a view of 100 by 60 give (250, 170), which puts the view's middle
    // there; a plain point is used as it is.
    const Vec2 point = target ? UIManager::GetLocalToRoot(*target) - view->Size() / 2.F : std::get<Vec2>(place);
    // A jitter of 40 and a random 0.75 shift the point by 10, and 0.25 by -10.
    return point + (Vec2{Random::Value(), Random::Value()} - 0.5F) * jitter;
}

// The curve starts at `startXY`, so SetXY must have been called, while a straight move starts from
// the view's position.
Vec2 UIAnimation::OnTheCurve(float t) const {
    const auto along = [&](int axis) {
        return useP3 ? ThirdBesselCurve(t, startXY[axis], p2BesselXY[axis], p3BesselXY[axis], endXY[axis])
                     : SecondBesselCurve(t, startXY[axis], p2BesselXY[axis], endXY[axis]);
    };
    return {along(0), along(1)};
}

Task<> UIAnimation::LoadNode(std::string modelName) {
    const auto node = co_await PoolerManager::GetAsync(modelName + "_UI");
    // The animation may have ended while its model was loading.
    if (!node || !ListExtension::Contains(state->usingAnimations, this)) co_return PoolerManager::Set(node);
    node->scale = Vec3(scale);
    node->rotation = {0, 180, 0};
    node->position = defaultPosition;
    UIHolder::SetGGraph(model, node);
    ETManager::AutoBindNode(*this, node.get());
    if (Animator) Animator->Play("IdleNormal");
}

void UIAnimation::Move(float duration) {
    // On a curve, 0.3 of 1.2 seconds gives a `t` of 0.25, and a duration of 0 goes straight to the
    // end at 1.
    tween = Tween::To(view->Position(), endXY, duration, [this, duration](Vec2 straight) {
        // A curve follows the time alone, whatever the easing.
        view->SetPosition(useP2 || useP3 ? OnTheCurve(duration > 0 ? tween.Elapsed() / duration : 1) : straight);
    });
    // Gives the new tween the current speed, which it does not take over from the old one.
    ChangeTimeScale();
}

void UIAnimation::ChangeTimeScale() const {
    const float speed = timeScale * state->timeScaleGlobal;
    tween.SetSpeed(speed);
    for (const auto& transition : view->Transitions()) transition->SetTimeScale(speed);
}

void UIAnimation::Finish() {
    // Emptied before the call, so the same action cannot run twice.
    Call(std::exchange(onComplete, {}));
    Remove();
}

void UIAnimation::Remove() {
    std::erase(state->usingAnimations, this);
    UIManager::PutGComponet(*this);
}

}  // namespace tavrelle
