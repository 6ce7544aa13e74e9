/*
 * Binds an object to its designed component and runs the opening and closing of its window.
 * `SetView` fills the members and, where there is a frame, hooks up its transitions. The close
 * button then ignores touches until `ShowEnd`, and a click on it goes through `OnClose` to
 * `Close`.
 */
#include "ui/views/UIComponent.h"

#include <utility>

#include <fmt/format.h>

#include "platform/tween/Ease.h"
#include "platform/widgets/pictures/IconLoader.h"
#include "platform/widgets/tree/Stage.h"
#include "ui/effects/UIAnimation.h"

namespace tavrelle {

void UIComponent::SetView(Component* component) {
    view = component;
    InjectModels();
    AutoBindGObject(view);
    if (_viewGButton) BindFrame();
    Batching();
}

void UIComponent::ShowEnd() {
    if (_closeGButton) _closeGButton->SetTouchable(true);
}

void UIComponent::OnClose() {
    PlayClick();
    if (_closeGButton) _closeGButton->SetTouchable(false);
    // A hide transition that is already playing is not started again: the view closes at once.
    if (_closeGButton && HIDE && !HIDE->IsPlaying()) return HIDE->Play([this] { Close(); });
    Close();
}

UIComponent& UIComponent::Show() {
    UIManager::Show(view);
    return *this;
}

void UIComponent::Close() {
    Dispose();
    UIManager::HideView(view);
}

void UIComponent::OnGetAni(int num, std::string name, Color color) {
    UIAnimation& label = UIAnimation::Get(ComName::Lab_Get);
    // In a view 300 wide, a label 100 wide starts 100 in, which centres it.
    label.SetXY(view->LocalToRoot() + Vec2((view->Width() - label.view->Width()) / 2, 0));
    label.SetNum(fmt::format("+{}", num), color).SetName(std::move(name), color).PlayAni("t0");
}

void UIComponent::DoViewScale(bool lockEvent) {
    constexpr float kSeconds = 0.5F;
    if (lockEvent) Stage::Root().SetTouchable(false);
    view->SetScale(0);
    // The callback holds only the flag, so it does not need this object to be alive still.
    view->TweenScale(Vec2(1), kSeconds).SetEase(Ease::OutBack).OnKill([lockEvent] {
        if (lockEvent) Stage::Root().SetTouchable(true);
    });
}

void UIComponent::BindFrame() {
    Button* frame = _viewGButton;
    // A bind does not visit grandchildren, so the frame and its icon's loaded component each need
    // their own.
    AutoBindGObject(frame);
    if (const auto* icon = frame->GetChild<IconLoader>("icon")) baseView = icon->LoadedComponent();
    AutoBindGObject(baseView);

    if (Transition* show = frame->GetTransition("show")) show->SetHook("showEnd", [this] { ShowEnd(); });
    HIDE = frame->GetTransition("hide");
    if (!_closeGButton) return;
    _closeGButton->SetTouchable(false);
    _closeGButton->onClick.Add([this] { OnClose(); });
}

}  // namespace tavrelle
