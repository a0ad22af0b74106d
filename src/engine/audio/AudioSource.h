#pragma once

#include "engine/Component.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace merrowin::engine {

// A sound to play: the file it comes from. Two clips are the same when their files are.
struct AudioClip {
    std::filesystem::path file;

    bool operator==(const AudioClip&) const = default;
};

// A player of clips on a scene object, sounding through the engine's audio output (silent when there
// is none). Play plays the source's clip on the output's one music stream, which the source that played
// last owns; PlayOneShot plays a clip once over everything else. The mixer does not report the end of
// a clip, so a source counts as playing from Play until Stop (or until it is disabled). A disabled
// source plays nothing.
class AudioSource final : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::optional<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f; // 0..1

    // Plays the clip from its start; without a clip it only stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);

    std::unique_ptr<Component> Clone() const override;

protected:
    void OnDisable() override { Stop(); }

private:
    bool mPlaying = false;
};

} // namespace merrowin::engine
