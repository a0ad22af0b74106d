/*
 * Covers the part of the balloon race that runs the seasons: the robots' moves, the ranking, the
 * end of a season, the choice of the next stage, and the opening and closing of rounds. Progress
 * comes in two ways: a player's win, to which follower robots react in the same call, and the
 * server's tick, which moves timed robots by the clock. Whoever reaches the goal ends the season,
 * and the rows then move from players to lastVersionPlayers, where the tests look for them. Chance
 * is scripted through random->ints and time is moved with Advance, so the numbers come out exact.
 */
#include "RaceFixture.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class BalloonRaceServerTest : public RaceFixture {
protected:
    // The package gives the behaviours of robots 2 to 5 in order; four idle ones by default, so
    // that nothing moves unless a test wants it to.
    explicit BalloonRaceServerTest(std::vector<int32_t> package = {IDLE, IDLE, IDLE, IDLE})
        : RaceFixture(std::move(package)) {
        Start();
    }

    // The player wins the season (goal wins in a row).
    void PlayerWins() {
        // Taken before the loop, because the last win ends the season the goal belongs to.
        const int32_t goal = server->GetCurRaceMaxProgress();
        for (int32_t i = 0; i < goal; ++i)
            client->CompletedLevel();
    }
    // A robot reaches the goal: the season ends at the next timed update.
    void RobotWins(int32_t position = 2) {
        // One interval of 60 seconds is made due, so the server's tick takes the robot over the
        // last step. The client is not ticked here: it learns of the end in Settle or at the next
        // Tick.
        BalloonRacePlayer* robot = Robot(position);
        robot->progress = server->GetCurRaceMaxProgress() - 1;
        robot->aiId = CLIMBER;
        robot->lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 60;
        server->Tick();
    }
    // Two seasons won and settled, and the third signed up for.
    void TwoSeasonsWonThenAThird() {
        for (int season = 0; season < 2; ++season) {
            SignUp();
            client->Tick();
            PlayerWins();
            Settle();
        }
        SignUp();
        client->Tick();
    }
    // The first tick lets the client notice that the season is over, which settling needs; the
    // second moves it on, to the next sign-up or to closed if the round has ended.
    void Settle() {
        client->Tick();
        client->DoSettlement();
        client->Tick();
    }
};

// Robot 2 keeps one step behind the player and robot 3 one step ahead; the other two stand still.
class FollowerTest : public BalloonRaceServerTest {
protected:
    FollowerTest() : BalloonRaceServerTest({FOLLOW_BEHIND, FOLLOW_AHEAD, IDLE, IDLE}) {}
};

// Robot 2 climbs by the clock, one step for each 60 seconds; the others stand still.
class ClimberTest : public BalloonRaceServerTest {
protected:
    ClimberTest() : BalloonRaceServerTest({CLIMBER, IDLE, IDLE, IDLE}) {}
};

} // namespace

TEST_F(BalloonRaceServerTest, TheFirstSignUpUsesStageOneWithRobotsOfDistinctRowsAndNames) {
    ASSERT_EQ(server->State(), ActivityState::Running);
    EXPECT_EQ(server->GetVersion(), 1);
    EXPECT_EQ(server->GetSeasonVersion(), 100);
    EXPECT_EQ(server->GetNextSeasonRaceId(user->UserId()), 1);
    // The draws are used up in this order, so the list also pins the order in which the server
    // draws: 10 becomes Name10, 3 the avatar and 1 the frame.
    random->ints = {0, 10, 3, 1, 0}; // package, robot 2: name, avatar, frame, row
    SignUp();
    const BalloonRaceServerVo& vo = Record();
    EXPECT_EQ(vo.seasonRaceId, 1);
    EXPECT_EQ(vo.startedLevel, 1);
    EXPECT_TRUE(vo.signup);
    EXPECT_TRUE(vo.joined);
    ASSERT_EQ(vo.players.size(), 5u);
    EXPECT_EQ(vo.players[0].userId, "device-1234");
    EXPECT_EQ(vo.players[0].position, 1);
    EXPECT_EQ(vo.players[0].aiId, 0);
    EXPECT_EQ(vo.players[1].userName, "Name10");
    EXPECT_EQ(vo.players[1].avatarId, 3);
    EXPECT_EQ(vo.players[1].avatarFrameId, 1);
    // Position p is found at index p - 1 because the rows have not been ranked yet, which is also
    // why each ranking is still -1.
    for (int32_t p = 2; p <= 5; ++p) {
        EXPECT_EQ(vo.players[p - 1].userId, "Player" + std::to_string(p));
        EXPECT_EQ(vo.players[p - 1].position, p);
        EXPECT_EQ(vo.players[p - 1].ranking, -1);
        EXPECT_EQ(vo.players[p - 1].lastUpdateTimeStamp, NOW);
        EXPECT_EQ(vo.players[p - 1].aiId, IDLE);
    }
    EXPECT_EQ(client->State(), BalloonRaceState::SignUp);
    client->Tick();
    EXPECT_TRUE(client->IsRunning());
}

