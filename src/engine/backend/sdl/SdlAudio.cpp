/*
 * Plays short sounds on SDL_mixer channels and one music track on its separate stream. Sounds are
 * decoded once and cached by path, and PlaySound and PlayVoice both draw on that cache. Each
 * started sound gets a fresh handle, recorded against its channel, so a handle goes stale as soon
 * as the channel is used again. If the device cannot be opened, mOpen stays false and calls return
 * without touching the mixer.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#if MERROWIN_HAS_ALSA
#include <alsa/asoundlib.h>
#include <cstdarg>
#include <cstdio>
#endif

namespace merrowin::engine {

namespace {

constexpr int CHANNELS = 16;

// Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64. NaN is turned into 0 first, because clamp
// would let it through and rounding it to an integer has no defined result.
int MixVolume(float volume) {
    return static_cast<int>(
        std::lround(std::clamp(std::isnan(volume) ? 0.0f : volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The decoder the file's contents call for: the mixer would go by the extension, and a WAV stored
// under an ".mp3" name would then play as noise.
Mix_Music* LoadMusic(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(magic, sizeof magic);
    // Only the bytes really read count: a missing or very short file gives a shorter head, matches
    // neither tag and goes to Mix_LoadMUS, which reports the failure.
    const std::string head(magic, static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    const Mix_MusicType type = head == "RIFF" ? MUS_WAV : head == "OggS" ? MUS_OGG : MUS_NONE;
    if (type == MUS_NONE) return Mix_LoadMUS(file.c_str());
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 hands the source over to the mixer, which closes it, also when loading fails.
    return source ? Mix_LoadMUSType_RW(source, type, 1) : nullptr;
}

#if MERROWIN_HAS_ALSA
// The sound library writes each of its complaints (no card, no device for a name in its configuration)
// straight to stderr: a machine without sound would show a screenful at every start. They go to the
// log file instead; the terminal gets our one line.
void LogAlsaLine(const char* file, int line, const char* function, int error, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut at 511 characters and still end in a zero.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::string message = std::string("sound library: ") + text;
    if (error != 0) message += std::string(" (") + snd_strerror(error) + ")";
    if (file && function)
        message += " [" + std::string(file) + ":" + std::to_string(line) + " " + function + "]";
    Log::Info(message);
}
#endif

// Before the first sound driver opens, once per process.
void RouteSoundLibraryMessages() {
#if MERROWIN_HAS_ALSA
    // The initialiser of a local static runs once, however many SdlAudio objects are made.
    static const bool routed = [] { return snd_lib_error_set_handler(LogAlsaLine) == 0; }();
    (void)routed;
#endif
}

} // namespace

SdlAudio::SdlAudio() {
    RouteSoundLibraryMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device (") + SDL_GetError() + "): the game is silent");
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound device (") + Mix_GetError() + "): the game is silent");
        // Undoes the successful init above. The destructor returns early when mOpen is false and
        // would not do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Mix_AllocateChannels(CHANNELS);
    mOpen = true;
}

SdlAudio::~SdlAudio() {
    if (!mOpen) return;
    // Playback stops before the data it reads is freed, and the data is freed while the mixer is
    // still open. The subsystem goes last.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (mMusic) Mix_FreeMusic(mMusic);
    for (auto& [file, chunk] : mSounds)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::filesystem::path& file) {
    if (!mOpen) return nullptr;
    auto it = mSounds.find(file);
    if (it == mSounds.end()) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (chunk == nullptr) Log::Warning("cannot load the sound " + file.string() + ": " + Mix_GetError());
        // A failed load is stored as null too, so the file is not read again and the warning
        // appears once. Entries stay until the destructor, so a playing channel never loses its
        // chunk.
        it = mSounds.emplace(file, chunk).first;
    }
    return it->second;
}

void SdlAudio::PlaySound(const std::filesystem::path& file, float volume) {
    PlayVoice(file, volume, 1, false);
}

AudioOutput::VoiceId SdlAudio::PlayVoice(const std::filesystem::path& file, float volume, float, bool loop) {
    Mix_Chunk* chunk = Chunk(file);
    if (chunk == nullptr) return 0;
    // All channels busy: the sound is dropped, as a phone would.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    // The mixer picks the channel, so its volume can only be set once the sound has started. A
    // reused channel would otherwise keep the volume of its last sound.
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId voice = mNextVoice++;
    // Overwriting the entry retires the handle of the sound that used this channel before, so a
    // late StopVoice on it cannot cut off the new one.
    mChannelVoices[channel] = voice;
    return voice;
}

int SdlAudio::ChannelOf(VoiceId voice) const {
    // A scan is enough, as there is at most one entry for each of the 16 channels.
    for (const auto& [channel, id] : mChannelVoices)
        if (id == voice) return channel;
    return -1;
}

void SdlAudio::StopVoice(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    mChannelVoices.erase(channel);
}

bool SdlAudio::IsVoicePlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    // An ended sound keeps its entry until the channel is reused, so the mixer has to be asked as
    // well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::SetVoiceVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

float SdlAudio::Length(const std::filesystem::path& file) {
    const Mix_Chunk* chunk = Chunk(file);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    // Loading converts a chunk to the device's format, so its length follows from the device's
    // figures. At 16 bits, stereo and 44100 Hz a frame is 4 bytes, and 352800 bytes last 352800 /
    // (4 * 44100) = 2 seconds.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return bytesPerFrame > 0 && frequency > 0
               ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency)
               : 0.0f;
}

float SdlAudio::MusicPosition() const {
    if (!mOpen || mMusic == nullptr) return 0;
    const double position = Mix_GetMusicPosition(mMusic);
    // The mixer answers -1 when it cannot tell the position, which becomes 0 here.
    return position > 0 ? static_cast<float>(position) : 0.0f;
}

void SdlAudio::PauseMusic() {
    if (mOpen && mMusic) Mix_PauseMusic();
}

void SdlAudio::ResumeMusic() {
    if (mOpen && mMusic) Mix_ResumeMusic();
}

void SdlAudio::SeekMusic(float seconds) {
    if (mOpen && mMusic) Mix_SetMusicPosition(seconds);
}

void SdlAudio::PlayMusic(const std::filesystem::path& file, bool loop) {
    if (!mOpen) return;
    // Loaded before the old track is stopped, so a file that fails to load leaves the current
    // music playing.
    Mix_Music* music = LoadMusic(file);
    if (music == nullptr) {
        Log::Warning("cannot load the music " + file.string() + ": " + Mix_GetError());
        return;
    }
    StopMusic();
    mMusic = music;
    // Here the count is of plays, not repeats as for channels: 1 plays once, -1 without end.
    Mix_PlayMusic(mMusic, loop ? -1 : 1);
}

void SdlAudio::StopMusic() {
    if (!mOpen || mMusic == nullptr) return;
    Mix_HaltMusic();
    Mix_FreeMusic(mMusic);
    mMusic = nullptr;
}

void SdlAudio::SetMusicVolume(float volume) {
    // Needs no loaded track: the mixer keeps the volume for the music that starts next.
    if (mOpen) Mix_VolumeMusic(MixVolume(volume));
}

} // namespace merrowin::engine
