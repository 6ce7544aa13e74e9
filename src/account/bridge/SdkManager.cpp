/*
 * Receives the Android library's messages on a named scene node, parses them and routes answers by
 * event type to the user, pay or advert manager, while failures go to one registered callback. It
 * also runs the UI lock those managers share: ShowUILock opens it and starts a clock, Tick
 * advances the clock, and HideUILock stops it when an answer comes or the time is up.
 */
#include "account/bridge/SdkManager.h"

#include <memory>

#include "core/data/JsonBinding.h"
#include "core/data/JsonValue.h"
#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Time.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

namespace Yorva {
namespace {

/// The library sends its messages to the node of this name.
constexpr const char* kNodeName = "SdkManager";

/// False for a text that is not a JSON object.
template <class Record>
bool ReadMessage(const std::string& text, Record& record) {
    const auto json = JsonDataExtension::Parse(text);
    if (!json || !json->is_object()) return false;
    JsonBinding::Read(*json, record);
    return true;
}

}  // namespace

SdkManager& SdkManager::Instance() {
    static RunLocal<std::shared_ptr<SdkManager>> instance;
    // A cached hub that is no longer alive is replaced: an existing node and its behaviour are
    // reused, and only what is lacking gets created.
    if (!IsAlive(instance->get())) {
        Node* node = Scene::FindNode(kNodeName);
        if (!node) node = Node::Create(kNodeName).get();
        node->persistent = true;
        auto* found = node->GetBehaviour<SdkManager>();
        *instance = (found ? found : node->AddBehaviour<SdkManager>())->SharedAs<SdkManager>();
    }
    return **instance;
}

void SdkManager::OnEventMsg(const std::string& json) {
    if (!ReadMessage(json, mMessageInfo)) return;
    // This is a copy, so `extend` stays intact if a handler causes another message to overwrite
    // mMessageInfo.
    const auto [type, flag, extend] = mMessageInfo;
    switch (type) {
        case SdkEvent::UserEvent: return userSdk().OnEventMsg(flag, extend);
        case SdkEvent::PayEvent: return paySdk().OnEventMsg(flag, extend);
        case SdkEvent::AdEvent: return adSdk().OnEventMsg(flag, extend);
    }
}

void SdkManager::OnFailEventMsg(const std::string& json) {
    if (ReadMessage(json, mFailInfo)) Call(mFailEventCallBack, mFailInfo);
}

void SdkManager::SetUILock(std::function<void(float)> open, Action close) {
    mOpenUICallBack = std::move(open);
    mCloseUICallBack = std::move(close);
}

void SdkManager::ShowUILock(float timeoutInterval, Action timeoutCallBack) {
    mTimeoutCallBack = std::move(timeoutCallBack);
    Call(mOpenUICallBack, 0.F);
    ResetTimeoutInterval(timeoutInterval);
    mIsTimeout = true;
}

void SdkManager::HideUILock() {
    mIsTimeout = false;
    ResetTimeoutInterval(0);
    Call(mCloseUICallBack);
}

// Restarts the clock from 0 but does not switch it on; only ShowUILock does that.
void SdkManager::ResetTimeoutInterval(float timeoutInterval) {
    mTimeoutInterval = timeoutInterval;
    mTime = 0;
}

void SdkManager::OnMessage(std::string_view method, const std::string& argument) {
    if (method == "OnEventMsg") OnEventMsg(argument);
    if (method == "OnFailEventMsg") OnFailEventMsg(argument);
}

void SdkManager::Tick() {
    // Time adds up only while the clock runs. With an interval of 0.5 and ticks of 0.2, the third
    // tick reaches 0.6 and times out.
    if (!mIsTimeout || (mTime += Time::Delta()) < mTimeoutInterval) return;
    // Unlocking comes before the callback, so a lock that the callback opens stays up.
    HideUILock();
    Call(std::exchange(mTimeoutCallBack, {}));
}

}  // namespace Yorva

}  // namespace tavrelle
