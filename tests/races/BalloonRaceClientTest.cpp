/*
 * Takes the player's side of the balloon race through sign-up, running, settlement, closed and
 * locked, and checks what it shows and stores in each. The client catches up with the server when
 * it is ticked, so a test changes something, ticks, and then asks for the state. Seasons are ended
 * without the player by a robot placed just below the goal, and rounds by moving the clock. What
 * the client keeps lives in balloonRaceVo of the user data, apart from the server's own record, so
 * some tests look at both.
 */
#include "RaceFixture.h"
#include "engine/Log.h"
#include "engine/save/JsonRecord.h"
#include "support/TempDataFolder.h"

#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class BalloonRaceClientTest : public RaceFixture {
protected:
    // Each test therefore begins with the race started and the player not yet signed up.
    BalloonRaceClientTest() { Start(); }

    // Ends the season by a robot. It stands one step below the goal with its last move a minute
    // ago, so one climb is due at the next Tick: with a goal of 3 it goes from 2 to 3.
    void RobotWins() {
        BalloonRacePlayer* robot = Robot(2);
        robot->progress = server->GetCurRaceMaxProgress() - 1;
        robot->aiId = CLIMBER;
        robot->lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 60;
        Tick();
    }
};

} // namespace

TEST_F(BalloonRaceClientTest, AFreshPlayerWhileTheServerRunsIsAskedToSignUp) {
    EXPECT_TRUE(client->WaitingSignUp());
    EXPECT_TRUE(client->ShowRedPoint());
    EXPECT_TRUE(client->IsShowIcon());
    EXPECT_FALSE(client->NeedWarningWhenExitGame());
}

TEST_F(BalloonRaceClientTest, SignUpCopiesTheServersVersionsAndTheRewardGroup) {
    SignUp();
    const BalloonRaceActivityVo& vo = user->GetUserData().balloonRaceVo;
    EXPECT_TRUE(vo.signup);
    EXPECT_FALSE(vo.rewardsClaimed);
    EXPECT_EQ(vo.version, 1);
    EXPECT_EQ(vo.seasonVersion, 100);
    EXPECT_EQ(vo.rewardGroup, ActivityRewardGroup::GroupNew);
    // Signing up does not switch the state by itself; the tick does.
    client->Tick();
    EXPECT_TRUE(client->IsRunning());
    EXPECT_TRUE(client->NeedWarningWhenExitGame());
    EXPECT_FALSE(client->ShowRedPoint());
    // Saved with the player record.
    UserProxy& reread = RegisterUser();
    // A second proxy, initialised anew, so the flag has to come from what was saved and not from
    // the object used above.
    reread.Init();
    EXPECT_TRUE(reread.GetUserData().balloonRaceVo.signup);
}

TEST_F(BalloonRaceClientTest, EachWinCountsOneLevelAndTheIconCollectsIt) {
    SignUp();
    client->Tick();
    client->CompletedLevel();
    EXPECT_EQ(client->GetProgress(), 1);
    EXPECT_TRUE(client->HasCollected());
    // The win stays to be collected until this call, which marks the current progress as seen and
    // leaves the ranking as it is.
    client->ResetLastProgress();
    EXPECT_FALSE(client->HasCollected());
    EXPECT_EQ(client->GetRanking(), 1);
}

TEST_F(BalloonRaceClientTest, ARobotWonSeasonIsSettledWithoutARewardThenTheNextSignUpIsAsked) {
    SignUp();
    client->Tick();
    RobotWins();
    EXPECT_TRUE(client->WaitingSettlement());
    EXPECT_FALSE(client->IsFirstRanking());
    client->CompletedLevel(); // not counted
    EXPECT_EQ(client->GetProgress(), 0);
    // Capturing starts here so that the event found is one logged by the settlement.
    engine::ScopedLogCapture log;
    client->DoSettlement();
    EXPECT_TRUE(log.Contains("EventFinished"));
    EXPECT_TRUE(log.Contains("\"pos\":\"balloon_race\""));
    const BalloonRaceActivityVo& vo = user->GetUserData().balloonRaceVo;
    // Settling sets rewardsClaimed even though a robot won and nothing was earned. With signup
    // cleared, the next tick can ask for a new sign-up.
    EXPECT_FALSE(vo.signup);
    EXPECT_TRUE(vo.rewardsClaimed);
    client->Tick();
    EXPECT_TRUE(client->WaitingSignUp());
}

