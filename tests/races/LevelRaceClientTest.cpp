// The player's side of the level race: states, sign-up, counted wins, settlement and its log.
#include "LevelRaceFixture.h"
#include "engine/Log.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Each test starts with the server's round running and the player not yet joined. TickRace moves
// the server before the client, so the client sees the server's decision in the same step.
class LevelRaceClientTest : public LevelRaceFixture {
protected:
    LevelRaceClientTest() { StartLevelRace(); }
    // Counts the settlement notices sent so far, which shows whether repeated ticks announce the
    // same settlement twice.
    size_t SettlementsSent() const { return Sent(NotiName::LEVEL_RACE_DOSETTLEMENT).size(); }
};

} // namespace

TEST_F(LevelRaceClientTest, AnUnjoinedRunningRoundAsksForTheSignUp) {
    EXPECT_TRUE(levelRace->WaitingSignUp());
    EXPECT_TRUE(levelRace->ShowRedPoint());
    EXPECT_TRUE(levelRace->IsShowIcon());
    EXPECT_FALSE(levelRace->NeedWarningWhenExitGame());
    levelRace->CompletedLevel(); // not counted before the sign-up
    EXPECT_EQ(levelRace->GetProgress(), 0);
}

TEST_F(LevelRaceClientTest, SignUpCopiesTheGoalVersionAndEndOfTheServersRound) {
    JoinRace();
    const LevelRaceActivityVo& vo = PlayerRecord();
    EXPECT_TRUE(vo.signup);
    EXPECT_FALSE(vo.rewardsClaimed);
    // The goal comes from stage 202, which asks for 3 levels.
    EXPECT_EQ(vo.maxProgress, 3);
    EXPECT_EQ(vo.version, race->GetVersion());
    EXPECT_EQ(vo.endAt, race->GetEndAt());
    // Signing up fills the record; the test ticks once more before it expects the running state,
    // in which wins count.
    levelRace->Tick();
    EXPECT_TRUE(levelRace->IsRunning());
    EXPECT_TRUE(levelRace->NeedWarningWhenExitGame());
    EXPECT_FALSE(levelRace->ShowRedPoint());
    levelRace->CompletedLevel();
    EXPECT_EQ(levelRace->GetProgress(), 1);
    EXPECT_TRUE(levelRace->HasCollected());
    // A win stays marked as collected until the last shown progress is brought level with the
    // current one.
    levelRace->ResetLastProgress();
    EXPECT_FALSE(levelRace->HasCollected());
}

TEST_F(LevelRaceClientTest, AWonRaceEntersSettlementOnceAndWaitsForTheWindow) {
    JoinRace();
    levelRace->Tick();
    PlayerFinishes();
    EXPECT_EQ(levelRace->GetProgress(), 3);
    TickRace();
    EXPECT_TRUE(levelRace->WaitingSettlement());
    EXPECT_EQ(SettlementsSent(), 1u);
    levelRace->CompletedLevel(); // Settlement counts nothing
    EXPECT_EQ(levelRace->GetProgress(), 3);
    EXPECT_TRUE(levelRace->IsInRewardRanking());
    EXPECT_EQ(levelRace->GetRanking(), 1);
    // Places 1-3 wait for the race window even past the copied end.
    Advance(LEVEL_RACE_PERIOD + 10);
    for (int i = 0; i < 3; ++i)
        TickRace();
    EXPECT_TRUE(levelRace->WaitingSettlement());
    EXPECT_EQ(SettlementsSent(), 1u);
    EXPECT_EQ(levelRace->GetRemainingSeconds(), 0);
    // The capture has to exist before the settlement, as it must be listening when the line is
    // written. The logged mode is the final place, 1 here and 4 or 5 in the tests below.
    engine::ScopedLogCapture log;
    levelRace->DoSettlement();
    EXPECT_TRUE(log.Contains("\"pos\":\"level_race\""));
    EXPECT_TRUE(log.Contains("\"mode\":1"));
    EXPECT_FALSE(PlayerRecord().signup);
    EXPECT_TRUE(PlayerRecord().rewardsClaimed);
}

