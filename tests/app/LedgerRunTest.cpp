// The scripted players run the built game under the ledger: what a press did is counted, and a press
// that does more than a finger's press may do fails the run, naming the press.
#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;
using ::testing::HasSubstr;

namespace {

class LedgerRunTest : public MerrowinRunTest {
protected:
    RunResult Play(int level, const std::string& taps, const std::string& extra = "--seed 1") {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << taps;
        return Merrowin("--headless --data-dir '" + (dir / "data").string() + "' --level " +
                        std::to_string(level) + " --taps '" + file.string() + "' " + extra);
    }
    // The lines of a JSON-lines file of the data folder that hold `text`.
    int CountIn(const std::string& file, const std::string& text) {
        const auto lines = Lines(ReadAll(dir / "data" / file));
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }
};

// Level 20 with seed 2 from a new player's data folder: the streak announcement, the guide panel, then
// six cars that fill the bays and lose the level.
const char* LOSE_LEVEL_20 = "ui WinningStreakBonus/uiRoot/btnContinue\n"
                            "ui GuideInfoView/uiRoot/top/btnGotIt\n"
                            "12\n6\n3\n5\n11\n8\n";

// Every graphic raycaster once dispatched every press, and the bundle's one press bought it four
// times; the ledger fails such a run at that press (LedgerTest shows it on a doubled request). The
// press is also the file's last: it is handled, and checked, before the run ends.
TEST_F(LedgerRunTest, OnePressOnTheLoseWindowsBundleAsksTheStoreOnceAndPassesTheLedger) {
    const RunResult run = Play(20, std::string(LOSE_LEVEL_20) + "ui bundle_2/btnPurchase\n", "--seed 2");
    EXPECT_THAT(run.err, ::testing::Not(HasSubstr("merrowin:"))) << run.err;
    EXPECT_EQ(CountIn("store_calls.jsonl", "\"InitiatePurchase\""), 1) << run.err;
    EXPECT_EQ(CountIn("analytics.jsonl", "\"PurchaseSuccess\""), 1);
}

TEST_F(LedgerRunTest, APlayedLevelPassesTheLedgerWithItsRewardLogged) {
    // Level 2's cars, in an order that wins with seed 7.
    const RunResult run = Play(2, "1\n2\n3\n4\n5\n", "--seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(CountIn("analytics.jsonl", "\"WinGame\""), 1);
    EXPECT_EQ(CountIn("analytics.jsonl", "\"level_win\""), 1);
}

TEST_F(LedgerRunTest, AnAtStepThatNothingTakesFailsNamingTheLineAndThePoint) {
    const RunResult run = Play(2, "at 5 5\n1\n", "--seed 7");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_THAT(run.err, HasSubstr("tap file line 1: a press at (5, 5): nothing takes it")) << run.err;
}

// A player back at the home page, where the card album's introduction opens over it: the level starts
// only once the player has closed it (and the album's help and page it leads to), as a player reaches
// the start button.
TEST_F(LedgerRunTest, AJumpIntoALevelClosesTheHomePagesPopUpsFirst) {
    const std::string common = "--headless --seed 3 --now 1782302400 --autoplay --data-dir '" + (dir / "data").string() + "'";
    ASSERT_EQ(Merrowin(common + " --level 45").exitCode, 0) << "a new player's boot starts level 45 itself";
    const RunResult run = Merrowin(common + " --level 46");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto log = Lines(ReadAll(dir / "data" / "merrowin.log"));
    const auto at = [&](const std::string& text) {
        return std::find_if(log.begin(), log.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    const auto introduction = at("level play: before level 46: UIManager/UICamera/PopUp/UICollectionCardIntroduceView");
    const auto start = at("analytics StartNewGame");
    ASSERT_NE(introduction, log.end()) << ReadAll(dir / "data" / "merrowin.log").substr(0, 3000);
    ASSERT_NE(start, log.end());
    EXPECT_LT(introduction, start);
    EXPECT_NE(at("level play: before level 46: UIManager/UICamera/Normal/MainChromeView(Clone)/uiRoot/bar/tabs/homeTab"), log.end())
        << "the album's page it led to is left by the Home tab";
}

} // namespace
