// The player's side of the super mover: states, the start gift, points, and the settlement's
// difficulty, reward and log.
#include "SuperMoverFixture.h"
#include "engine/Log.h"
#include "support/BadItemLists.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The shipped layouts: first place opens the reward window.
class SuperMoverClientTest : public ShippedAssets, public SuperMoverFixture {
protected:
    // The tables are already loaded by the SuperMoverFixture constructor, which runs first; the
    // proxies started here read them in their Init.
    SuperMoverClientTest() { StartMover(); }
    // A reward window belongs to the shared UIManager and not to the fixture, so it has to be
    // closed explicitly.
    ~SuperMoverClientTest() override {
        UIManager::Instance().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
    }
    // GetHeart signs the player up, and the tick lets the client take up its new state. After a
    // successful sign-up the round is running.
    void Join() {
        mover->GetHeart();
        mover->Tick();
    }
    int32_t GroupDifficulty() { return user->GetUserData().activityGroupDiff[MOVER_GROUP]; }
};

} // namespace

TEST_F(SuperMoverClientTest, TheSignUpGrantsTheStartGiftAndTheFirstRoundForcesDifficultyFour) {
    EXPECT_TRUE(mover->WaitingSignUp());
    // A stored difficulty of 8 must be ignored in the first round, which is played at 4 whatever
    // the record says.
    PlayerMover().hardLevel = 8;
    const int32_t before = user->UndoItemNum();
    engine::ScopedLogCapture log;
    Join();
    EXPECT_TRUE(mover->IsRunning());
    EXPECT_TRUE(mover->IsSignedUp());
    EXPECT_EQ(mover->HardLevel(), 4);
    EXPECT_EQ(MoverRecord().hardVersion, 4);
    // Robot rows are numbered difficulty * 100 + slot, so 401 / 100 gives 4. Index 1 is a robot
    // because the player leads a field that stands at 0.
    EXPECT_EQ(MoverRecord().players[1].aiId / 100, 4);
    // The gift list is [[2,15],[9]]: the pair adds 15 undos and the entry of one number adds
    // nothing.
    EXPECT_EQ(user->UndoItemNum(), before + 15);
    EXPECT_TRUE(log.Contains("prefab_super_mover_sign_up"));
    EXPECT_TRUE(mover->NeedWarningWhenExitGame());
}

TEST_F(SuperMoverClientTest, ALaterRoundKeepsTheRecordsDifficulty) {
    Join();
    FinishAt(2);
    mover->DoSettlement();
    Advance(MOVER_GAP + 1);
    TickMover();
    TickMover();
    ASSERT_TRUE(mover->WaitingSignUp());
    ASSERT_EQ(moverServer->GetVersion(), 2);
    // Set after the settlement, which moves the difficulty itself, and before the sign-up, which
    // hands it to the server.
    PlayerMover().hardLevel = 7;
    Join();
    EXPECT_EQ(MoverRecord().hardVersion, 7);
}

TEST_F(SuperMoverClientTest, ADoubledWinScoresTwiceOnTheServerWhileWinScoreKeepsThePassengers) {
    mover->CompletedLevel(1, 1, 30); // not signed up: nothing
    EXPECT_EQ(mover->WinScore(), 0);
    EXPECT_EQ(mover->Score(), 0);
    Join();
    // 30 passengers with a factor of 2: the server books 60 points while WinScore stays at 30.
    mover->CompletedLevel(1, 2, 30);
    EXPECT_EQ(mover->WinScore(), 30);
    EXPECT_EQ(mover->Score(), 60);
    EXPECT_EQ(Entry(user->UserId()).score, 60);
    EXPECT_TRUE(mover->HasCollected());
    mover->ResetLastProgress();
    EXPECT_FALSE(mover->HasCollected());
}

TEST_F(SuperMoverClientTest, ARestartDuringTheRoundDoesNotAnimatePointsAgain) {
    Join();
    mover->CompletedLevel(1, 1, 25);
    ASSERT_TRUE(mover->HasCollected());
    // Only the client is replaced. The server proxy and its record stay, so the new client finds
    // the 25 points there and takes them as already shown.
    GameFacade::Instance().RegisterProxy(std::make_unique<SuperMoverActivityProxy>());
    mover = SuperMoverActivityProxy::Instance();
    mover->Init();
    EXPECT_EQ(mover->Score(), 25);
    EXPECT_FALSE(mover->HasCollected());
}

