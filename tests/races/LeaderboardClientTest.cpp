/*
 * Checks how the client's own copy of the weekly and all-time leaderboards follows the server's
 * boards. Time moves only when a test sets it with At, and TickBoards then lets both sides react.
 * The copy, seen through Vo and board, may lag behind Weekly on the server: it stays on a finished
 * week until that is settled, which then joins the new one. Scores go in through board, and
 * requesting the info refreshes the copy.
 */
#include "LeaderboardFixture.h"
#include "engine/Log.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class LeaderboardClientTest : public LeaderboardFixture {
protected:
    // Reads the server's board, not the client's copy. The player must have joined the week, as
    // the lookup is used unchecked.
    int32_t ServerWeeklyScore() { return Weekly().GetPlayerByUserId(user->UserId())->score; }
    size_t WeekStarts() const { return Sent(NotiName::LEADERBOARD_NEW_WEEKLY_START).size(); }
};

} // namespace

TEST_F(LeaderboardClientTest, ANewPlayerReachingTheUnlockLevelJoinsWeekOneWithThatWinsPoint) {
    // One level short before the boards start, so the weekly board is locked from the beginning
    // and the version stays at -1.
    user->SetCurLevel(UNLOCK_LEVEL - 1);
    StartBoards();
    EXPECT_FALSE(board->HasWeeklyCopy());
    EXPECT_FALSE(board->IsNeedSettlement());
    EXPECT_EQ(Vo().version, -1);
    EXPECT_EQ(board->GetTotalPlayers().size(), 151u); // the all-time board is always there
    board->SubmitWeeklyScore(1);                      // dropped while locked
    board->SubmitTotalScore(9);                       // always set
    EXPECT_EQ(Total().GetPlayerByUserId(user->UserId())->score, 9);
    // The win that reaches the unlock level, as the level-completed command runs it.
    user->SetCurLevel(UNLOCK_LEVEL);
    // The order matters: the tick opens the week now that the level is reached, the request joins
    // it, and only then does a submitted point count. The server's score of 1 shows that the
    // earlier point was really dropped.
    boards->Tick();
    board->RequestLeaderboardInfo();
    board->SubmitWeeklyScore(1);
    EXPECT_EQ(Vo().version, 1);
    EXPECT_EQ(Vo().diffLevel, Weekly().diffLevel);
    EXPECT_EQ(ServerWeeklyScore(), 1);
    EXPECT_FALSE(board->IsNeedSettlement());
    EXPECT_GT(board->GetWeeklyRemainingSeconds(), 0);
    // A newly made proxy reads the user data again, so the joined week must have been saved and
    // not just kept in memory.
    UserProxy& reread = RegisterUser();
    reread.Init();
    EXPECT_EQ(reread.GetUserData().weeklyLeaderboardVo.version, 1);
}

TEST_F(LeaderboardClientTest, AtMondayOneSecondPastMidnightTheCopiesAreRetakenAndTheStartSentOnce) {
    StartBoards();
    At(NEXT_MONDAY - 1); // Sunday 23:59:59, the copy's end of week
    TickBoards();
    // Two seconds remain at 23:59:59 because the copy's week ends one second past midnight, after
    // the server has opened its new week.
    EXPECT_EQ(board->GetWeeklyRemainingSeconds(), 2);
    At(NEXT_MONDAY); // the server opens week 2
    TickBoards();
    EXPECT_EQ(WeekStarts(), 0u);
    EXPECT_EQ(Weekly().version, 2);
    EXPECT_FALSE(board->IsNeedSettlement()); // the copy is still week 1
    At(NEXT_MONDAY + 1);
    TickBoards();
    EXPECT_EQ(WeekStarts(), 1u);
    // Later ticks in the new week must not send the start again.
    for (int i = 2; i < 5; ++i) {
        At(NEXT_MONDAY + i);
        TickBoards();
    }
    EXPECT_EQ(WeekStarts(), 1u);
    EXPECT_TRUE(board->IsNeedSettlement());
    EXPECT_EQ(board->GetWeeklyRemainingSeconds(), 0);
}

