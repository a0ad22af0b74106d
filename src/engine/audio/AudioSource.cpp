/*
 * Turns a source's settings into calls on the engine's audio output, which is looked up anew for
 * every call and may be missing. Voice sources each hold a handle to their own sound. Music
 * sources share one stream, and a file-wide pointer names the source that started it last, so only
 * that one may stop, pause or seek it. A start time set by SetTime or left by Pause is used up by
 * the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/audio/AudioOutput.h"

#include <algorithm>
#include <utility>

namespace merrowin::engine {
namespace {

AudioOutput* Output() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->GetAudio() : nullptr;
}

// The source whose clip the music stream plays; a source that no longer owns it stops nothing.
const AudioSource* gMusicOwner = nullptr;

float Clamped(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), loop(other.loop), mute(other.mute), voice(other.voice),
      volume(other.volume), pitch(other.pitch) {} // a copy starts silent

AudioSource::~AudioSource() {
    // The pointer must not outlive its source. The music itself plays on unless it was stopped
    // before.
    if (gMusicOwner == this) gMusicOwner = nullptr;
    if (mVoice != 0)
        if (AudioOutput* output = Output()) output->StopVoice(mVoice);
}

bool AudioSource::OwnsMusic() const {
    return !voice && gMusicOwner == this;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    if (!clip) {
        Stop();
        return;
    }
    AudioOutput* output = Output();
    // Taken and reset in one step, so it counts once: after SetTime(12) the first Play starts at
    // 12 seconds and the next one at 0.
    const float start = std::exchange(mStartTime, 0.0f);
    if (voice) {
        // Without this the old sound would play on with its handle lost, and a looping one could
        // no longer be stopped.
        if (output && mVoice != 0) output->StopVoice(mVoice);
        mVoice = output ? output->PlayVoice(clip->file, mute ? 0.0f : Clamped(volume), pitch, loop) : 0;
        mPlaying = true;
        return;
    }
    mPlaying = true;
    // Ownership passes without telling the previous owner. Its later Stop finds another owner and
    // leaves this music alone.
    gMusicOwner = this;
    if (output) {
        // Set before the music starts, so that it does not begin at the previous source's volume.
        output->SetMusicVolume(mute ? 0.0f : Clamped(volume));
        output->PlayMusic(clip->file, loop);
        if (start > 0) output->SeekMusic(start);
    }
}

void AudioSource::Stop() {
    AudioOutput* output = Output();
    if (voice) {
        if (output && mVoice != 0) output->StopVoice(mVoice);
        mVoice = 0;
        mPlaying = false;
        return;
    }
    // Pause clears mPlaying but keeps the ownership, so the test looks at the pointer and not at
    // mPlaying.
    const bool owned = gMusicOwner == this; // also while paused
    mPlaying = false;
    mStartTime = 0;
    if (!owned) return;
    gMusicOwner = nullptr;
    if (output) output->StopMusic();
}

void AudioSource::Pause() {
    if (voice || !mPlaying) return;
    if (OwnsMusic())
        if (AudioOutput* output = Output()) {
            // Play starts the file again and seeks to this position, so it has to be read here.
            mStartTime = output->MusicPosition();
            output->PauseMusic();
        }
    mPlaying = false;
}

bool AudioSource::IsPlaying() const {
    if (!mPlaying) return false;
    if (!voice) return true;
    const AudioOutput* output = Output();
    // A voice that could not start has handle 0 and counts as ended, although mPlaying is set.
    return output && mVoice != 0 && output->IsVoicePlaying(mVoice);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // The product is clamped, not its factors: volume 0.8 at scale 1.5 gives 1.2 and plays at 1.
    if (AudioOutput* output = Output()) output->PlaySound(oneShot.file, Clamped(volume * volumeScale));
}

void AudioSource::SetVolume(float value) {
    volume = value;
    AudioOutput* output = Output();
    // While nothing plays only the field changes, and the next Play reads it.
    if (!output || !mPlaying) return;
    if (voice && mVoice != 0) output->SetVoiceVolume(mVoice, mute ? 0.0f : Clamped(value));
    if (OwnsMusic()) output->SetMusicVolume(mute ? 0.0f : Clamped(value));
}

float AudioSource::GetTime() const {
    if (mPlaying && OwnsMusic())
        if (const AudioOutput* output = Output()) return output->MusicPosition();
    return mStartTime;
}

void AudioSource::SetTime(float seconds) {
    if (mPlaying && OwnsMusic()) {
        if (AudioOutput* output = Output()) output->SeekMusic(seconds);
        return;
    }
    mStartTime = std::max(0.0f, seconds);
}

float AudioSource::ClipLength() const {
    AudioOutput* output = Output();
    return clip && output ? output->Length(clip->file) : 0.0f;
}

std::unique_ptr<Component> AudioSource::Clone() const {
    return std::make_unique<AudioSource>(*this);
}

} // namespace merrowin::engine
