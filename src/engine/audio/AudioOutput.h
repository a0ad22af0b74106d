#pragma once

#include <filesystem>

namespace merrowin::engine {

// Where sounds go: the window backend's mixer. Without one (headless runs, tests) the game is silent.
// A file that cannot be played is reported by the output and never stops the game.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Plays a sound file once, over whatever else plays; volume 0..1.
    virtual void PlaySound(const std::filesystem::path& file, float volume = 1) = 0;
    // Replaces the music: the file from the start, looping or once.
    virtual void PlayMusic(const std::filesystem::path& file, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

} // namespace merrowin::engine
