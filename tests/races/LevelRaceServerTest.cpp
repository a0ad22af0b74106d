/*
 * Checks the server side of the level race: sign-up, the opponents' moves, the decision and
 * ranking, the choice of the next stage, and saving and loading. A test starts from loaded tables
 * and two newly registered proxies, usually signs the player up, then advances a manual clock and
 * calls Tick or SubmitProgress. Many tests stage a position by writing straight into the stored
 * cars, then read the outcome from that record, from returned values, from sent notifications or
 * from the save file. The race and its round are separate: a race can be decided while its round
 * still runs, and the next tick then closes the round.
 */
#include "LevelRaceFixture.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/RaceRobot.h"
#include "support/TempDataFolder.h"

#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The level race tables of LevelRaceFixture.h; the proxies are registered here one by one.
class LevelRaceServerTest : public RaceFixture {
protected:
    // The package gives one behaviour row per opponent, in order. The default of four IDLE rows
    // keeps the opponents still, so only the player or a direct edit changes the standings.
    explicit LevelRaceServerTest(std::vector<int32_t> package = {IDLE, IDLE, IDLE, IDLE})
        : RaceFixture(package) {
        LoadTables(LevelRaceTables(package));
        Start();
    }

    static nlohmann::json LevelRaceTables(const std::vector<int32_t>& package) {
        // The test:: qualifier is needed, because inside the class this member hides the free
        // function of the same name.
        return test::LevelRaceTables(Tables(package));
    }

    // Also serves as a restart: a second call registers new proxies, which load what the earlier
    // ones saved. Both pointers are fetched again for that reason, and a reference taken from
    // Record() before the call must not be used after it.
    void Start() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<LevelRaceServerProxy>());
        store = ServerProxy::Instance();
        race = LevelRaceServerProxy::Instance();
        store->Init();
        race->Init();
    }
    void SignUp() { race->SignUp(user->UserId(), "Me", 2, user->CurLevel(), 1, 1); }
    LevelRaceServerVo& Record() { return store->ServerVo.levelRaceServerVo; }
    // Returns a reference into the players vector. Sorting reorders that vector, so look a car up
    // again by id after a tick or a submission instead of keeping the reference. An unknown id
    // throws, which fails the test with the id in the message.
    LevelRacePlayer& Car(const std::string& id) {
        for (LevelRacePlayer& car : Record().players)
            if (car.userId == id) return car;
        throw std::logic_error("no car " + id);
    }
    LevelRacePlayer& Me() { return Car(user->UserId()); }
    // An opponent one level short of the goal that climbs at the next tick.
    void AboutToFinish(const std::string& id) {
        LevelRacePlayer& car = Car(id);
        car.progress = race->GetCurRaceMaxProgress() - 1;
        car.SetAiId(CLIMBER);
        // A climber gains one level per 60 seconds counted from its stamp, so a stamp 60 seconds
        // old makes exactly one level due: with a goal of 3 the car goes from 2 to 3.
        car.lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 60;
    }
    std::vector<LevelRacePlayerProgressUpdate> Updates() const {
        std::vector<LevelRacePlayerProgressUpdate> updates;
        for (const std::any& body : Sent(NotiName::LEVEL_RACE_PROGRESS_UPDATE))
            updates.push_back(std::any_cast<LevelRacePlayerProgressUpdate>(body));
        return updates;
    }
    std::vector<std::string> Order() {
        std::vector<std::string> order;
        for (const LevelRacePlayer& car : Record().players)
            order.push_back(car.userId);
        return order;
    }
    // The activity group difficulty kept in the player's data; after a race is decided the tests
    // expect it to equal the hundreds of the next stage id, such as 3 for 301.
    int32_t GroupDifficulty() { return user->GetUserData().activityGroupDiff[LEVEL_RACE_GROUP]; }

    LevelRaceServerProxy* race = nullptr;
};

class LevelRaceFollowerTest : public LevelRaceServerTest {
protected:
    LevelRaceFollowerTest() : LevelRaceServerTest({FOLLOW_BEHIND, FOLLOW_AHEAD, IDLE, IDLE}) {}
};

