#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "platform/android/AndroidBridge.h"
#include "platform/android/JavaObject.h"

namespace tavrelle {

// What passes between the hub and the maker's Android library.
namespace Yorva {

enum class SdkEvent { UserEvent = 1, PayEvent = 2, AdEvent = 3 };

/// An answer. `extend` is its payload, itself JSON where a manager reads it.
struct MessageInfo {
    SdkEvent eventType{};
    int eventFlag = 0;
    std::string extend;
};
BOOST_DESCRIBE_STRUCT(MessageInfo, (), (eventType, eventFlag, extend))

/// A failure, with the error code of the network or SDK that failed.
struct FailInfo {
    SdkEvent eventType{};
    int eventFlag = 0;
    int code = 0;
    std::string message;
};
BOOST_DESCRIBE_STRUCT(FailInfo, (), (eventType, eventFlag, code, message))

/// One of the library's four objects, by the static field that holds it.
inline JavaRef LibraryObject(const std::string& field) {
    return AndroidBridge::FindClass("com.yorva.sdks.SdkManager")->Get<JavaRef>(field);
}

}  // namespace Yorva

}  // namespace tavrelle
