// The monkey: new players who press anything on the screen and now and then quit and start again. A
// run ends 0 when none of its presses crashed the game, left it stuck or under a touch lock, broke
// the ledger or lost anything over a restart.
#include "e2e/MerrowinRun.h"

#include <filesystem>
#include <regex>

namespace merrowin::test {
namespace {

class MonkeyTest : public MerrowinRunTest {
protected:
    RunResult Monkey(int presses, int seed, const std::string& data, const std::string& extra = "") {
        return Merrowin("--headless --monkey " + std::to_string(presses) + " --seed " + std::to_string(seed) +
                        " --now 1782302400 --data-dir '" + (dir / data).string() + "' " + extra);
    }
};

// The closing line's figures: presses, restarts, restarts with nothing lost, new players; and the
// windows the run opened.
struct Summary {
    int presses = -1, restarts = -1, kept = -1, newPlayers = -1;
    std::string windows;
};

Summary ClosingFigures(const std::string& out) {
    static const std::regex shape(
        R"(monkey: done: (\d+) presses \(.*\), (\d+) restarts, (\d+) with nothing lost, (\d+) new players, .*)");
    Summary summary;
    for (const std::string& line : Lines(out)) {
        if (std::smatch match; std::regex_match(line, match, shape)) {
            summary.presses = std::stoi(match[1]);
            summary.restarts = std::stoi(match[2]);
            summary.kept = std::stoi(match[3]);
            summary.newPlayers = std::stoi(match[4]);
        }
        if (line.starts_with("monkey: windows: ")) summary.windows = line + " ";
    }
    return summary;
}

// One seed a case, so that the suite runs them side by side.
class MonkeySeedTest : public MonkeyTest, public ::testing::WithParamInterface<int> {};

TEST_P(MonkeySeedTest, ANewPlayerPressingAnythingFindsNoFault) {
    // Well under a minute in the default build; the sanitizers' build takes a shorter sample.
    const int presses = UNDER_SANITIZER ? 300 : 1500;
    const RunResult run = Monkey(presses, GetParam(), "data");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err.substr(0, 4000);
    const Summary summary = ClosingFigures(run.out);
    EXPECT_EQ(summary.presses, presses) << run.out;
    // Every quit was followed by a boot that brought back what the player had, and every press
    // answered to the ledger.
    EXPECT_EQ(summary.kept, summary.restarts) << run.out;
    EXPECT_NE(run.out.find(", ledger checked " + std::to_string(presses) + " presses\n"), std::string::npos)
        << run.out;
    if (presses >= 1000) {
        EXPECT_NE(run.out.find("monkey: 1000 presses, windows opened "), std::string::npos) << run.out;
        EXPECT_GT(summary.restarts, 0) << run.out;
    }
    // The first player's level screen and whatever else opened, by name.
    EXPECT_NE(summary.windows.find(" GameViewPorvantaUI "), std::string::npos) << run.out;
    // Each later player is a new install in a folder of its own.
    for (int player = 2; player < 2 + summary.newPlayers; ++player)
        EXPECT_TRUE(std::filesystem::exists(dir / "data" / ("player-" + std::to_string(player)) / "SaveFile"))
            << "player " << player << "\n" << run.out;
}

// Whatever a player presses, each frame's kept drawing is the one a drawing from scratch gives.
TEST_F(MonkeyTest, AShortRunWithTheDrawingCheckOnFindsNoStaleNode) {
    const int presses = UNDER_SANITIZER ? 100 : 400;
    const RunResult run = Merrowin("--headless --monkey " + std::to_string(presses) +
                                       " --seed 2 --now 1782302400 --data-dir '" + (dir / "data").string() + "'",
                                   "MERROWIN_DRAW_CHECK=1");
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    EXPECT_EQ(run.err.find("stale drawing"), std::string::npos) << run.err.substr(0, 4000);
    EXPECT_EQ(run.err.find("stale raycast target"), std::string::npos) << run.err.substr(0, 4000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::Values(1, 3, 4));

// Found by the monkey: the exit dialog's Yes, pressed on the home page after a level was left, quits
// the engine within a frame, whose end then destroys the objects of the singletons' quit; the
// engine's teardown afterwards hands the left level's vehicles back to their pool through scene
// objects already freed (a crash in BoardPools::Return, from GamePlayVehicle::DestroyLeftVehicles).
// A quit between frames, as the window's close makes it, did not meet it.
TEST_F(MonkeyTest, QuittingByTheExitDialogAfterALevelEndsTheRunCleanly) {
    const RunResult run = Monkey(1200, 5, "data");
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
}

// Found by the monkey: a level completes while its leave dialog (the pause window's Home, then the
// lose window asking to leave) is open, and the Leave pressed after it still leaves: the win window
// stays over the home page, and its Next starts a level whose taking over from the old one crashes
// in VehicleEntity::Destroy (GamePlayVehicle::DestroyLeftVehicles, a vehicle's scene object gone).
TEST_F(MonkeyTest, ALevelWonUnderItsLeaveDialogStartsTheNextLevelSafely) {
    const RunResult run = Monkey(800, 7, "data");
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
}

// A player comes back days later: timed events have ended and handed their turn on, offers and
// privileges have run out (fewer hearts may be kept), and still nothing they had is lost.
TEST_F(MonkeyTest, APlayerComingBackAfterTimeAwayFindsWhatTheyHad) {
    const RunResult run = Monkey(UNDER_SANITIZER ? 600 : 1500, 3, "data", "--trace");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
    const Summary summary = ClosingFigures(run.out);
    EXPECT_EQ(summary.kept, summary.restarts) << run.out;
    static const std::regex boot(R"(monkey: boot \d+(, a new player)? of level \d+ at (\d+))");
    long long last = 0, longestAway = 0;
    for (const std::string& line : Lines(run.err))
        if (std::smatch match; std::regex_match(line, match, boot)) {
            const long long at = std::stoll(match[2]);
            if (!match[1].matched && last > 0) longestAway = std::max(longestAway, at - last);
            last = at;
        }
    EXPECT_GT(longestAway, 86400) << "no return a day or more later";
}

std::vector<std::string> PressLines(const std::string& err) {
    std::vector<std::string> presses;
    for (const std::string& line : Lines(err))
        if (line.starts_with("monkey press ")) presses.push_back(line);
    return presses;
}

TEST_F(MonkeyTest, TheSameSeedMakesTheSamePressesAndAnotherSeedOthers) {
    const RunResult first = Monkey(300, 7, "first", "--trace"), again = Monkey(300, 7, "again", "--trace"),
                    other = Monkey(300, 8, "other", "--trace");
    for (const RunResult* run : {&first, &again, &other})
        ASSERT_EQ(run->exitCode, 0) << run->err.substr(run->err.size() > 4000 ? run->err.size() - 4000 : 0);
    const std::vector<std::string> presses = PressLines(first.err);
    ASSERT_EQ(presses.size(), 300u);
    EXPECT_EQ(PressLines(again.err), presses);
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(PressLines(other.err), presses);
}

} // namespace
} // namespace merrowin::test