TEST_F(FollowerTest, RobotsFollowThePlayerRightAfterEachWin) {
    SignUp();
    client->Tick();
    // Drops what the sign-up sent, so that the updates read below come from the win alone.
    sent.clear();
    client->CompletedLevel();
    // The player's update first, then the robot that rose (the one ahead); the one behind stays at 0.
    const auto updates = Updates();
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].userId, "device-1234");
    EXPECT_EQ(updates[0].curProgress, 1);
    EXPECT_EQ(updates[1].userId, "Player3");
    EXPECT_EQ(updates[1].curProgress, 2);
    EXPECT_EQ(Robot(2)->progress, 0);
    EXPECT_EQ(Robot(3)->ranking, 1);
    EXPECT_EQ(client->GetRanking(), 2);
}

TEST_F(FollowerTest, AFollowerAheadWithANegativeOffsetIsSetBackWithoutAnUpdate) {
    SignUp();
    client->Tick();
    Robot(2)->progress = 2; // follows one behind
    Robot(3)->aiId = IDLE;  // nobody rises
    // Progress was written by hand, so the places must be worked out by hand too. The robot has to
    // lead first for its fall to show.
    Record().Sort();
    ASSERT_EQ(Robot(2)->ranking, 1);
    client->CompletedLevel();
    // The player went from 0 to 1, and one behind that is 0, so the robot drops from 2 to 0.
    EXPECT_EQ(Robot(2)->progress, 0);
    for (const auto& update : Updates())
        EXPECT_NE(update.userId, "Player2");
    // The places still follow: the robot set back no longer leads (ties go to the lower rows).
    EXPECT_EQ(Record().players[0].userId, "device-1234");
    // The four robots are level at 0, and this one's row is higher than IDLE, so it comes last.
    EXPECT_EQ(Robot(2)->ranking, 5);
}

TEST_F(FollowerTest, APlayerAtTheGoalEndsTheSeasonInThatCallAndNoRobotFollows) {
    SignUp();
    client->Tick();
    // Two of three steps done, so the single step submitted below reaches the goal.
    Record().players[0].progress = 2;
    Robot(3)->progress = 1; // follows one ahead: it would climb to the goal
    sent.clear();
    // The call returns the player's new total, here 2 + 1.
    EXPECT_EQ(server->SubmitProgress(user->UserId(), 1), 3);
    EXPECT_TRUE(Record().seasonCompleted);
    EXPECT_FALSE(Record().signup);
    EXPECT_EQ(Record().completeCount, 1);
    // The season version moves on when the season ends, from 100 to 101, without waiting for the
    // settlement.
    EXPECT_EQ(Record().seasonVersion, 101);
    EXPECT_TRUE(Record().players.empty());
    const auto updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].userId, "device-1234");
    EXPECT_EQ(updates[0].curProgress, 3);
    // players has just been emptied, so the robot is looked up among the rows of the season that
    // ended.
    const BalloonRacePlayer* ahead = Record().GetPlayerInfoInLastByUserId("Player3");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->progress, 1);
    EXPECT_EQ(Record().lastVersionPlayers[0].userId, "device-1234");
    EXPECT_EQ(Record().lastVersionPlayers[0].ranking, 1);
    // Nothing more is counted in an ended season.
    EXPECT_EQ(server->SubmitProgress(user->UserId(), 1), 0);
}

