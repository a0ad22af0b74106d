#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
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

    music.SetEnabled(true);
    music.Play();
    music.PlayOneShot(AudioClip{"click.wav"}, 0.5f);
    music.GetGameObject().Destroy();
    engine.Frame();
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "sound click.wav", "stop"));
}

TEST_F(AudioSourceTest, WithoutAClipPlayStopsAndWithoutAnOutputNothingSounds) {
    AudioSource& music = Source("music", "home.ogg");
    music.Play();
    music.clip.reset();
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
    engine.SetAudio(nullptr);
    music.clip = AudioClip{"level.ogg"};
    music.Play();
    EXPECT_TRUE(music.IsPlaying()) << "silent, but playing as far as the game can tell";
    EXPECT_THAT(audio.calls, ElementsAre("music home.ogg loop", "stop"));
}
