#pragma once

#include "engine/audio/AudioOutput.h"

#include <filesystem>
#include <map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace merrowin::engine {

// SDL2_mixer sound. Without an audio device it stays closed and plays nothing; a file that cannot
// be loaded is reported once and stays silent.
class SdlAudio final : public AudioOutput {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return mOpen; }

    void PlaySound(const std::filesystem::path& file, float volume = 1) override;
    void PlayMusic(const std::filesystem::path& file, bool loop = true) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    // Pitch is not the mixer's: voices play at their own.
    VoiceId PlayVoice(const std::filesystem::path& file, float volume, float pitch, bool loop) override;
    void StopVoice(VoiceId voice) override;
    bool IsVoicePlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    float Length(const std::filesystem::path& file) override;
    float MusicPosition() const override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void SeekMusic(float seconds) override;

private:
    Mix_Chunk* Chunk(const std::filesystem::path& file);
    int ChannelOf(VoiceId voice) const;

    bool mOpen = false;
    std::map<std::filesystem::path, Mix_Chunk*> mSounds; // null: failed to load
    std::map<int, VoiceId> mChannelVoices;
    VoiceId mNextVoice = 1;
    Mix_Music* mMusic = nullptr;
};

} // namespace merrowin::engine
