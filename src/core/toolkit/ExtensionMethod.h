#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/AnimationClip.h"
#include "platform/engine/scene/Animator.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/Node.h"

namespace tavrelle {

/// Conveniences over nodes and their animators. A clip that the animator lacks is logged, and nothing else happens.
class ExtensionMethod {
public:
    static constexpr float kFramesPerSecond = 30;

    template <std::derived_from<Behaviour> T>
    static T* AddMissComponent(Node& g) {
        return g.GetBehaviour<T>() ? g.GetBehaviour<T>() : g.AddBehaviour<T>();
    }
    static void RentrnToZero(Node& t) { t.rotation = t.position = {}; }

    /// Null when there is no node at the path, or it has no such behaviour.
    template <std::derived_from<Behaviour> T>
    static T* FindCommpent(Node& t, std::string_view path) {
        return t.Find(path) ? t.Find(path)->GetBehaviour<T>() : nullptr;
    }
    static Behaviour* FindCommpent(Node& t, std::string_view path, std::string_view type);

    static float GetCilpLengthByName(Animator& animator, std::string_view clipName);
    static void AddClipEvent(Animator& animator, std::string_view clipName, AnimationEvent ae);
    static void AddClipEvent(Animator& animator, std::string_view clipName, std::string functinName, int frame,
                             std::string str = {});
    static void AddClipEvent(Animator& animator, std::string_view clipName, std::string functinName, int frame,
                             std::optional<int> arg);
    static void ClearClipEvents(Animator& animator, std::string_view clipName);
    static void RemoveClipEvent(Animator& animator, std::string_view clipName, std::string_view funcName);
};

}  // namespace tavrelle
