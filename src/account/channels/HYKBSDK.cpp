/*
 * Starts the channel's Android SDK on the first frame and follows its verdict on whether the
 * player may play. InitSDK builds the parameters and registers a listener, whose codes reach
 * OnFcm; that method updates the shared `state`, which userId() and isOk() read, or closes the
 * game through EndPlay. On other channels and in the editor nothing starts, so isOk() stays false.
 */
#include "account/channels/HYKBSDK.h"

#include "account/bridge/SdkManager.h"
#include "account/bridge/SdkMessages.h"
#include "account/channels/Channel.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "core/application/EditorExtension.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

namespace {

constexpr int kMayPlay = 100, kPlayEnded = 2005;
constexpr int kPortrait = 1;

struct State {
    std::string userId;
    bool isOk = false;
};
RunLocal<State> state;

}  // namespace

const std::string& HYKBSDK::userId() {
    return state->userId;
}

bool HYKBSDK::isOk() {
    return state->isOk;
}

void HYKBSDK::OnFirstFrame() {
    if (!IsChannel(ChannelID::好游快爆) || EditorExtension::isEditor()) return;
    context = AndroidBridge::FindClass("Context");
    InitSDK();
}

void HYKBSDK::InitSDK() {
    const auto parameters = AndroidBridge::FindClass("UnionFcmParam")
                                ->Call<JavaRef>("builder")
                                ->Call<JavaRef>("setGameId", App::Setting("HykbGameId"))
                                ->Call<JavaRef>("setDefaultPassword", App::Setting("HykbDefaultPassword"))
                                ->Call<JavaRef>("setContact", App::Setting("HykbContact"))
                                ->Call<JavaRef>("setOrientation", kPortrait)
                                ->Call<JavaRef>("build");
    const auto listener = JavaObject::Make("UnionFcmListener");
    // Defined before initSDK, so that the first answer already finds its handler. The handler
    // captures `this`, which must outlive the listener.
    listener->Define("onFcm", [this](int code, const std::string& /*message*/) { OnFcm(code); });
    sdk = AndroidBridge::FindClass("UnionFcmSDK");
    sdk->Call("initSDK", CurrentActivity(), parameters, listener);
    sdk->Call("setDebug", false);
}

void HYKBSDK::OnFcm(int code) const {
    // Each code withdraws the permission first; only kMayPlay with a non-empty user id grants it
    // again. Other codes leave the old userId in place, so isOk() has to be asked before the id is
    // used.
    state->isOk = false;
    if (code == kPlayEnded) EndPlay();
    if (code != kMayPlay) return;
    state->userId = sdk->Call<JavaRef>("getUser")->Get<std::string>("userId");
    state->isOk = !state->userId.empty();
    if (!state->isOk) Yorva::SdkManager::Instance().yorvaTools().ShowMsg("用户数据为空");
}

void HYKBSDK::EndPlay() const {
    CurrentActivity()->Call("finish");
    const JavaRef launcher = AndroidBridge::FindClass("LaunchActivity");
    launcher->Call("exit");
    // Device::Quit follows only if the launcher class still holds an activity after its exit call.
    if (launcher->Get<JavaRef>("launchActivity")) Device::Quit();
}

}  // namespace tavrelle
