/*
 * Declares the single audio manager through which the game plays music and effects, sets volumes
 * and mutes, and times events against a sound. The static functions work on the one instance or on
 * the stored settings. Loaders come from outside through `OnLoad` and `OnLoadAsync`, and the
 * synchronous and asynchronous players each use their own. Sources and events move between a list
 * in use and an idle list instead of being discarded.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/adapters/NodeSingleton.h"
#include "core/assets/LoadFunction.h"
#include "core/audio/AudioEvent.h"
#include "core/storage/LocalData.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/run/Task.h"
#include "platform/engine/scene/Node.h"
#include "platform/engine/scene/Object.h"

namespace tavrelle {

/// The music and the sound effects, with their stored volumes and mutes. A clip that is missing plays nothing.
/// A volume "per" cent runs to 100; one outside its range is ignored.
class AudioManager final : public NodeSingleton<AudioManager> {
public:
    // These strings are the keys in `LocalData`. Changing one cuts the game off from the value
    // already stored under the old key.
    static constexpr const char* GLOBALVOLUMEKEY = "SetVolume";
    static constexpr const char* MUSICVOLEMEKEY = "SetMusicVolume";
    static constexpr const char* EFFECTVOLUMEKEY = "SetEffectVolume";
    static constexpr const char* GLOBALKEY = "SetGlobalMute";
    static constexpr const char* MUSICKEY = "SetMusicMute";
    static constexpr const char* EFFECTKEY = "SetEffectMute";

    AudioManager();
    // Until this is called, `PlayEffect` and `PlayMusic` start their source with a null clip.
    static void OnLoad(LoadFunction function) { Instance().load = std::move(function); }
    // Has to be called before any of the asynchronous players, which use this loader without
    // checking for it.
    static void OnLoadAsync(AsyncLoadFunction function) { Instance().loadAsync = std::move(function); }

    static AudioSource* PlayEffect(std::string_view name, float volume = 1);
    static Task<AudioSource*> PlayEffectAsync(std::string name, float volume = 1);
    static AudioSource* PlayClick() { return PlayEffect("Click"); }
    static Task<AudioSource*> PlayClickAsync() { return PlayEffectAsync("Click"); }
    static void StopEffect();

    /// Loops the music, unless it is the one that was started last.
    static AudioSource* PlayMusic(const std::string& name, float volume = 1);
    static Task<AudioSource*> PlayMusicAsync(std::string name, float volume = 1);
    static void StopBgm();
    // Keeps the remembered name, so `PlayMusic` with the same name does not restart a paused
    // track; `ResumeBgm` continues it.
    static void PauseBgm() { Instance().musicAudioSource->Pause(); }
    static void ResumeBgm() { Instance().musicAudioSource->Play(); }
    static void StopAll();

    // These read the stored volume, which a setter leaves unchanged. A stored 0.8 comes back as 80
    // with `per`.
    static float GetGlobalVolume(bool per = false) { return StoredVolume(GLOBALVOLUMEKEY, per); }
    static float GetMusicVolume(bool per = false) { return StoredVolume(MUSICVOLEMEKEY, per); }
    static float GetEffectVolume(bool per = false) { return StoredVolume(EFFECTVOLUMEKEY, per); }
    /// The setters apply a volume without storing it; the savers store it.
    static void SetGlobalVolume(float volume, bool per = false);
    static void SaveGlobalVolume(float volume, bool per = false);
    static void SetMusicVolume(float volume, bool per = false);
    static void SaveMusicVolume(float volume, bool per = false);
    static void SetEffectVolume(float volume, bool per = false);
    static void SaveEffectVolume(float volume, bool per = false);

    static bool IsMute(const std::string& key) { return LocalData::GetInt(key) != 0; }
    static bool IsGlobalMute() { return IsMute(GLOBALKEY); }
    static bool IsMusicMute() { return IsMute(MUSICKEY); }
    static bool IsEffectMute() { return IsMute(EFFECTKEY); }
    static void SetGlobalMute(bool mute);
    static void SetMusicMute(bool mute);
    static void SetEffectMute(bool mute);

    // The reference is good until the event ends; after that the same object may serve another
    // source.
    static AudioEvent& GetAudioEvent(AudioSource* source);
    static void RecycleAudioEvent(AudioEvent* event);
    /// Ends the source's events without firing their hooks.
    static void StopEvent(AudioSource* source);

private:
    void Tick() override;
    static float StoredVolume(const char* key, bool per);
    AudioSource* StartEffect(const std::shared_ptr<Object>& clip, float volume);
    bool ChangeMusic(const std::string& name);
    void StartMusic(const std::shared_ptr<Object>& clip, float volume);
    void RecycleAudioSource();
    AudioSource* GetAudioSource();

    // Must stay above `musicAudioSource`, which is created on this node: members are initialised
    // in the order of declaration.
    std::shared_ptr<Node> mRoot;
    std::shared_ptr<Node> eRoot;
    AudioSource* musicAudioSource;
    // Empty before the first track and after `StopBgm`.
    std::optional<std::string> musicName;
    // A source is in this list or in `unuseAudioSource`, not in both.
    std::vector<AudioSource*> useAudioSource;
    std::vector<AudioSource*> unuseAudioSource;
    // Owns the events that both lists below point to. A deque keeps its elements in place when it
    // grows at the end, whereas a vector would move them and leave the pointers dangling.
    std::deque<AudioEvent> events;
    std::vector<AudioEvent*> useAudioEvents;
    std::vector<AudioEvent*> unuseAudioEvents;
    // The volume in force for new sounds. It starts from the stored one and then follows both
    // setters and savers.
    float tempMusicVolume = GetMusicVolume();
    float tempEffectVolume = GetEffectVolume();
    LoadFunction load;
    AsyncLoadFunction loadAsync;
};

/// The event operations, as seen from a source.
struct AudioSourceExtension {
    static AudioEvent& GetAudioEvent(AudioSource& source) { return AudioManager::GetAudioEvent(&source); }
    static void StopEvent(AudioSource& source) { AudioManager::StopEvent(&source); }
};

}  // namespace tavrelle
