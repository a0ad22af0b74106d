/*
 * Tests how the difficulty score is limited, turned into a difficulty level and moved by wins,
 * losses and absences. The fixture loads small tables with known numbers, starts a user and
 * registers the proxies; a test then sets the score directly, calls one rule and reads the score
 * back. The DifficultyConfigTest cases work without the fixture and check that unusable tables are
 * refused with a message naming the setting. The last two tests cover the loss counts per level,
 * which are fed by game events and kept in a save file.
 */
#include "PlayerFixture.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/EventManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/DiffcultyController.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEvents.h"

#include <filesystem>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Base scores are the upper bounds of difficulties 1 to 6. Limit rows are [last level, maximum
// score]. Des1 rows are [difficulty, score to set after a win]. In Des2 and its test variant the
// first row sets a score for a range of levels and the second sets a difficulty: [1,5,800] gives
// score 800 on levels 1 to 5, [6,8,2] gives difficulty 2 on levels 6 to 8.
nlohmann::json DifficultySettings() {
    return {
        {"LevelDiffficultyControlBasescore", {1000, 2000, 3000, 4000, 5000, 6000}},
        {"LevelDiffficultyControlLimitAndroid", "[[20,1500],[100,4000],[100000,30000]]"},
        {"LevelDiffficultyControlDes1", "[[6,4500],[1,1100]]"},
        {"LevelDiffficultyControlDes2", "[[1,5,800],[6,8,2]]"},
        {"LevelDiffficultyControlDes2Abtest1021", "[[1,10,700],[11,12,3]]"},
    };
}

// ControlType 1 is for win streaks, 2 for fail streaks and 3 for boosters used in a lost level.
// Controldes and Score are read in pairs, so a second loss in a row costs 300. Rows 1 and 2
// overlap on levels 40 to 50 on purpose, to show which of them counts.
nlohmann::json ControlRows() {
    return {
        {{"Id", 1},
         {"ControlType", 1},
         {"Level", {1, 50}},
         {"Controldes", {1, 2, 3}},
         {"Score", {50, 100, 150}}},
        {{"Id", 2}, {"ControlType", 1}, {"Level", {40, 60}}, {"Controldes", {1}}, {"Score", {7}}},
        {{"Id", 3},
         {"ControlType", 2},
         {"Level", {1, 100000}},
         {"Controldes", {1, 2}},
         {"Score", {-200, -300}}},
        {{"Id", 4},
         {"ControlType", 3},
         {"Level", {1, 100000}},
         {"Controldes", {1, 2}},
         {"Score", {-10, -20}}},
    };
}

class DifficultyTest : public PlayerFixture {
protected:
    // The tables are loaded before the user and the proxies are made, so those start with the
    // test's numbers. The facade takes ownership of the proxies; the two pointers kept here are
    // only borrowed.
    DifficultyTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0].update(DifficultySettings());
        tables["level_difficulty_control"] = ControlRows();
        LoadTables(tables);
        user = &StartUser();
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<DifficultyProxy>());
        facade.RegisterProxy(std::make_unique<WinningStreakProxy>());
        difficulty = DifficultyProxy::Instance();
    }
    // The manager is a singleton and outlives the test, while the play objects registered with it
    // are locals of the test bodies, so it is disposed after each test.
    ~DifficultyTest() override { GameManager::Instance().Dispose(); }

    void AtLevel(int32_t level) { user->GetUserData().curLevel = level; }
    void SetScore(int32_t score) { difficulty->Vo().score = score; }
    // Coins and boosters worth exactly `value`.
    void ItemsWorth(int32_t value) {
        // With items 2 to 5 at zero, only the coins (item 1, worth one each) make up the value.
        for (int32_t booster = 2; booster <= 5; ++booster)
            user->UpdateItemCount(booster, 0);
        user->UpdateItemCount(1, value);
    }

    UserProxy* user = nullptr;
    DifficultyProxy* difficulty = nullptr;
};

} // namespace

TEST_F(DifficultyTest, TheScoreMapsToTheFirstBoundItDoesNotPass) {
    // The bounds are inclusive: 1000 is still difficulty 1 and 1001 is 2. A score above the last
    // bound, such as 6500, stays at 6, so 7 is not reached by this mapping.
    for (auto [score, level] : {std::pair{0, 1}, {1000, 1}, {1001, 2}, {2500, 3}, {6000, 6}, {6500, 6}}) {
        SetScore(score);
        EXPECT_EQ(difficulty->GetDifficultyLevelByScore(), level) << score;
    }
}

