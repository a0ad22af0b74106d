/*
 * Checks that the audio manager starts, stops and switches music and effects, and that its
 * switches are saved. The manager drives two audio sources, and a recording mixer writes each call
 * down as text, so tests compare the exact sequence of sounds. With a player record started, the
 * music and sound switches go through UserProxy into the settings file; without one they live in
 * memory. The manager is a singleton, so state it holds can carry over from one test to the next.
 */
#include "framework/AudioManager.h"

#include "engine/GameObject.h"
#include "engine/save/SaveFile.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const engine::AudioClip HOME{"home.ogg"};
const engine::AudioClip LEVEL{"level.ogg"};
const engine::AudioClip CLICK{"click.wav"};

// The two sources on one object, as the boot sets them up, over a recording mixer.
class AudioManagerTest : public test::PlayerFixture {
protected:
    // The order in the list gives the roles: first the music source, then the effects source. Each
    // test hands over new sources, because the singleton still holds those of the test before.
    AudioManagerTest() {
        engine.SetAudio(&audio);
        engine::GameObject& holder = engine::GameObject::Create("audio");
        music = &holder.AddComponent<engine::AudioSource>();
        effects = &holder.AddComponent<engine::AudioSource>();
        AudioManager::Instance().InitAudioSource({music, effects});
    }
    // The engine belongs to the base fixture and outlives `audio`, so the mixer is detached before
    // that member is destroyed.
    ~AudioManagerTest() override { engine.SetAudio(nullptr); }

    // The settings as the next start reads them.
    static nlohmann::json SavedSettings() {
        // Reads the file itself, not the proxy's memory. It dereferences the result directly, so
        // call it after something has been saved.
        return *engine::SaveFile::Load(UserProxy::SETTING_DATA_SAVE_KEY);
    }

    test::RecordingAudio audio;
    engine::AudioSource* music = nullptr;
    engine::AudioSource* effects = nullptr;
    AudioManager& manager = AudioManager::Instance();
};

} // namespace

TEST_F(AudioManagerTest, TheMusicPlayingGoesOnAndAnotherClipReplacesItAtOnce) {
    manager.PlayBGMusic(HOME);
    // Asking again for the clip that is playing must not reach the mixer.
    manager.PlayBGMusic(HOME);
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop")) << "not restarted";
    manager.PlayBGMusic(LEVEL);
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "music level.ogg loop"));
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->clip, LEVEL);
}

TEST_F(AudioManagerTest, MusicOffThenOnStopsAndRestartsItAndSavesTheSwitch) {
    StartUser();
    manager.PlayBGMusic(HOME);
    manager.CloseOrOpenBGMusic();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(UserProxy::Instance()->MusicOpened());
    EXPECT_EQ(SavedSettings()["musicOpened"], false);

    manager.CloseOrOpenBGMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(SavedSettings()["musicOpened"], true);
    // Switching back on starts the same clip again, because the source kept it while the music was
    // off.
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "stop", "music home.ogg loop"));
}

TEST_F(AudioManagerTest, TheSavedSwitchesOfTheNextStartAreTheOnesInForce) {
    UserProxy& user = StartUser();
    user.SetMusicOpened(false);
    user.SetSoundOpened(false);
    // `user` is not used past this point; the later check asks for the current instance again.
    StartUser(); // a new run reads them back
    // Set on the source directly, so the switch below has a clip to start without an earlier
    // PlayBGMusic.
    music->clip = HOME;
    manager.PlayEffectMusic(CLICK);
    EXPECT_THAT(audio.calls, IsEmpty()) << "sound is off";
    EXPECT_FALSE(manager.IsEffectOpen());

    manager.CloseOrOpenBGMusic(); // music was off: it plays again
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(UserProxy::Instance()->MusicOpened());
}

TEST_F(AudioManagerTest, EffectsOverlapWhileSoundIsOnAndTheSwitchIsSaved) {
    StartUser();
    manager.PlayEffectMusic(CLICK);
    manager.PlayEffectMusic(CLICK);
    manager.CloseOrOpenEffectMusic();
    manager.PlayEffectMusic(CLICK);
    // Two equal clicks give two sounds, unlike music, where a repeat is dropped. The third click
    // falls while sound is off and leaves no call.
    EXPECT_THAT(audio.calls, ElementsAre("sound click.wav", "sound click.wav"));
    EXPECT_FALSE(manager.IsEffectOpen());
    EXPECT_EQ(SavedSettings()["soundOpened"], false);
    manager.CloseOrOpenEffectMusic();
    EXPECT_TRUE(manager.IsEffectOpen());
}

TEST_F(AudioManagerTest, WithoutAMixerOrWithItsSourcesGoneNothingSoundsAndNothingBreaks) {
    StartUser();
    engine.SetAudio(nullptr); // headless
    manager.PlayBGMusic(HOME);
    // Playing is the source's own state, so the switch logic works the same with no mixer
    // attached.
    EXPECT_TRUE(music->IsPlaying());
    manager.CloseOrOpenBGMusic();
    EXPECT_FALSE(music->IsPlaying());
    manager.CloseOrOpenBGMusic();
    EXPECT_TRUE(music->IsPlaying());

    engine.SetAudio(&audio);
    // Destroys both sources while the manager still refers to them. The calls that follow must
    // neither crash nor reach the mixer.
    music->GetGameObject().DestroyImmediate();
    EXPECT_THAT(audio.calls, ElementsAre("stop")) << "the music goes with its source";
    manager.PlayBGMusic(LEVEL);
    manager.PlayEffectMusic(CLICK);
    manager.CloseOrOpenBGMusic();
    // The second call puts the switch back to where it was before the pair.
    manager.CloseOrOpenBGMusic();
    EXPECT_THAT(audio.calls, ElementsAre("stop"));
}

TEST_F(AudioManagerTest, BeforeAPlayerRecordTheSwitchesLiveInMemory) {
    // No player is started here. The switch is compared with its first value, not with a fixed
    // one, because earlier tests share the manager; toggling twice leaves it as found.
    const bool first = manager.IsEffectOpen();
    manager.CloseOrOpenEffectMusic();
    EXPECT_NE(manager.IsEffectOpen(), first);
    manager.CloseOrOpenEffectMusic();
    EXPECT_EQ(manager.IsEffectOpen(), first);
    EXPECT_FALSE(engine::SaveFile::Load(UserProxy::SETTING_DATA_SAVE_KEY).has_value());
}

TEST_F(AudioManagerTest, VibrationIsASwitchInMemory) {
    const bool first = manager.IsVibrateOpen();
    manager.OpenOrCloseVibrate();
    EXPECT_NE(manager.IsVibrateOpen(), first);
    manager.OpenOrCloseVibrate();
    EXPECT_EQ(manager.IsVibrateOpen(), first);
}
