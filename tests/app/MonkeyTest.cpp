// The monkey: new players who press anything on the screen and now and then quit and start again. A
// run ends 0 when none of its presses crashed the game, left it stuck or under a touch lock, broke
// the ledger or lost anything over a restart.
#include "e2e/MerrowinRun.h"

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

// The closing line's figures: presses, restarts, restarts with nothing lost.
struct Summary {
    int presses = -1, restarts = -1, kept = -1;
};

Summary ClosingFigures(const std::string& out) {
    static const std::regex shape(
        R"(monkey: done: (\d+) presses \(.*\), (\d+) restarts, (\d+) with nothing lost, .*)");
    Summary summary;
    for (const std::string& line : Lines(out))
        if (std::smatch match; std::regex_match(line, match, shape)) {
            summary.presses = std::stoi(match[1]);
            summary.restarts = std::stoi(match[2]);
            summary.kept = std::stoi(match[3]);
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
    // Every quit was followed by a boot that brought back what the player had.
    EXPECT_EQ(summary.kept, summary.restarts) << run.out;
    if (presses >= 1000) {
        EXPECT_NE(run.out.find("monkey: 1000 presses, windows opened "), std::string::npos) << run.out;
        EXPECT_GT(summary.restarts, 0) << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySeedTest, ::testing::Values(1, 2, 3));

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