// First place adds 2, second and third change nothing, fourth and fifth take 1 away. The limits
// show in 9 becoming 10 instead of 11, and in 1 staying 1.
TEST_F(SuperMoverClientTest, SettlementMovesTheDifficultyByPlaceWithinOneToTen) {
    const struct {
        int32_t place, before, after;
        bool reward;
    } cases[] = {{1, 9, 10, true}, {1, 4, 6, true},  {2, 5, 5, false},
                 {3, 5, 5, false}, {4, 5, 4, false}, {5, 1, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Join();
        FinishAt(c.place);
        ASSERT_TRUE(mover->WaitingSettlement());
        ASSERT_EQ(mover->GetRanking(), c.place);
        // Has to follow Join, since the first round's sign-up would overwrite it with 4.
        PlayerMover().hardLevel = c.before;
        engine::ScopedLogCapture log;
        mover->DoSettlement();
        EXPECT_EQ(mover->HardLevel(), c.after);
        EXPECT_EQ(GroupDifficulty(), c.after);
        // The log carries the difficulty from before the settlement as the stage, and the place as
        // the mode.
        EXPECT_TRUE(log.Contains("\"stage\":" + std::to_string(c.before)));
        EXPECT_TRUE(log.Contains("\"mode\":" + std::to_string(c.place)));
        ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
        EXPECT_EQ(reward != nullptr && reward->GetGameObject().ActiveSelf(), c.reward);
        // Closed in every pass, or the window of a won round could be mistaken for a reward in the
        // next case.
        UIManager::Instance().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
        mover->Tick();
        EXPECT_FALSE(mover->WaitingSettlement());
        // Passes the gap so that the next case can join a new round.
        Advance(MOVER_GAP + 1);
        TickMover();
        TickMover();
    }
}

TEST_F(SuperMoverClientTest, ASettlementWithoutThePlayersEntryIsLastPlaceWithoutRewardAndLogged) {
    Join();
    FinishAt(1);
    // Removed only after FinishAt, which looks the player up and throws when there is no entry.
    std::erase_if(MoverRecord().players,
                  [&](const SuperMoverPlayer& p) { return p.userId == user->UserId(); });
    PlayerMover().hardLevel = 5;
    engine::ScopedLogCapture log;
    mover->DoSettlement();
    EXPECT_TRUE(log.Contains("no entry in the field"));
    // The missing player counts as fifth although the round was finished in first place, so the
    // difficulty falls from 5 to 4 and no reward window opens.
    EXPECT_TRUE(log.Contains("\"mode\":5"));
    EXPECT_EQ(mover->HardLevel(), 4);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_TRUE(PlayerMover().rewardsClaimed);
}

TEST_F(SuperMoverClientTest, RemainingSecondsAreZeroWhileSettlingARoundOlderThanTheServers) {
    Join();
    EXPECT_EQ(mover->GetRemainingSeconds(), MOVER_PERIOD);
    // 3600 + 600 + 5 seconds: the server has closed round 1 and opened round 2, while the client
    // still has round 1 to settle. The time left in the new round must not be shown for the old
    // one.
    Advance(MOVER_PERIOD + MOVER_GAP + 5);
    TickMover();
    TickMover();
    ASSERT_TRUE(moverServer->IsRunning());
    ASSERT_TRUE(mover->WaitingSettlement());
    EXPECT_EQ(mover->GetRemainingSeconds(), 0);
    EXPECT_EQ(mover->GetRewardsById(), (std::vector<std::vector<int32_t>>{{1, 500}, {30003, 1}}));
}

TEST_F(SuperMoverClientTest, ABadStartGiftListRefusesTheSignUpAndRecordsNothing) {
    const int32_t undos = user->UndoItemNum();
    // The passes need no new round between them, because a refused sign-up leaves the player
    // waiting to sign up.
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        nlohmann::json tables = MoverTables(Tables({IDLE, IDLE, IDLE, IDLE}));
        tables["globalconfig"][0]["SupermoverStart"] = bad;
        LoadTables(tables);
        // Capturing starts after the tables are loaded, so the single error counted below comes
        // from the sign-up.
        engine::ScopedLogCapture log;
        Join();
        EXPECT_TRUE(log.Contains("super mover: SupermoverStart: bad item list"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_FALSE(mover->IsSignedUp());
        EXPECT_TRUE(mover->WaitingSignUp());
        EXPECT_EQ(user->UndoItemNum(), undos);
        EXPECT_EQ(MoverRecord().players.size(), 0u) << "the field is not joined";
    }
}

TEST_F(SuperMoverClientTest, ABadRewardListKeepsTheWonRoundUnsettledUntilTheListIsMended) {
    Join();
    FinishAt(1);
    PlayerMover().hardLevel = 5;
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        nlohmann::json tables = MoverTables(Tables({IDLE, IDLE, IDLE, IDLE}));
        tables["globalconfig"][0]["SupermoverReward"] = bad;
        LoadTables(tables);
        engine::ScopedLogCapture log;
        mover->DoSettlement();
        // The tick after the refused settlement must not move the client on; the round has to stay
        // open for another try.
        mover->Tick();
        EXPECT_TRUE(log.Contains("super mover: SupermoverReward: bad item list"));
        EXPECT_FALSE(log.Contains("EventFinished"));
        EXPECT_TRUE(mover->WaitingSettlement());
        EXPECT_TRUE(PlayerMover().signup);
        EXPECT_FALSE(PlayerMover().rewardsClaimed);
        EXPECT_EQ(mover->HardLevel(), 5);
        EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
        EXPECT_TRUE(mover->GetRewardsById().empty()) << "the bubble shows nothing rather than failing";
    }
    // With sound tables the same round is settled without being played again, and first place
    // takes the difficulty from 5 to 7.
    LoadTables(MoverTables(Tables({IDLE, IDLE, IDLE, IDLE})));
    mover->DoSettlement();
    EXPECT_TRUE(PlayerMover().rewardsClaimed);
    EXPECT_EQ(mover->HardLevel(), 7);
    ChapRewardUI* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    EXPECT_TRUE(reward != nullptr && reward->GetGameObject().ActiveSelf());
}
