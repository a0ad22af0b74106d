// merrowin-content audio synth: renders a short sound from a small synth description (content/audio)
// into a WAV file for the asset tree.
//
// A description is a JSON object:
//   {"wave": "sine" | "square" | "triangle" | "saw" | "noise",   (default sine)
//    "volume": 0..1,                                              (default 0.5)
//    "attack": seconds, "release": seconds,                      (per note; default 0.005, 0.03)
//    "tracks": [[[frequency, seconds], [frequency, seconds, glide-to frequency], ...], ...]}
// Each track is a list of notes played one after the other (frequency 0 is a rest); the tracks are mixed.
// "notes": [...] is a single track.
#include "ContentCommands.h"
#include "ContentFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace content {
namespace {

// The USAGE text repeats this rate as a plain number and has to change with it.
constexpr int RATE = 22050;
// Also bounds memory and file size: 30 s are 661500 samples or 1323000 bytes, far below what the
// 32-bit sizes in the WAV header can hold. The error message in Render spells the limit out again.
constexpr double MAX_SECONDS = 30;

constexpr const char* USAGE = "usage: merrowin-content audio synth IN.json -o OUT.wav\n"
                              "  renders the synth description IN.json as 16-bit mono PCM at 22050 Hz\n";

struct AudioError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Note {
    double frequency = 0, seconds = 0, glideTo = 0;
};

// Takes whole and fractional JSON numbers and refuses negative or infinite ones, so the code after
// it need not test for them. Zero passes; `what` is the start of the message.
double Number(const nlohmann::json& value, const std::string& what) {
    if (!value.is_number()) throw AudioError(what + " is not a number");
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < 0) throw AudioError(what + " must be a number of at least 0");
    return number;
}

// `where` names the track in messages, and notes are counted from 1 there: "track 2 note 1 seconds
// is not a number".
std::vector<Note> Track(const nlohmann::json& notes, const std::string& where) {
    if (!notes.is_array()) throw AudioError(where + " is not a list of notes");
    std::vector<Note> track;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const nlohmann::json& note = notes[i];
        const std::string at = where + " note " + std::to_string(i + 1);
        if (!note.is_array() || note.size() < 2 || note.size() > 3)
            throw AudioError(at + ": expected [frequency, seconds] or [frequency, seconds, glide-to]");
        Note n{Number(note[0], at + " frequency"), Number(note[1], at + " seconds")};
        // Without a glide the target is the note's own frequency, so Render can interpolate for
        // every note and the pitch simply stays constant.
        n.glideTo = note.size() == 3 ? Number(note[2], at + " glide") : n.frequency;
        track.push_back(n);
    }
    return track;
}

// The phase counts cycles, not radians, and only its fraction matters. Results lie in -1..1.
// `noise` is the generator's state and moves on only for the noise wave.
double Wave(const std::string& wave, double phase, uint32_t& noise) {
    const double cycle = phase - std::floor(phase);
    if (wave == "sine") return std::sin(2 * std::numbers::pi * cycle);
    if (wave == "square") return cycle < 0.5 ? 1.0 : -1.0;
    // Rises from -1 at cycle 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
    if (wave == "triangle") return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    if (wave == "saw") return 2 * cycle - 1;
    // Any name not matched above ends up here; Render has already refused unknown ones.
    noise = noise * 1664525u + 1013904223u; // the same noise on every build
    // The shift leaves 24 bits, 0 to 16777215, which the division and the subtraction map to -1 up
    // to just under 1.
    return static_cast<double>(noise >> 8) / static_cast<double>(1u << 23) - 1.0;
}