TEST_F(DifficultyTest, StartUpCutsTheScoreToTheCeilingOfTheCurrentLevel) {
    // The first limit row whose level is not below the player's applies: level 10 uses [20,1500],
    // 25 uses [100,4000] and 101 uses the last row. Its ceiling of 30000 leaves 4500 as it is.
    for (auto [level, ceiling] : {std::pair{10, 1500}, {25, 4000}, {101, 30000}}) {
        AtLevel(level);
        SetScore(4500);
        // The score is set through the registered proxy and read through this second one, which
        // works because the score lives in the user's data and not in the proxy.
        DifficultyProxy fresh;
        fresh.Init();
        EXPECT_EQ(fresh.Score(), std::min(4500, ceiling)) << level;
        EXPECT_EQ(fresh.MaxScore(), ceiling) << level;
    }
}

TEST_F(DifficultyTest, ALongAbsenceBringsDifficultySevenBackDown) {
    // The ceiling at level 300 is 30000, so it cannot be what cuts the 20000.
    AtLevel(300);
    UserData& data = user->GetUserData();
    // The limit itself is still allowed: exactly three days keeps 20000, and one second more drops
    // the score to 6500, which maps to difficulty 6.
    for (auto [absence, expected] : {std::pair{int64_t{3 * 86400}, 20000}, {3 * 86400 + 1, 6500}}) {
        SetScore(20000);
        data.lastLoginTimeStamp = NOW - absence;
        data.recentlyLoginTimeStamp = NOW;
        difficulty->Init();
        EXPECT_EQ(difficulty->Score(), expected) << absence;
    }
}

TEST_F(DifficultyTest, StreaksUseTheLastMatchingRowAndItsLastEntryBeyondTheList) {
    struct Case {
        int32_t level, count, expectedChange;
    };
    // Level 10 matches row 1 only, and a streak of 5 runs past its three entries, so the last one,
    // 150, is used. Level 45 matches rows 1 and 2; the later row wins and gives 7 for a streak of
    // 1 as well as of 3.
    for (const Case& c :
         {Case{10, 1, 50}, Case{10, 2, 100}, Case{10, 5, 150}, Case{45, 1, 7}, Case{45, 3, 7}}) {
        AtLevel(c.level);
        SetScore(1000);
        difficulty->Init();
        difficulty->WinStreak(c.count, false);
        EXPECT_EQ(difficulty->Score(), 1000 + c.expectedChange) << c.level << " " << c.count;
    }
}

TEST_F(DifficultyTest, ScoresStayWithinZeroAndTheCeiling) {
    AtLevel(10);
    difficulty->Init();
    // A second loss in a row costs 300, and 100 - 300 would be negative, so the score stops at 0.
    SetScore(100);
    difficulty->FailStreak(2, false);
    EXPECT_EQ(difficulty->Score(), 0);
    // A third win adds 150, and 1490 + 150 = 1640 is cut to the 1500 allowed at level 10.
    SetScore(1490);
    difficulty->WinStreak(3, false);
    EXPECT_EQ(difficulty->Score(), 1500);
}

TEST_F(DifficultyTest, AWinMovesTheStreaksTheScoreAndTheDayCount) {
    AtLevel(30);
    difficulty->Init();
    GamePlayVehicle play;
    play.PlayParam().DifficultyLevel = 3;
    // The streak moves only while a level is in play, so a play object is registered before the
    // win is reported.
    GameManager::Instance().Register(&play);
    SetScore(2500);
    difficulty->Vo().failStreak = 2;
    difficulty->CompleteOneLevel(30);
    EXPECT_EQ(difficulty->Vo().winStreak, 1);
    EXPECT_EQ(difficulty->Vo().failStreak, 0);
    // The first win of a streak adds 50 at level 30. The result, 2550, is difficulty 3, for which
    // Des1 has no row, so nothing replaces it.
    EXPECT_EQ(difficulty->Score(), 2550);
    EXPECT_EQ(difficulty->OpenGameWinLevelNum, 1);
    // The count is read from the user data after another StartUser(), not from the proxy that made
    // it. Its key is the local day.
    EXPECT_EQ(StartUser().GetUserData().difficultyLevelVo.dayWinNum.at(TimeTool::GetLocalTodayKey()), 1);
}

