/*
 * Checks the asset catalogue, the object pool and the sounds against the engine's own assets. The
 * pool and the audio manager do not load by themselves: the fixture hands both the loader's
 * functions before a test runs. It also listens to the mixer, so each clip played is noted in
 * `happened` with its volume, and the sound tests compare that list in order.
 */
#include <array>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/assets/Loader.h"
#include "core/assets/PoolerManager.h"
#include "core/audio/AudioManager.h"
#include "core/audio/Sound.h"
#include "core/storage/LocalData.h"
#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Object.h"
#include "support/EngineTest.h"

namespace tavrelle {

namespace {

using testing::ElementsAre;

constexpr const char* kEffect = "屏幕点击特效";

class AssetTest : public EngineTest {
protected:
    AssetTest() {
        PoolerManager::OnLoad(Loader::LoadAsset<Object>);
        PoolerManager::OnLoadAsync(Loader::LoadAssetAsync<Object>);
        AudioManager::OnLoad(Loader::LoadAsset<Object>);
        AudioManager::OnLoadAsync(Loader::LoadAssetAsync<Object>);
        // Two decimals hide the rounding of float products, such as 0.5 times 0.7, noted as 0.35.
        Mixer::Played().Add([this](const AudioClip& clip, float volume) {
            happened.push_back(fmt::format("{} {:.2f}", clip.name, volume));
        });
    }
};

TEST_F(AssetTest, TheCatalogueFindsAssetsByNameAndPathInAnyCase) {
    EXPECT_NE(Loader::LoadAsset<AudioClip>("CLICK"), nullptr);
    EXPECT_NE(Await(Loader::LoadAssetByUrlAsync<Texture>("UI/Main/Gold")), nullptr);
    // The name belongs to the texture found above. Asked for as another type, it gives null.
    EXPECT_EQ(Loader::LoadAsset<TextAsset>("gold"), nullptr);
    EXPECT_TRUE(Loader::LoadAssetAsync("missing").IsDone());

    // The new list takes the place of the old, so "click" is no longer known below. Just the last
    // extension is cut off, which leaves "x.android" as a name. The entry under
    // "assets/resources/" is found by the path after that prefix, the one under
    // "Assets/Resources/" by its name alone.
    Loader::LoadResource(R"(["assets/resources/a/x.android.json","Assets/Resources/b/y.json"])");
    EXPECT_TRUE(Loader::HasResource("X.Android") && Loader::HasResourceByUrl("a/x.android") &&
                Loader::HasResource("y"));
    EXPECT_FALSE(Loader::HasResourceByUrl("b/y") || Loader::HasResource("click"));
}

TEST_F(AssetTest, APoolHandsOutItsOldestLiveObject) {
    const std::array nodes{PoolerManager::Get(kEffect), PoolerManager::Get(kEffect), PoolerManager::Get(kEffect)};
    for (const auto& node : nodes) PoolerManager::Set(node);
    EXPECT_FALSE(nodes[1]->IsActive());
    // The oldest object in the pool is now dead, so the next request must pass over it and give
    // nodes[1].
    nodes[0]->Destroy();

    EXPECT_EQ(Await(PoolerManager::GetAsync(kEffect)), nodes[1]);
    EXPECT_EQ(nodes[1]->Parent(), &PoolerManager::root());
    // With false, the object that is handed out is spared and the one waiting in the pool is
    // destroyed. Dispose below ends the one in use as well.
    PoolerManager::ClearAll(false);
    EXPECT_TRUE(nodes[1]->IsActive() && nodes[2]->IsDestroyed());
    PoolerManager::Dispose();
    EXPECT_TRUE(nodes[1]->IsDestroyed());
    EXPECT_EQ(PoolerManager::Get("click"), nullptr);
}

TEST_F(AssetTest, SoundsFollowTheirVolumesAndMutes) {
    AudioManager::PlayMusic(Sound::kMusic);
    // Music that is already playing is not started again: the list below holds a single entry at
    // 1.00.
    AudioManager::PlayMusic(Sound::kMusic);
    AudioManager::StopBgm();
    AudioManager::SetMusicVolume(50, true);
    // 150 is out of range and is ignored, so the music comes back at 0.50 and not at 1.00.
    AudioManager::SetMusicVolume(150, true);
    Await(AudioManager::PlayMusicAsync(Sound::kMusic));

    AudioManager::SaveEffectVolume(0.5F);
    const AudioSource* first = AudioManager::PlayEffect(Sound::kClaim, 0.7F);
    AudioManager::SetEffectMute(true);
    // A muted effect still plays, at volume 0. The 60 frames let both sources finish, which frees
    // the first for the next click.
    AudioManager::PlayClick();
    Frames(60);
    AudioManager::SetEffectMute(false);
    EXPECT_EQ(AudioManager::PlayClick(), first) << "A source that has finished is used again.";
    AudioManager::PlayEffect("missing");
    EXPECT_THAT(happened, ElementsAre("背景音乐 1.00", "背景音乐 0.50", "领取 0.35", "click 0.00", "click 0.50"));
    EXPECT_EQ(LocalData::GetFloat("SetEffectVolume"), 0.5F);
}

TEST_F(AssetTest, AudioEventsFireAtTheirMoments) {
    // The callbacks are attached after the sound has begun, so "start" must wait for a later frame
    // to be heard at all.
    AudioManager::GetAudioEvent(AudioManager::PlayEffect(Sound::kClaim)).OnStart(Note("start")).OnComplete(Note("end"));
    Frames(10);
    EXPECT_THAT(happened, ElementsAre("领取 1.00", "start"));
    Frames(60);
    AudioManager::GetAudioEvent(AudioManager::PlayClick()).OnComplete(Note("never"));
    // Stopping drops the completion callback: "never" does not appear, even after frames enough
    // for the click to end.
    AudioManager::StopAll();
    Frames(60);
    EXPECT_THAT(happened, ElementsAre("领取 1.00", "start", "end", "click 1.00"));
}

}  // namespace

}  // namespace tavrelle
