// One press on the lose window is one action, played on screen from a new player's data folder: the
// bundle is bought once, Give Up fails the level once, and the coin revive's shop lies over the window.
#include "e2e/MerrowinRun.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace merrowin::test;

namespace {

// Level 20 with seed 2: the streak announcement, the guide panel, then six cars that fill the bays.
const char* LOSE_LEVEL_20 = "ui WinningStreakBonus/uiRoot/btnContinue\n"
                            "ui GuideInfoView/uiRoot/top/btnGotIt\n"
                            "12\n6\n3\n5\n11\n8\n";
// A last press on the lose window's title, which takes none, so that the run lasts until the press
// before it has played out.
const char* SETTLE = "at 270 60\n";

class OnePressRunTest : public MerrowinRunTest {
protected:
    RunResult Play(const std::string& afterLoss) {
        const fs::path file = dir / "play.taps";
        std::ofstream(file) << LOSE_LEVEL_20 << afterLoss << SETTLE;
        return Merrowin("--headless --trace --seed 2 --data-dir '" + (dir / "data").string() +
                        "' --level 20 --taps '" + file.string() + "'");
    }
    int Lines(const char* file, const std::string& needle) const {
        const auto lines = merrowin::test::Lines(ReadAll(dir / "data" / file));
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(needle) != std::string::npos;
        }));
    }
    int Events(const std::string& name) const { return Lines("analytics.jsonl", "\"event\":\"" + name + "\""); }
};

TEST_F(OnePressRunTest, OnePressOnTheBundleBuysItOnce) {
    const RunResult run = Play("ui bundle_2/btnPurchase\n");
    EXPECT_EQ(run.err.find("tap file"), std::string::npos) << run.err;
    EXPECT_EQ(Lines("store_calls.jsonl", "\"call\":\"InitiatePurchase\""), 1) << run.err;
    EXPECT_EQ(Events("PurchaseClick"), 1);
    EXPECT_EQ(Events("PurchaseSuccess"), 1);
}

// The first Give Up brings the lose screen's offer; closed, the second fails the level, and the
// level-failed screen follows.
TEST_F(OnePressRunTest, GivingUpFailsTheLevelOnce) {
    const RunResult run = Play("ui GameLoseUI/uiRoot/pages/loseNormalUI/btnGiveUp\n"
                               "ui GiftIceBreakNoAdsView/uiRoot/btnClose\n"
                               "ui GameLoseUI/uiRoot/pages/loseNormalUI/btnGiveUp\n"
                               "ui GameLose2View/uiRoot/btnClose\n");
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(Events("FailGame"), 1);
}

// Too few coins for "Play On": the shop opens over the lose window and takes the presses; bought and
// closed, the player is back on the lose window, whose revive now goes through.
TEST_F(OnePressRunTest, TheCoinRevivesShopLiesOverTheLoseWindowAndTheReviveFollows) {
    const RunResult run = Play("ui GameLoseUI/uiRoot/buttons/pair/btnContinueNormal2\n"
                               "ui ShopView/uiRoot/normalPanel/scrollView/viewport/content/coinGrid/shopItem_2/buyBtn\n"
                               "ui ChapRewardUI/uiRoot/buttons/normalMidGetButton\n"
                               "ui ShopView/uiRoot/normalPanel/top/closeBtn\n"
                               "ui GameLoseUI/uiRoot/buttons/pair/btnContinueNormal2\n");
    EXPECT_EQ(run.err.find("tap file"), std::string::npos) << run.err;
    EXPECT_EQ(Lines("store_calls.jsonl", "\"call\":\"InitiatePurchase\""), 1) << run.err;
    EXPECT_EQ(Events("ShowShop"), 1) << "one press, one shop";
    EXPECT_EQ(Events("GetCoins"), 1);
    EXPECT_EQ(Events("UseCoins"), 1) << "the revive paid with the bought coins";
    EXPECT_EQ(Events("ReviveGame"), 1);
    EXPECT_EQ(Events("FailGame"), 0);
}

} // namespace
