/*
 * Forwards the channel's extra services to its Java wrapper and skips each of them in the editor,
 * where the age notice is an empty text.
 */
#include "account/channels/Ohayoo.h"

#include "core/application/EditorExtension.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/run/RunLocal.h"

namespace tavrelle {

namespace {

// Kept outside the method because both callbacks run after it may have returned: onShow stores the
// volume, onClose restores it. A volume of 0.7 goes to 0 and back to 0.7.
RunLocal<float> tempVolume;

}  // namespace

std::string Ohayoo::FetchAgeLimitTips() {
    return EditorExtension::isEditor() ? "" : Wrapper()->Call<std::string>("fetchAgeLimitTips");
}

void Ohayoo::OpenPersonalPrivacySettingWindow() {
    if (EditorExtension::isEditor()) return;
    const auto callback = JavaObject::Make("LGPersonalWindowCallback");
    callback->Define("onShow", [] {
        *tempVolume = Mixer::ListenerVolume();
        Mixer::SetListenerVolume(0);
    });
    callback->Define("onClose", [] { Mixer::SetListenerVolume(*tempVolume); });
    Wrapper()->Call("openPersonalPrivacySettingWindow", callback);
}

void Ohayoo::CreateBall() {
    if (!EditorExtension::isEditor()) Wrapper()->Call("createBall");
}

}  // namespace tavrelle
