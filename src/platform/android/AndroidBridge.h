#pragma once

#include <string>
#include <string_view>

#include "platform/android/JavaObject.h"
#include "platform/engine/run/Action.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Behaviour.h"

namespace tavrelle {

/// A behaviour that the Android side can send messages to.
class MessageReceiver : public Behaviour {
public:
    virtual void OnMessage(std::string_view method, const std::string& argument) = 0;
};

/// The way to the Android side's classes, and its way back to the engine.
class AndroidBridge {
public:
    /// Throws when there is no such class.
    static JavaRef FindClass(const std::string& name);
    static JavaObject& DefineClass(const std::string& name);

    /// Runs `action` on the main thread in the next frame: no answer arrives inside the call that asked for it.
    static Task<> Post(Action action);
    /// Reaches the receiver on the node of that name, in the order of sending; without one the message is lost.
    static void SendMessage(std::string nodeName, std::string method, std::string argument);
};

}  // namespace tavrelle