TEST_F(BalloonRaceServerTest, EqualProgressRanksThePlayerFirstThenRobotsByLowerRow) {
    SignUp();
    client->Tick();
    Robot(2)->aiId = FOLLOW_AHEAD;  // 13
    Robot(3)->aiId = CLIMBER;       // 11
    Robot(4)->aiId = FOLLOW_BEHIND; // 12
    for (int32_t p = 2; p <= 5; ++p)
        Robot(p)->progress = 1;
    Robot(5)->aiId = IDLE;
    Record().players[0].progress = 1;
    Record().Sort();
    std::vector<std::string> order;
    for (const auto& p : Record().players)
        order.push_back(p.userId);
    // With everyone at 1 the tie rule alone decides: the player first, then robot 5 with the IDLE
    // row, then rows 11, 12 and 13, which are robots 3, 4 and 2.
    EXPECT_EQ(order, (std::vector<std::string>{"device-1234", "Player5", "Player3", "Player4", "Player2"}));
    EXPECT_EQ(Record().players[4].ranking, 5);
}

TEST_F(ClimberTest, ATimedRobotCatchesUpAtMostHalfTheGoalPerTick) {
    SignUp();
    Record().seasonRaceId = 8; // a goal of 8: a budget of 4 climbs a tick
    client->Tick();
    // Ten intervals of a minute fall due, more than one tick may use.
    Advance(10 * 60);
    server->Tick();
    EXPECT_EQ(Robot(2)->progress, 4);
    // The stamp moves on by the four intervals used and not to the present time, or the rest would
    // be lost.
    EXPECT_EQ(Robot(2)->lastUpdateTimeStamp, NOW + 4 * 60);
    // The six intervals left are used by the following ticks, until the goal.
    server->Tick();
    ASSERT_TRUE(Record().seasonCompleted);
    const BalloonRacePlayer* robot = Record().GetPlayerInfoInLastByUserId("Player2");
    EXPECT_EQ(robot->progress, 8);
    // Four more steps reach the goal, so the stamp stops at eight minutes although ten have
    // passed.
    EXPECT_EQ(robot->lastUpdateTimeStamp, NOW + 8 * 60);
    EXPECT_EQ(robot->ranking, 1);
}

TEST_F(ClimberTest, AnUnluckyIntervalIsUsedUpWithoutAClimb) {
    SignUp();
    client->Tick();
    // Both sets get the same values, so it does not matter which of them the level selects.
    Robot(2)->behaviorValueEasyParam = {{60, 50}}; // an even chance
    Robot(2)->behaviorValueHardParam = {{60, 50}};
    Advance(3 * 60);
    random->ints = {99, 0, 99}; // miss, climb, miss
    server->Tick();
    EXPECT_EQ(Robot(2)->progress, 1);
    // A miss moves the stamp as well; otherwise the robot would draw again for the same minute at
    // the next tick.
    EXPECT_EQ(Robot(2)->lastUpdateTimeStamp, NOW + 3 * 60);
}

TEST_F(BalloonRaceServerTest, AnIntervalOfZeroNeverMoves) {
    SignUp();
    client->Tick();
    // Long enough for a robot with any short interval to have climbed many times. Zero must mean
    // "never", not "always due".
    Advance(100000);
    server->Tick();
    for (int32_t p = 2; p <= 5; ++p)
        EXPECT_EQ(Robot(p)->progress, 0);
}

