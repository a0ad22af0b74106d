/*
 * Plays the player's side of a trophy rush round against real proxies: wins sign the player up,
 * streaks are held or given back around a level, and a closed round is settled for its final rank.
 * The tests drive `trophy` through the fixture's helpers and check two shared records, the
 * player's own in Vo() and the round's entry in Me(). Closing a round takes a clock advance and a
 * tick of both proxies. After DoSettlement another tick is run before the next state is read.
 */
#include "TrophyRushFixture.h"
#include "engine/Log.h"
#include "support/BadItemLists.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Settling opens the shared reward window, so the shipped layouts are there.
class TrophyRushClientTest : public ShippedAssets, public TrophyRushFixture {
protected:
    // The UIManager instance outlives each test, so a reward window or touch lock left by a
    // settlement would reach the next one, and a later check that no reward window exists would
    // fail.
    ~TrophyRushClientTest() override {
        UIManager::Instance().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
        UIManager::Instance().ForceUnlockTouch();
    }
};

// Whether "EventFinished" of the trophy rush went out with that stage, step and ranking.
bool Finished(const engine::ScopedLogCapture& log, int32_t stage, int32_t step, int32_t rank) {
    // The comma after the stage ends the number, so stage 2 can't match 25. The brace after the
    // ranking does the same for 5 and 50.
    const std::string head =
        "EventFinished {\"pos\":\"trophy_rush\",\"stage\":" + std::to_string(stage) + ",";
    const std::string tail = ",\"step\":" + std::to_string(step) + ",\"mode\":" + std::to_string(rank) + "}";
    // Both pieces must sit in one line; whatever the event carries between stage and step is
    // ignored.
    return std::any_of(log.Lines().begin(), log.Lines().end(), [&](const auto& line) {
        return line.text.find(head) != std::string::npos && line.text.find(tail) != std::string::npos;
    });
}

} // namespace

TEST_F(TrophyRushClientTest, TheFirstWinOfARoundSignsUpAtTheGroupDifficultyWithStreakOne) {
    for (int32_t scale : {1, 2}) {
        // The second pass needs the player's record and the stored round blank again, or it would
        // start already joined. The group's difficulty is set before the sign-up that must pick it
        // up.
        LoadTables(TrophyTables());
        user->GetUserData().trophyRushActivityVo = TrophyRushActivityVo();
        store->ServerVo = ServerData();
        RegisteredProxy<ActivityGroupDiffControllerProxy>().SyncDiffLevel(TROPHY_GROUP, 3);
        StartTrophy();
        ASSERT_TRUE(trophy->WaitingSignUp()) << scale;
        EXPECT_FALSE(trophy->IsSignedUp());
        // A loss before joining changes nothing.
        trophy->CompletedLevel(0, scale);
        EXPECT_FALSE(trophy->IsSignedUp());
        Win(scale);
        trophy->Tick();
        EXPECT_TRUE(trophy->IsRunning());
        EXPECT_EQ(Vo().version, rush->GetVersion());
        EXPECT_EQ(Vo().hardLevel, 3);
        EXPECT_EQ(Round().hardVersion, 3);
        EXPECT_EQ(trophy->WinStreak(), 1);
        // Streak one earns 1 trophy, times the scale: 1 in the first pass, 2 in the second.
        EXPECT_EQ(Vo().score, scale) << scale;
        EXPECT_EQ(Vo().lastScore, 0);
        EXPECT_TRUE(trophy->HasCollected());
        EXPECT_EQ(Me()->winStreak, 1);
    }
    // Saved with the player record.
    UserProxy& reread = RegisterUser();
    reread.Init();
    EXPECT_TRUE(reread.GetUserData().trophyRushActivityVo.signup);
    EXPECT_EQ(reread.GetUserData().trophyRushActivityVo.winStreak, 1);
}

TEST_F(TrophyRushClientTest, AQuitLevelEndsTheStreakSoTheNextWinCountsAsStreakOne) {
    Win();
    Win();
    Win();
    EXPECT_EQ(trophy->WinStreak(), 3);
    // Streaks 1, 2 and 3 earn 1, 2 and 4 trophies.
    EXPECT_EQ(Vo().score, 1 + 2 + 4);
    trophy->Interrupt(false); // the player starts a level and quits it: nothing reported
    EXPECT_EQ(trophy->WinStreakRecord(), 3);
    EXPECT_EQ(Me()->winStreak, 0);
    Win();
    EXPECT_EQ(trophy->WinStreak(), 1);
    EXPECT_EQ(Vo().score, 7 + 1);
}