TEST_F(DifficultyTest, AWinLandingOnAResetDifficultySetsItsScore) {
    AtLevel(30);
    difficulty->Init();
    SetScore(900); // difficulty 1, no level in play: no streak change
    difficulty->CompleteOneLevel(30);
    // Difficulty 1 has the Des1 row [1,1100], which replaces the score instead of adding to it.
    // 1100 already lies in difficulty 2.
    EXPECT_EQ(difficulty->Score(), 1100);
}

TEST_F(DifficultyTest, LevelsInTheFixedScoreRangeSetTheScoreAndLeaveTheStreaks) {
    difficulty->Init();
    difficulty->Vo().winStreak = 4;
    difficulty->Vo().failStreak = 0;
    SetScore(3000);
    // Levels 3 and 5 both lie in [1,5,800], whose ends are included. The score is set to 800
    // whether the level is won or lost, and the streak rules are skipped.
    difficulty->CompleteOneLevel(3);
    EXPECT_EQ(difficulty->Score(), 800);
    SetScore(3000);
    difficulty->FailOneLevel(5, 2);
    EXPECT_EQ(difficulty->Score(), 800);
    EXPECT_EQ(difficulty->Vo().winStreak, 4);
    EXPECT_EQ(difficulty->Vo().failStreak, 0);
}

TEST_F(DifficultyTest, ALossCountsTheFailStreakAndTheBoostersUsed) {
    AtLevel(30);
    difficulty->Init();
    SetScore(3000);
    difficulty->Vo().winStreak = 3;
    difficulty->FailOneLevel(30, 2);
    EXPECT_EQ(difficulty->Vo().winStreak, 0);
    EXPECT_EQ(difficulty->Vo().failStreak, 1);
    // The first loss in a row takes 200 (row 3 of the control table) and two boosters take 20 (row
    // 4). Both apply to the same loss.
    EXPECT_EQ(difficulty->Score(), 3000 - 200 - 20);
}

TEST_F(DifficultyTest, FixedDifficultyLevelsTheDebugOverrideAndTheTestVariant) {
    difficulty->Init();
    // 3500 maps to difficulty 4, so an answer other than 4 below comes from a fixed range or from
    // the override.
    SetScore(3500);
    EXPECT_EQ(difficulty->GetDifficultyLevel(7), 2);
    EXPECT_EQ(difficulty->GetDifficultyLevel(11), 4);
    SetAbGroups({{"qz_level_abtest_20251021", 1}});
    EXPECT_EQ(difficulty->GetDifficultyLevel(11), 3);
    EXPECT_EQ(difficulty->GetDifficultyLevel(7), 4); // the variant's fixed range replaces the other
    // The override wins even on a level with a fixed difficulty: the variant gives level 11 a 3,
    // and the answer is now 5.
    difficulty->gmLevel = 5;
    EXPECT_EQ(difficulty->GetDifficultyLevel(11), 5);
}