TEST_F(ClimberTest, TheFirstRobotInRankingOrderToReachTheGoalEndsTheSeason) {
    SignUp();
    client->Tick();
    Robot(3)->aiId = CLIMBER;
    Robot(2)->progress = 2;
    Robot(3)->progress = 2;
    // One interval is due for both climbers, each at 2 of 3. They move one after the other, and
    // robot 2's arrival ends the season before robot 3 has its turn.
    Advance(60);
    server->Tick();
    EXPECT_TRUE(Record().seasonCompleted);
    const BalloonRacePlayer* second = Record().GetPlayerInfoInLastByUserId("Player2");
    const BalloonRacePlayer* third = Record().GetPlayerInfoInLastByUserId("Player3");
    EXPECT_EQ(second->progress, 3);
    EXPECT_EQ(third->progress, 2);
    EXPECT_EQ(second->ranking, 1);
}

TEST_F(BalloonRaceServerTest, TheNextStageFollowsTheLastSeasonWithinARoundAndRestartsTheTierInANewOne) {
    SignUp();
    client->Tick();
    PlayerWins(); // stage 1 won: 102
    Settle();
    EXPECT_EQ(server->GetNextSeasonRaceId(user->UserId()), 102);
    SignUp();
    client->Tick();
    RobotWins(); // 102 lost: 101
    Settle();
    EXPECT_EQ(server->GetNextSeasonRaceId(user->UserId()), 101);
    SignUp();
    client->Tick();
    PlayerWins(); // 101 won: 102
    Settle();
    EXPECT_EQ(server->GetNextSeasonRaceId(user->UserId()), 102);

    // The round ends and the next begins: stage 1 of the tier of 102.
    Record().seasonRaceId = 202;
    Record().lastVersionPlayers[0].progress = 3; // 202 won: 203, so tier 2
    // The gap has to pass too: after the period alone the round is closed and the next one is not
    // due.
    Advance(PERIOD + GAP);
    Tick();
    ASSERT_EQ(server->State(), ActivityState::Running);
    EXPECT_EQ(server->GetVersion(), 2);
    // Just the tier is carried into the new round: 203 would have been next, so play starts again
    // at 201.
    EXPECT_EQ(server->GetNextSeasonRaceId(user->UserId()), 201);
}

TEST_F(BalloonRaceServerTest, ASeasonRunsPastTheRoundsEndUntilSomebodyReachesTheGoal) {
    SignUp();
    client->Tick();
    // With nobody in a season this much time would bring in round 2; the running season holds
    // round 1 open.
    Advance(PERIOD + GAP + 10);
    Tick();
    EXPECT_EQ(server->State(), ActivityState::Running);
    EXPECT_EQ(server->GetVersion(), 1);
    EXPECT_TRUE(client->IsRunning());
    // The time left stops at zero and does not go negative.
    EXPECT_EQ(client->GetRemainingSeconds(), 0);
    PlayerWins();
    Tick();
    // The round closes; the gap is over as well, so the next one starts at once.
    EXPECT_EQ(server->GetVersion(), 2);
    // The new round on the server does not wipe out the old season, which the client still has to
    // settle.
    EXPECT_TRUE(client->WaitingSettlement());
}

TEST_F(BalloonRaceServerTest, AThirdSeasonWonByThePlayerClosesTheRoundAtOnce) {
    TwoSeasonsWonThenAThird();
    PlayerWins();
    // Checked before any tick: the round closes within the call that counts the last win, and its
    // end is brought forward to now.
    EXPECT_EQ(server->State(), ActivityState::Closed);
    EXPECT_TRUE(Record().closed);
    EXPECT_EQ(Record().endAt, NOW);
    // A tick straight afterwards must not open the next round, as the gap has only just begun.
    Tick();
    EXPECT_EQ(server->State(), ActivityState::Closed);
    EXPECT_TRUE(client->WaitingSettlement());
    client->DoSettlement();
    client->Tick();
    EXPECT_EQ(client->State(), BalloonRaceState::Closed);
}