TEST_F(TrophyRushClientTest, ARefundedLevelGivesItsStreakBackSoTheNextWinIsStreakFour) {
    Win();
    Win();
    Win();
    trophy->Interrupt(true); // the app closes during this level
    // The version and the held streak are read before StartTrophy, which replaces the proxy behind
    // `trophy`.
    const int32_t version = trophy->GetVersion();
    const int32_t held = trophy->WinStreakRecord();
    RegisterUser().Init();
    // Vo() and Me() read through `user`, so it has to point at the newly registered proxy.
    user = UserProxy::Instance();
    StartTrophy();
    ASSERT_TRUE(trophy->IsRunning());
    ASSERT_EQ(trophy->GetVersion(), version);
    trophy->FetchWinStreak(held);
    EXPECT_EQ(Me()->winStreak, 3);
    Win();
    EXPECT_EQ(trophy->WinStreak(), 4);
    // The three wins before the restart earned 7, and the win at streak four adds 6. Without the
    // returned streak it would add 1.
    EXPECT_EQ(Vo().score, 7 + 6);
}

TEST_F(TrophyRushClientTest, LeavingALevelWarnsOnlyWithAHeldStreakInAJoinedRunningRound) {
    trophy->Interrupt(false);
    EXPECT_FALSE(trophy->NeedWarningWhenExitGame()); // not joined
    Win();
    trophy->Tick();
    trophy->Interrupt(false); // held 1
    EXPECT_TRUE(trophy->NeedWarningWhenExitGame());
    trophy->CompletedLevel(0, 1); // a loss ends the streak
    EXPECT_EQ(trophy->WinStreak(), 0);
    trophy->Interrupt(false);
    EXPECT_FALSE(trophy->NeedWarningWhenExitGame());
    Win();
    // A streak is held again here, so the missing warning below comes from the round's end and not
    // from an empty streak.
    trophy->Interrupt(false);
    EndRound(false);
    EXPECT_TRUE(trophy->WaitingSettlement());
    EXPECT_FALSE(trophy->NeedWarningWhenExitGame());
    // Outside Running a level start holds nothing and a win is not counted.
    const int32_t score = Vo().score;
    trophy->Interrupt(false);
    trophy->CompletedLevel(1, 1);
    EXPECT_EQ(Vo().score, score);
}

TEST_F(TrophyRushClientTest, AClosedRoundWaitsForSettlementThenTheNextRoundAsksForASignUp) {
    Win();
    EndRound(false);
    EXPECT_TRUE(trophy->WaitingSettlement());
    EXPECT_TRUE(trophy->IsShowIcon());
    // A newer round opens before the player claims: still Settlement, no time left.
    Advance(ROUND_GAP);
    // EndRound stopped one second into the gap, so the clock now stands at 4201 s and the second
    // round, due at 4200, opens. The fixture ticks `rush` first, so `trophy` already sees the
    // newer round.
    TickTrophy();
    EXPECT_TRUE(trophy->WaitingSettlement());
    EXPECT_GT(rush->GetRemainingSeconds(), 0);
    EXPECT_EQ(trophy->GetRemainingSeconds(), 0);
    engine::ScopedLogCapture log;
    trophy->DoSettlement();
    trophy->Tick();
    EXPECT_TRUE(trophy->WaitingSignUp());
    EXPECT_TRUE(Vo().rewardsClaimed);
    EXPECT_TRUE(Finished(log, 2, 1, 1));
}

TEST_F(TrophyRushClientTest, WithoutANewRoundTheClaimedRoundIsClosed) {
    Win();
    EndRound(false);
    // The gap has not passed, so no running round is there to ask for a sign-up, unlike in the
    // test before.
    trophy->DoSettlement();
    trophy->Tick();
    EXPECT_EQ(trophy->State(), TrophyRushState::Closed);
    EXPECT_FALSE(trophy->IsShowIcon());
    EXPECT_EQ(trophy->GetRemainingSeconds(), 0);
}