std::string Render(const nlohmann::json& description) {
    if (!description.is_object()) throw AudioError("a synth description is a JSON object");
    const std::string wave = description.value("wave", std::string("sine"));
    if (wave != "sine" && wave != "square" && wave != "triangle" && wave != "saw" && wave != "noise")
        throw AudioError("unknown wave '" + wave + "'");
    const double volume = description.contains("volume") ? Number(description["volume"], "volume") : 0.5;
    if (volume > 1) throw AudioError("volume must lie in 0..1");
    const double attack = description.contains("attack") ? Number(description["attack"], "attack") : 0.005;
    const double release = description.contains("release") ? Number(description["release"], "release") : 0.03;

    std::vector<std::vector<Note>> tracks;
    // "notes" and "tracks" may both be present; the notes then become the first track of the mix.
    if (description.contains("notes")) tracks.push_back(Track(description["notes"], "notes"));
    if (description.contains("tracks")) {
        if (!description["tracks"].is_array()) throw AudioError("tracks is not a list");
        for (std::size_t i = 0; i < description["tracks"].size(); ++i)
            tracks.push_back(Track(description["tracks"][i], "track " + std::to_string(i + 1)));
    }
    double total = 0;
    for (const auto& track : tracks) {
        double length = 0;
        for (const Note& note : track)
            length += note.seconds;
        // Tracks start together, so the longest one sets the length of the sound.
        total = std::max(total, length);
    }
    if (total <= 0) throw AudioError("the sound has no length");
    if (total > MAX_SECONDS) throw AudioError("a sound lasts at most 30 seconds");

    std::vector<double> mix(static_cast<std::size_t>(std::ceil(total * RATE)), 0.0);
    // Starts from the same state on each call and runs on through all notes and tracks, so a
    // description renders to the same bytes every time.
    uint32_t noise = 1;
    for (const auto& track : tracks) {
        std::size_t start = 0;
        for (const Note& note : track) {
            // Each note is rounded to whole samples on its own, so a track can outgrow the mix:
            // ten notes of 0.00008 s take 2 samples each, 20 in all, but the mix has ceil(17.64) =
            // 18. The loop's second condition cuts off the excess.
            const auto samples = static_cast<std::size_t>(std::llround(note.seconds * RATE));
            double phase = 0;
            for (std::size_t i = 0; i < samples && start + i < mix.size(); ++i) {
                const double t = static_cast<double>(i) / RATE;
                // Runs from 0 on the first sample to 1 on the last, so a glide reaches its target
                // exactly. A note of one sample would divide by zero, hence the test.
                const double progress =
                    samples > 1 ? static_cast<double>(i) / static_cast<double>(samples - 1) : 0;
                const double frequency = note.frequency + (note.glideTo - note.frequency) * progress;
                // Adds up the phase step by step because the frequency can change within a note;
                // frequency times t would give the wrong pitch during a glide.
                phase += frequency / RATE;
                // A rest needs both ends at 0; a glide up from 0 is heard. This also holds for
                // noise, whose frequency serves only to tell it from a rest.
                if (note.frequency <= 0 && note.glideTo <= 0) continue;
                const double fadeIn = attack > 0 ? std::min(1.0, t / attack) : 1.0;
                // Counts back from the note's end: with a release of 0.03 s, a note of 0.5 s is at
                // half level at t = 0.485. The smaller of the two fades applies, so a very short
                // note may never reach full level.
                const double fadeOut = release > 0 ? std::min(1.0, (note.seconds - t) / release) : 1.0;
                mix[start + i] += Wave(wave, phase, noise) * std::max(0.0, std::min(fadeIn, fadeOut));
            }
            // Rests advance the position too, which is what makes them silence between notes.
            start += samples;
        }
    }
    // Divides by the number of tracks so that their sum stays within the volume: at 0.5 with two
    // tracks each contributes at most 0.25.
    const double scale = volume / static_cast<double>(std::max<std::size_t>(1, tracks.size()));

    std::string bytes;
    // WAV numbers are little-endian, so the bytes are written lowest first whatever the machine's
    // own order: 22050 is 0x5622 and goes out as 22 56 00 00.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&](uint16_t v) {
        bytes += static_cast<char>(v & 0xff);
        bytes += static_cast<char>(v >> 8);
    };
    const auto dataSize = static_cast<uint32_t>(mix.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    put32(36 + dataSize);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(RATE);
    // Bytes per second, followed by bytes per sample frame and bits per sample; all three follow
    // from 16-bit mono and must change together.
    put32(RATE * 2);
    put16(2);
    put16(16);
    bytes += "data";
    put32(dataSize);
    for (double sample : mix) {
        const double clamped = std::max(-1.0, std::min(1.0, sample * scale));
        // Scaling by 32767 keeps both signs symmetric, so -1 becomes -32767. The cast to unsigned
        // keeps the two's complement bits: -1 is written as FF FF.
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    return bytes;
}

} // namespace

// Accepts exactly "synth IN -o OUT" in that order; anything else prints the usage and returns 2,
// while a failed run returns 1.
int RunAudioCommand(const std::vector<std::string>& args) {
    if (args.size() != 4 || args[0] != "synth" || args[2] != "-o") {
        std::cerr << USAGE;
        return 2;
    }
    try {
        nlohmann::json description;
        try {
            description = nlohmann::json::parse(ReadFile(args[1]));
        } catch (const nlohmann::json::parse_error& e) {
            throw AudioError(std::string("not JSON: ") + e.what());
        }
        // Render finishes before WriteFile is entered, so a bad description leaves an existing
        // output file as it was.
        WriteFile(args[3], Render(description));
    } catch (const std::exception& e) {
        std::cerr << "merrowin-content: " << args[1] << ": " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace content
