#pragma once

#include "engine/Component.h"
#include "engine/assets/Asset.h"
#include "engine/audio/AudioOutput.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace merrowin::engine {

// A sound to play: the file it comes from. Two clips are the same when their files are.
struct AudioClip {
    std::filesystem::path file;

    bool operator==(const AudioClip&) const = default;
};

// An audio file of the asset tree (".wav", ".mp3", ".ogg"), loaded by asset path.
class AudioClipAsset final : public Asset {
public:
    explicit AudioClipAsset(AudioClip clip) : mClip(std::move(clip)) {}
    const AudioClip& Clip() const { return mClip; }

private:
    AudioClip mClip;
};

// A player of clips on a scene object, sounding through the engine's audio output (silent when there
// is none). A music source (the default) plays its clip on the output's one music stream, which the
// source that played last owns; the mixer does not report the end of music, so such a source counts
// as playing from Play until Stop or Pause. A voice source (`voice` set) plays its clip on a channel
// of its own and counts as playing until the clip has ended. PlayOneShot plays a clip once over
// everything else. A disabled source plays nothing.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::optional<AudioClip> clip;
    bool loop = false;
    bool mute = false;
    bool voice = false;
    float volume = 1.0f; // 0..1
    float pitch = 1.0f;

    // Plays the clip from its start (or from the time set before); without a clip it only stops.
    void Play();
    void Stop();
    // A music source remembers its position and stops sounding until the next Play.
    void Pause();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    // Changes the volume, also of what plays now.
    void SetVolume(float value);
    // The playback position in seconds; setting it before Play starts the clip there.
    float GetTime() const;
    void SetTime(float seconds);
    // The clip's length in seconds, 0 without a clip or an output that knows it.
    float ClipLength() const;

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnDisable() override { Stop(); }

private:
    bool OwnsMusic() const;

    bool mPlaying = false;
    float mStartTime = 0;
    AudioOutput::VoiceId mVoice = 0;
};

} // namespace merrowin::engine
