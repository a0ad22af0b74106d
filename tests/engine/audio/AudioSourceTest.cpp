/*
 * Checks how AudioSource components drive the engine's audio output. Most tests use
 * RecordingAudio, which lists the calls that reach the output so that whole sequences can be
 * compared; the last uses FakeAudio, whose clock is moved by hand. In each case SetAudio attaches
 * the output to the engine before the sources are created.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/FakeAudio.h"
#include "support/RecordingAudio.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace merrowin::engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() { engine.SetAudio(&audio); }

    AudioSource& Source(const char* name, const char* file) {
        AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
        source.clip = AudioClip{file};
        source.loop = true;
        return source;
    }

    // Declared before the engine and so destroyed after it, which keeps the pointer given to
    // SetAudio valid for the engine's whole life.
    merrowin::test::RecordingAudio audio;
    TestEngine engine;
};

} // namespace

// The mixer has one music stream: the source that played last owns it, and only its owner stops it.
TEST_F(AudioSourceTest, OnlyTheSourceThatPlaysTheMusicStopsIt) {
    AudioSource& home = Source("home", "home.ogg");
    AudioSource& level = Source("level", "level.ogg");
    home.Play();
    level.Play();
    // The stream belongs to level by now, so this call changes only home's own state. With the
    // repeated level.Stop() also silent, three Stop calls give one "stop".
    home.Stop();
    EXPECT_FALSE(home.IsPlaying());
    EXPECT_TRUE(level.IsPlaying());
    level.Stop();
    level.Stop();
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "music level.ogg loop", "stop"));
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndAPlayingOneStopsWhenItGoes) {
    AudioSource& music = Source("music", "home.ogg");
    music.SetEnabled(false);
    music.Play();
    music.PlayOneShot(AudioClip{"click.wav"});
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_THAT(audio.calls, IsEmpty());

    // What was asked for while disabled is dropped, not put off: the list below holds a single
    // "music" entry, from the Play that follows.
    music.SetEnabled(true);
    music.Play();
    music.PlayOneShot(AudioClip{"click.wav"}, 0.5f);
    music.GetGameObject().Destroy();
    // The frame lets the destruction take effect, and the "stop" must come from that alone, since
    // nobody calls Stop.
    engine.Frame();
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "sound click.wav", "stop"));
}

TEST_F(AudioSourceTest, WithoutAClipPlayStopsAndWithoutAnOutputNothingSounds) {
    AudioSource& music = Source("music", "home.ogg");
    music.Play();
    music.clip.reset();
    // Play without a clip ends the music that was running, which accounts for the "stop" below.
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    engine.SetAudio(nullptr);
    music.clip = AudioClip{"level.ogg"};
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "silent, but playing as far as the game can tell";
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "stop"));
}

TEST(AudioSourceVoiceTest, AVoicePlaysUntilItsClipEndsAndMusicPausesAtItsPosition) {
    merrowin::test::FakeAudio audio;
    TestEngine engine;
    engine.SetAudio(&audio);
    AudioSource& effect = GameObject::Create("effect").AddComponent<AudioSource>();
    effect.voice = true;
    effect.clip = AudioClip{"hit.wav"};
    audio.lengths["hit.wav"] = 0.5f;
    EXPECT_FLOAT_EQ(effect.ClipLength(), 0.5f);
    effect.Play();
    // The volume is set after Play, so it has to reach the voice that is already sounding.
    effect.SetVolume(0.25f);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FLOAT_EQ(audio.voices.at(0).volume, 0.25f);
    // Moves 0.6 s on, past the end of the 0.5 s clip, so the voice ends without a Stop.
    audio.Advance(0.6);
    EXPECT_FALSE(effect.IsPlaying());

    AudioSource& music = GameObject::Create("music").AddComponent<AudioSource>();
    music.clip = AudioClip{"main.ogg"};
    music.loop = true;
    // A time set before Play is where the music starts: 3, plus the 2 seconds advanced, gives the
    // 5 that Pause keeps.
    music.SetTime(3);
    music.Play();
    EXPECT_FLOAT_EQ(music.GetTime(), 3);
    audio.Advance(2);
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.GetTime(), 5);
    music.Stop(); // also stops the paused stream
    EXPECT_FALSE(audio.musicPlaying);
    engine.SetAudio(nullptr);
}