TEST_F(TrophyRushClientTest, TheFinalRankMovesTheDifficultyWithinOneToThree) {
    struct Case {
        int32_t rank, before, after;
    };
    // Rank 1 raises, 2..49 keep, 50 lowers.
    Win();
    EndRound(false);
    for (const Case c : {Case{1, 3, 3}, Case{1, 2, 3}, Case{25, 2, 2}, Case{50, 1, 1}, Case{50, 3, 2}}) {
        // A settlement leaves the record claimed and no longer signed up, so each case puts both
        // flags back first.
        Vo().signup = true;
        Vo().rewardsClaimed = false;
        Vo().hardLevel = c.before;
        Me()->ranking = c.rank;
        engine::ScopedLogCapture log;
        trophy->DoSettlement();
        // The fixture's DifficultyTag of 2, 1 or 0 moves the difficulty by +1, 0 or -1, held
        // within 1 to 3. Rank 50 takes 3 to 2 but leaves 1 at 1, and rank 1 leaves 3 at 3.
        EXPECT_EQ(Vo().hardLevel, c.after) << c.rank << " at " << c.before;
        EXPECT_EQ(RegisteredProxy<ActivityGroupDiffControllerProxy>().GetDiffLevel(TROPHY_GROUP), c.after);
        // The event carries the difficulty before the change.
        EXPECT_TRUE(Finished(log, c.before, 1, c.rank)) << c.rank;
    }
}

TEST_F(TrophyRushClientTest, TheRewardGroupOfTheSignUpChoosesTheRewardColumn) {
    Win();
    ASSERT_EQ(Vo().rewardGroup, ActivityRewardGroup::GroupNew);
    // Place 1 pays 100 × (51 - 1) = 5000 in the normal column and half as much again, 7500, in the
    // new player's.
    EXPECT_EQ(trophy->GetRewardsById(1), (std::vector<std::vector<int32_t>>{{1, 7500}}));
    Vo().rewardGroup = ActivityRewardGroup::GroupNormal;
    EXPECT_EQ(trophy->GetRewardsById(1), (std::vector<std::vector<int32_t>>{{1, 5000}}));
    // The table ends at place 50; a place past it gives an empty list.
    EXPECT_TRUE(trophy->GetRewardsById(51).empty());
}

TEST_F(TrophyRushClientTest, ARoundThatLostThePlayersEntrySettlesAsLastPlaceAndSaysSo) {
    Win();
    EndRound(false);
    Vo().hardLevel = 2;
    // Only the round forgets the player. Their own record still says signed up, so there is
    // something to settle.
    std::erase_if(Round().players, [&](const TrophyRushPlayer& p) { return p.userId == user->UserId(); });
    engine::ScopedLogCapture log;
    trophy->DoSettlement();
    EXPECT_TRUE(log.Contains("the player is not in round 1"));
    EXPECT_TRUE(Finished(log, 2, 1, 50));
    EXPECT_EQ(Vo().hardLevel, 1);
    EXPECT_TRUE(Vo().rewardsClaimed);
    EXPECT_FALSE(Vo().signup);
}

TEST_F(TrophyRushClientTest, ABadRewardListKeepsTheRoundUnsettledUntilTheListIsMended) {
    Win();
    EndRound(false);
    Vo().hardLevel = 2;
    // The bad lists go into RewardControl1, the column this group reads; for another group they
    // would go unnoticed.
    ASSERT_EQ(Vo().rewardGroup, ActivityRewardGroup::GroupNew);
    const int32_t place = Me()->ranking;
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        nlohmann::json tables = TrophyTables();
        // Places count from 1, the table's rows from 0.
        tables["trophy_rush"][place - 1]["RewardControl1"] = bad;
        LoadTables(tables);
        engine::ScopedLogCapture log;
        trophy->DoSettlement();
        trophy->Tick();
        EXPECT_TRUE(
            log.Contains("trophy rush: place " + std::to_string(place) + " RewardControl1: bad item list"));
        // A refused settlement must leave nothing half done: no event, no claim, no change of
        // difficulty and no window. Otherwise the retry below would start from a changed record.
        EXPECT_FALSE(log.Contains("EventFinished"));
        EXPECT_TRUE(trophy->WaitingSettlement());
        EXPECT_TRUE(Vo().signup);
        EXPECT_FALSE(Vo().rewardsClaimed);
        EXPECT_EQ(Vo().hardLevel, 2);
        EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
        EXPECT_TRUE(trophy->GetRewardsById(place).empty());
    }
    LoadTables(TrophyTables());
    // The same call succeeds once the table is mended, without a restart or a new sign-up.
    trophy->DoSettlement();
    EXPECT_TRUE(Vo().rewardsClaimed);
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    EXPECT_TRUE(reward != nullptr && reward->GetGameObject().ActiveSelf());
}
