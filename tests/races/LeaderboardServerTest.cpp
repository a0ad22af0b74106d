/*
 * Drives the weekly and all-time boards second by second against a pinned clock and checks the
 * scores, difficulty and files that result. Tests set the clock with At and then call Tick by
 * hand, since moving the clock alone changes no board. The boards themselves live in the store's
 * ServerVo, which Weekly() and Total() read directly, while the leaderboard proxy acts on them.
 * Start must come after a test has arranged its tables and player, because Init already ticks
 * once: it opens the week, builds both boards and saves them.
 */
#include "RaceFixture.h"
#include "features/races/LeaderboardServerProxy.h"
#include "support/TempDataFolder.h"

#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// NOW is Wednesday 14:00 local; the next local Monday starts 4 days and 10 hours later.
constexpr int64_t NEXT_MONDAY = NOW + 4 * 86400 + 10 * 3600;
// 14:00 plus 6 hours is 20:00, the hour from which robots receive the current day's full quota.
constexpr int64_t TODAY_AT_20 = NOW + 6 * 3600;

class LeaderboardServerTest : public RaceFixture {
protected:
    // Weekly robots plan 700 points a week, spread 3:2:2:1:1:1:0 (210, 140, 140, 70, 70, 70, 0), and
    // earn online at the first login of a day (not the second) a point every 5 s. All-time robots start
    // at 10 and gain 5 a day.
    static nlohmann::json BoardTables() {
        // Both ends of ScoreTarget and AddScoreTime are equal, so target and speed are fixed
        // whatever is drawn between them. The weights add up to 10, so a weight of 3 gives 700 * 3
        // / 10 = 210 points.
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        nlohmann::json weekly = nlohmann::json::array();
        // Row ids are difficulty * 100 + robot number, 101 to 109 up to 1001 to 1009. The tests
        // read a robot's difficulty back from its aiId this way.
        for (int32_t diff = 1; diff <= 10; ++diff)
            for (int32_t i = 1; i <= 9; ++i)
                weekly.push_back({{"Id", diff * 100 + i},
                                  {"ScoreTarget", {700, 700}},
                                  {"AddScoreList", {3, 2, 2, 1, 1, 1, 0}},
                                  {"AiWakeUpList", {1, 0}},
                                  {"AddScoreTime", {5, 5}}});
        tables["weeklyrush_score"] = weekly;
        nlohmann::json total = nlohmann::json::array();
        for (int32_t id = 1; id <= 150; ++id)
            total.push_back({{"Id", id}, {"PreScore", {10, 20}}, {"AddScoreList", {5, 8}}});
        tables["allranking_score"] = total;
        return tables;
    }

    // The level index of 37 becomes the player's all-time score. The login count must be 1 before
    // Start, as the tick inside Init already gives the robots their first online second.
    LeaderboardServerTest() {
        LoadTables(BoardTables());
        user->SetCurLevelIndex(37);
        user->GetUserData().loginTimesToday = 1;
    }
    // The store is registered and initialised first, because the leaderboard proxy's Init ticks
    // boards that live in it. The facade owns the proxies; store and boards are plain pointers
    // that must be fetched again whenever a proxy is registered anew.
    void Start() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<LeaderboardServerProxy>());
        store = ServerProxy::Instance();
        boards = LeaderboardServerProxy::Instance();
        store->Init();
        boards->Init();
    }
    void At(int64_t seconds) { clock->SetUtcNowMilliseconds(seconds * 1000); }
    LeaderboardServerVo& Weekly() { return store->ServerVo.leaderboardWeeklyVo; }
    LeaderboardServerVo& Total() { return store->ServerVo.leaderboardTotalVo; }
    // Throws on an unknown id, so a wrong name ends the test with that id instead of a null
    // access. The reference points into the board itself, so writes through it change the board;
    // look participants up again after a week change, as the Monday test does.
    LeaderboardPlayer& In(LeaderboardServerVo& board, const std::string& id) {
        LeaderboardPlayer* p = board.GetPlayerByUserId(id);
        if (p == nullptr) throw std::logic_error("no participant " + id);
        return *p;
    }
    static std::filesystem::path FileOf(const char* name) { return engine::SaveFile::DataFolder() / name; }

    LeaderboardServerProxy* boards = nullptr;
};

} // namespace

