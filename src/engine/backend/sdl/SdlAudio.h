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

private:
    bool mOpen = false;
    std::map<std::filesystem::path, Mix_Chunk*> mSounds; // null: failed to load
    Mix_Music* mMusic = nullptr;
};

} // namespace merrowin::engine
