#pragma once

#include "engine/audio/AudioOutput.h"

#include <filesystem>
#include <string>
#include <vector>

namespace merrowin::test {

// An audio output that writes down what reached it, one line per call.
class RecordingAudio final : public engine::AudioOutput {
public:
    std::vector<std::string> calls;

    void PlaySound(const std::filesystem::path& file, float) override {
        calls.push_back("sound " + file.string());
    }
    void PlayMusic(const std::filesystem::path& file, bool loop) override {
        calls.push_back("music " + file.string() + (loop ? " loop" : " once"));
    }
    void StopMusic() override { calls.push_back("stop"); }
    void SetMusicVolume(float) override {}
};

} // namespace merrowin::test