TEST_F(LeaderboardServerTest, TheFirstTickOpensWeekOneWithThePlayerAndBuildsTheAllTimeBoard) {
    Start();
    LeaderboardServerVo& weekly = Weekly();
    EXPECT_EQ(weekly.version, 1);
    EXPECT_EQ(weekly.endUnixDay - weekly.startUnixDay, 6);
    // The week includes its last day: seven days differ by 6, and the end is the last second of
    // Sunday, one before Monday's midnight.
    EXPECT_EQ(weekly.endAt, NEXT_MONDAY - 1);
    ASSERT_EQ(weekly.players.size(), 10u);
    for (int32_t i = 1; i <= 9; ++i) {
        LeaderboardPlayer& robot = In(weekly, "player" + std::to_string(i));
        // Difficulty 1 gives rows 101 to 109.
        EXPECT_EQ(robot.aiId, 100 + i);
        EXPECT_EQ(robot.targetScore, 700);
        EXPECT_EQ(robot.speedOnline, 5);
        // Wednesday: Monday's and Tuesday's quotas at once, and a second online.
        EXPECT_EQ(robot.dayScores, (std::vector<int32_t>{210, 140, 0, 0, 0, 0, 0}));
        // 210 + 140 = 350. Wednesday's 140 is still open because it is not yet 20:00.
        EXPECT_EQ(robot.score, 350);
        EXPECT_EQ(robot.dt, 1);
    }
    EXPECT_EQ(In(weekly, user->UserId()).score, 0);
    LeaderboardServerVo& total = Total();
    // Day 0 marks the all-time board as built; a start of -1 stands for one never built, as the
    // stored-board cases show.
    EXPECT_EQ(total.startUnixDay, 0);
    ASSERT_EQ(total.players.size(), 151u);
    EXPECT_EQ(In(total, user->UserId()).score, 37);
    EXPECT_EQ(In(total, "player150").aiId, 150);
    EXPECT_EQ(In(total, "player150").score, 10);
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardWeekly")));
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardTotal")));
}

TEST_F(LeaderboardServerTest, AWeeklyRobotEarnsOnlineAtAWakeUpLoginAndCompletesTheDayFrom20) {
    Start();
    LeaderboardPlayer& robot = In(Weekly(), "player1");
    // Four ticks and the one inside Init make the 5 seconds that earn one point: 350 + 1 = 351,
    // and dt starts again from 0.
    for (int i = 0; i < 4; ++i)
        boards->Tick();
    EXPECT_EQ(robot.score, 351);
    EXPECT_EQ(robot.dayScores[2], 1);
    EXPECT_EQ(robot.dt, 0);
    // The second login of the day does not wake it, nor does a count of none.
    for (int32_t logins : {2, 0}) {
        user->GetUserData().loginTimesToday = logins;
        // Ten seconds awake would have earned two more points, so an unchanged 351 shows that the
        // robot slept.
        for (int i = 0; i < 10; ++i)
            boards->Tick();
        EXPECT_EQ(robot.score, 351) << logins;
    }
    At(TODAY_AT_20);
    boards->Tick();
    // The point earned online counts towards the day's quota, so 20:00 adds 139 and not 140: 351 +
    // 139 = 490. The following tick finds the quota filled and adds nothing.
    EXPECT_EQ(robot.dayScores[2], 140);
    EXPECT_EQ(robot.score, 490);
    boards->Tick();
    EXPECT_EQ(robot.score, 490);
}

TEST_F(LeaderboardServerTest, MondayTopsTheWeekUpRecordsItMovesTheDifficultyAndSavesBothFiles) {
    Start();
    // One point above the robots' full week of 700, so the player finishes first even after they
    // are topped up.
    boards->SubmitWeeklyScore(user->UserId(), 701, true);
    // Init has already written both files. Removing them makes their later existence proof that
    // the week change saved them.
    std::filesystem::remove(FileOf("LeaderboardWeekly"));
    std::filesystem::remove(FileOf("LeaderboardTotal"));
    // The first second after endAt. The tick has to finish the old week before it replaces the
    // robots, otherwise the record would show them at 350.
    At(NEXT_MONDAY);
    boards->Tick();
    LeaderboardServerVo& weekly = Weekly();
    EXPECT_EQ(weekly.version, 2);
    ASSERT_EQ(weekly.records.size(), 1u);
    EXPECT_EQ(weekly.records[0].version, 1);
    const std::vector<LeaderboardPlayer>& last = weekly.records[0].players;
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(last[0].userId, user->UserId());
    for (size_t i = 1; i < last.size(); ++i)
        EXPECT_EQ(last[i].score, 700) << last[i].userId; // every quota of the week
    EXPECT_EQ(weekly.weeklyRankIndexHistory, std::vector<int32_t>{1});
    EXPECT_EQ(weekly.diffLevel, 3); // first place: two up
    // The new week: robots of the new difficulty with Monday's quota, the player not yet in.
    ASSERT_EQ(weekly.players.size(), 9u);
    // Row 301 is robot 1 of difficulty 3, so the new difficulty was in force before the new robots
    // were drawn.
    EXPECT_EQ(In(weekly, "player1").aiId, 301);
    EXPECT_EQ(In(weekly, "player1").score, 210);
    EXPECT_FALSE(weekly.IsSignUp(user->UserId()));
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardWeekly")));
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardTotal")));
    // A week the player did not take part in is not recorded and leaves the difficulty.
    At(NEXT_MONDAY + 7 * 86400);
    boards->Tick();
    EXPECT_EQ(weekly.version, 3);
    EXPECT_EQ(weekly.records.size(), 1u);
    EXPECT_EQ(weekly.diffLevel, 3);
    // The client's settlement signs the player up.
    boards->SignUpWeekly(user->UserId(), "Me", 3, 0, 1, 1);
    EXPECT_TRUE(weekly.IsSignUp(user->UserId()));
}

