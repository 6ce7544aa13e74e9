#include "core/toolkit/ExtensionMethod.h"

#include <utility>

#include <fmt/format.h>

#include "core/models/PointerField.h"
#include "platform/engine/run/Log.h"

namespace tavrelle {

namespace {

AnimationClip* ClipOf(Animator& animator, std::string_view clipName) {
    AnimationClip* clip = animator.FindClip(clipName);
    if (!clip) Log::Error(fmt::format("当前状态机中无该动画:{}", clipName));
    return clip;
}

float TimeOf(int frame) {
    return static_cast<float>(frame) / ExtensionMethod::kFramesPerSecond;
}

}  // namespace

Behaviour* ExtensionMethod::FindCommpent(Node& t, std::string_view path, std::string_view type) {
    const Node* node = t.Find(path);
    if (!node) return nullptr;
    for (const auto& held : node->Behaviours()) {
        if (const Behaviour& behaviour = *held; SimpleName(typeid(behaviour)) == type) return held.get();
    }
    return nullptr;
}

float ExtensionMethod::GetCilpLengthByName(Animator& animator, std::string_view clipName) {
    const AnimationClip* clip = animator.FindClip(clipName);
    return clip ? clip->length : 0;
}

void ExtensionMethod::AddClipEvent(Animator& animator, std::string_view clipName, AnimationEvent ae) {
    if (AnimationClip* clip = ClipOf(animator, clipName)) clip->events.push_back(std::move(ae));
}

void ExtensionMethod::AddClipEvent(Animator& animator, std::string_view clipName, std::string functinName, int frame,
                                   std::string str) {
    AddClipEvent(animator, clipName, {TimeOf(frame), std::move(functinName), std::move(str)});
}

void ExtensionMethod::AddClipEvent(Animator& animator, std::string_view clipName, std::string functinName, int frame,
                                   std::optional<int> arg) {
    AddClipEvent(animator, clipName, {TimeOf(frame), std::move(functinName), {}, arg.value_or(0)});
}

void ExtensionMethod::ClearClipEvents(Animator& animator, std::string_view clipName) {
    if (AnimationClip* clip = ClipOf(animator, clipName)) clip->events.clear();
}

void ExtensionMethod::RemoveClipEvent(Animator& animator, std::string_view clipName, std::string_view funcName) {
    if (AnimationClip* clip = ClipOf(animator, clipName))
        std::erase_if(clip->events, [&](const AnimationEvent& event) { return event.functionName == funcName; });
}

}  // namespace tavrelle
