#include "RaceFixture.h"
#include "features/races/TrophyRushServerProxy.h"
#include "support/TempDataFolder.h"

#include <functional>

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr int64_t ROUND = 3600;
constexpr int64_t ROUND_GAP = 600;
constexpr int32_t OTHER_ACTIVITY = 99;

class TrophyRushServerTest : public RaceFixture {
protected:
    // Win configurations: 1 "1101" (13), 2 "000", 3 "1", 4 "101". Robots of difficulty 1 win every level
    // every 60 s with a limit of 1000 trophies, but robot 1 plays "1101000" and robot 2 stops at 5;
    // robots of difficulty 2 lose every level.
    static nlohmann::json TrophyTables(const std::vector<int32_t>& firstPattern = {1, 2}) {
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        tables["activity"] = {{{"Id", 6}, {"Period", ROUND}, {"Gap", ROUND_GAP}, {"Loop", 1}, {"Group", 3}}};
        tables["trophy_rush_winconfig"] = {{{"Id", 1}, {"WinOrLoss", 13}, {"Bits", 4}},
                                           {{"Id", 2}, {"WinOrLoss", 0}, {"Bits", 3}},
                                           {{"Id", 3}, {"WinOrLoss", 1}, {"Bits", 1}},
                                           {{"Id", 4}, {"WinOrLoss", 5}, {"Bits", 3}}};
        nlohmann::json robots = nlohmann::json::array();
        for (int32_t i = 1; i <= 49; ++i) {
            robots.push_back(
                {{"Id", 100 + i},
                 {"Speed", {60, 61}},
                 {"WinConfig", i == 1 ? firstPattern : std::vector<int32_t>{3}},
                 {"TrophyNum", i == 2 ? std::vector<int32_t>{5, 6} : std::vector<int32_t>{1000, 1001}}});
            robots.push_back(
                {{"Id", 200 + i}, {"Speed", {60, 61}}, {"WinConfig", {2}}, {"TrophyNum", {1000, 1001}}});
        }
        robots.push_back({{"Id", 901}, {"Speed", {60, 61}}, {"WinConfig", {4, 1, 2}}, {"TrophyNum", {1, 2}}});
        robots.push_back({{"Id", 902}, {"Speed", {60, 61}}, {"WinConfig", {7}}, {"TrophyNum", {1, 2}}});
        tables["trophy_rush_aiconfig"] = robots;
        return tables;
    }

    TrophyRushServerTest() {
        LoadTables(TrophyTables());
        Start();
    }

    void Start() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<TrophyRushServerProxy>());
        store = ServerProxy::Instance();
        rush = TrophyRushServerProxy::Instance();
        store->Init();
        rush->Init();
    }
    TrophyRushPlayer Me() const {
        TrophyRushPlayer me;
        me.userId = user->UserId();
        me.userName = "Me";
        me.avatarId = 2;
        return me;
    }
    void SignUp(int32_t diff = 1) { rush->SignUp(Me(), diff); }
    TrophyRushServerVo& Record() { return store->ServerVo.trophyRushServerVo; }
    TrophyRushPlayer& Entry(const std::string& id) {
        for (TrophyRushPlayer& p : Record().players)
            if (p.userId == id) return p;
        throw std::logic_error("no participant " + id);
    }
    std::vector<std::string> RankingNotes() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : sent)
            if (name == NotiName::TROPHY_RUSH_RANKING_CHANGED ||
                name == NotiName::TROPHY_RUSH_RANKING_RISEDOWN)
                names.push_back(name);
        return names;
    }
    static std::filesystem::path File() { return engine::SaveFile::DataFolder() / "TrophyRushData"; }

    TrophyRushServerProxy* rush = nullptr;
};

} // namespace

TEST_F(TrophyRushServerTest, PatternsJoinTheBinaryDigitsOfTheirWinConfigurationsInOrder) {
    EXPECT_EQ(TrophyRushServerVo::Pattern(101), "1101000");
    EXPECT_EQ(TrophyRushServerVo::Pattern(102), "1");
    EXPECT_EQ(TrophyRushServerVo::Pattern(901), "1011101000");
    EXPECT_EQ(TrophyRushServerVo::Pattern(902), ""); // its only configuration is missing
    EXPECT_EQ(TrophyRushServerVo::Pattern(999), "");
}

TEST_F(TrophyRushServerTest, AWinEarnsTrophiesByTheStreakItBringsAndFiveOrMoreEarnTen) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{-1, 0}, {0, 0},  {1, 1},  {2, 2},  {3, 4},
                                                            {4, 6},  {5, 10}, {6, 10}, {20, 10}};
    for (const auto& [streak, trophies] : cases)
        EXPECT_EQ(TrophyRushServerProxy::GetScoreByWinStreak(streak), trophies) << streak;
}

