/*
 * Playback goes through Source, which gives null for an index past the list or a source whose
 * object is gone, so calls without a usable source do nothing. The sound and music switches are
 * refreshed from UserProxy just before they are tested or flipped, and a flip is written back
 * there at once, so the members act as a copy while a player record exists.
 */
#include "framework/AudioManager.h"

#include "shell/UserProxy.h"

namespace merrowin {

void AudioManager::InitAudioSource(const std::vector<engine::AudioSource*>& source) {
    audioSource.assign(source.begin(), source.end());
}

engine::AudioSource* AudioManager::Source(std::size_t index) const {
    return index < audioSource.size() ? audioSource[index].Get() : nullptr;
}

void AudioManager::ReadSettings() {
    if (const UserProxy* user = UserProxy::Instance()) {
        playBGMusic = user->MusicOpened();
        playEffectMusic = user->SoundOpened();
    }
}

void AudioManager::PlayBGMusic(const engine::AudioClip& audioClip) {
    engine::AudioSource* music = Source(MUSIC_SOURCE);
    if (music == nullptr) return;
    // Without this test, asking again for the clip that is sounding would restart it from its
    // beginning.
    if (music->IsPlaying() && music->clip == audioClip) return;
    music->clip = audioClip;
    music->loop = true;
    music->Play();
}

void AudioManager::PlayEffectMusic(const engine::AudioClip& audioClip) {
    if (!IsEffectOpen()) return;
    if (engine::AudioSource* effects = Source(EFFECT_SOURCE)) effects->PlayOneShot(audioClip);
}

void AudioManager::CloseBGMusic() {
    if (engine::AudioSource* music = Source(MUSIC_SOURCE)) music->Stop();
}

void AudioManager::OpenBGMusic() {
    // Starts whatever clip the source already holds; PlayBGMusic is what puts one there.
    if (engine::AudioSource* music = Source(MUSIC_SOURCE)) music->Play();
}

void AudioManager::CloseOrOpenBGMusic() {
    // Refreshes first, so that the flip starts from the saved value and not from an older copy.
    ReadSettings();
    const bool wasOpen = playBGMusic;
    playBGMusic = !wasOpen;
    if (UserProxy* user = UserProxy::Instance()) user->SetMusicOpened(playBGMusic);
    if (wasOpen)
        CloseBGMusic();
    else
        OpenBGMusic();
}

void AudioManager::CloseOrOpenEffectMusic() {
    ReadSettings();
    playEffectMusic = !playEffectMusic;
    if (UserProxy* user = UserProxy::Instance()) user->SetSoundOpened(playEffectMusic);
}

bool AudioManager::IsEffectOpen() {
    ReadSettings();
    return playEffectMusic;
}

void AudioManager::OpenOrCloseVibrate() {
    playVibrate = !playVibrate;
}

} // namespace merrowin
