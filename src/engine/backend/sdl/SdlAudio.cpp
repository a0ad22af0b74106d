#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <string>

namespace merrowin::engine {

namespace {

constexpr int CHANNELS = 16;

int MixVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("no audio (") + SDL_GetError() + "): the game is silent");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("no audio device (") + Mix_GetError() + "): the game is silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(CHANNELS);
    mOpen = true;
}

SdlAudio::~SdlAudio() {
    if (!mOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mMusic) Mix_FreeMusic(mMusic);
    for (auto& [file, chunk] : mSounds)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlaySound(const std::filesystem::path& file, float volume) {
    if (!mOpen) return;
    auto it = mSounds.find(file);
    if (it == mSounds.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) Log::Warning("cannot load the sound " + file.string() + ": " + Mix_GetError());
        it = mSounds.emplace(file, chunk).first;
    }
    if (it->second == nullptr) return;
    // All channels busy: the sound is dropped, as a phone would.
    const int channel = Mix_PlayChannel(-1, it->second, 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void SdlAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
    if (!mOpen) return;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
        Log::Warning("cannot load the music " + file.string() + ": " + Mix_GetError());
        return;
    }
    StopMusic();
    mMusic = music;
    Mix_PlayMusic(mMusic, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
    if (!mOpen || mMusic == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(mMusic);
    mMusic = nullptr;
}

void SdlAudio::SetMusicVolume(float volume) {
    if (mOpen) Mix_VolumeMusic(MixVolume(volume));
}

} // namespace merrowin::engine
