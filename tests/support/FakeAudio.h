/*
 * Stands in for the audio output in tests by recording what is played and working out what still
 * sounds from a clock that moves only in Advance. PlayVoice appends to the list of voices and
 * returns the new size as the id, so entries must never be removed or reordered. Music is a single
 * stream with its own position, kept apart from the voices.
 */
#pragma once

#include "engine/audio/AudioOutput.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace merrowin::test {

// An audio output with a clock of its own, advanced by the test: a voice plays for its file's length
// (set in `lengths`, 1 s when not set) unless it loops; the music stream keeps a position.
class FakeAudio final : public engine::AudioOutput {
public:
    struct Voice {
        std::filesystem::path file;
        float volume = 1, pitch = 1;
        bool loop = false, stopped = false;
        double startedAt = 0;
    };

    std::map<std::filesystem::path, float> lengths;
    std::vector<Voice> voices; // voice id n is voices[n - 1]
    // Holds play, stop, pause and seek in call order; resuming and volume changes are not
    // recorded.
    std::vector<std::string> musicCalls;
    std::filesystem::path music;
    bool musicLoop = false, musicPaused = false, musicPlaying = false;
    float musicVolume = 1;
    double musicPosition = 0;
    double now = 0;

    // The clock moves on in any case, but the music position only while music is playing and not
    // paused.
    void Advance(double seconds) {
        now += seconds;
        if (musicPlaying && !musicPaused) musicPosition += seconds;
    }
    std::size_t Sounding() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < voices.size(); ++i)
            count += IsVoicePlaying(i + 1);
        return count;
    }

    // Also kept as a voice, at pitch 1 and without looping, so tests find it in the same list.
    void PlaySound(const std::filesystem::path& file, float volume) override {
        PlayVoice(file, volume, 1, false);
    }
    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        music = file;
        musicLoop = loop;
        musicPaused = false;
        musicPlaying = true;
        musicPosition = 0;
        musicCalls.push_back("play " + file.string());
    }
    void StopMusic() override {
        musicPlaying = false;
        musicCalls.push_back("stop");
    }
    void SetMusicVolume(float volume) override { musicVolume = volume; }

    VoiceId PlayVoice(const std::filesystem::path& file, float volume, float pitch, bool loop) override {
        voices.push_back({file, volume, pitch, loop, false, now});
        return voices.size();
    }
    void StopVoice(VoiceId voice) override {
        // Ids start at 1, so 0 and ids not handed out yet are ignored.
        if (voice >= 1 && voice <= voices.size()) voices[voice - 1].stopped = true;
    }
    bool IsVoicePlaying(VoiceId voice) const override {
        if (voice < 1 || voice > voices.size()) return false;
        const Voice& v = voices[voice - 1];
        // The end is exclusive: a 1 s voice started at 2 is over when the clock reads 3.
        return !v.stopped && (v.loop || now < v.startedAt + LengthOf(v.file));
    }
    void SetVoiceVolume(VoiceId voice, float volume) override {
        if (voice >= 1 && voice <= voices.size()) voices[voice - 1].volume = volume;
    }
    float Length(const std::filesystem::path& file) override { return LengthOf(file); }
    float MusicPosition() const override { return static_cast<float>(musicPosition); }
    void PauseMusic() override {
        musicPaused = true;
        musicCalls.push_back("pause");
    }
    void ResumeMusic() override { musicPaused = false; }
    void SeekMusic(float seconds) override {
        musicPosition = seconds;
        // Cuts the text to four characters without rounding: 1.5 gives "1.50" and 12.5 gives
        // "12.5".
        musicCalls.push_back("seek " + std::to_string(seconds).substr(0, 4));
    }

private:
    float LengthOf(const std::filesystem::path& file) const {
        const auto found = lengths.find(file);
        return found == lengths.end() ? 1.0f : found->second;
    }
};

} // namespace merrowin::test