TEST_F(LevelRaceClientTest, OutsideTheRewardsTheRaceSettlesSilentlyAtTheCopiedEnd) {
    JoinRace();
    levelRace->Tick();
    // Three opponents at the goal fill every rewarded place, so the player with one win ranks
    // fourth.
    OpponentsFinish();
    TickRace();
    EXPECT_TRUE(levelRace->WaitingSettlement());
    EXPECT_FALSE(levelRace->IsInRewardRanking());
    EXPECT_EQ(levelRace->GetRanking(), 4);
    // Stops one second short of the copied end, where the race still waits. The next second
    // reaches the end exactly, and that is enough to settle.
    Advance(PlayerRecord().endAt - TimeTool::GetCurTimeStamp() - 1);
    TickRace();
    EXPECT_TRUE(levelRace->WaitingSettlement());
    Advance(1);
    engine::ScopedLogCapture log;
    TickRace();
    EXPECT_EQ(levelRace->State(), LevelRaceState::Closed);
    EXPECT_TRUE(log.Contains("\"pos\":\"level_race\""));
    EXPECT_TRUE(log.Contains("\"mode\":4"));
    EXPECT_TRUE(PlayerRecord().rewardsClaimed);
    EXPECT_EQ(SettlementsSent(), 1u);
    // The decided race closed its round early, so a new one runs by now and asks for a sign-up.
    ASSERT_TRUE(race->IsRunning());
    // The silent settlement leaves the state at Closed; a further tick is needed before the client
    // notices the new round.
    levelRace->Tick();
    EXPECT_TRUE(levelRace->WaitingSignUp());
}

TEST_F(LevelRaceClientTest, ARaceReplacedByANewRoundIsSettledBeforeWinsCountAgain) {
    JoinRace();
    levelRace->Tick();
    levelRace->CompletedLevel();
    // The game stays closed past the end and the gap: a new round runs at the next start.
    Advance(LEVEL_RACE_PERIOD + LEVEL_RACE_GAP + 10);
    // Only the server ticks here, so the client meets a new round while its record still holds the
    // old version. It must close the old race first, or old progress would count towards the new
    // one.
    race->Tick();
    race->Tick();
    ASSERT_TRUE(race->IsRunning());
    ASSERT_NE(race->GetVersion(), PlayerRecord().version);
    levelRace->Tick();
    EXPECT_EQ(levelRace->State(), LevelRaceState::Closed); // out of the rewards and past its end
    levelRace->CompletedLevel();
    // Still the one win from the old round: a closed race ignores the win just made.
    EXPECT_EQ(PlayerRecord().progress, 1);
    levelRace->Tick();
    EXPECT_TRUE(levelRace->WaitingSignUp());
}

TEST_F(LevelRaceClientTest, ASettlementWithoutThePlayersCarIsLastPlaceWithoutRewardAndLogged) {
    JoinRace();
    levelRace->Tick();
    OpponentsFinish();
    TickRace();
    ASSERT_TRUE(levelRace->WaitingSettlement());
    // Taken by reference so that the erase below removes the car from the server's own field and
    // not from a copy.
    auto& cars = RaceRecord().GetRacePlayers(PlayerRecord().version);
    std::erase_if(cars, [&](const LevelRacePlayer& car) { return car.userId == user->UserId(); });
    // Even a record claiming the goal is no reward without a car.
    PlayerRecord().progress = PlayerRecord().maxProgress;
    EXPECT_FALSE(levelRace->IsInRewardRanking());
    // The four opponents remain, so the missing player is placed behind them: 4 + 1 = 5, which is
    // also the logged mode.
    EXPECT_EQ(levelRace->GetRanking(), static_cast<int32_t>(cars.size()) + 1);
    engine::ScopedLogCapture log;
    levelRace->DoSettlement();
    EXPECT_TRUE(log.Contains("no car in the field"));
    EXPECT_TRUE(log.Contains("\"mode\":5"));
    EXPECT_TRUE(PlayerRecord().rewardsClaimed);
}

// The lookup does not decide whether a place is paid: place 4 yields the items of place 1.
// Eligibility has to come from IsInRewardRanking, which is false for fourth place in the silent
// settlement above. An unknown stage yields an empty list.
TEST_F(LevelRaceClientTest, RewardsByPlace) {
    const struct {
        int32_t rank;
        std::vector<std::vector<int32_t>> items;
    } cases[] = {{1, {{1, 300}}}, {2, {{1, 200}}}, {3, {{1, 100}, {2, 1}}}, {4, {{1, 300}}}};
    for (const auto& c : cases)
        EXPECT_EQ(levelRace->GetRewardsById(202, c.rank), c.items) << c.rank;
    EXPECT_TRUE(levelRace->GetRewardsById(999, 1).empty());
}