// Calls the difficulty step directly on the stored board, so no week has to pass. Each case starts
// from its own history, difficulty and days of absence.
TEST_F(LeaderboardServerTest, TheDifficultyFollowsThePlayersRecentPlaces) {
    Start();
    struct Case {
        std::vector<int32_t> history;
        int32_t before;
        int64_t daysAway;
        int32_t after;
    };
    // First place adds two and second adds one, held within 1 to 10: {1} from 9 stops at 10, and
    // {6, 7} from 1 stays at 1. A lone fifth place changes nothing, unless the player was away for
    // more than 14 days, which takes 6 to 4. An empty history takes 7 to 4.
    const std::vector<Case> cases = {
        {{2}, 5, 0, 6},        {{3}, 10, 0, 10},  {{1}, 9, 0, 10},   {{1}, 3, 0, 5},    {{5}, 6, 0, 6},
        {{5}, 6, 15, 4},       {{5}, 6, 14, 6},   {{5, 6}, 6, 0, 5}, {{3, 5}, 6, 0, 5}, {{5, 3, 6}, 6, 0, 6},
        {{5, 3, 6}, 6, 20, 4}, {{6, 7}, 1, 0, 1}, {{}, 7, 0, 4},
    };
    for (const Case& c : cases) {
        UserData& data = user->GetUserData();
        data.recentlyLoginTimeStamp = NOW;
        // The absence is the span from the last logout to the recent login, so 15 days away is a
        // logout 15 * 86400 seconds before NOW.
        data.lastLogoutTimeStamp = NOW - c.daysAway * 86400;
        Weekly().weeklyRankIndexHistory = c.history;
        Weekly().diffLevel = c.before;
        Weekly().UpdateWeeklyDiffLevel();
        EXPECT_EQ(Weekly().diffLevel, c.after) << ::testing::PrintToString(c.history) << " from " << c.before
                                               << " after " << c.daysAway << " days";
    }
}

TEST_F(LeaderboardServerTest, AllTimeRobotsGainOnceADayFrom20AndCatchUpMissedDaysAtOnce) {
    Start();
    LeaderboardPlayer& robot = In(Total(), "player1");
    LeaderboardPlayer& late = In(Total(), "player2");
    // Moving the robot's day back leaves two full days unpaid besides today: 10 + 2 * 5 = 20 at
    // once, with today's 5 still waiting for 20:00.
    late.curDayIndex -= 2; // its last gain three days ago
    boards->Tick();
    EXPECT_EQ(robot.score, 10); // a new day: nothing before 20:00
    EXPECT_EQ(late.score, 20);  // the two days missed
    At(TODAY_AT_20);
    boards->Tick();
    EXPECT_EQ(robot.score, 15);
    EXPECT_EQ(late.score, 25);
    boards->Tick();
    EXPECT_EQ(robot.score, 15);
    // The player's score is set, not added.
    boards->UpdateTotalScore(user->UserId(), 40, true);
    // The player began at 37, so adding would have given 77.
    EXPECT_EQ(In(Total(), user->UserId()).score, 40);
}

TEST_F(LeaderboardServerTest, BeforeTheUnlockTheWeeklyBoardWaitsWhileTheAllTimeBoardGrows) {
    nlohmann::json tables = BoardTables();
    // Replaces the whole unlock table and must be loaded before Start, whose tick would otherwise
    // use the earlier one. The level index of 37 does not open the board; only the current level
    // set below does.
    tables["unlock"] = {{{"Id", "main_leaderboard"}, {"UnlockType", 1}, {"UnlockValue", 10}}};
    LoadTables(tables);
    Start();
    EXPECT_EQ(Weekly().version, 0);
    EXPECT_TRUE(Weekly().players.empty());
    EXPECT_EQ(Total().players.size(), 151u);
    // With no week open the score is dropped, and no weekly file is written for it.
    boards->SubmitWeeklyScore(user->UserId(), 1, true);
    EXPECT_FALSE(std::filesystem::exists(FileOf("LeaderboardWeekly")));
    At(TODAY_AT_20);
    boards->Tick();
    EXPECT_EQ(In(Total(), "player1").score, 15);
    // The unlock opens week 1 at the next tick.
    user->SetCurLevel(10);
    boards->Tick();
    EXPECT_EQ(Weekly().version, 1);
    EXPECT_TRUE(Weekly().IsSignUp(user->UserId()));
}