TEST_F(DifficultyTest, DifficultySevenNeedsEveryConditionAndFallsBackWhenTheValueDrops) {
    AtLevel(230);
    difficulty->Init();
    // Puts every condition for difficulty 7 in place, from a score that maps to 6. It has to run
    // again before each check, because reaching 7 changes the score.
    auto setUp = [&] {
        SetScore(5500);
        ItemsWorth(5000);
        difficulty->Vo().difficultyLevelSixPassNum = 12;
        user->GetUserData().winningStreakVo.winningStreakNumber = 5;
        difficulty->OpenGameWinLevelNum = 8;
    };
    setUp();
    // Asking for the level is not a plain read: when all conditions hold, the call itself raises
    // the score to 20000.
    EXPECT_EQ(difficulty->GetDifficultyLevel(230), 7);
    EXPECT_EQ(difficulty->Score(), 20000);

    // Each entry takes away one condition and leaves the others met, so a 6 can be traced to that
    // condition. The score must then stay at 5500.
    const std::vector<std::function<void()>> missing = {
        [&] { difficulty->Vo().difficultyLevelSixPassNum = 9; },
        [&] { user->GetUserData().winningStreakVo.winningStreakNumber = 4; },
        [&] { difficulty->OpenGameWinLevelNum = 6; },
    };
    for (std::size_t i = 0; i < missing.size(); ++i) {
        setUp();
        missing[i]();
        EXPECT_EQ(difficulty->GetDifficultyLevel(230), 6) << i;
        EXPECT_EQ(difficulty->Score(), 5500) << i;
    }
    // Recent wins stand in for the wins of this run: 15 over today and the two days before.
    setUp();
    // With no wins in this run, only the counts per day can satisfy the condition on wins.
    difficulty->OpenGameWinLevelNum = 0;
    const auto dayKey = [](int daysAgo) {
        const DateTime day = TimeTool::GetLocalNow().AddDays(-daysAgo);
        char text[16];
        // The text must have the same form as the keys under which wins are counted, with zeros in
        // front of one-digit months and days. A key of another form would not be found.
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year(), day.Month(), day.Day());
        return std::string(text);
    };
    difficulty->Vo().dayWinNum = {{dayKey(0), 5}, {dayKey(2), 10}, {dayKey(3), 100}};
    EXPECT_EQ(difficulty->GetDifficultyLevel(230), 7);

    // The score is 20000 from the call before. With items worth only 3900 the next call drops it
    // to 6500, which is above the last bound and so still difficulty 6.
    ItemsWorth(3900);
    EXPECT_EQ(difficulty->GetDifficultyLevel(230), 6);
    EXPECT_EQ(difficulty->Score(), 6500);
}

TEST_F(DifficultyTest, LosingADifficultySevenLevelFallsBack) {
    difficulty->Init();
    GamePlayVehicle play;
    GameManager::Instance().Register(&play);
    // What counts is the difficulty the lost level was played at, not the score: a loss at 6 keeps
    // the 20000, a loss at 7 drops it to 6500.
    for (auto [playedAt, expected] : {std::pair{6, 20000}, {7, 6500}}) {
        SetScore(20000);
        play.PlayParam().DifficultyLevel = playedAt;
        difficulty->LevelLose();
        EXPECT_EQ(difficulty->Score(), expected) << playedAt;
    }
}

TEST_F(DifficultyTest, StartsAtDifficultySixAreCounted) {
    // A start at difficulty 5 leaves the count alone, so the two starts give 1.
    difficulty->StartMainLevel(5);
    difficulty->StartMainLevel(6);
    EXPECT_EQ(StartUser().GetUserData().difficultyLevelVo.difficultyLevelSixPassNum, 1);
}

