/*
 * Runs the content tool's audio synth command as a separate process and checks its exit status,
 * its error text and the file it writes. Synth() builds the shell command, sends the error output
 * to a file in the test's temporary folder and returns that text with the status; Le32() then
 * reads numbers out of the WAV header. The last test runs no command but compares the sources in
 * content/audio with the asset tree, which has to be built beforehand.
 */
#include "support/TempDir.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

using merrowin::test::ReadFile;
using merrowin::test::TempDir;

namespace {

struct Result {
    int status;
    std::string err;
};

Result Synth(const TempDir& dir, const std::filesystem::path& in, const std::filesystem::path& out) {
    const auto err = dir.Path() / "stderr";
    const std::string command = "'" MERROWIN_APP_DIR "/merrowin-content' audio synth '" + in.string() +
                                "' -o '" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // std::system() returns a wait status, from which the exit code must be extracted. A shell
    // that did not exit normally gives -1, which no expected status matches.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(err)};
}

// Reads four bytes, lowest first, so at + 4 must not pass the end. The hex bytes 22 56 00 00 give
// 0x5622, which is 22050. Without the unsigned cast, a byte from 80 up could turn negative and
// spoil the higher bits.
uint32_t Le32(const std::string& bytes, std::size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

TEST(AudioCommands, ADescriptionBecomesAWavOfItsLength) {
    TempDir dir;
    const auto in =
        dir.Write("blip.json", R"({"wave":"square","tracks":[[[440,0.1],[0,0.1]],[[660,0.05]]]})");
    // The output is named .mp3 yet must hold WAV data: the name does not choose the format.
    const auto out = dir.Path() / "blip.mp3";
    ASSERT_EQ(Synth(dir, in, out).status, 0);
    const std::string wav = ReadFile(out);
    ASSERT_GE(wav.size(), 44u);
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(Le32(wav, 24), 22050u);
    EXPECT_EQ(Le32(wav, 40), 2u * 4410u); // 0.2 s of 16-bit mono, the longer track
    EXPECT_EQ(wav.size(), 44u + Le32(wav, 40));
}

TEST(AudioCommands, BadDescriptionsAreNamedAndWriteNothing) {
    TempDir dir;
    struct Case {
        std::string json, message;
    };
    for (const Case& c :
         std::vector<Case>{{"{", "not JSON"},
                           {R"({"wave":"organ","notes":[[1,1]]})", "unknown wave 'organ'"},
                           {R"({"notes":[[440]]})", "notes note 1: expected [frequency, seconds]"},
                           {R"({"notes":[[440,-1]]})", "notes note 1 seconds must be a number"},
                           {R"({"notes":[]})", "the sound has no length"},
                           {R"({"notes":[[440,31]]})", "at most 30 seconds"},
                           {R"({"volume":2,"notes":[[440,1]]})", "volume must lie in 0..1"}}) {
        const auto in = dir.Write("bad.json", c.json);
        // All cases share this path, so a file written by one would also fail the ones after it.
        const auto out = dir.Path() / "bad.wav";
        const Result result = Synth(dir, in, out);
        EXPECT_EQ(result.status, 1) << c.json;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << c.json;
    }
}

// Every sound source of content/audio is in the built asset tree under the game's audio folder.
TEST(AudioCommands, TheAssetTreeHoldsEverySound) {
    std::size_t sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MERROWIN_SOURCE_DIR "/content/audio")) {
        if (entry.path().extension() != ".json") continue;
        ++sounds;
        // stem() drops only the last extension, so a source x.mp3.json is looked for as x.mp3.
        const std::filesystem::path built =
            std::filesystem::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Audios" / entry.path().stem();
        ASSERT_TRUE(std::filesystem::is_regular_file(built)) << built;
        EXPECT_EQ(ReadFile(built).substr(0, 4), "RIFF") << built;
    }
    // Without a lower bound, a folder with no sources would pass the loop unchecked.
    EXPECT_GE(sounds, 28u);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(MERROWIN_ASSET_DIR) /
                                                 "Assets/Game/GameRes/Audios/music_bg_main.mp3"));
}
