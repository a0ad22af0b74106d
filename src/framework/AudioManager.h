#pragma once

#include "engine/Lifetime.h"
#include "engine/audio/AudioSource.h"
#include "framework/Singleton.h"

#include <vector>

namespace merrowin {

// The framework's audio manager, created by the boot: background music on its first audio source,
// sound effects on its second, and the sound, music and vibration switches. The sound and music
// switches are the player's settings once a player record is registered (each toggle is saved there);
// before that, and for vibration, they live in memory and start on.
class AudioManager : public Singleton<AudioManager> {
    friend class Singleton<AudioManager>;

public:
    static constexpr std::size_t MUSIC_SOURCE = 0;
    static constexpr std::size_t EFFECT_SOURCE = 1;

    // The sources to play on (borrowed; a source whose object is gone plays nothing).
    void InitAudioSource(const std::vector<engine::AudioSource*>& source);

    // Loops the clip on the music source, unless that clip already plays there. Does not look at the
    // music switch.
    void PlayBGMusic(const engine::AudioClip& audioClip);
    // Plays the clip once on the effect source, over any effect still sounding, when sound is on.
    void PlayEffectMusic(const engine::AudioClip& audioClip);
    void CloseBGMusic();
    void OpenBGMusic();
    // Flips the music switch: stops the music when it was on, plays it again when it was off.
    void CloseOrOpenBGMusic();
    void CloseOrOpenEffectMusic();
    bool IsEffectOpen();
    void OpenOrCloseVibrate();
    bool IsVibrateOpen() const { return playVibrate; }

protected:
    AudioManager() = default;

private:
    engine::AudioSource* Source(std::size_t index) const;
    // Takes the saved switches when a player record is registered.
    void ReadSettings();

    std::vector<engine::WeakRef<engine::AudioSource>> audioSource;
    bool playEffectMusic = true;
    bool playBGMusic = true;
    bool playVibrate = true;
};

} // namespace merrowin