TEST_F(LeaderboardClientTest, AFinishedWeekShowsItsFinalListUntilSettledAndSettlingTwiceDoesNothing) {
    StartBoards();
    FinishWeekAt(7);
    ASSERT_TRUE(board->IsNeedSettlement());
    const std::vector<LeaderboardPlayer>& finished = board->GetWeeklyPlayers();
    ASSERT_EQ(finished.size(), 10u);
    EXPECT_EQ(board->GetWeeklySelfIndex(1), 7);
    EXPECT_EQ(board->GetWeeklySelf(1)->score, 600);
    // The self index counts from 1, so place 7 is element 6.
    EXPECT_EQ(finished[6].userId, user->UserId());
    engine::ScopedLogCapture log;
    board->SettlementLastWeekRewards();
    // The event tells the finished week's difficulty and join count.
    EXPECT_TRUE(log.Contains("EventFinished {\"pos\":\"Leaderboard\",\"stage\":1,"));
    EXPECT_TRUE(log.Contains(",\"step\":1,\"mode\":7}"));
    EXPECT_EQ(Vo().version, 2);
    EXPECT_EQ(Vo().signUpCount, 2);
    EXPECT_EQ(Vo().diffLevel, Weekly().diffLevel);
    EXPECT_FALSE(board->IsNeedSettlement());
    EXPECT_GT(board->GetWeeklyRemainingSeconds(), 0);
    // Joined the new week, in the copy and on the server.
    EXPECT_EQ(board->GetWeeklySelf(2)->score, 0);
    EXPECT_EQ(ServerWeeklyScore(), 0);
    EXPECT_EQ(board->GetWeeklyPlayers().size(), 10u);
    // The first call has moved the copy to week 2, so nothing is left to settle: no further join,
    // and still one event in a log that covers both calls.
    board->SettlementLastWeekRewards();
    EXPECT_EQ(Vo().signUpCount, 2);
    EXPECT_EQ(Weekly().players.size(), 10u);
    EXPECT_EQ(
        std::ranges::count_if(
            log.Lines(), [](const auto& l) { return l.text.find("EventFinished") != std::string::npos; }),
        1);
}

TEST_F(LeaderboardClientTest, TheLastShownScoreIsTakenWhileZeroAndTheGainCountsFromIt) {
    StartBoards();
    EXPECT_EQ(board->LastWeeklyScore, 0);
    for (int i = 0; i < 3; ++i)
        board->SubmitWeeklyScore(1);
    board->RequestLeaderboardInfo();
    EXPECT_EQ(board->LastWeeklyScore, 3); // taken while 0
    board->SubmitWeeklyScore(1);
    board->SubmitWeeklyScore(1);
    board->RequestLeaderboardInfo();
    // Five points now against three last shown, and the request must not overwrite a value that is
    // no longer zero.
    EXPECT_EQ(board->LastWeeklyScore, 3); // kept: the list animates +2
    EXPECT_EQ(board->GetWeeklySelf(1)->score, 5);
    board->FetchWeeklyLastScore();
    EXPECT_EQ(board->LastWeeklyScore, 5);
    // The all-time list alike.
    const int32_t total = board->LastTotalScore;
    EXPECT_EQ(total, UNLOCK_LEVEL - 1);
    // The all-time score is set, not added to as the weekly one is. Its last shown value starts
    // above zero, so requests leave it alone until it is fetched.
    board->SubmitTotalScore(total + 3);
    board->RequestLeaderboardInfo();
    EXPECT_EQ(board->LastTotalScore, total);
    EXPECT_EQ(board->GetTotalSelf()->score, total + 3);
    board->FetchTotalLastScore();
    EXPECT_EQ(board->LastTotalScore, total + 3);
}
