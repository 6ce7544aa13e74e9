/*
 * Logs a player in through TapTap and then lets the anti-addiction kit decide on entry. Init has
 * to come first, as it gives both SDKs the client id and the kit its listener. Login asks for a
 * login, then for the profile, keeps the two ids in the shared state and goes on to Startup. The
 * kit answers through the listener, which reads the callback and the ids back from that state. In
 * the editor, Login skips the kit and runs the callback itself.
 */
#include "account/channels/TapTapSDK.h"

#include <utility>

#include <fmt/format.h>

#include "core/application/EditorExtension.h"
#include "core/data/JsonValue.h"
#include "core/text/StringExtension.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Log.h"
#include "platform/engine/run/RunLocal.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

constexpr int kLoginCancelled = 80002;
constexpr int kMayPlay = 500, kRealNameMissing = 9002;
constexpr float kLoginOverlayDelay = 1, kCheckOverlayDelay = 2;

// Carries a login over to the kit's listener, which is registered once and is told just a code. It
// has one slot, so a new Startup replaces the callback of the one before.
struct State {
    std::string openid, unionid;
    bool isInit = false;
    TapTapSDK::Callback callBack;
};
RunLocal<State> state;

JavaRef LoginSdk() {
    return AndroidBridge::FindClass("TapLogin");
}
JavaRef Kit() {
    return AndroidBridge::FindClass("AntiAddictionKit");
}

/// With an error the text is its message; without, the payload.
struct TapAnswer {
    int error = 0;
    std::string text;
};

// Turns a callback into a task. The lambda holds its own copy of the completion because the answer
// may come after this function has returned.
Task<TapAnswer> Ask(const std::string& method) {
    const Completion<TapAnswer> answer;
    const auto callback = JavaObject::Make("TapCallback");
    callback->Define("onResult", [answer](int error, const std::string& text) {
        answer.Finish(TapAnswer{error, text});
    });
    LoginSdk()->Call(method, callback);
    return answer.GetTask();
}

void Report(const TapAnswer& failure) {
    Log::Info(fmt::format("encounter exception:{0} message:{1}", failure.error, failure.text));
    UIManager::PopTip(failure.error == kLoginCancelled ? "登录取消" : StringExtension::Red(failure.text));
}

// The overlay from Startup goes away whatever the code is. Codes other than these two do nothing
// more, so the player stays where they are.
void OnKitResult(int code) {
    LoadingView::HideView();
    if (code == kRealNameMissing) UIComponent::PopRedTip("请完成实名认证");
    // The ids come from the last profile that Login read. After a Startup made on its own they may
    // be empty or older, which is why its callers in LoginTapView ignore them.
    if (code == kMayPlay) Call(state->callBack, state->unionid, state->openid);
}

void OnKitError(const std::string& error) {
    LoadingView::HideView();
    UIComponent::PopRedTip(error);
}

}  // namespace

void TapTapSDK::Init() {
    if (std::exchange(state->isInit, true)) return;
    LoginSdk()->Call("init", ClientId());
    if (EditorExtension::isEditor()) return;
    const auto listener = JavaObject::Make("AntiAddictionListener");
    listener->Define("onResult", OnKitResult);
    listener->Define("onError", OnKitError);
    Kit()->Call("init", ClientId(), /*timeLimit=*/false, /*paymentLimit=*/false, /*showSwitchAccount=*/true, listener);
}

Task<> TapTapSDK::Login(Callback callBack) {
    LoadingView::ShowView(kLoginOverlayDelay);
    const TapAnswer login = co_await Ask("login");
    LoadingView::HideView();
    if (login.error != 0) co_return Report(login);
    UIManager::PopTip("TapTap登录成功");

    const TapAnswer answer = co_await Ask("fetchProfile");
    if (answer.error != 0) co_return Report(answer);
    const JsonValue profile = JsonDataExtension::Parse(answer.text).value_or(JsonValue());
    // Stored before Startup, since the listener takes the ids from the state and not from this
    // coroutine.
    state->unionid = JsonDataExtension::Text(JsonDataExtension::GetValue(profile, "unionid"));
    state->openid = JsonDataExtension::Text(JsonDataExtension::GetValue(profile, "openid"));
    if (EditorExtension::isEditor()) co_return Call(callBack, state->unionid, state->openid);
    Startup(true, state->openid, std::move(callBack));
}

void TapTapSDK::Startup(bool useTapLogin, const std::string& userId, Callback callBack) {
    LoadingView::ShowView(kCheckOverlayDelay);
    // Set before the kit is called, so that the listener finds the right callback however soon it
    // answers.
    state->callBack = std::move(callBack);
    Kit()->Call("startup", useTapLogin, userId);
}

void TapTapSDK::Logout() {
    if (!EditorExtension::isEditor()) Kit()->Call("logout");
}

}  // namespace tavrelle
