/*
 * Registers the classes of the channels' SDKs under the names by which the bridge finds them. Most
 * results come through a callback object, posted to the next frame, and their outcome is taken
 * from the settings in StandIns. Ids are derived from the device's identifier, so they stay the
 * same from call to call. Methods with empty bodies are there because calling an undefined name
 * throws.
 */
#include "platform/android/standins/ChannelSdks.h"

#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaObject.h"
#include "platform/android/standins/StandInWindow.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

namespace {

std::string IdFor(std::string_view kind) {
    return fmt::format("{}-{}", kind, Device::Identifier());
}

void AnswerTap(const JavaRef& callback, int error, const std::string& payload) {
    // The callback is captured by value and so lives until the next frame. The error was read when
    // the request was made; changing the setting afterwards does not alter this answer.
    AndroidBridge::Post([=] { callback->Call("onResult", error, error == 0 ? payload : "TapTap登录失败"); });
}

void InstallTapLogin() {
    JavaObject& sdk = AndroidBridge::DefineClass("TapLogin");
    sdk.Define("init", [](const std::string& /*clientId*/) {});
    sdk.Define("login", [](const JavaRef& callback) { AnswerTap(callback, StandIns::Get().tapLoginError, ""); });
    sdk.Define("fetchProfile", [](const JavaRef& callback) {
        const nlohmann::json profile{{"unionid", IdFor("union")}, {"openid", IdFor("open")}};
        AnswerTap(callback, StandIns::Get().tapProfileError, profile.dump());
    });
}

void InstallAntiAddictionKit() {
    JavaObject& kit = AndroidBridge::DefineClass("AntiAddictionKit");
    // Captures the kit by reference, as the registry owns it; a JavaRef to itself among its own
    // methods would keep it alive for good.
    kit.Define("init", [&kit](const std::string& /*clientId*/, bool /*timeLimit*/, bool /*paymentLimit*/,
                              bool /*showSwitchAccount*/, const JavaRef& listener) { kit.Set("listener", listener); });
    kit.Define("startup", [&kit](bool /*useTapLogin*/, const std::string& /*userId*/) {
        // The listener is fetched at once, so startup before init throws in the caller. The
        // settings are read only at delivery: an empty error text leads to onResult with the code,
        // 500 by default, and any other text to onError.
        AndroidBridge::Post([listener = kit.Get<JavaRef>("listener")] {
            const StandIns& told = StandIns::Get();
            told.antiAddictionError.empty() ? listener->Call("onResult", told.antiAddictionCode)
                                            : listener->Call("onError", told.antiAddictionError);
        });
    });
    kit.Define("logout", [] {});
}

JavaRef MakeFcmBuilder() {
    auto builder = JavaObject::Make("Builder");
    // A plain pointer, since the builder owns these methods and a JavaRef in them would form a
    // cycle. Each setter returns the builder itself, which lets calls be chained, and drops its
    // value.
    JavaObject* self = builder.get();
    for (const char* setter : {"setGameId", "setDefaultPassword", "setContact"})
        builder->Define(setter, [self](const std::string& /*value*/) { return self->shared_from_this(); });
    builder->Define("setOrientation", [self](int /*orientation*/) { return self->shared_from_this(); });
    builder->Define("build", [] { return JavaObject::Make("UnionFcmParam"); });
    return builder;
}

void InstallUnionFcm() {
    AndroidBridge::DefineClass("UnionFcmParam").Define("builder", MakeFcmBuilder);

    JavaObject& sdk = AndroidBridge::DefineClass("UnionFcmSDK");
    sdk.Define("initSDK", [](const JavaRef& /*activity*/, const JavaRef& /*parameters*/, const JavaRef& listener) {
        AndroidBridge::Post([listener] { listener->Call("onFcm", StandIns::Get().fcmCode, ""); });
    });
    sdk.Define("setDebug", [](bool /*debug*/) {});
    sdk.Define("getUser", [] {
        auto user = JavaObject::Make("User");
        // An empty id tells the game that no user is known. The setting is read on each call, in a
        // new User object.
        user->Set("userId", StandIns::Get().fcmKnowsUser ? IdFor("hykb") : "");
        return user;
    });

    // One activity object serves both classes below, and finishing it does nothing.
    const auto activity = JavaObject::Make("Activity");
    activity->Define("finish", [] {});
    AndroidBridge::DefineClass("Context").Set("currentActivity", activity);
    JavaObject& launcher = AndroidBridge::DefineClass("LaunchActivity");
    launcher.Set("launchActivity", activity);
    launcher.Define("exit", [] {});
}

JavaObject& DefineWrapper(const std::string& className, std::string_view channel) {
    JavaObject& wrapper = AndroidBridge::DefineClass(className);
    // Filled in at installation, so the device's identifier must be available by then. The field
    // name is part of the value, which keeps the four ids distinct: "x-deviceID-" and "x-ssID-"
    // before the same identifier.
    for (const char* field : {"deviceID", "installID", "ssID", "uuID"})
        wrapper.Set(field, IdFor(fmt::format("{}-{}", channel, field)));
    return wrapper;
}

void InstallOhayoo() {
    JavaObject& wrapper = DefineWrapper("com.yorva.ohayoo.Ohayoo", "ohayoo");
    wrapper.Define("fetchAgeLimitTips", [] { return StandIns::Get().ageNotice; });
    wrapper.Define("openPersonalPrivacySettingWindow", [](const JavaRef& callback) {
        StandInWindow::Open("StandInPrivacy", [callback](Component&) { callback->Call("onClose"); });
        // Called directly instead of being posted, so the game hears onShow before this call
        // returns, and onClose only after a tap.
        callback->Call("onShow");
    });
    wrapper.Define("createBall", [] { StandInWindow::Open("StandInBall"); });
}

}  // namespace

void ChannelSdks::Install() {
    InstallTapLogin();
    InstallAntiAddictionKit();
    InstallUnionFcm();
    InstallOhayoo();
    // This channel gets the four id fields and no methods.
    DefineWrapper("com.yorva.momoyu.Momoyu", "momoyu");
}

}  // namespace tavrelle
