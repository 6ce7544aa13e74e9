#pragma once

#include <string>

#include "platform/android/JavaObject.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// Channel 好游快爆: its anti-addiction SDK, which also says who the player is. It starts on its first frame.
class HYKBSDK final : public Behaviour {
public:
    static const std::string& userId();
    /// A player is known, and may play.
    static bool isOk();

private:
    void OnFirstFrame() override;
    void InitSDK();
    void OnFcm(int code) const;
    void EndPlay() const;
    JavaRef CurrentActivity() const { return context->Get<JavaRef>("currentActivity"); }

    JavaRef context, sdk;
};

}  // namespace tavrelle
