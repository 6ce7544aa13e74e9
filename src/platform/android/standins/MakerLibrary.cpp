/*
 * Installs the library's class with its user, payment, advert and tools objects as fields, and
 * sends their answers to the game. An answer is a JSON text delivered by
 * AndroidBridge::SendMessage to one fixed node, so it arrives in a later frame and is lost if that
 * node has no receiver. AdvertNetwork answers through the same Answer and Fail.
 */
#include "platform/android/standins/MakerLibrary.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaObject.h"
#include "platform/android/standins/AdvertNetwork.h"
#include "platform/android/standins/StandInWindow.h"
#include "platform/android/standins/StandIns.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/system/Device.h"
#include "platform/widgets/text/TextField.h"

namespace tavrelle {

namespace {

using EventType = MakerLibrary::EventType;

constexpr const char* kHub = "SdkManager";
constexpr float kToastSeconds = 2;

void AnswerIfAny(EventType type, std::optional<int> flag, const std::string& extend = {}) {
    // Absence means silence, not zero: payAnswer is 0 by default, and that flag is sent.
    if (flag) MakerLibrary::Answer(type, *flag, extend);
}

JavaRef MakeUser() {
    auto user = JavaObject::Make("userSdkManager");
    user->Define("login", [](int type) {
        // The profile becomes a text inside the message's own JSON, so the receiver has to parse
        // twice. The login type is echoed back as it was given.
        const nlohmann::json profile{
            {"loginType", type}, {"name", "替身玩家"}, {"openId", "user-" + Device::Identifier()}, {"accessToken", ""}};
        AnswerIfAny(EventType::User, StandIns::Get().loginAnswer, profile.dump());
    });
    user->Define("logout", [] { AnswerIfAny(EventType::User, StandIns::Get().logoutAnswer); });
    user->Define("exit", [] { Device::Quit(); });
    return user;
}

JavaRef MakePay() {
    auto pay = JavaObject::Make("paySdkManager");
    pay->Define("payByProduct",
                [](const std::string& /*product*/) { AnswerIfAny(EventType::Pay, StandIns::Get().payAnswer); });
    return pay;
}

JavaRef MakeTools() {
    auto tools = JavaObject::Make("yorvaTools");
    tools->Define("isCN", [] { return true; });
    tools->Define("joinQQGroup", [](const std::string& /*key*/) {
        MakerLibrary::Toast("此设备无法打开QQ群");
        return false;
    });
    // A desktop program has neither a manifest nor a signing certificate.
    tools->Define("getMetaDataValue", [](const std::string& /*key*/) { return std::string(); });
    tools->Define("getSha1", [] { return std::string(); });
    tools->Define("showToast", [](const std::string& text) { MakerLibrary::Toast(text); });
    return tools;
}

}  // namespace

void MakerLibrary::Install() {
    // Only this class is registered. The four objects are reached through its fields, and callers
    // share the same instances until the next installation.
    JavaObject& library = AndroidBridge::DefineClass("com.yorva.sdks.SdkManager");
    library.Set("userSdkManager", MakeUser());
    library.Set("paySdkManager", MakePay());
    library.Set("adSdkManager", AdvertNetwork::Make());
    library.Set("yorvaTools", MakeTools());
}

void MakerLibrary::Answer(EventType type, int flag, const std::string& extend) {
    // The enum is written as its number, so a loaded video is sent with eventType 3, eventFlag 14
    // and an empty extend.
    const nlohmann::json message{{"eventType", type}, {"eventFlag", flag}, {"extend", extend}};
    AndroidBridge::SendMessage(kHub, "OnEventMsg", message.dump());
}

void MakerLibrary::Fail(EventType type, int flag, int code) {
    const nlohmann::json message{
        {"eventType", type}, {"eventFlag", flag}, {"code", code}, {"message", "failed as told"}};
    // Goes to another method than Answer does, with a code and a message in place of extend.
    AndroidBridge::SendMessage(kHub, "OnFailEventMsg", message.dump());
}

Task<> MakerLibrary::Toast(std::string text) {
    // The coroutine holds its own window for the two seconds, so overlapping toasts each remove
    // just their own.
    const auto toast = StandInWindow::Open("StandInToast");
    toast->GetChild<TextField>("title")->SetText(std::move(text));
    co_await Wait::Seconds(kToastSeconds);
    toast->RemoveFromParent();
}

}  // namespace tavrelle
