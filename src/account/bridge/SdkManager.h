#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "account/adverts/AdSdkManager.h"
#include "account/bridge/PaySdkManager.h"
#include "account/bridge/SdkMessages.h"
#include "account/bridge/UserSdkManager.h"
#include "account/bridge/YorvaTools.h"
#include "platform/android/AndroidBridge.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

namespace Yorva {

/// The one meeting point with the maker's Android library. It routes the library's answers to the four managers, each
/// made on first use, and keeps the time-out of the one call that is pending.
class SdkManager final : public MessageReceiver {
public:
    static SdkManager& Instance();

    YorvaTools& yorvaTools() { return Made(mYorvaTools); }
    UserSdkManager& userSdk() { return Made(mUserSdk); }
    PaySdkManager& paySdk() { return Made(mPaySdk); }
    AdSdkManager& adSdk() { return Made(mAdSdk); }

    /// A key that a message lacks keeps its value from the message before.
    void OnEventMsg(const std::string& json);
    void OnFailEventMsg(const std::string& json);
    void SetFailEventCallBack(std::function<void(const FailInfo&)> callBack) {
        mFailEventCallBack = std::move(callBack);
    }

    void SetUILock(std::function<void(float)> open, Action close);
    /// Replaces the time-out that is running, if any.
    void ShowUILock(float timeoutInterval, Action timeoutCallBack);
    void HideUILock();
    void ResetTimeoutInterval(float timeoutInterval);

private:
    template <class Manager>
    static Manager& Made(std::optional<Manager>& manager) {
        return manager ? *manager : manager.emplace();
    }

    void OnMessage(std::string_view method, const std::string& argument) override;
    void Tick() override;

    std::optional<YorvaTools> mYorvaTools;
    std::optional<UserSdkManager> mUserSdk;
    std::optional<PaySdkManager> mPaySdk;
    std::optional<AdSdkManager> mAdSdk;

    MessageInfo mMessageInfo;
    FailInfo mFailInfo;
    std::function<void(float)> mOpenUICallBack;
    Action mCloseUICallBack, mTimeoutCallBack;
    std::function<void(const FailInfo&)> mFailEventCallBack;

    float mTimeoutInterval = 0, mTime = 0;
    /// Whether the time-out clock runs.
    bool mIsTimeout = false;
};

}  // namespace Yorva

}  // namespace tavrelle