TEST(DifficultyConfigTest, SettingsTheRulesCannotUseAreReportedByName) {
    struct Case {
        const char* setting;
        nlohmann::json value;
        const char* message;
    };
    // The messages are matched as parts of the error text, and entries are numbered from 1: "entry
    // 2" is the second row of the list.
    const std::vector<Case> cases = {
        {"LevelDiffficultyControlBasescore",
         {1000, 2000, 3000},
         "globalconfig LevelDiffficultyControlBasescore has 3 entries; the difficulty rules read 6"},
        {"LevelDiffficultyControlBasescore", nlohmann::json::array(),
         "LevelDiffficultyControlBasescore has 0 entries"},
        {"LevelDiffficultyControlLimitAndroid", "[[20]]",
         "LevelDiffficultyControlLimitAndroid entry 1 has 1 numbers"},
        {"LevelDiffficultyControlLimitAndroid", "[[20,-1]]", "negative maximum score"},
        {"LevelDiffficultyControlLimitAndroid", "twenty",
         "LevelDiffficultyControlLimitAndroid is not a list"},
        {"LevelDiffficultyControlDes1", "[[6,4500]]",
         "LevelDiffficultyControlDes1 has 1 entries; the difficulty rules read 2"},
        {"LevelDiffficultyControlDes1", "", "LevelDiffficultyControlDes1 has 0 entries"},
        {"LevelDiffficultyControlDes2", "[[1,5,800],[1,5]]",
         "LevelDiffficultyControlDes2 entry 2 has 2 numbers"},
        {"LevelDiffficultyControlDes2Abtest1021", "[[1,10,800]]",
         "LevelDiffficultyControlDes2Abtest1021 has 1 entries"},
    };
    for (const Case& c : cases) {
        // Only one setting is changed in otherwise usable settings, so the error has to come from
        // that setting.
        nlohmann::json global = DifficultySettings();
        global[c.setting] = c.value;
        LoadTablesFromJson({{"globalconfig", {global}}, {"level_difficulty_control", ControlRows()}});
        try {
            DifficultyConfig::Check(*TableManager::GetTableInstance());
            // Reached only if Check() did not throw. ADD_FAILURE records the failure without
            // ending the loop, so the remaining cases still run.
            ADD_FAILURE() << c.setting << " " << c.value << " passed";
        } catch (const DifficultyConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // These tests have no fixture, so they unload the tables themselves and leave nothing loaded
    // for the next test.
    TableManager::Unload();
}

TEST(DifficultyConfigTest, TheVariantsAndTheControlRowsAreCheckedToo) {
    // The base table of this case is usable and only the variant's is short, so the error shows
    // that the variants are checked as well. The message names the table at fault.
    nlohmann::json shortScores = DifficultySettings();
    shortScores["LevelDiffficultyControlBasescore"] = {1, 2};
    nlohmann::json badRow = ControlRows();
    // Index 1 here is "row 2" in the message, as rows are counted from 1 too.
    badRow[1]["Score"] = nlohmann::json::array();
    nlohmann::json halfRange = ControlRows();
    halfRange[2]["Level"] = {1};
    const std::vector<std::pair<nlohmann::json, std::string>> cases = {
        {{{"globalconfig", {DifficultySettings()}}, {"globalconfig_control2", {shortScores}}},
         "globalconfig_control2 LevelDiffficultyControlBasescore"},
        {{{"globalconfig", {DifficultySettings()}}, {"level_difficulty_control", badRow}},
         "level_difficulty_control row 2: Score has fewer entries than Controldes"},
        {{{"globalconfig", {DifficultySettings()}}, {"level_difficulty_control", halfRange}},
         "level_difficulty_control row 3: Level needs [from level, to level]"},
    };
    for (const auto& [tables, message] : cases) {
        LoadTablesFromJson(tables);
        try {
            DifficultyConfig::Check(*TableManager::GetTableInstance());
            ADD_FAILURE() << message << " passed";
        } catch (const DifficultyConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
    TableManager::Unload();
}

TEST(DifficultyConfigTest, TheGamesOwnTablesPass) {
    // Reads the game's own table file from the asset folder, so an edit of the table that breaks a
    // rule fails here.
    TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) /
                                    "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes");
    EXPECT_NO_THROW(DifficultyConfig::Check(*TableManager::GetTableInstance()));
    TableManager::Unload();
}

TEST_F(DifficultyTest, LossCountsPerLevelFollowTheGameEventsAndSurviveARestart) {
    DiffcultyController& losses = DiffcultyController::Instance();
    losses.Init();
    EventManager::Send(GameEvents::GameLose{12});
    EventManager::Send(GameEvents::GameLose{12});
    // Level 30 gets three losses first, so the 0 after the win shows that the event cleared them.
    losses.AddLevelLoseCount(30, 3);
    EXPECT_EQ(losses.GetLoseCountByLevel(12), 2);
    EventManager::Send(GameEvents::GameWin{30});
    EXPECT_EQ(losses.GetLoseCountByLevel(30), 0);
    losses.SaveLoseCount();

    losses.AddLevelLoseCount(12, 0); // leaves the map as it was, written
    // Removes the count from memory only. Loading then brings the saved 2 back, which shows that
    // it was in the file.
    losses.RemoveLoseCountWhenLevelWin(12);
    losses.LoadLoseCount();
    EXPECT_EQ(losses.GetLoseCountByLevel(12), 2);
    EXPECT_EQ(losses.GetLoseCountByLevel(99), 0);
}

TEST_F(DifficultyTest, ANewPlayerStartsWithoutTheLossesOfAnEarlierRun) {
    DiffcultyController& losses = DiffcultyController::Instance();
    losses.Init();
    EventManager::Send(GameEvents::GameLose{12});
    ASSERT_GE(losses.GetLoseCountByLevel(12), 1);

    // From here the save folder is an empty one, as for a new player. The controller is a
    // singleton that still holds the loss of level 12, so Init() has to clear it even when there
    // is nothing to load.
    TempDataFolder next;
    losses.Init();
    EXPECT_EQ(losses.GetLoseCountByLevel(12), 0);
}