TEST_F(BalloonRaceClientTest, TheRewardGroupOfTheSignUpChoosesTheRewards) {
    SignUp();
    // Eight days later the player is no longer new, but the season keeps its group.
    Advance(8 * 86400);
    // Needed for the next check to mean anything: the player's present group must differ from the
    // one stored at sign-up.
    ASSERT_EQ(ActivityVo::GetRewardGroup(), ActivityRewardGroup::GroupNormal);
    EXPECT_EQ(client->GetRewardsById(1), (std::vector<std::vector<int32_t>>{{1, 150}, {2, 1}}));
    // Changing the stored group alone turns 150 into 100, which shows that the lookup reads the
    // record.
    user->GetUserData().balloonRaceVo.rewardGroup = ActivityRewardGroup::GroupNormal;
    EXPECT_EQ(client->GetRewardsById(1), (std::vector<std::vector<int32_t>>{{1, 100}, {2, 1}}));
    // An unknown id gives an empty list.
    EXPECT_TRUE(client->GetRewardsById(999).empty());
}

TEST_F(BalloonRaceClientTest, TheRoundEndingAfterTheSeasonLeavesSettlementWithATimerOfZeroThenClosed) {
    SignUp();
    client->Tick();
    RobotWins();
    ASSERT_TRUE(client->WaitingSettlement());
    // The round's end passes; the next round is not yet due (the gap runs).
    Advance(PERIOD);
    Tick();
    ASSERT_EQ(server->State(), ActivityState::Closed);
    // The server has closed, but the client holds on to its unsettled season; DoSettlement and a
    // tick are needed before it follows.
    EXPECT_TRUE(client->WaitingSettlement());
    EXPECT_EQ(client->GetRemainingSeconds(), 0);
    client->DoSettlement();
    client->Tick();
    EXPECT_EQ(client->State(), BalloonRaceState::Closed);
    EXPECT_FALSE(client->IsShowIcon());
}

TEST_F(BalloonRaceClientTest, AWinOutsideARunningSeasonChangesNothing) {
    // One state in which a win must not count. reach leads there from a fresh start, and expected
    // makes sure it did, so that a case cannot pass from the wrong state.
    struct Case {
        const char* state;
        std::function<void()> reach;
        BalloonRaceState expected;
    };
    const std::vector<Case> cases = {
        {"sign-up", [] {}, BalloonRaceState::SignUp},
        {"settlement",
         [this] {
             SignUp();
             client->Tick();
             RobotWins();
         },
         BalloonRaceState::Settlement},
        {"closed",
         [this] {
             Advance(PERIOD);
             Tick();
         },
         BalloonRaceState::Closed},
        {"locked",
         [this] {
             nlohmann::json t = Tables({IDLE, IDLE, IDLE, IDLE});
             // This row alone locks the race: the same idle tables without it lead to sign-up.
             t["unlock"] = {{{"Id", "balloon_race"}, {"UnlockType", 1}, {"UnlockValue", 10}}};
             LoadTables(t);
             server->Init(); // binds the new tables' row
             client->Init();
         },
         BalloonRaceState::Locked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Each case starts over with a new folder, an empty vo, the plain tables and a restart, so
        // nothing reached by one case, such as the unlock row, carries over to another.
        TempDataFolder fresh;
        user->GetUserData().balloonRaceVo = BalloonRaceActivityVo();
        LoadTables(Tables({IDLE, IDLE, IDLE, IDLE}));
        Start();
        c.reach();
        ASSERT_EQ(client->State(), c.expected);
        // Whole records are compared as JSON, so a change to any written field shows, not just one
        // to the progress.
        const nlohmann::json before = engine::ToJson(user->GetUserData().balloonRaceVo);
        const nlohmann::json serverBefore = engine::ToJson(Record());
        client->CompletedLevel();
        EXPECT_EQ(engine::ToJson(user->GetUserData().balloonRaceVo), before);
        EXPECT_EQ(engine::ToJson(Record()), serverBefore);
    }
}

TEST_F(BalloonRaceClientTest, TheAutomaticSignUpStaysOff) {
    Tick();
    EXPECT_FALSE(client->IsAutoSignUp());
    // Even with the flag set, the pop-up stays off and nobody is signed up.
    client->SetAutoSignUpPopFlag();
    EXPECT_FALSE(client->IsAutoSignUpPop());
    EXPECT_FALSE(client->IsSignUp());
}
