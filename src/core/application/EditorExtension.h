#pragma once

#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

/// The switches of the build. The desktop stands in for an Android device.
class EditorExtension {
public:
    /// The authoring environment: the log is on and the channels' SDKs are left out.
    static bool& isEditor() {
        static RunLocal<bool> value;
        return *value;
    }
    static constexpr bool isPC = false;
    static constexpr bool isAndroid = true;
    static constexpr bool isIOS = false;
};

}  // namespace tavrelle
