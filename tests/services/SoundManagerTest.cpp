/*
 * Drives the sound manager mostly through notifications and judges it by the voices and music
 * calls that a fake audio device records. The fixture starts a user, registers the clips, creates
 * the manager and runs one frame, before which no notification would reach it. Tests then step
 * frames, which move the fake audio and the engine together. Sounds borrow players from a pool of
 * four that can grow, and a player returns a little after its clip ends; music is a single track
 * with its own volume and remembered position.
 */
#include "services/SoundManager.h"

#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "support/FakeAudio.h"

namespace merrowin::test {
namespace {

const std::string CLICK = "Assets/Game/GameRes/Audios/sound_ui_click.wav";
const std::string HIT = "Assets/Game/GameRes/Audios/sound_vehicle_hit.mp3";
// Not registered by the fixture, so there is no clip to find under this path.
const std::string MISSING = "Assets/Game/GameRes/Audios/sound_not_there.wav";

class SoundManagerTest : public PlayerFixture {
protected:
    FakeAudio audio;
    // Member initializers run before the constructor body, so the user exists by the time the
    // manager is created.
    UserProxy& user = StartUser();
    SoundManager* manager = nullptr;
    int completions = 0;

    SoundManagerTest() {
        engine.SetAudio(&audio);
        for (const std::string& path : {CLICK, HIT, std::string(SoundManager::MAIN_MUSIC)})
            engine::AssetBundleManager::Instance().Register(
                path, std::make_shared<engine::AudioClipAsset>(engine::AudioClip{path}));
        audio.lengths[CLICK] = 0.5f;
        audio.lengths[HIT] = 0.5f;
        manager = &SoundManager::Create();
        engine.Frame(); // starts: the mediator registers
    }
    ~SoundManagerTest() override {
        manager->GetGameObject().Destroy();
        // The frame lets the destruction take place while the fake audio is still attached. The
        // engine is inherited and outlives the audio member, so its pointer is cleared last.
        engine.Frame();
        engine.SetAudio(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The audio moves first, so a clip that ends within this step is already silent when
            // the manager looks at it in the same frame.
            audio.Advance(engine.FrameStep());
            engine.Frame();
        }
    }
    // Rounds up to whole frames, so at least the time asked for passes: with a step of 0.02 s,
    // 0.05 s would take 3 frames.
    void Seconds(float seconds) { Frames(static_cast<int>(std::ceil(seconds / engine.FrameStep()))); }
    void Send(const char* name, std::any body = {}) {
        GameFacade::Instance().SendNotification(name, std::move(body));
    }
    void Once(const std::string& path) {
        Send(NotiName::PLAY_SOUND_ONCE,
             SoundParam(path, [this](const std::string&, const std::optional<engine::AudioClip>&) {
                 ++completions;
             }));
    }
};

TEST_F(SoundManagerTest, AOncePlayWaitsForTheFirstToEnd) {
    Once(CLICK);
    Once(CLICK);
    // The list of voices counts every play started, including those that have ended, so a refused
    // play shows as an unchanged size.
    EXPECT_EQ(audio.voices.size(), 1u);
    Seconds(0.5f + 0.1f);
    // One completion for two requests: the refused play does not call its callback.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->IsMarkedPlaying(CLICK));
    Once(CLICK);
    EXPECT_EQ(audio.voices.size(), 2u);

    // Every play marks its path, and the end of any play clears it.
    Seconds(1);
    Send(NotiName::PLAY_SOUND, HIT);
    Once(HIT);
    // The ordinary play marked its path, so the once play right after it is refused: two clicks
    // and one hit make 3.
    EXPECT_EQ(audio.voices.size(), 3u);
    Frames(10);
    Send(NotiName::PLAY_SOUND, HIT); // overlaps the first
    Seconds(0.45f);                  // the first has ended, the second still plays
    ASSERT_EQ(audio.Sounding(), 1u);
    Once(HIT);
    // The overlapping play was the fourth voice. The end of the first one cleared the mark they
    // share, so this once play starts as the fifth although the fourth still sounds.
    EXPECT_EQ(audio.voices.size(), 5u);
}

TEST_F(SoundManagerTest, FivePlaysAtOnceGrowThePoolToFive) {
    for (int i = 0; i < 5; ++i)
        Send(NotiName::PLAY_SOUND, CLICK);
    // The pool starts with four players; the fifth play finds none free and adds one.
    EXPECT_EQ(manager->PoolSize(), 5u);
    EXPECT_EQ(manager->FreePlayers(), 0u);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NE(engine::GameObject::Find("SoundManager/SoundPlayer" + std::to_string(i)), nullptr) << i;
    Seconds(0.6f);
    EXPECT_EQ(manager->FreePlayers(), 5u);
    Send(NotiName::PLAY_SOUND, CLICK);
    EXPECT_EQ(manager->PoolSize(), 5u); // players are reused, never made per play
}

TEST_F(SoundManagerTest, AVolumeRecordScalesThePlay) {
    Send(NotiName::PLAY_SOUND_WITH_VO, SoundVo(CLICK, 0.5f, true));
    Send(NotiName::PLAY_SOUND_WITH_VO, SoundVo(CLICK, 0.5f, true));
    Send(NotiName::PLAY_SOUND_WITH_VO, SoundVo(CLICK, 0.25f, false));
    // The last argument of the record asks for a once play. The second record is refused while the
    // first sounds; the third does not ask for it and plays at its own volume.
    ASSERT_EQ(audio.voices.size(), 2u);
    EXPECT_FLOAT_EQ(audio.voices[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(audio.voices[1].volume, 0.25f);
}

TEST_F(SoundManagerTest, WithSoundOffNothingPlaysAndNothingIsMarked) {
    user.SetSoundOpened(false);
    Send(NotiName::PLAY_SOUND, CLICK);
    Once(CLICK);
    EXPECT_TRUE(audio.voices.empty());
    // A mark set before the sound setting was checked would have no play to clear it, and would
    // block once plays of this clip later.
    EXPECT_FALSE(manager->IsMarkedPlaying(CLICK));
}

TEST_F(SoundManagerTest, APlayRefusedByThePreChecksLeavesItsPathFree) {
    manager->canGrowPool = false;
    for (int i = 0; i < 4; ++i)
        Send(NotiName::PLAY_SOUND, CLICK);
    // All four players are busy and the pool may not grow. The path must stay unmarked, or the
    // retry below would be refused although nothing is playing.
    Once(HIT); // no free player
    EXPECT_EQ(audio.voices.size(), 4u);
    EXPECT_FALSE(manager->IsMarkedPlaying(HIT));
    Seconds(0.6f);
    Once(HIT);
    EXPECT_EQ(audio.voices.size(), 5u);
    EXPECT_EQ(manager->PlaySound("", SoundManager::PlayMode::Simple, 1, true, nullptr), nullptr);
    EXPECT_FALSE(manager->IsMarkedPlaying(""));
}

TEST_F(SoundManagerTest, AMissingClipStillTakesAPlayerForTheMargin) {
    ASSERT_NE(manager->PlaySoundSimple(MISSING, nullptr), nullptr);
    // Without a clip there is nothing to wait for but the margin: the player is still held after
    // two frames and free again within 0.05 s more.
    EXPECT_EQ(manager->FreePlayers(), 3u);
    Frames(2);
    EXPECT_EQ(manager->FreePlayers(), 3u);
    Seconds(0.05f);
    EXPECT_EQ(manager->FreePlayers(), 4u);
}

TEST_F(SoundManagerTest, ALoopKeepsItsPlayerUntilStopped) {
    manager->PlaySound(CLICK, SoundManager::PlayMode::Loop, 1, false, [this](auto&&...) { ++completions; });
    Seconds(3);
    EXPECT_EQ(manager->FreePlayers(), 3u);
    SoundManager::SoundPlayer* player = nullptr;
    for (std::size_t i = 0; i < manager->PoolSize(); ++i)
        if (manager->Player(i)->IsPlaying()) player = manager->Player(i);
    ASSERT_NE(player, nullptr);
    // Stopping runs the completion callback and frees the player within the call, with no frame in
    // between. A player that is already free throws if stopped again.
    player->StopImmediate(glm::vec3(0));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->FreePlayers(), 4u);
    EXPECT_THROW(player->StopImmediate(glm::vec3(0)), std::logic_error);
    EXPECT_THROW(manager->PlaySound(CLICK, static_cast<SoundManager::PlayMode>(7), 1, false, nullptr),
                 std::invalid_argument);
}

TEST_F(SoundManagerTest, PositionedPlaysMoveTheirPlayerAndBringItBack) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    target.GetTransform().SetPosition({3, 0, 4});
    manager->PlaySoundPositioned(CLICK, glm::vec3(1, 2, 3), nullptr);
    manager->PlaySoundPositioned(HIT, target.GetTransform(), nullptr);
    // Free players are handed out from the end of the pool, so the first play gets player 4 and
    // the second player 3.
    engine::Transform& first = engine::GameObject::Find("SoundManager/SoundPlayer4")->GetTransform();
    engine::Transform& second = engine::GameObject::Find("SoundManager/SoundPlayer3")->GetTransform();
    EXPECT_EQ(first.Position(), glm::vec3(1, 2, 3));
    // The second play was given a transform, not a point, so its player has to follow when the
    // target moves.
    target.GetTransform().SetPosition({5, 0, 5});
    Frames(1);
    EXPECT_EQ(second.Position(), glm::vec3(5, 0, 5));
    Seconds(0.6f);
    EXPECT_EQ(first.Position(), glm::vec3(0));
    EXPECT_EQ(second.Position(), glm::vec3(0));
    target.Destroy();
}

TEST_F(SoundManagerTest, AFrozenGameHoldsAPlayerWhoseClipStillSounds) {
    // At pitch 2 the first wait is 2 / 2 = 1 s, but the fake clip sounds for its full 2 s. The
    // manager finds it still sounding and tries again later in game time, which is frozen. After
    // 3.2 s the clip has ended, yet the player is freed only once the time scale is back at 1.
    audio.lengths[CLICK] = 2.0f;
    // The source reports the clip's length over the pitch; a frozen clock for the first wait is
    // real time, so it passes; the retries are game time.
    engine.GetTime().SetTimeScale(0);
    manager->PlaySound(CLICK, 1, 2, nullptr); // pitch 2: released after 1 s
    Seconds(1.2f);
    EXPECT_EQ(manager->FreePlayers(), 3u); // the fake clip still sounds (2 s)
    Seconds(2);
    EXPECT_EQ(manager->FreePlayers(), 3u); // held while game time stands still
    engine.GetTime().SetTimeScale(1);
    Seconds(0.2f);
    EXPECT_EQ(manager->FreePlayers(), 4u);
}

TEST_F(SoundManagerTest, TheMainTrackStartsOnceAndResumesWhereItWasPaused) {
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Frames(2);
    ASSERT_TRUE(audio.musicPlaying);
    EXPECT_EQ(audio.music, SoundManager::MAIN_MUSIC);
    EXPECT_TRUE(audio.musicLoop);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.8f);
    Send(NotiName::PLAY_GAME_BG_MUSIC); // already playing: not restarted
    Frames(2);
    EXPECT_EQ(audio.musicCalls,
              (std::vector<std::string>{"play Assets/Game/GameRes/Audios/music_bg_main.mp3"}));

