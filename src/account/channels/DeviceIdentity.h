/*
 * Reads a device's ids from static fields of the Java wrapper class that the `Channel` parameter
 * names. In the editor the wrapper is not touched: the device id comes from Device::Identifier and
 * the other ids are empty.
 */
#pragma once

#include <string>

#include "core/application/EditorExtension.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/system/Device.h"

namespace tavrelle {

/// The device's ids as a channel's wrapper class, `Channel::kClassName`, knows them.
template <class Channel>
class DeviceIdentity {
public:
    static std::string GetDeviceID() { return EditorExtension::isEditor() ? Device::Identifier() : Field("deviceID"); }
    static std::string GetInstallID() { return Field("installID"); }
    static std::string GetSSID() { return Field("ssID"); }
    static std::string GetUUID() { return Field("uuID"); }

protected:
    static JavaRef Wrapper() { return AndroidBridge::FindClass(Channel::kClassName); }

private:
    // Nothing is cached here, so a field that Java fills later is seen by the next call.
    static std::string Field(const std::string& name) {
        return EditorExtension::isEditor() ? "" : Wrapper()->template Get<std::string>(name);
    }
};

}  // namespace tavrelle
