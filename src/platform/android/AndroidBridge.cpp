/*
 * Keeps a registry of classes by full name, and carries calls back to the engine one frame late,
 * with SendMessage built on Post.
 */
#include "platform/android/AndroidBridge.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "platform/engine/run/RunLocal.h"
#include "platform/engine/run/Wait.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Scene.h"

namespace tavrelle {

namespace {

RunLocal<std::map<std::string, JavaRef>> classes;

}  // namespace

JavaRef AndroidBridge::FindClass(const std::string& name) {
    const auto found = classes->find(name);
    if (found == classes->end()) throw std::logic_error("there is no Java class " + name);
    return found->second;
}

JavaObject& AndroidBridge::DefineClass(const std::string& name) {
    // "a.b.C" gives an object named "C"; without a dot, npos + 1 wraps to 0 and the whole name is
    // kept. Defining a name again replaces its object.
    return *((*classes)[name] = JavaObject::Make(name.substr(name.rfind('.') + 1)));
}

Task<> AndroidBridge::Post(Action action) {
    co_await Wait::NextFrame();
    action();
}

void AndroidBridge::SendMessage(std::string nodeName, std::string method, std::string argument) {
    Post([nodeName = std::move(nodeName), method = std::move(method), argument = std::move(argument)] {
        // Looked up at delivery, not at sending, so a node that appears in between still gets the
        // message.
        const Node* node = Scene::FindNode(nodeName);
        if (auto* receiver = node ? node->GetBehaviour<MessageReceiver>() : nullptr)
            receiver->OnMessage(method, argument);
    });
}

}  // namespace tavrelle