    // Set by hand so that the paused position is a distinct value to look for in the seek call.
    audio.musicPosition = 12.5;
    Send(NotiName::PAUSE_BG_MUSIC);
    EXPECT_FLOAT_EQ(manager->LastPlayedPos(), 12.5f);
    EXPECT_TRUE(audio.musicPaused);
    Send(NotiName::RESUME_BG_MUSIC);
    Frames(2);
    EXPECT_FALSE(audio.musicPaused);
    EXPECT_EQ(audio.musicCalls.back(), "seek 12.5");
    // The track has played on for two frames since the seek, hence the wide tolerance.
    EXPECT_NEAR(audio.musicPosition, 12.5, 0.05);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.8f);

    // Stopped, the home screen starts it from the beginning; the remembered position stays.
    Send(NotiName::STOP_BG_MUSIC);
    EXPECT_FALSE(audio.musicPlaying);
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Frames(1);
    EXPECT_TRUE(audio.musicPlaying);
    EXPECT_LT(audio.musicPosition, 0.1);
    EXPECT_FLOAT_EQ(manager->LastPlayedPos(), 12.5f);
}

TEST_F(SoundManagerTest, FadesTweenTheTrackVolume) {
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Frames(2);
    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.2f);
    Seconds(0.7f);
    EXPECT_NEAR(audio.musicVolume, 0.2f, 1e-4f);
    Send(NotiName::FADE_IN_GAME_BG_MUSIC);
    // A few frames into the fade the volume has to lie between the two ends, which shows that it
    // moves gradually and does not jump.
    Frames(3);
    EXPECT_GT(audio.musicVolume, 0.2f);
    EXPECT_LT(audio.musicVolume, 0.8f);
    Seconds(0.5f);
    EXPECT_NEAR(audio.musicVolume, 0.8f, 1e-4f);
}

TEST_F(SoundManagerTest, WithMusicOffOnlyStopActs) {
    Send(NotiName::PLAY_HOME_BG_MUSIC);
    Frames(2);
    user.SetMusicOpened(false);
    for (const char* name :
         {NotiName::PLAY_HOME_BG_MUSIC, NotiName::PLAY_GAME_BG_MUSIC, NotiName::PAUSE_BG_MUSIC,
          NotiName::RESUME_BG_MUSIC, NotiName::FADE_IN_GAME_BG_MUSIC})
        Send(name);
    Send(NotiName::FADE_OUT_GAME_BG_MUSIC, 0.1f);
    Seconds(1);
    // Just the first play was recorded: with music off, none of the six notifications reached the
    // device. Stop still has to work, because the track is still playing.
    EXPECT_EQ(audio.musicCalls.size(), 1u);
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.8f);
    Send(NotiName::STOP_BG_MUSIC);
    EXPECT_FALSE(audio.musicPlaying);
}

} // namespace
} // namespace merrowin::test
