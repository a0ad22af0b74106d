// Temple gold's round: the field draw, the run through level starts and results, the share and the
// questions the windows, the icon and the pop-up queue ask.
#include "TempleGoldFixture.h"
#include "engine/Log.h"

#include <algorithm>
#include <deque>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Both ends of the size range get `total` and both ends of the step 7 range get `lose7`, so the
// two values are fixed. Each still costs a draw, so a script of draws has to include them.
// `lose14` holds a percentage and a deviation per step.
TempleGoldConfig Config(std::vector<std::pair<int32_t, int32_t>> lose14, std::vector<int32_t> winList = {5},
                        int32_t total = 107, int32_t lose7 = 2) {
    TempleGoldConfig config;
    config.totalReward = 5000;
    config.totalPlayerMin = config.totalPlayerMax = total;
    config.winList = std::move(winList);
    config.lose14 = std::move(lose14);
    config.lose7Min = config.lose7Max = lose7;
    return config;
}

int32_t Sum(const std::vector<int32_t>& v) {
    int32_t s = 0;
    for (int32_t x : v)
        s += x;
    return s;
}

class TempleGoldTest : public TempleGoldFixture {};

} // namespace

TEST_F(TempleGoldTest, TheFourFirstStepsTakeTheirShareInSinglePrecisionAndTheRestSplitsOverSteps5And6) {
    // `lost` lists steps 1 to 8 in order. A script holds a draw for steps 1 to 4 only where the
    // deviation is not 0, which is why the first three cases go straight from step 7 to the split.
    struct Case {
        const char* name;
        TempleGoldConfig config;
        std::deque<int32_t> draws; // after the field size's: step 8, step 7 (fixed here), then the split
        std::vector<int32_t> lost;
    };
    const Case cases[] = {
        // D = 107 - 5 - 1 - 2 = 99: floor(0.4f * 99) = 39 …; R = 99 - 96 = 3, 1 of it to step 6.
        {"pct of 99",
         Config({{40, 0}, {30, 0}, {20, 0}, {10, 0}}),
         {107, 1, 2, 1},
         {39, 29, 19, 9, 2, 1, 2, 1}},
        // D = 100: 40 % rounds to just below 40 in single precision, so R = 4.
        {"pct of 100",
         Config({{40, 0}, {30, 0}, {20, 0}, {10, 0}}, {5}, 108),
         {108, 1, 2, 3},
         {39, 29, 19, 9, 1, 3, 2, 1}},
        // D = 4: 50 % and 25 % are exact, R = 1 goes all to step 5.
        {"one left",
         Config({{50, 0}, {25, 0}, {0, 0}, {0, 0}}, {5}, 11),
         {11, 0, 2, 0},
         {2, 1, 0, 0, 1, 0, 2, 0}},
        // D = 20: 30 % and 10 % land just below (5 and 1); four draws beyond D leave R < 0 and steps 5
        // and 6 lose nothing.
        {"overdrawn",
         Config({{60, 3}, {30, 2}, {10, 0}, {10, 0}}, {5}, 27),
         {27, 0, 2, 13, 6},
         {13, 6, 1, 1, 0, 0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole script, so draws left over from one case cannot feed the next.
        random->ints = c.draws;
        const TempleGoldField field = TempleGoldProxy::GetRemovedPlayerCountList(c.config, 0);
        EXPECT_EQ(field.stepLostList, c.lost);
        EXPECT_EQ(field.totalCount, c.draws.front());
        EXPECT_EQ(field.claimRewardsCount, 5);
        // A draw left over means the code asked for fewer than the case expects, which would shift
        // the meaning of the later ones even if the sums happened to agree.
        EXPECT_TRUE(random->ints.empty()) << "draws left: " << random->ints.size();
        const int32_t left = field.totalCount - Sum(field.stepLostList);
        // 13 + 6 + 1 + 1 is 21 against D = 20, and step 7 takes 2 more, so 27 - 23 leaves 4
        // players for 5 finishers. In the other cases the losses add up to exactly the size less
        // the finishers.
        if (std::string(c.name) == "overdrawn")
            EXPECT_LT(left, 5);
        else
            EXPECT_EQ(left, 5);
    }
}

// Unlike the cases above, every range here is wider than one value, so all eight draws matter and
// a swapped pair would show up in the list.
TEST_F(TempleGoldTest, TheDrawsComeInTheirFixedOrderWithTheirRanges) {
    // Size in [100, 121), step 8 in [0, 3), step 7 in [2, 5), steps 1-4 in [base - dev, base + dev), split.
    TempleGoldConfig config = Config({{40, 3}, {30, 2}, {20, 1}, {10, 1}}, {10});
    config.totalPlayerMin = 100;
    config.totalPlayerMax = 120;
    config.lose7Min = 2;
    config.lose7Max = 4;
    // 110 - 10 - 2 - 4 = 94: bases 37, 28, 18, 9.
    random->ints = {110, 2, 4, 39, 26, 18, 8, 1};
    // The steps 1 to 4 lose 39 + 26 + 18 + 8 = 91 of the 94, so R is 3. The last draw sends 1 to
    // step 6 and leaves 2 for step 5, while the second and third draws end up as steps 8 and 7.
    const TempleGoldField field = TempleGoldProxy::GetRemovedPlayerCountList(config, 0);
    EXPECT_EQ(field.stepLostList, (std::vector<int32_t>{39, 26, 18, 8, 2, 1, 4, 2}));
    EXPECT_EQ(random->draws, 8);
    EXPECT_EQ(field.totalCount - Sum(field.stepLostList), 10);
}

TEST_F(TempleGoldTest, TheFinisherCountIsTakenFromTheListInTurnByClaimedRounds) {
    const TempleGoldConfig config = Config({{40, 0}, {30, 0}, {20, 0}, {10, 0}}, {5, 8, 3});
    // Counts 0 and 1 both read the first entry. From there the list advances by one per claimed
    // round and wraps around, so with three entries count 4 is back at the 5.
    const struct { int32_t loopCount, winners; } cases[] = {{0, 5}, {1, 5}, {2, 8}, {3, 3}, {4, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(TempleGoldProxy::GetRemovedPlayerCountList(config, c.loopCount).claimRewardsCount,
                  c.winners)
            << c.loopCount;
}

TEST_F(TempleGoldTest, ARoundStartsWithAFreshRunAndTheFirstRoundEverWithTheGuide) {
    TempleGoldProxy& proxy = Start();
    ASSERT_TRUE(proxy.IsRunning());
    const TempleGoldVo saved = Saved();
    EXPECT_EQ(saved.id, 1);
    EXPECT_EQ(saved.totalCount, 107);
    EXPECT_EQ(saved.claimRewardsCount, 5);
    // No draws are scripted here, and step 8 and the split come out as 0. D is then 107 - 5 - 0 -
    // 2 = 100, the percentages take 96 of it, and the remaining 4 all fall to step 5.
    EXPECT_EQ(saved.stepLostList, (std::vector<int32_t>{39, 29, 19, 9, 4, 0, 2, 0}));
    // Four looks are stored for five finishers, because the player is one of the five and needs no
    // entry.
    EXPECT_EQ(saved.avatarList.size(), 4u);
    EXPECT_EQ(saved.avatarFrameList.size(), 4u);
    EXPECT_EQ(saved.avatarBadgeList, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_FALSE(saved.rewardToastShowed);
    EXPECT_TRUE(proxy.ShowRedPoint());

    // The next round, after a claimed one: guide off, the next finisher count, the run reset.
    proxy.SignUp();
    // Written straight into the record so that the next round has a streak to clear. Without it
    // the check for 0 further down would pass even if nothing were reset.
    Record().winStreak = 3;
    proxy.ClaimRewards();
    // A round and its pause together lead to the start of the next round. The period alone would
    // stop inside the pause.
    clock->AdvanceSeconds(TEMPLE_PERIOD + TEMPLE_GAP);
    proxy.Tick();
    ASSERT_TRUE(proxy.IsRunning());
    const TempleGoldVo next = Saved();
    EXPECT_EQ(next.id, 2);
    EXPECT_EQ(next.loopCount, 1);
    EXPECT_EQ(next.claimRewardsCount, 5); // loopCount 1 still takes the first entry
    // The toast flag counts as already shown from the second round on, and that is what keeps the
    // guide off.
    EXPECT_TRUE(next.rewardToastShowed);
    EXPECT_FALSE(next.signup || next.rewardsClaimed || next.failed);
    EXPECT_EQ(next.winStreak, 0);

    // A round that ends unclaimed leaves loopCount alone.
    clock->AdvanceSeconds(TEMPLE_PERIOD + TEMPLE_GAP);
    // This second round was never claimed, so the id moves from 2 to 3 while loopCount, which
    // counts claims and not rounds, stays at 1.
    proxy.Tick();
    EXPECT_EQ(Saved().id, 3);
    EXPECT_EQ(Saved().loopCount, 1);
}

TEST_F(TempleGoldTest, OnlyASignedUpRunCountsAndALevelInPlayCountsAsLostUntilWon) {
    TempleGoldProxy& proxy = Start();
    PlayLevel(true);
    EXPECT_EQ(proxy.CurWinStreak(), 0) << "not signed up: nothing counts";
    EXPECT_FALSE(proxy.IsFailed());

    // The win before signing up is not credited afterwards: two more wins give 2, not 3.
    proxy.SignUp();
    PlayLevel(true);
    PlayLevel(true);
    EXPECT_EQ(proxy.CurWinStreak(), 2);
    EXPECT_EQ(proxy.LastWinStreak(), 1);
    EXPECT_TRUE(proxy.HasCollected());

    // The level start alone already books the loss: the streak of 2 moves to LastWinStreak, the
    // current one drops to 0 and the run is marked failed. Quitting mid-level therefore needs no
    // further bookkeeping.
    proxy.OnHomeOpen();
    proxy.Interrupt(false);
    EXPECT_TRUE(proxy.NeedWarningWhenExitGame());
    EXPECT_TRUE(proxy.IsFailed());
    EXPECT_EQ(proxy.CurWinStreak(), 0);
    EXPECT_EQ(proxy.LastWinStreak(), 2);
    EXPECT_FALSE(proxy.HasCollected());
    // Lost, revived, won: the level still counts.
    proxy.UpdateWinStreak(1);
    // The win takes back the booked loss and goes on from the 2 that was set aside, so the result
    // is 3 and not 1.
    EXPECT_EQ(proxy.CurWinStreak(), 3);
    EXPECT_FALSE(proxy.IsFailed());
    EXPECT_FALSE(proxy.NeedWarningWhenExitGame());
    // A second report of the same win counts nothing.
    proxy.UpdateWinStreak(1);
    // The first report ended the level in play, and a win without such a level is ignored.
    EXPECT_EQ(proxy.CurWinStreak(), 3);
}

TEST_F(TempleGoldTest, AFailedRunEndsTheRoundAtTheNextLevelFromHomeButNotAtAReplay) {
    TempleGoldProxy& proxy = Start();
    proxy.SignUp();
    PlayLevel(true);
    PlayLevel(false);
    EXPECT_TRUE(proxy.IsFailed());
    EXPECT_TRUE(Saved().failed);
    // Losing ends the level in play, so leaving the game now costs nothing more and no warning is
    // due.
    EXPECT_FALSE(proxy.NeedWarningWhenExitGame());
    EXPECT_TRUE(proxy.NeedShowFailed());

    // A replay while failed: not counted, the round stays open.
    PlayLevel(true, true);
    EXPECT_TRUE(proxy.IsRunning());
    EXPECT_EQ(proxy.CurWinStreak(), 0);
    EXPECT_TRUE(proxy.IsFailed());

    proxy.UpdateShowFailed();
    EXPECT_FALSE(proxy.NeedShowFailed());
    EXPECT_TRUE(Saved().showFailed);

    proxy.OnHomeOpen();
    EXPECT_FALSE(proxy.IsRunning());
    EXPECT_TRUE(proxy.IsClosed());
    EXPECT_TRUE(Saved().closed);
    // Closing early pulls the end of the round forward to the present. The comparison can be exact
    // because the test clock only moves when told to.
    EXPECT_EQ(Saved().endAt, TimeTool::GetCurTimeStamp());
}

TEST_F(TempleGoldTest, TheWinIsLoggedWithTheRoundAndTheStreakAndTheFailureWhenShown) {
    TempleGoldProxy& proxy = Start();
    proxy.SignUp();
    // The capture opens after the sign-up, so the two expected lines come from the level and the
    // shown failure alone.
    engine::ScopedLogCapture log;
    PlayLevel(true);
    proxy.UpdateShowFailed();
    std::vector<std::string> events;
    for (const auto& line : log.Lines())
        if (line.text.find("temple_rush") != std::string::npos) events.push_back(line.text);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NE(events[0].find("EventReached"), std::string::npos) << events[0];
    EXPECT_NE(events[1].find("EventFinished"), std::string::npos) << events[1];
    for (const std::string& e : events) {
        EXPECT_NE(e.find("\"step\":1"), std::string::npos) << e;
        EXPECT_NE(e.find("\"mode\":1"), std::string::npos) << e;
    }
}

TEST_F(TempleGoldTest, TheEighthWinCompletesTheRoundWhichClosesAtTheTickAfterTheClaim) {
    TempleGoldProxy& proxy = Start();
    proxy.SignUp();
    // Each pass goes through OnHomeOpen, which closes only a failed run, so a series of wins can
    // continue through it.
    for (int i = 0; i < TempleGoldProxy::MAX_WIN_STREAK; ++i)
        PlayLevel(true);
    proxy.Tick();
    EXPECT_EQ(proxy.State(), ActivityState::Completed);
    EXPECT_TRUE(proxy.IsShowIcon());
    EXPECT_EQ(proxy.GetRemainingPlayerCountNow(), 5);
    // Level events need a running round.
    PlayLevel(true);
    EXPECT_EQ(proxy.CurWinStreak(), 8);

    // The reward is a list of item id and amount: item 1, and 5000 split among 5 finishers, which
    // gives 1000.
    EXPECT_EQ(proxy.GetRewards(), (std::vector<std::vector<int32_t>>{{1, 1000}}));
    proxy.ClaimRewards();
    EXPECT_TRUE(Saved().rewardsClaimed);
    // Claiming saves the flag, and the tick that follows is what turns the completed round into a
    // closed one and takes the icon away.
    proxy.Tick();
    EXPECT_TRUE(proxy.IsClosed());
    EXPECT_FALSE(proxy.IsShowIcon());
}

TEST_F(TempleGoldTest, ACompletedRoundStaysClaimableAfterItsTime) {
    TempleGoldProxy& proxy = Start();
    proxy.SignUp();
    for (int i = 0; i < TempleGoldProxy::MAX_WIN_STREAK; ++i)
        PlayLevel(true);
    // Ten seconds past the period lies inside the hour's pause, where an unfinished round would be
    // over and no new one has begun.
    clock->AdvanceSeconds(TEMPLE_PERIOD + 10);
    proxy.Tick();
    EXPECT_TRUE(proxy.IsCompleted());
    EXPECT_FALSE(proxy.IsRewardClaimed());
}

TEST_F(TempleGoldTest, TheShareDropsTheRemainder) {
    // This proxy is neither registered nor initialised. RewardShare works from the loaded tables
    // and the player's record at the time of the call, so both can be changed between the cases.
    TempleGoldProxy proxy;
    const struct {
        int32_t pot, finishers, share;
    } cases[] = {{1000, 7, 142}, {5000, 3, 1666}, {5000, 5, 1000}, {5000, 0, 0}};
    for (const auto& c : cases) {
        nlohmann::json tables = TempleTables();
        tables["globalconfig"][0]["TempleGoldTotalreward"] = c.pot;
        LoadTables(tables);
        Record().claimRewardsCount = c.finishers;
        EXPECT_EQ(proxy.RewardShare(), c.share) << c.pot << "/" << c.finishers;
    }
}

TEST_F(TempleGoldTest, RemainingPlayersAndStepLossesReadTheListWithinItsEnds) {
    TempleGoldProxy& proxy = Start();
    const struct {
        int32_t streak, remaining, lost;
    } cases[] = {{0, 107, 0}, {1, 68, 39}, {4, 11, 9}, {8, 5, 0}, {12, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(proxy.GetRemainingPlayerCount(c.streak), c.remaining) << c.streak;
        EXPECT_EQ(proxy.GetLostCountAtStep(c.streak), c.lost) << c.streak;
    }
    // A list shorter than the streak is summed as far as it goes: 107 - 10 - 10 = 87.
    Record().stepLostList = {10, 10};
    EXPECT_EQ(proxy.GetRemainingPlayerCount(5), 87);
}

TEST_F(TempleGoldTest, LooksPastTheStoredListsAreDrawnKeptAndSaved) {
    TempleGoldProxy& proxy = Start();
    // Index 4 is the first one past the four stored looks. The avatar takes the 7 and the frame
    // the 3.
    random->ints = {7, 3};
    EXPECT_EQ(proxy.GetAvatarId(4), 7);
    EXPECT_EQ(proxy.GetAvatarFrameId(4), 3);
    EXPECT_EQ(proxy.GetAvatarBadgeId(4), 1);
    // Both scripted draws are used up by now, so a second 7 can only come from the stored list.
    EXPECT_EQ(proxy.GetAvatarId(4), 7) << "kept";
    EXPECT_EQ(Saved().avatarList.size(), 5u);
    EXPECT_EQ(Saved().avatarList[4], 7);
}

TEST_F(TempleGoldTest, TheWelcomeShowsOncePerRoundAcrossARestart) {
    TempleGoldProxy& proxy = Start();
    EXPECT_TRUE(proxy.IsNeedPopupWelcomeAtFirst());
    proxy.UpdateWelcomeFlag();
    // The new player object comes from the save, and `user` has to follow it, since Record() reads
    // through that pointer. Start() then puts a fresh proxy on top, so the flag can only have
    // survived through the save.
    user = &StartUser();
    EXPECT_FALSE(Start().IsNeedPopupWelcomeAtFirst());
}

TEST_F(TempleGoldTest, AHalfConfigurationDrawsNoRoundAndSaysSoOnce) {
    const struct {
        const char* column;
        // Each value spoils one column and leaves the others intact: an incomplete size range, an
        // empty finisher list, three steps instead of four, a negative deviation, text that is no
        // list, and a minimum above its maximum.
        nlohmann::json value;
    } cases[] = {{"TempleGoldTotalplayer", {90}},
                 {"TempleGoldWinlist", nlohmann::json::array()},
                 {"TempleGoldLose14", "[[40,0],[30,0],[20,0]]"},
                 {"TempleGoldLose14", "[[40,-1],[30,0],[20,0],[10,0]]"},
                 {"TempleGoldLose14", "forty"},
                 {"TempleGoldLose7", {5, 2}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column + std::string(" ") + c.value.dump());
        nlohmann::json tables = TempleTables();
        tables["globalconfig"][0][c.column] = c.value;
        LoadTables(tables);
        user = &StartUser();
        // Opened before Start(), because initialising already ticks once and the message may come
        // from there. The extra Tick below then shows that a second attempt stays quiet.
        engine::ScopedLogCapture log;
        TempleGoldProxy& proxy = Start();
        proxy.Tick();
        EXPECT_FALSE(proxy.IsRunning());
        EXPECT_EQ(Record().id, 0);
        int said = 0;
        for (const auto& line : log.Lines())
            said += line.text.find(c.column) != std::string::npos;
        EXPECT_EQ(said, 1);
    }
}

TEST_F(TempleGoldTest, AfterARestartNoLevelIsInPlayAndAFailedRunStaysFailed) {
    TempleGoldProxy& proxy = Start();
    proxy.SignUp();
    // The level is left open on purpose: neither a win nor a loss is reported before the restart.
    proxy.Interrupt(true);
    EXPECT_TRUE(proxy.NeedWarningWhenExitGame());
    user = &StartUser();
    TempleGoldProxy& again = Start();
    EXPECT_FALSE(again.NeedWarningWhenExitGame());
    EXPECT_TRUE(again.IsFailed());
    // The failure was saved when the level started, but the level in play was not carried over. A
    // late win thus finds nothing to count, unlike a revive within the same session.
    again.UpdateWinStreak(1);
    EXPECT_EQ(again.CurWinStreak(), 0);
}