TEST_F(TrophyRushServerTest, ASignUpMakesFortyNineRobotsOnTheHalfHourMarkOfTheRound) {
    ASSERT_EQ(rush->State(), ActivityState::Running);
    ASSERT_EQ(rush->GetVersion(), 1);
    Advance(1800 + 30); // the round started at NOW: no level is due yet
    random->ints = {1, 5, 3, 60, 1000}; // robot 1: name, avatar, frame, speed, limit
    sent.clear();
    SignUp();
    const TrophyRushServerVo& vo = Record();
    EXPECT_TRUE(vo.signUp);
    EXPECT_FALSE(vo.end);
    ASSERT_EQ(vo.players.size(), 50u);
    const TrophyRushPlayer* me = rush->GetPlayerByUserId(user->UserId());
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(me->ranking, 50); // 0 trophies against robots holding 1
    const TrophyRushPlayer* first = rush->GetPlayerByUserId("player1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->userName, "Name1"); // 100 names for 49 robots: robot 1 draws from row 1
    EXPECT_EQ(first->avatarId, 5);
    EXPECT_EQ(first->avatarFrameId, 3);
    EXPECT_EQ(first->aiId, 101);
    EXPECT_EQ(first->score, 1);
    EXPECT_EQ(first->winStreak, 1);
    EXPECT_EQ(first->rushCount, 1);
    EXPECT_EQ(first->nextSpeed, 60);
    EXPECT_EQ(first->scoreLimit, 1000);
    EXPECT_EQ(first->lastPlayLevelStamp, NOW + 1800);
    EXPECT_EQ(rush->GetPlayerByUserId("player49")->aiId, 149);
    // The first sort after the sign-up: only the change of place.
    EXPECT_EQ(RankingNotes(), std::vector<std::string>{NotiName::TROPHY_RUSH_RANKING_CHANGED});
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(TrophyRushServerTest, ARobotsFirstLevelReadsItsPatternAtOneAndItPlaysEveryLevelItMissed) {
    SignUp();
    TrophyRushPlayer& robot = Entry("player1"); // "1101000"
    Advance(60);
    rush->Tick();
    EXPECT_EQ(robot.rushCount, 2);
    EXPECT_EQ(robot.winStreak, 2); // index 1 is a win: 1 → 2
    EXPECT_EQ(robot.score, 3);
    EXPECT_EQ(robot.lastPlayLevelStamp, NOW + 60);
    Advance(3 * 60); // index 2 a loss, 3 a win, 4 a loss
    rush->Tick();
    EXPECT_EQ(robot.rushCount, 5);
    EXPECT_EQ(robot.winStreak, 0);
    EXPECT_EQ(robot.score, 4);
    // A limit holds a robot back; the player has none.
    Advance(20 * 60);
    rush->Tick();
    EXPECT_EQ(Entry("player2").score, 5);
    EXPECT_GT(Entry("player3").score, 100);
}

TEST_F(TrophyRushServerTest, ARoundThatEndsWhileTheGameRunsClosesInTheGapWithALastStepAndNoLevelPastTheEnd) {
    SignUp();
    Advance(ROUND - 30); // the robots' 59th levels end 30 s before the end
    rush->Tick();
    TrophyRushPlayer& robot = Entry("player3"); // wins every level
    EXPECT_EQ(robot.rushCount, 60);
    Advance(40); // the 60th level ends at the end itself and counts; the round is over
    std::filesystem::remove(File());
    rush->Tick();
    const TrophyRushServerVo& vo = Record();
    EXPECT_EQ(rush->State(), ActivityState::Closed);
    EXPECT_TRUE(vo.closed);
    EXPECT_TRUE(vo.end);
    EXPECT_EQ(vo.endAt, NOW + ROUND);
    EXPECT_TRUE(std::filesystem::exists(File()));
    EXPECT_EQ(robot.rushCount, 61);
    // Streaks 2..61: 2 + 4 + 6 + 57 × 10, on top of the first trophy.
    EXPECT_EQ(robot.score, 583);
    EXPECT_TRUE(rush->IsCurVersionEnd(rush->GetVersion()));
    // Nothing moves after the end.
    Advance(ROUND_GAP - 20);
    rush->Tick();
    EXPECT_EQ(robot.score, 583);
    EXPECT_EQ(robot.rushCount, 61);
    // After the gap a new round opens; the last field stays until the next sign-up.
    Advance(20);
    rush->Tick();
    EXPECT_EQ(rush->State(), ActivityState::Running);
    EXPECT_EQ(rush->GetVersion(), 2);
    EXPECT_FALSE(Record().signUp);
    EXPECT_FALSE(Record().end);
    EXPECT_EQ(Record().players.size(), 50u);
    EXPECT_TRUE(rush->IsCurVersionEnd(1));
}

TEST_F(TrophyRushServerTest,
       AfterAWeekAwayTheRoundAndItsGapAreClosedAtTheFirstTickAndTheGroupDecidesTheNext) {
    nlohmann::json tables = TrophyTables();
    tables["activity"][0]["Group"] = 3;
    tables["activity_exclusive"] = {{{"Id", 3}, {"LoopOrder", {6, OTHER_ACTIVITY}}}};
    LoadTables(tables);
    Start();
    SignUp();
    Advance(7 * 86400);
    rush->Tick();
    const TrophyRushServerVo& vo = Record();
    EXPECT_TRUE(vo.closed);
    EXPECT_TRUE(vo.end);
    EXPECT_EQ(Entry("player3").rushCount, 61); // every level up to the round's end
    // The turn passed to the other activity: no new round.
    EXPECT_EQ(rush->State(), ActivityState::Closed);
    EXPECT_EQ(rush->GetVersion(), 1);
}

TEST_F(TrophyRushServerTest, ThePlayersLevelsCountTheStreakAndADoubleWinAtStreakThreeEarnsEight) {
    SignUp();
    rush->SetWinStreak(user->UserId(), 2);
    rush->CompleteLevel(user->UserId(), 1, 2);
    const TrophyRushPlayer* me = rush->GetPlayerByUserId(user->UserId());
    EXPECT_EQ(me->winStreak, 3);
    EXPECT_EQ(me->score, 8);
    EXPECT_EQ(me->rushCount, 1);
    EXPECT_EQ(me->ranking, 1);
    // A loss earns nothing and is neither sorted nor saved at once.
    std::filesystem::remove(File());
    Entry("player5").score = 50;
    rush->CompleteLevel(user->UserId(), 0, 2);
    EXPECT_EQ(me->winStreak, 0);
    EXPECT_EQ(me->rushCount, 2);
    EXPECT_EQ(me->score, 8);
    EXPECT_EQ(me->ranking, 1);
    EXPECT_FALSE(std::filesystem::exists(File()));
    // The player has no limit.
    rush->SetWinStreak(user->UserId(), 9);
    for (int i = 0; i < 200; ++i)
        rush->CompleteLevel(user->UserId(), 1, 1);
    EXPECT_EQ(me->score, 2008);
    // Someone who does not take part changes nothing.
    rush->CompleteLevel("stranger", 1, 1);
    rush->SetWinStreak("stranger", 4);
}

TEST_F(TrophyRushServerTest, FallingBackSendsRiseDownThenChangedAndRisingOnlyChanged) {
    SignUp();
    auto placeMeAt = [&](int32_t place) {
        // Robots 1-49 hold 100 down to 52; the player sits right below the robot of the place before.
        for (int32_t i = 1; i <= 49; ++i)
            Entry("player" + std::to_string(i)).score = 101 - i;
        Entry(user->UserId()).score = 101 - place;
    };
    placeMeAt(3);
    rush->Sort();
    ASSERT_EQ(rush->GetPlayerByUserId(user->UserId())->ranking, 3); // ties: the player before robot 3
    sent.clear();
    placeMeAt(5);
    rush->Sort();
    EXPECT_EQ(RankingNotes(), (std::vector<std::string>{NotiName::TROPHY_RUSH_RANKING_RISEDOWN,
                                                        NotiName::TROPHY_RUSH_RANKING_CHANGED}));
    sent.clear();
    placeMeAt(3);
    rush->Sort();
    EXPECT_EQ(RankingNotes(), std::vector<std::string>{NotiName::TROPHY_RUSH_RANKING_CHANGED});
    sent.clear();
    rush->Sort();
    EXPECT_TRUE(RankingNotes().empty());
    // Equal scores among robots keep their row order.
    EXPECT_EQ(Record().players[3].userId, "player3");
    EXPECT_EQ(Record().players[4].userId, "player4");
}

TEST_F(TrophyRushServerTest, TheFirstPeriodicSortComesAtTheSecondTickThenEveryTenAndASaveEverySixty) {
    SignUp();
    Start(); // a new run: Init's tick is the first
    Entry(user->UserId()).score = 500;
    sent.clear();
    rush->Tick();
    EXPECT_EQ(RankingNotes(), std::vector<std::string>{NotiName::TROPHY_RUSH_RANKING_CHANGED});
    Entry(user->UserId()).score = 0;
    sent.clear();
    for (int i = 0; i < 9; ++i)
        rush->Tick();
    EXPECT_TRUE(RankingNotes().empty());
    rush->Tick();
    EXPECT_EQ(RankingNotes().size(), 2u);
    // Init's tick and the 11 above count towards the save.
    std::filesystem::remove(File());
    for (int i = 0; i < 47; ++i)
        rush->Tick();
    EXPECT_FALSE(std::filesystem::exists(File()));
    rush->Tick();
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(TrophyRushServerTest, AnotherDifficultyRebuildsThePatternsBeforeTheRobotsPlay) {
    SignUp(1);
    Advance(60);
    rush->Tick();
    EXPECT_EQ(Entry("player1").winStreak, 2); // "1101000" at 1: a win
    rush->SignUp(Me(), 2);
    EXPECT_EQ(Record().hardVersion, 2);
    EXPECT_EQ(Entry("player1").aiId, 201);
    Advance(60);
    rush->Tick();
    // Difficulty 2 loses every level from the first: the one due at the sign-up, then this one.
    EXPECT_EQ(Entry("player1").rushCount, 3);
    EXPECT_EQ(Entry("player1").winStreak, 0);
    EXPECT_EQ(Entry("player1").score, 1);
}

TEST_F(TrophyRushServerTest, AProfileChangeReachesTheRoundOnlyWhileItRuns) {
    SignUp();
    store->UpdateUserName("Rusher");
    EXPECT_EQ(Entry(user->UserId()).userName, "Rusher");
    Advance(ROUND);
    rush->Tick();
    ASSERT_EQ(rush->State(), ActivityState::Closed);
    store->UpdateAvatarId(6, 2, 1);
    EXPECT_EQ(Entry(user->UserId()).avatarId, 2);
}

TEST_F(TrophyRushServerTest, TheRoundComesBackFromItsFileAndAnOldRoundOnlyRecordStillLoads) {
    SignUp();
    Advance(5 * 60);
    rush->Tick();
    rush->Save();
    const nlohmann::json saved = engine::ToJson(Record());
    Start();
    EXPECT_EQ(engine::ToJson(Record()), saved);
    EXPECT_EQ(rush->State(), ActivityState::Running);

    ActivityVo round;
    round.id = 4;
    round.endAt = NOW + ROUND;
    engine::SaveFile::Save(
        ServerProxy::SERVER_TROPHYRUSH_SAVE_KEY, engine::ToJson(round),
        engine::SaveSettings::Encrypted(ServerProxy::TROPHY_RUSH_FILE, engine::SavePasswords::Shared()));
    user->GetUserData().trophyRushActivityVo.id = 9;
    Start();
    EXPECT_EQ(Record().id, 4);
    EXPECT_EQ(Record().hardVersion, 1);
    EXPECT_FALSE(Record().signUp);
    EXPECT_EQ(user->GetUserData().trophyRushActivityVo.id, 9);
}

// A stored round the robots could not play is a failed load: kept aside, the round and the player's
// record of it start anew.
TEST_F(TrophyRushServerTest, AStoredRoundThatBreaksItsShapeIsAFailedLoad) {
    struct Case {
        const char* what;
        std::function<void(TrophyRushServerVo&)> spoil;
    };
    const std::vector<Case> cases = {
        {"a robot of an empty pattern", [](TrophyRushServerVo& vo) { vo.players[1].aiId = 902; }},
        {"a robot of an unknown row", [](TrophyRushServerVo& vo) { vo.players[1].aiId = 999; }},
        {"a level in no time", [](TrophyRushServerVo& vo) { vo.players[1].nextSpeed = 0; }},
        {"a participant twice", [](TrophyRushServerVo& vo) { vo.players[2].userId = vo.players[1].userId; }},
        {"51 participants",
         [](TrophyRushServerVo& vo) {
             vo.players.push_back(vo.players[1]);
             vo.players.back().userId = "x";
         }},
        {"two players", [](TrophyRushServerVo& vo) { vo.players[1].aiId = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder fresh;
        SignUp();
        c.spoil(Record());
        rush->Save();
        user->GetUserData().trophyRushActivityVo.id = 9;
        Start();
        EXPECT_TRUE(Record().players.empty());
        EXPECT_EQ(user->GetUserData().trophyRushActivityVo.id, 0);
        EXPECT_EQ(fresh.FilesContaining("TrophyRushData.unreadable").size(), 1u);
    }
    // A row whose speed is below a second is a failed load as well.
    SignUp();
    nlohmann::json tables = TrophyTables();
    tables["trophy_rush_aiconfig"][0]["Speed"] = {0, 61};
    LoadTables(tables);
    TempDataFolder fresh;
    rush->Save();
    Start();
    EXPECT_TRUE(Record().players.empty());
    EXPECT_EQ(fresh.FilesContaining("TrophyRushData.unreadable").size(), 1u);
}