TEST_F(BalloonRaceServerTest, AThirdSeasonWonByARobotLetsTheRoundGoOn) {
    TwoSeasonsWonThenAThird();
    RobotWins();
    Tick();
    EXPECT_EQ(server->State(), ActivityState::Running);
    // A season counts as completed whoever wins it. What keeps the round open here, unlike in the
    // test above, is that a robot won the third.
    EXPECT_EQ(Record().completeCount, 3);
    EXPECT_TRUE(client->WaitingSettlement());
}

TEST_F(BalloonRaceServerTest, AWonSeasonPublishesTheNextTierAsTheGroupsDifficulty) {
    auto& difficulty = *ActivityGroupDiffControllerProxy::Instance();
    struct Case {
        int32_t stage;
        bool won;
        int32_t published; // 0: nothing
    };
    // What is published is the hundreds of the next stage: winning 1 leads to 102 and so to 1,
    // losing 203 stays in tier 2, and winning 205 goes on to tier 3.
    for (const Case& c : std::vector<Case>{{205, true, 3}, {203, false, 2}, {1, true, 1}}) {
        // Wipes what the case before published, so that an old value cannot pass for a new one.
        difficulty.SyncDiffLevel(GROUP, 0);
        Record().seasonRaceId = 0;
        SignUp();
        client->Tick();
        // Written after the sign-up, which picks a stage of its own, and before the win, since
        // both helpers read the goal of the current stage.
        Record().seasonRaceId = c.stage;
        c.won ? PlayerWins() : RobotWins();
        EXPECT_EQ(user->GetUserData().activityGroupDiff[GROUP], c.published) << c.stage;
        Settle();
    }
}

TEST_F(BalloonRaceServerTest, ANextStageBelowOneHundredPublishesNothing) {
    SignUp();
    client->Tick();
    Record().seasonRaceId = 8; // WinNext 8
    // A value set beforehand tells "nothing published" from "0 published": the next stage is 8,
    // whose hundreds are 0, and the 2 must survive.
    ActivityGroupDiffControllerProxy::Instance()->SyncDiffLevel(GROUP, 2);
    Robot(2)->progress = 7;
    Robot(2)->aiId = CLIMBER;
    Robot(2)->lastUpdateTimeStamp = NOW - 60;
    server->Tick();
    ASSERT_TRUE(Record().seasonCompleted);
    EXPECT_EQ(user->GetUserData().activityGroupDiff[GROUP], 2);
}

TEST_F(BalloonRaceServerTest, PastTheAuthoredLevelsEachParameterReadDrawsAFreshChanceOfTheHardSet) {
    SignUp();
    BalloonRacePlayer& robot = *Robot(2);
    robot.aiId = FOLLOW_AHEAD;
    // One number in each set, so the answer tells which set was read: 1 for easy, -1 for hard.
    robot.behaviorValueEasyParam = {{1}};
    robot.behaviorValueHardParam = {{-1}};
    // Puts level 3, asked for below, past the last authored level.
    ConstDefine::CUR_MAX_LEVEL = 2;
    // Two reads use two draws, and the border lies between them: 19 takes the hard set and 20 the
    // easy one.
    random->ints = {19, 20};
    EXPECT_EQ(robot.GetBehaviorParam(1, 3), std::vector<int32_t>{-1});
    EXPECT_EQ(robot.GetBehaviorParam(1, 3), std::vector<int32_t>{1});
    ConstDefine::CUR_MAX_LEVEL = 150;
    // Within the authored levels the level's difficulty decides, with no draw.
    const int draws = random->draws;
    EXPECT_EQ(robot.GetBehaviorParam(1, 3), std::vector<int32_t>{1});
    // The count is compared because a draw that was made and ignored would not show in the
    // returned value.
    EXPECT_EQ(random->draws, draws);
}

TEST_F(BalloonRaceServerTest, ProgressOutsideASeasonCountsNothing) {
    EXPECT_EQ(server->SubmitProgress(user->UserId(), 1), 0);
    SignUp();
    // The season is open now, but an id that does not belong to its player gets 0, and the
    // player's own row stays where it was.
    EXPECT_EQ(server->SubmitProgress("somebody else", 1), 0);
    EXPECT_EQ(Record().players[0].progress, 0);
}
