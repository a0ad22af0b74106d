// The autoplaying player wins every shipped level in the built game, pressing on screen as a player
// does: every main level, every bonus level and a week of daily challenges, each a test of its own so
// that they run side by side. A level whose vehicles lie under a panel, a window with no way on or a
// tutorial that takes no press fails here, naming the press and what took it.
#include "MerrowinRun.h"
#include "level-generator/LevelPlan.h"

#include <set>
#include <string>
#include <vector>

namespace merrowin::test {
namespace {

struct ShippedLevel {
    LevelType type = LevelType::Main;
    int id = 0; // the level, or the challenge's day as yyyymmdd
};

// The week of daily challenges played: the first days of a month of the calendar.
constexpr int FIRST_CHALLENGE_DAY = 20270101;
constexpr int CHALLENGE_DAYS = 7;
constexpr std::int64_t FIRST_CHALLENGE_NOON = 1798761600 + 12 * 3600; // 2027-01-01 12:00 UTC
// The player's main level while a bonus level or a challenge is played: past every tutorial.
constexpr int PLAYER_LEVEL = levelgen::MAIN_LEVELS / 2;
// Main and bonus levels play on a pinned day, so which events run (and what they bring into the level)
// does not change with the date the suite runs on.
constexpr std::int64_t PINNED_NOW = 1782302400; // 2026-06-24 12:00 UTC

std::vector<ShippedLevel> AllShipped() {
    std::vector<ShippedLevel> levels;
    for (int id = 1; id <= levelgen::MAIN_LEVELS; ++id)
        levels.push_back({LevelType::Main, id});
    for (int id = 1; id <= levelgen::BONUS_LEVELS; ++id)
        levels.push_back({LevelType::Bonus, id});
    for (int day = 0; day < CHALLENGE_DAYS; ++day)
        levels.push_back({LevelType::Challenge, FIRST_CHALLENGE_DAY + day});
    return levels;
}

// Under the sanitizers every play is many times slower: the first level, the level that brings in
// each mechanic, one bonus level and one challenge day.
std::vector<ShippedLevel> SanitizerSample() {
    std::set<int> mains{1};
    for (std::size_t m = 0; m < levelgen::MECHANIC_COUNT; ++m)
        mains.insert(levelgen::IntroductionLevel(static_cast<levelgen::Mechanic>(m)));
    std::vector<ShippedLevel> levels;
    for (const int id : mains)
        levels.push_back({LevelType::Main, id});
    levels.push_back({LevelType::Bonus, 1});
    levels.push_back({LevelType::Challenge, FIRST_CHALLENGE_DAY});
    return levels;
}

std::string Describe(const ShippedLevel& level) {
    const char* kind = level.type == LevelType::Main    ? "Main"
                       : level.type == LevelType::Bonus ? "Bonus"
                                                        : "Challenge";
    return std::string(kind) + std::to_string(level.id);
}

std::string Name(const ::testing::TestParamInfo<ShippedLevel>& info) {
    return Describe(info.param);
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << Describe(level);
}

class AutoPlayTest : public MerrowinRunTest, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(AutoPlayTest, TheAutoplayingPlayerWinsTheShippedLevelPressingOnScreen) {
    const ShippedLevel level = GetParam();
    std::string which;
    switch (level.type) {
    case LevelType::Main:
        which = "--level " + std::to_string(level.id) + " --now " + std::to_string(PINNED_NOW);
        break;
    case LevelType::Bonus:
        which = "--level " + std::to_string(PLAYER_LEVEL) + " --bonus " + std::to_string(level.id) +
                " --now " + std::to_string(PINNED_NOW);
        break;
    default:
        which = "--level " + std::to_string(PLAYER_LEVEL) + " --challenge " + std::to_string(level.id) +
                " --now " + std::to_string(FIRST_CHALLENGE_NOON + (level.id - FIRST_CHALLENGE_DAY) * 86400);
        break;
    }
    const RunResult run =
        Merrowin("--headless --trace --autoplay " + which + " --data-dir '" + (dir / "data").string() + "'");
    const std::string tail = run.err.size() > 1500 ? run.err.substr(run.err.size() - 1500) : run.err;
    EXPECT_EQ(run.exitCode, 0) << "(3 lost, 4 not ended, 1 a press that lands elsewhere)\n" << tail;
    EXPECT_NE(run.err.find("level_completed"), std::string::npos) << tail;
}

// A random player's play ends, won or lost, and the same seed plays it the same way again.
class RandomPlayTest : public MerrowinRunTest {};

TEST_F(RandomPlayTest, ARandomPlayEndsAndRepeatsWithItsSeed) {
    std::vector<RunResult> runs;
    for (int run = 0; run < 2; ++run) {
        fs::remove_all(dir / "data");
        runs.push_back(Merrowin(
            "--headless --trace --now 1782302400 --level 7 --autoplay random --seed 11 --data-dir '" +
            (dir / "data").string() + "'"));
    }
    EXPECT_TRUE(runs[0].exitCode == 0 || runs[0].exitCode == 3) << runs[0].err;
    EXPECT_EQ(runs[0].exitCode, runs[1].exitCode);
    EXPECT_EQ(runs[0].err, runs[1].err);
}

// About to lose, the autoplaying player presses a shuffle on the booster bar: the winning streak's
// free one first, then one from stock. Level 55 comes to that twice for a new player moved there.
class BoosterPlayTest : public MerrowinRunTest {};

TEST_F(BoosterPlayTest, TheNextTapWouldLoseSoTheFreeShuffleThenOneFromStockIsPressed) {
    const fs::path data = dir / "data";
    const RunResult run = Merrowin("--headless --autoplay --level 55 --now " + std::to_string(PINNED_NOW) +
                                   " --data-dir '" + data.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    std::vector<std::string> pressed, used;
    for (const std::string& line : Lines(ReadAll(data / "merrowin.log")))
        if (const auto at = line.find("autoplay: the next tap would lose; booster "); at != std::string::npos)
            pressed.push_back(line.substr(line.rfind('/') + 1));
    for (const std::string& line : Lines(ReadAll(data / "analytics.jsonl")))
        if (line.find("\"event\":\"UseTools\"") != std::string::npos)
            used.push_back(line.substr(line.find("\"tool_id\":"), 12));
    EXPECT_EQ(pressed, (std::vector<std::string>{"btnFreeOnceUse", "btnUse"}));
    // The game spent the free-once shuffle (item 24), then a shuffle (item 4).
    EXPECT_EQ(used, (std::vector<std::string>{"\"tool_id\":24", "\"tool_id\":4,"}));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, AutoPlayTest,
                         ::testing::ValuesIn(UNDER_SANITIZER ? SanitizerSample() : AllShipped()), Name);

} // namespace
} // namespace merrowin::test
