/*
 * Runs SdlAudio on real built sound files under MERROWIN_ASSET_DIR, checking their lengths, the
 * life of a voice and a seek in the music.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using merrowin::engine::SdlAudio;

// The mixer plays the sounds the build renders, whatever their file's extension says.
TEST(SdlAudio, TheBuiltSoundsLoadAsVoicesAndMusic) {
    // Has to come before the SdlAudio is constructed, as SDL picks its driver when audio is
    // opened; the dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudio audio;
    if (!audio.IsOpen()) GTEST_SKIP() << "no audio driver";
    const std::filesystem::path audios =
        std::filesystem::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Audios";
    const auto click = audios / "sound_ui_click.wav";
    const auto hit = audios / "sound_vehicle_hit.mp3";
    EXPECT_NEAR(audio.Length(click), 0.035f, 0.002f);
    EXPECT_NEAR(audio.Length(hit), 0.12f, 0.002f);
    const auto voice = audio.PlayVoice(hit, 0.5f, 1, false);
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    audio.StopVoice(voice);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
    // A missing file gives a length of zero, not an exception.
    EXPECT_EQ(audio.Length(audios / "sound_not_there.wav"), 0.0f);

    audio.PlayMusic(audios / "music_bg_main.mp3", true);
    // This mixer seeks a WAV stream to the whole second.
    audio.SeekMusic(2.5f);
    // The range admits a seek rounded down to 2 as well as an exact 2.5, with 0.1 s to spare for
    // playback.
    EXPECT_GE(audio.MusicPosition(), 2.0f);
    EXPECT_LE(audio.MusicPosition(), 2.6f);
    audio.PauseMusic();
    audio.ResumeMusic();
    audio.StopMusic();
}