// With this package Player2 climbs by timer and the other three stand still.
class LevelRaceClimberTest : public LevelRaceServerTest {
protected:
    LevelRaceClimberTest() : LevelRaceServerTest({CLIMBER, IDLE, IDLE, IDLE}) {}
};

} // namespace

TEST_F(LevelRaceServerTest, TheFirstSignUpRacesStage202WithThePlayerFirstOfFiveInRandomLanes) {
    ASSERT_EQ(race->State(), ActivityState::Running);
    EXPECT_EQ(race->GetVersion(), 1);
    EXPECT_EQ(race->GetNextRaceId(), 202);
    // Player's lane index 2 of [1..5]: lane 3; package; then per opponent: lane, name, avatar, frame, row.
    random->ints = {2, 0, 3, 10, 7, 2, 3, /**/ 0, 30, 1, 1, 0, /**/ 1, 60, 1, 1, 1, /**/ 0, 80, 1, 1, 0};
    SignUp();
    const LevelRaceServerVo& vo = Record();
    EXPECT_EQ(vo.seasonRaceId, 202);
    EXPECT_EQ(race->GetStageIndex(), 2);
    EXPECT_EQ(race->GetCurRaceMaxProgress(), 3);
    EXPECT_EQ(race->GetStartedLevel(), user->CurLevel());
    // The starting level counts towards the goal of 3: a start at level 10 would end at 12, not
    // 13.
    EXPECT_EQ(race->GetEndLevel(), user->CurLevel() + 2);
    EXPECT_TRUE(vo.signup);
    EXPECT_TRUE(vo.joined);
    EXPECT_FALSE(vo.completed);
    ASSERT_EQ(vo.players.size(), 5u);
    EXPECT_EQ(vo.players[0].userId, "device-1234");
    EXPECT_EQ(vo.players[0].ranking, 1);
    EXPECT_EQ(vo.players[0].position, 3);
    // The player has no stamp until the first progress, while opponents are stamped at sign-up
    // because their timers count from there.
    EXPECT_EQ(vo.players[0].lastUpdateTimeStamp, 0);
    // Lanes left [1,2,4,5]: index 3 → 5, then [1,2,4]: 0 → 1, [2,4]: 1 → 4, [2]: 2.
    const LevelRacePlayer* first = race->GetRacePlayerByPosition(race->GetVersion(), 5);
    ASSERT_NE(first, nullptr);
    // An opponent's id carries its lane: lane 5 gives Player5, and the later picks of lanes 1, 4
    // and 2 give Player1, Player4 and Player2 below. Where other tests name Player2 to Player5,
    // the player holds lane 1.
    EXPECT_EQ(first->userId, "Player5");
    EXPECT_EQ(first->userName, "Name10");
    EXPECT_EQ(first->avatarId, 7);
    EXPECT_EQ(first->avatarFrameId, 2);
    EXPECT_EQ(first->avatarBadgeId, 1);
    EXPECT_EQ(first->lastUpdateTimeStamp, NOW);
    std::set<int32_t> lanes;
    for (const LevelRacePlayer& car : vo.players)
        lanes.insert(car.position);
    EXPECT_EQ(lanes, (std::set<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(race->GetRacePlayer(1, "Player1")->userName, "Name30");
    EXPECT_EQ(race->GetRacePlayer(1, "Player4")->userName, "Name60");
    EXPECT_EQ(race->GetRacePlayer(1, "Player2")->userName, "Name80");
    EXPECT_EQ(race->GetRacePlayerByRanking(1, 1)->userId, "device-1234");
    // Rankings run from 1 to 5; one past the last gives null rather than the last car.
    EXPECT_EQ(race->GetRacePlayerByRanking(1, 6), nullptr);
    // The sign-up writes the file itself; no test code called Save here.
    EXPECT_TRUE(std::filesystem::exists(engine::SaveFile::DataFolder() / "LevelRaceData"));
}

TEST_F(LevelRaceServerTest, ThePlayerFirstAtTheGoalDecidesTheRaceAtOnceAndEarnsFirstWinNext) {
    SignUp();
    EXPECT_EQ(race->SubmitProgress(user->UserId(), 1), 1);
    // The return value is the new total, not the amount added: 1 + 5 is 6, cut to 3.
    EXPECT_EQ(race->SubmitProgress(user->UserId(), 5), 3); // clamped to the goal
    const LevelRaceServerVo& vo = Record();
    EXPECT_TRUE(vo.completed);
    EXPECT_TRUE(race->IsCompleted(race->GetVersion()));
    // Deciding the race copies the cars, with their final ranking, into the list of the last race.
    // Because vo is a reference, the checks below see each later change.
    ASSERT_EQ(vo.lastVersionPlayers.size(), 5u);
    EXPECT_EQ(vo.lastVersionPlayers[0].userId, "device-1234");
    EXPECT_EQ(vo.lastVersionPlayers[0].ranking, 1);
    // First place moves up a group, from 202 to 301, and the group difficulty follows it to 3.
    EXPECT_EQ(race->GetNextRaceId(), 301);
    EXPECT_EQ(GroupDifficulty(), 3);
    // A decided race takes nothing more: the goal comes back, nothing moves.
    EXPECT_EQ(race->SubmitProgress(user->UserId(), 1), 3);
    EXPECT_EQ(vo.lastVersionPlayers[0].progress, 3);
    // The window has not shown the finish yet.
    EXPECT_TRUE(race->IsHavePlayerReachedTarget());
    // Marks the car's progress as shown in the window; once shown equals actual, the finish no
    // longer counts as news.
    race->ResetProgressInUI(race->GetVersion(), user->UserId(), false);
    EXPECT_FALSE(race->IsHavePlayerReachedTarget());
    // The next tick ends the round early.
    race->Tick();
    EXPECT_EQ(race->State(), ActivityState::Closed);
    EXPECT_TRUE(vo.closed);
    // The end time is pulled forward to the moment of closing, so the gap before the next round
    // counts from here and not from the planned end.
    EXPECT_EQ(vo.endAt, NOW);
}

TEST_F(LevelRaceServerTest, WithoutASignUpASubmissionCountsNothing) {
    EXPECT_EQ(race->SubmitProgress(user->UserId(), 1), 0);
    EXPECT_TRUE(Record().players.empty());
    EXPECT_TRUE(Updates().empty());
}

// The race ends when three cars are at the goal, or the player is; the next stage follows the player's
// result.
TEST_F(LevelRaceClimberTest, TheRaceEndsAtThreeFinishersOrThePlayerAndTheNextStageFollowsThePlayersPlace) {
    struct Case {
        const char* what;
        std::vector<std::string> robotsFirst; // reach the goal by timer, in this order, before the player
        bool playerFinishes;
        // The stage expected next; 0 stands for a race that must still be open. Dividing by 100
        // gives the expected group, so 203 means group 2.
        int32_t next;
    };
    const std::vector<Case> cases = {
        {"three opponents", {"Player2", "Player3", "Player4"}, false, 201},
        {"second behind one", {"Player2"}, true, 203},
        {"third behind two", {"Player2", "Player3"}, true, 203},
        {"two opponents only: open", {"Player2", "Player3"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record().seasonRaceId = 0; // every case starts at 202
        // The cases share one round. No case ticks again once its race is decided, since such a
        // tick would close the round and leave nothing to sign up for.
        Record().completed = false;
        SignUp();
        for (const std::string& id : c.robotsFirst) {
            AboutToFinish(id);
            // Separates the finishers by a second. A climber's stamp moves on by its 60 second
            // interval, so the car set up at time T finishes with stamp T, while the player
            // submitting afterwards gets T + 1 and ranks behind it. Without the step the stamps
            // would tie, and the player wins a full tie.
            Advance(1);
            race->Tick();
        }
        if (c.playerFinishes) race->SubmitProgress(user->UserId(), 3);
        EXPECT_EQ(Record().completed, c.next != 0);
        if (c.next != 0) {
            EXPECT_EQ(race->GetNextRaceId(), c.next);
            EXPECT_EQ(GroupDifficulty(), c.next / 100);
        }
    }
}

TEST_F(LevelRaceServerTest, AnOpponentTakesTheHardSetWhereTheLevelItIsAtIsMarkedHard) {
    nlohmann::json tables = LevelRaceTables({IDLE, IDLE, IDLE, IDLE});
    // The two sets hold different values, 1 for easy and 3 for hard, so the value returned tells
    // which set was chosen.
    tables["aiconfig"].push_back({{"Id", 14},
                                  {"Stage", {100}},
                                  {"BehaviorType", {1}},
                                  {"BehaviorEasy", "[[1]]"},
                                  {"BehaviorHard", "[[3]]"}});
    // Main level 11 is hard, 12 and 13 are not.
    tables["levelconfig"] = {{{"Id", 1101}, {"HighDiffLevel", 1}},
                             {{"Id", 1201}, {"HighDiffLevel", 0}},
                             {{"Id", 1301}, {"HighDiffLevel", 0}}};
    LoadTables(tables);
    // With a start at level 10, progress 1 puts the car at level 11, marked hard, and gives 3.
    // Progress 2 means level 12 and gives 1. Progress 0 means level 10, which has no row in the
    // table and counts as easy.
    const struct { int32_t progress, offset; } cases[] = {{1, 3}, {2, 1}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        int32_t progress = c.progress;
        int64_t stamp = 0;
        std::vector<std::vector<int32_t>> easy, hard;
        RaceRobotCar car{14, progress, stamp, easy, hard};
        const std::vector<int32_t>* params = car.BehaviorParam(10, 4); // levels 10 to 13
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(*params, std::vector<int32_t>{c.offset});
    }
}

TEST_F(LevelRaceServerTest, TiesGoToTheEarlierStampThenTheLowerRowSoThePlayerLeadsAFullTie) {
    SignUp();
    // Rows: Player2 13, Player3 11, Player4 12, Player5 10; everybody at 1.
    const std::vector<std::pair<std::string, int32_t>> rows = {
        {"Player2", FOLLOW_AHEAD}, {"Player3", CLIMBER}, {"Player4", FOLLOW_BEHIND}, {"Player5", IDLE}};
    for (const auto& [id, row] : rows) {
        // The rows are handed out against the order of the cars, so a sort that merely kept the
        // sign-up order would fail.
        Car(id).aiId = row;
        Car(id).progress = 1;
        Car(id).lastUpdateTimeStamp = NOW;
    }
    Me().progress = 1;
    Me().lastUpdateTimeStamp = NOW;
    Car("Player4").lastUpdateTimeStamp = NOW - 5; // moved first
    // Sorts the vector and also renumbers the rankings. Player4 has row 12 and would come fourth
    // on rows alone; its stamp, 5 seconds earlier, puts it first.
    Record().Sort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Player4", "device-1234", "Player5", "Player3", "Player2"}));
    EXPECT_EQ(Car("Player2").ranking, 5);
}

TEST_F(LevelRaceFollowerTest, FollowersReactToEachWinAndOneAheadWithANegativeOffsetDropsBackSilently) {
    SignUp();
    sent.clear();
    race->SubmitProgress(user->UserId(), 1);
    auto updates = Updates();
    // The player moves to 1 and is announced first. The follower ahead goes to 1 + 1 = 2 and is
    // announced; the one behind aims at 1 - 1 = 0, where it already stands, so it sends nothing.
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_EQ(updates[0].userId, "device-1234");
    EXPECT_EQ(updates[0].curProgress, 1);
    EXPECT_EQ(updates[1].userId, "Player3"); // one ahead
    EXPECT_EQ(updates[1].curProgress, 2);
    EXPECT_EQ(Car("Player2").progress, 0); // one behind
    EXPECT_EQ(Car("Player3").ranking, 1);
    EXPECT_EQ(Me().lastUpdateTimeStamp, NOW);

    // The one behind was ahead: it falls back to the player's progress less one, unannounced.
    Car("Player2").progress = 2;
    // Made idle so that it stays at 2; as a follower it would answer the next win by moving to 3.
    Car("Player3").SetAiId(IDLE);
    Record().Sort();
    sent.clear();
    // The player now reaches 2 as well, but 5 seconds later than Player3, so Player3 keeps the
    // lead. Without the step the two would tie on the stamp and the player would go first.
    Advance(5);
    race->SubmitProgress(user->UserId(), 1);
    EXPECT_EQ(Car("Player2").progress, 1);
    updates = Updates();
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].userId, "device-1234");
    EXPECT_EQ(Order()[0], "Player3");
    EXPECT_EQ(Order()[1], "device-1234");
}

TEST_F(LevelRaceClimberTest, ATimedOpponentCatchesUpAtMostHalfTheGoalPerTickAndAZeroIntervalNeverMoves) {
    SignUp();
    // The goal is looked up from the stage id each time it is needed, so changing the id after the
    // sign-up is enough to change it.
    Record().seasonRaceId = 8; // a goal of 8: at most 4 levels a tick
    sent.clear();
    Advance(10 * 60);
    race->Tick();
    EXPECT_EQ(Car("Player2").progress, 4);
    // Ten minutes make ten levels due, and the cap of 8 / 2 allows four. The stamp moves on by
    // just those four minutes, not to the present, so the rest stays due and the next tick adds
    // four more without the clock moving.
    EXPECT_EQ(Car("Player2").lastUpdateTimeStamp, NOW + 4 * 60);
    // One notification covers the whole jump of four levels.
    ASSERT_EQ(Updates().size(), 1u);
    EXPECT_EQ(Updates()[0].curProgress, 4);
    race->Tick();
    EXPECT_EQ(Car("Player2").progress, 8);
    // Only one car at the goal and not the player: the race goes on.
    EXPECT_FALSE(Record().completed);
    for (const char* idle : {"Player3", "Player4", "Player5"})
        EXPECT_EQ(Car(idle).progress, 0) << idle;
    // Nothing moved: nothing is written.
    std::filesystem::remove(engine::SaveFile::DataFolder() / "LevelRaceData");
    race->Tick();
    EXPECT_FALSE(std::filesystem::exists(engine::SaveFile::DataFolder() / "LevelRaceData"));
}

TEST_F(LevelRaceServerTest, ARaceOutOfTimeIsRankedByProgressAndTheNextRoundNeedsANewSignUp) {
    SignUp();
    race->SubmitProgress(user->UserId(), 2);
    Car("Player4").progress = 2;
    Car("Player4").lastUpdateTimeStamp = NOW - 1; // got there first
    // Nobody is at the goal of 3, so only the end of the period can decide this race.
    Advance(LEVEL_RACE_PERIOD);
    race->Tick();
    const LevelRaceServerVo& vo = Record();
    EXPECT_EQ(race->State(), ActivityState::Closed);
    EXPECT_TRUE(vo.completed);
    ASSERT_EQ(vo.lastVersionPlayers.size(), 5u);
    // Both stand at 2, and the earlier stamp puts Player4 ahead of the player.
    EXPECT_EQ(vo.lastVersionPlayers[0].userId, "Player4");
    EXPECT_EQ(vo.lastVersionPlayers[1].userId, "device-1234");
    EXPECT_EQ(race->GetNextRaceId(), 201); // not at the goal
    EXPECT_EQ(GroupDifficulty(), 2);

    Advance(LEVEL_RACE_GAP);
    race->Tick();
    ASSERT_EQ(race->State(), ActivityState::Running);
    EXPECT_EQ(race->GetVersion(), 2);
    EXPECT_FALSE(vo.signup);
    EXPECT_FALSE(vo.completed);
    EXPECT_FALSE(vo.joined);
    // The last race stays readable by its version until the next sign-up.
    EXPECT_EQ(race->GetRacePlayers(1).size(), 5u);
    EXPECT_TRUE(race->IsCompleted(1));
    // The new round takes no progress until the player signs up again, even though the old cars
    // are still stored.
    EXPECT_EQ(race->SubmitProgress(user->UserId(), 1), 0);
    SignUp();
    EXPECT_EQ(Record().seasonRaceId, 201);
    EXPECT_EQ(race->GetRacePlayers(2).size(), 5u);
}

TEST_F(LevelRaceServerTest, AProfileChangeReachesTheCarsOnlyWhileTheRoundRuns) {
    SignUp();
    race->SubmitProgress(user->UserId(), 3); // decided: the car is in both lists
    store->UpdateUserName("Racer");
    EXPECT_EQ(Me().userName, "Racer");
    // Version 0 is the round before the running version 1, so this reads the copy made when the
    // race was decided.
    EXPECT_EQ(race->GetRacePlayer(0, user->UserId())->userName, "Racer");
    race->Tick(); // the decided race closes the round
    ASSERT_EQ(race->State(), ActivityState::Closed);
    store->UpdateAvatarId(5, 3, 1);
    // Still the avatar given at sign-up; the change to 5 came after the round closed.
    EXPECT_EQ(Me().avatarId, 2);
}

TEST_F(LevelRaceServerTest, TheRaceComesBackFromItsFileAndAnOldRoundOnlyRecordStillLoads) {
    SignUp();
    race->SubmitProgress(user->UserId(), 1);
    const nlohmann::json saved = engine::ToJson(Record());
    Start(); // a new run
    EXPECT_EQ(engine::ToJson(Record()), saved);
    EXPECT_EQ(race->State(), ActivityState::Running);

    // A file written before the race kept its cars: only the round's fields.
    ActivityVo round;
    round.id = 4;
    round.endAt = NOW + 100;
    round.period = LEVEL_RACE_PERIOD;
    round.gap = LEVEL_RACE_GAP;
    // Uses the same key, file name and encryption settings as the real save, so the load takes its
    // normal path.
    engine::SaveFile::Save(
        ServerProxy::SERVER_LEVELRACE_SAVE_KEY, engine::ToJson(round),
        engine::SaveSettings::Encrypted(ServerProxy::LEVEL_RACE_FILE, engine::SavePasswords::Shared()));
    // An arbitrary mark on the player's own record. It must survive a load that succeeds; a failed
    // load resets it to 0, as the next test shows.
    user->GetUserData().levelRaceVo.id = 9;
    Start();
    EXPECT_EQ(Record().id, 4);
    EXPECT_FALSE(Record().signup);
    EXPECT_EQ(user->GetUserData().levelRaceVo.id, 9);
    EXPECT_EQ(race->State(), ActivityState::Running);
}

// A stored race that does not fit the tables is a failed load: kept aside, the race and the player's
// record of it start anew.
TEST_F(LevelRaceServerTest, AStoredRaceThatBreaksItsShapeIsAFailedLoad) {
    struct Case {
        const char* what;
        std::function<void(LevelRaceServerVo&)> spoil;
    };
    const std::vector<Case> cases = {
        {"unknown stage", [](LevelRaceServerVo& vo) { vo.seasonRaceId = 999; }},
        {"unknown behaviour", [](LevelRaceServerVo& vo) { vo.players[1].aiId = 77; }},
        {"lane out of range", [](LevelRaceServerVo& vo) { vo.players[1].position = 6; }},
        {"lane taken twice", [](LevelRaceServerVo& vo) { vo.players[1].position = vo.players[2].position; }},
        {"progress past the goal", [](LevelRaceServerVo& vo) { vo.players[0].progress = 4; }},
        {"six cars", [](LevelRaceServerVo& vo) { vo.players.push_back(vo.players[1]); }},
        {"a car of the last race in no lane",
         [](LevelRaceServerVo& vo) {
             vo.lastVersionPlayers = vo.players;
             vo.lastVersionPlayers[2].position = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new data folder per case, made before the sign-up writes anything, so exactly one
        // set-aside file can be counted at the end.
        TempDataFolder fresh;
        Record() = LevelRaceServerVo();
        SignUp();
        c.spoil(Record());
        // Saving does not check the record, so the broken race does reach the file; it is the load
        // in Start that refuses it.
        race->Save();
        user->GetUserData().levelRaceVo.id = 9;
        Start();
        EXPECT_EQ(Record().seasonRaceId, 0);
        EXPECT_TRUE(Record().players.empty());
        EXPECT_EQ(user->GetUserData().levelRaceVo.id, 0);
        EXPECT_EQ(fresh.FilesContaining("LevelRaceData.unreadable").size(), 1u);
    }
}
