#pragma once

// Runs the built game as a player would, from a fresh folder per test.
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace merrowin::test {

namespace fs = std::filesystem;

// Whether this is the AddressSanitizer build (the asan preset, Debug): the game and the bot run many
// times slower there, so the longest end-to-end plays take a smaller sample in it. The default build
// plays them all.
inline constexpr bool UNDER_SANITIZER =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class MerrowinRunTest : public ::testing::Test {
protected:

    // `environment` goes before the command, e.g. "env -u DISPLAY SDL_VIDEODRIVER=none".
    RunResult Merrowin(const std::string& arguments, const std::string& environment = "") {
        const fs::path out = dir / "stdout", err = dir / "stderr";
        const std::string command = environment + " '" MERROWIN_APP_DIR "/merrowin' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        RunResult run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadAll(out);
        run.err = ReadAll(err);
        return run;
    }

    // A folder of the run's own: the same test may be running at once from another build on this
    // machine, and a folder named after the test would be shared with it.
    TempDir folder;
    const fs::path dir = folder.Path();
};

} // namespace merrowin::test
