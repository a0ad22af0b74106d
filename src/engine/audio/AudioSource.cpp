#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"

#include <algorithm>

namespace merrowin::engine {
namespace {

AudioOutput* Output() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetAudio() : nullptr;
}

// The source whose clip the music stream plays; a source that no longer owns it stops nothing.
const AudioSource* gMusicOwner = nullptr;

} // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), volume(other.volume) {} // a copy starts silent

AudioSource::~AudioSource() {
    if (gMusicOwner == this) gMusicOwner = nullptr;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (!clip) {
        Stop();
        return;
    }
    mPlaying = true;
    gMusicOwner = this;
    if (AudioOutput* output = Output()) {
        output->SetMusicVolume(std::clamp(volume, 0.0f, 1.0f));
        output->PlayMusic(clip->file, loop);
    }
}

void AudioSource::Stop() {
    const bool owned = mPlaying && gMusicOwner == this;
    mPlaying = false;
    if (!owned) return;
    gMusicOwner = nullptr;
    if (AudioOutput* output = Output()) output->StopMusic();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    if (AudioOutput* output = Output())
        output->PlaySound(oneShot.file, std::clamp(volume * volumeScale, 0.0f, 1.0f));
}

std::unique_ptr<Component> AudioSource::Clone() const {
    return std::make_unique<AudioSource>(*this);
}

} // namespace merrowin::engine