TEST_F(LeaderboardServerTest, BothBoardsAreSavedEveryFiveMinutesAndComeBackFromTheirFiles) {
    Start();
    std::filesystem::remove(FileOf("LeaderboardWeekly"));
    std::filesystem::remove(FileOf("LeaderboardTotal"));
    // Init's tick opened the week and saved both at once.
    for (int i = 0; i < 299; ++i)
        boards->Tick();
    EXPECT_FALSE(std::filesystem::exists(FileOf("LeaderboardTotal")));
    // One tick stands for one second, so this is the 300th since the save made during Init. The
    // 299 before it must leave no file behind.
    boards->Tick();
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardWeekly")));
    EXPECT_TRUE(std::filesystem::exists(FileOf("LeaderboardTotal")));
    // Taken right after the save with no tick between, so memory and files hold the same state and
    // can be compared exactly.
    const nlohmann::json weekly = engine::ToJson(Weekly());
    const nlohmann::json total = engine::ToJson(Total());
    // A new store starts without the boards in memory, so what Weekly() and Total() return after
    // Init comes from the files.
    GameFacade::Instance().RegisterProxy(std::make_unique<ServerProxy>());
    store = ServerProxy::Instance();
    store->Init();
    EXPECT_TRUE(engine::ToJson(Weekly()) == weekly);
    EXPECT_TRUE(engine::ToJson(Total()) == total);
}

// A stored board the robots could not play is a failed load: kept aside, the board starts anew (the
// weekly one with the player's record of it).
TEST_F(LeaderboardServerTest, AStoredBoardThatBreaksItsShapeIsAFailedLoad) {
    struct Case {
        const char* what;
        bool weekly;
        std::function<void(LeaderboardServerVo&)> spoil;
    };
    // Each case breaks one rule of a stored board: seven day scores, difficulty 1 to 10, robots
    // with a table row, at most three kept places, and no participants on a board never built. Row
    // 1101 would belong to difficulty 11, and 151 lies just past the last all-time row.
    const std::vector<Case> cases = {
        {"six day scores", true, [](LeaderboardServerVo& vo) { vo.players[0].dayScores.pop_back(); }},
        {"difficulty 11", true, [](LeaderboardServerVo& vo) { vo.diffLevel = 11; }},
        {"difficulty 0", true, [](LeaderboardServerVo& vo) { vo.diffLevel = 0; }},
        {"an unknown weekly row", true, [](LeaderboardServerVo& vo) { vo.players[0].aiId = 1101; }},
        {"four kept weeks", true,
         [](LeaderboardServerVo& vo) {
             vo.weeklyRankIndexHistory = {1, 2, 3, 4};
         }},
        {"an unknown all-time row", false, [](LeaderboardServerVo& vo) { vo.players[0].aiId = 151; }},
        {"participants on a board never built", false,
         [](LeaderboardServerVo& vo) { vo.startUnixDay = vo.endUnixDay = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder, so the count of set-aside files below covers that case
        // alone.
        TempDataFolder fresh;
        Start();
        WeeklyLeaderboardVo& record = user->GetUserData().weeklyLeaderboardVo;
        // Set after Start, so that nothing Start does to the player's record changes the values
        // compared below: version 3 and a sign-up count of 2.
        record = WeeklyLeaderboardVo{3, 5, 2, true}; // the player's record of the weeks joined
        c.spoil(c.weekly ? Weekly() : Total());
        // Saving writes the broken board as it is; the check happens on loading, when
        // store->Init() reads the file back.
        c.weekly ? boards->SaveWeekly() : boards->SaveTotal();
        store->Init();
        const std::string name = c.weekly ? "LeaderboardWeekly" : "LeaderboardTotal";
        EXPECT_EQ(fresh.FilesContaining(name + ".unreadable").size(), 1u);
        // A lost weekly board starts the player over (version -1); the all-time board keeps no record.
        EXPECT_EQ(record.version, c.weekly ? -1 : 3);
        EXPECT_EQ(record.signUpCount, c.weekly ? 1 : 2);
        EXPECT_TRUE((c.weekly ? Weekly() : Total()).players.empty());
        // The two files are judged separately, so the board that was not spoiled keeps its
        // participants.
        EXPECT_EQ((c.weekly ? Total() : Weekly()).players.empty(), false);
        // The next tick builds it again.
        boards->Tick();
        EXPECT_FALSE((c.weekly ? Weekly() : Total()).players.empty());
    }
}
