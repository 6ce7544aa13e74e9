/*
 * Plays one looping music track and any number of overlapping effects, and attaches timed events
 * to their sources. Effects draw on a pool of sources: each start first collects the finished
 * ones, then reuses an idle one or adds another. Events are pooled in the same way, but return by
 * themselves when they end. Loudness is the product of the volume passed to the call and the
 * current volume of its kind, while mutes and saved volumes live in `LocalData`.
 */
#include "core/audio/AudioManager.h"

#include "core/data/ListExtension.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/Mixer.h"

namespace tavrelle {

namespace {

constexpr float kPerCent = 100;

// With `per`, 50 becomes 0.5 and 150 gives nothing; without it, 50 gives nothing. Not-a-number
// fails both comparisons and is refused too.
std::optional<float> Checked(float volume, bool per) {
    const float share = per ? volume / kPerCent : volume;
    return share >= 0 && share <= 1 ? std::optional(share) : std::nullopt;
}

}  // namespace

AudioManager::AudioManager()
    : mRoot(Node::Create("Music", &RootManager())),
      eRoot(Node::Create("Effect", &RootManager())),
      musicAudioSource(mRoot->AddBehaviour<AudioSource>()) {
    SetGlobalMute(IsGlobalMute());
    // Set directly, because `SetMusicMute` goes through `Instance()`, which is still being
    // constructed here.
    musicAudioSource->SetMuted(IsMusicMute());
    // Writes each flag back as 0 or 1.
    for (const char* key : {MUSICKEY, EFFECTKEY}) LocalData::SetInt(key, IsMute(key));
}

AudioSource* AudioManager::PlayEffect(std::string_view name, float volume) {
    AudioManager& self = Instance();
    return self.StartEffect(self.load ? self.load(name) : nullptr, volume);
}

Task<AudioSource*> AudioManager::PlayEffectAsync(std::string name, float volume) {
    const auto clip = co_await Instance().loadAsync(name);
    co_return Instance().StartEffect(clip, volume);
}

void AudioManager::StopEffect() {
    // Stopped sources stay in this list; the next effect to start moves them to the idle ones.
    for (AudioSource* source : Instance().useAudioSource) {
        source->Stop();
        StopEvent(source);
    }
}

AudioSource* AudioManager::PlayMusic(const std::string& name, float volume) {
    AudioManager& self = Instance();
    if (self.ChangeMusic(name)) self.StartMusic(self.load ? self.load(name) : nullptr, volume);
    return self.musicAudioSource;
}

Task<AudioSource*> AudioManager::PlayMusicAsync(std::string name, float volume) {
    AudioManager& self = Instance();
    if (self.ChangeMusic(name)) self.StartMusic(co_await self.loadAsync(name), volume);
    co_return self.musicAudioSource;
}

void AudioManager::StopBgm() {
    // Forgetting the name lets `PlayMusic` start the same track again.
    Instance().musicName.reset();
    Instance().musicAudioSource->Stop();
}

void AudioManager::StopAll() {
    Instance().musicAudioSource->Stop();
    StopEvent(Instance().musicAudioSource);
    StopEffect();
}

void AudioManager::SetGlobalVolume(float volume, bool per) {
    if (const auto share = Checked(volume, per)) Mixer::SetListenerVolume(*share);
}

void AudioManager::SaveGlobalVolume(float volume, bool per) {
    if (const auto share = Checked(volume, per)) LocalData::SetFloat(GLOBALVOLUMEKEY, *share);
}

void AudioManager::SetMusicVolume(float volume, bool per) {
    if (const auto share = Checked(volume, per))
        Instance().musicAudioSource->SetVolume(Instance().tempMusicVolume = *share);
}

void AudioManager::SaveMusicVolume(float volume, bool per) {
    // The playing source keeps its volume; the new one counts from the next track that starts.
    if (const auto share = Checked(volume, per))
        LocalData::SetFloat(MUSICVOLEMEKEY, Instance().tempMusicVolume = *share);
}

void AudioManager::SetEffectVolume(float volume, bool per) {
    const auto share = Checked(volume, per);
    if (!share) return;
    Instance().tempEffectVolume = *share;
    for (AudioSource* source : Instance().useAudioSource) source->SetVolume(*share);
}

void AudioManager::SaveEffectVolume(float volume, bool per) {
    if (const auto share = Checked(volume, per))
        LocalData::SetFloat(EFFECTVOLUMEKEY, Instance().tempEffectVolume = *share);
}

void AudioManager::SetGlobalMute(bool mute) {
    // Unmuting returns to the saved volume, not to one that was only applied with
    // `SetGlobalVolume`.
    Mixer::SetListenerVolume(mute ? 0 : GetGlobalVolume());
    LocalData::SetInt(GLOBALKEY, mute);
}

void AudioManager::SetMusicMute(bool mute) {
    Instance().musicAudioSource->SetMuted(mute);
    LocalData::SetInt(MUSICKEY, mute);
}

void AudioManager::SetEffectMute(bool mute) {
    for (AudioSource* source : Instance().useAudioSource) source->SetMuted(mute);
    // Idle sources are included, so that they carry the right flag when they are reused.
    for (AudioSource* source : Instance().unuseAudioSource) source->SetMuted(mute);
    LocalData::SetInt(EFFECTKEY, mute);
}

AudioEvent& AudioManager::GetAudioEvent(AudioSource* source) {
    AudioManager& self = Instance();
    AudioEvent* idle = ListExtension::Bottom(self.unuseAudioEvents, true);
    return self.useAudioEvents.emplace_back(idle ? idle : &self.events.emplace_back())->SetAudioSource(source);
}

void AudioManager::RecycleAudioEvent(AudioEvent* event) {
    // Only an event that was in use is added to the idle ones, so a second recycling cannot list
    // it twice.
    if (std::erase(Instance().useAudioEvents, event) > 0) Instance().unuseAudioEvents.push_back(event);
}

void AudioManager::StopEvent(AudioSource* source) {
    // Walks a copy, since `Clear` takes the event out of the list through `RecycleAudioEvent`.
    for (AudioEvent* event : std::vector(Instance().useAudioEvents)) {
        if (event->source() == source) event->Clear(false);
    }
}

void AudioManager::Tick() {
    // A copy again, newest first: events that end leave the list, and hooks may add others. One
    // that was cleared during the pass returns at once from its own `Tick`.
    for (AudioEvent* event : std::vector(useAudioEvents.rbegin(), useAudioEvents.rend())) event->Tick();
}

float AudioManager::StoredVolume(const char* key, bool per) {
    return LocalData::GetFloat(key, 1) * (per ? kPerCent : 1);
}

AudioSource* AudioManager::StartEffect(const std::shared_ptr<Object>& clip, float volume) {
    RecycleAudioSource();
    AudioSource* source = GetAudioSource();
    source->clip = std::dynamic_pointer_cast<AudioClip>(clip);
    // A muted effect still plays and occupies a source, at volume 0. Otherwise 0.5 passed in with
    // a current volume of 0.8 gives 0.4.
    source->SetVolume(IsEffectMute() ? 0 : volume * tempEffectVolume);
    source->Play();
    return source;
}

bool AudioManager::ChangeMusic(const std::string& name) {
    // The old name is compared while the new one is stored, before any clip is loaded. Asking for
    // "A" twice in a row returns false the second time, so the track runs on and the new volume is
    // not applied. With no name remembered, every name is a change.
    if (std::exchange(musicName, name) == name) return false;
    musicAudioSource->Stop();
    return true;
}

void AudioManager::StartMusic(const std::shared_ptr<Object>& clip, float volume) {
    musicAudioSource->clip = std::dynamic_pointer_cast<AudioClip>(clip);
    musicAudioSource->SetVolume(tempMusicVolume * volume);
    musicAudioSource->loop = true;
    musicAudioSource->Play();
}

void AudioManager::RecycleAudioSource() {
    std::erase_if(useAudioSource, [this](AudioSource* source) {
        // A source that is not playing but stands past 0 is kept in use, so it is not handed to
        // another effect.
        const bool finished = !source->IsPlaying() && source->Position() == 0;
        if (finished) unuseAudioSource.push_back(source);
        return finished;
    });
}

AudioSource* AudioManager::GetAudioSource() {
    AudioSource* idle = ListExtension::Bottom(unuseAudioSource, true);
    return useAudioSource.emplace_back(idle ? idle : eRoot->AddBehaviour<AudioSource>());
}

}  // namespace tavrelle
