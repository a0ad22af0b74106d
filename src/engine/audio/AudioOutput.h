#pragma once

#include <cstdint>
#include <filesystem>

namespace merrowin::engine {

// Where sounds go: the window backend's mixer. Without one (headless runs, tests) the game is silent.
// A file that cannot be played is reported by the output and never stops the game.
//
// Two kinds of playback: voices (effects, each on a channel of its own, told apart by a handle) and
// the one music stream (looping tracks, with a position that can be read, paused and sought).
class AudioOutput {
public:
    using VoiceId = uint64_t; // 0: no voice

    virtual ~AudioOutput() = default;

    // Plays a sound file once, over whatever else plays; volume 0..1.
    virtual void PlaySound(const std::filesystem::path& file, float volume = 1) = 0;
    // Replaces the music: the file from the start, looping or once.
    virtual void PlayMusic(const std::filesystem::path& file, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;

    // A voice of the file at a volume and pitch (an output that cannot change pitch plays it as is);
    // 0 when it cannot play.
    virtual VoiceId PlayVoice(const std::filesystem::path& file, float volume, float pitch, bool loop) {
        PlaySound(file, volume);
        (void)pitch;
        (void)loop;
        return 0;
    }
    virtual void StopVoice(VoiceId voice) { (void)voice; }
    virtual bool IsVoicePlaying(VoiceId voice) const {
        (void)voice;
        return false;
    }
    virtual void SetVoiceVolume(VoiceId voice, float volume) {
        (void)voice;
        (void)volume;
    }
    // The file's length in seconds; 0 when it is unknown or the file cannot be read.
    virtual float Length(const std::filesystem::path& file) {
        (void)file;
        return 0;
    }

    // The music stream's position in seconds, and its pause and seek.
    virtual float MusicPosition() const { return 0; }
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    virtual void SeekMusic(float seconds) { (void)seconds; }
};

} // namespace merrowin::engine
