// A new player's career through the real flow, every press on the screen: the home page's level
// button, the autoplaying player in the level, the win window's Next and Home in turns, every window
// on the way closed by its own button and every tutorial hand followed.
#include "MerrowinRun.h"
#include "engine/render/SceneDrawer.h"

#include <regex>

namespace merrowin::test {
namespace {

class CareerRunTest : public MerrowinRunTest {
protected:
    RunResult Career(int levels, const std::string& extra = "", const std::string& environment = "") {
        return Merrowin("--headless --career " + std::to_string(levels) +
                            " --seed 1 --now 1782302400 --data-dir '" + (dir / "data").string() + "' " +
                            extra,
                        environment);
    }
};

std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(out))
        if (line.starts_with("level ")) lines.push_back(line);
    return lines;
}

TEST_F(CareerRunTest, ANewPlayerWinsThirtyMainLevelsPressingOnlyOnTheScreenAndEndsAtHome) {
    // About two minutes in the default build; the sanitizers' build plays the first levels only.
    const int levels = UNDER_SANITIZER ? 3 : 30;
    const RunResult run = Career(levels);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err.substr(0, 4000);
    const std::vector<std::string> lines = LevelLines(run.out);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(levels)) << run.out;
    const std::regex shape(R"(level (\d+) won (\d+) frames; closed: .+)");
    for (int level = 1; level <= levels; ++level) {
        std::smatch match;
        const std::string& line = lines[static_cast<std::size_t>(level - 1)];
        ASSERT_TRUE(std::regex_match(line, match, shape)) << line;
        EXPECT_EQ(std::stoi(match[1]), level) << line;
        EXPECT_GT(std::stoi(match[2]), 0) << line;
    }
}

// Every frame's kept drawing compared with one drawn from scratch: no window shows a picture that its
// state no longer gives.
TEST_F(CareerRunTest, ACareerDrawnWithTheDrawingCheckOnShowsNoStaleNode) {
    const int levels = UNDER_SANITIZER ? 2 : 6;
    const RunResult run = Career(levels, "", std::string(engine::SceneDrawer::DRAW_CHECK_SETTING) + "=1");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err.substr(0, 4000);
    EXPECT_EQ(LevelLines(run.out).size(), static_cast<std::size_t>(levels)) << run.out;
    std::string stale;
    for (const std::string& line : Lines(run.err))
        if (line.find("stale drawing") != std::string::npos ||
            line.find("stale raycast target") != std::string::npos)
            stale += line + "\n";
    EXPECT_EQ(stale, "");
}

TEST_F(CareerRunTest, APlayerWhoComesBackGoesOnFromTheSavedLevel) {
    // The second boot opens the saved player's home page, its background as part of the tab bar's
    // page: the career takes it for the home screen, not for a tab page to leave by the Home tab.
    ASSERT_EQ(Career(2).exitCode, 0);
    const RunResult run = Career(1);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err.substr(0, 4000);
    const std::vector<std::string> lines = LevelLines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_TRUE(lines.front().starts_with("level 3 won ")) << lines.front();
}

TEST_F(CareerRunTest, ACareerThatRunsOutOfFramesSaysWhereItStands) {
    const RunResult run = Career(2, "--frames 200");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the career did not end within its frames, at level 1 (playing), 0 of 2 won; open "
                           "windows: "),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(LevelLines(run.out).empty()) << run.out;
}

} // namespace
} // namespace merrowin::test
