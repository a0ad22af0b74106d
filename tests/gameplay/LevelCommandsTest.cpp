// The commands that start a level and close its play: "start_main_level", "level_completed" and
// "level_failed" through the game's facade.
#include "../shell/PlayerFixture.h"
#include "FeatureDoubles.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/save/SaveCodec.h"
#include "features/events/WinStreakProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushServerProxy.h"
#include "framework/EventManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelCompletedCommand.h"
#include "gameplay/LevelLoseParam.h"
#include "gameplay/LevelStartCommand.h"
#include "level/LevelCodec.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/Commands.h"
#include "shell/DifficultyProxy.h"
#include "shell/SaveGameProxy.h"
#include "shell/StepTrace.h"
#include "shop/GameAdsManager.h"
#include "support/TempDir.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Main and bonus levels are looked up by id and difficulty together, challenge levels by the bare
// id. The four ids differ, so an id in a log line or a play record tells which kind of level was
// started.
constexpr int32_t LEVEL = 5;
constexpr int32_t BONUS_LEVEL = 2;
constexpr int32_t CHALLENGE_LEVEL = 3;
constexpr int32_t OTHER_CHALLENGE_LEVEL = 4;
constexpr int32_t DOUBLE_REWARD_ITEM = 40; // an hour of the double-reward effect

// The same row serves main, bonus and challenge levels; just the id changes. The list columns are
// JSON text inside a string, not JSON arrays. LevelReward pays 30 of item 1 and 1 of item 2, so a
// player with 100 and 0 must end a win with 130 and 1.
nlohmann::json LevelRow(int32_t id) {
    return {{"Id", id},
            {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
            {"CarColorWeights", "[3,4,2,1]"},
            {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
            {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
            {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
            {"FreeCarPlace", 3},
            {"LevelSeed", 5417},
            {"LevelReward", "[[1,30],[2,1]]"}};
}

// Plain JSON with two cells. It can't be put on disk as it stands: WriteLevel encodes it first,
// with the key the codec supplies.
const char* TWO_CAR_LEVEL = R"({"cells": [
    {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1},
    {"category": 1, "x": 4, "y": 0, "angle": 0, "pathIndex": 2}]})";

// A player on level 5 with the proxies a level start needs; the level file is written by the tests
// that want one.
class LevelCommandsTest : public PlayerFixture {
protected:
    // Asset root for one case. It is empty at first, so a level start throws until the case calls
    // WriteLevel; the rollback cases rely on that.
    TempDir assets;
    // Not owned here: it points at the player StartUser returned in the constructor, and the cases
    // change that player directly.
    UserProxy* user = nullptr;
    // Cases that need other settings edit this copy and pass it to LoadTables again, which keeps
    // the rows set up by the constructor.
    nlohmann::json tables; // as loaded

    // The tables are loaded before the user is started and the proxies are registered. The two
    // windows are closed last, so a case that later finds one of them knows that its own command
    // opened it.
    LevelCommandsTest() {
        tables = BaseTables();
        // update() replaces or adds the named keys and leaves the other settings of the base row
        // as they were.
        tables["globalconfig"][0].update({
            {"ThemeChangeLevelid", {10, 20, 30}},
            {"ThemeChangeCycle", 5},
            {"LevelDiffficultyControlBasescore", {1000, 2000, 3000, 4000, 5000, 6000}},
            {"LevelDiffficultyControlLimitAndroid", "[[20,1500],[100,4000],[100000,30000]]"},
            {"LevelDiffficultyControlDes1", "[[6,4500],[1,1100]]"},
            {"LevelDiffficultyControlDes2", "[[1,5,800],[6,8,2]]"},
            {"LevelDiffficultyControlDes2Abtest1021", "[[1,10,700],[11,12,3]]"},
            {"PassProgressNum", {10, 20}},
        });
        // Drops any level rows that came with the base tables, so the positions in the array are
        // known below.
        tables["levelconfig"] = nlohmann::json::array();
        // The push order matters. Ids are level * 100 + difficulty and the two levels alternate:
        // 501, 201, 502, 202 and so on. Index 2 is therefore 502, the main level at difficulty 2,
        // which is the row marked hard below. A push added before it would move the mark to
        // another row.
        for (int32_t difficulty = 1; difficulty <= 7; ++difficulty) {
            tables["levelconfig"].push_back(LevelRow(LEVEL * 100 + difficulty));
            tables["levelconfig"].push_back(LevelRow(BONUS_LEVEL * 100 + difficulty));
        }
        // Difficulty 2 of the main level is a hard level.
        tables["levelconfig"][2]["HighDiffLevel"] = 1;
        // Challenge rows have no difficulty variants, hence the plain ids 3 and 4 instead of id *
        // 100 + difficulty.
        tables["levelconfig_challenge"] =
            nlohmann::json::array({LevelRow(CHALLENGE_LEVEL), LevelRow(OTHER_CHALLENGE_LEVEL)});
        tables["item"].push_back(
            {{"Id", DOUBLE_REWARD_ITEM}, {"ItemType", 17}, {"EffectType", 1}, {"Value1", 3600}});
        LoadTables(tables);
        user = &StartUser();
        user->SetCurLevel(LEVEL);
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<DifficultyProxy>());
        facade.RegisterProxy(std::make_unique<SaveGameProxy>());
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        UIManager::Instance().CloseUIWindow<MainChromeView>();
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>();
    }
    // A failed ASSERT leaves a case early with its level still in play, and GameManager is shared
    // between cases, so the level is released here. The body runs before the members are
    // destroyed, so the asset root is reset while the temporary folder still exists.
    ~LevelCommandsTest() override {
        if (GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay()) level->ReleaseLevel();
        engine::AssetBundleManager::Instance().SetAssetRoot({});
    }

    // The folder selects the kind of level: LevelConfigs for main, LevelBonus and LevelChallenge
    // for the others. With the defaults the file is Assets/Game/GameRes/Texts/LevelConfigs/5.json.
    // The file name has no difficulty in it, so one file serves every difficulty of a level.
    void WriteLevel(const std::string& folder = "LevelConfigs", int32_t id = LEVEL) {
        assets.Write("Assets/Game/GameRes/Texts/" + folder + "/" + std::to_string(id) + ".json",
                     LevelCodec::Encode(TWO_CAR_LEVEL, LevelCodec::GetLevelKey()));
    }

    // Builds the record of a play without starting a level, for cases that test just the win or
    // the loss. consumedHearts is what the start is taken to have cost, and a win refunds that
    // number. The record is shared, so a case can read back what the command wrote into it, such
    // as CollectedCoin.
    std::shared_ptr<GamePlayParam> MainPlay(int32_t consumedHearts) {
        auto play = std::make_shared<GamePlayParam>();
        play->Mode = GamePlayMode::MainLevel;
        play->LevelId = LEVEL;
        play->DifficultyLevel = 1;
        play->ConsumeHeartCount = consumedHearts;
        return play;
    }
};

TEST_F(LevelCommandsTest, AWonMainLevelPaysItsRewardOnceInTheFixedOrder) {
    std::vector<std::string> steps;
    // Put back even when the command throws: a later case would trace into this freed list.
    struct RestoreObserver {
        // SetObserver installs the new observer and returns the old one, so a single statement
        // both starts the trace and remembers what to put back. steps is declared before restore
        // and so is destroyed after it: the observer never holds a reference to a dead list. Keep
        // that order.
        StepTrace::Observer previous;
        ~RestoreObserver() { StepTrace::SetObserver(std::move(previous)); }
    } restore{StepTrace::SetObserver([&steps](std::string_view step) { steps.emplace_back(step); })};
    engine::ScopedLogCapture log;
    // Known balances, so the checks below show the exact reward: 100 + 30 coins and 0 + 1 of item
    // 2.
    user->UpdateItemCount(1, 100);
    user->UpdateItemCount(2, 0);
    const std::shared_ptr<GamePlayParam> play = MainPlay(0);

    GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED, play);

    EXPECT_EQ(user->GetItemCount(1), 130);
    EXPECT_EQ(user->GetItemCount(2), 1);
    EXPECT_EQ(play->CollectedCoin, 30);
    // The lines are counted because the checks inside the loop would pass without a single
    // matching line. Exactly one call means that the coins are neither logged twice nor forgotten.
    int coinCalls = 0;
    for (const auto& line : log.Lines())
        if (line.text.starts_with("analytics GetCoins")) {
            ++coinCalls;
            EXPECT_NE(line.text.find("\"get_count\":30"), std::string::npos) << line.text;
            EXPECT_NE(line.text.find("level_win"), std::string::npos) << line.text;
        }
    EXPECT_EQ(coinCalls, 1);
    EXPECT_EQ(user->CurLevel(), LEVEL + 1);
    EXPECT_EQ(user->LastLevelType(), LevelType::Main);
    // The whole trace is compared, so a step added, dropped or moved in the win command fails here
    // and this list has to change with it. The heart step is traced even though this play consumed
    // none: it runs with a count of zero. The reward is worked out before CurLevel moves on from 5
    // to 6.
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "ItemManager.AddItem(heart)",
                         "UserProxy.LastLevelType",
                         "GamePlayVehicle.GetLevelConfigByID",
                         "LevelReward",
                         "UserProxy.IsInItemEffect(DoubleX2)",
                         "GameLogManager.SendLevelWinLog",
                         "UserProxy.SetPlayingId",
                         "UserProxy.CurLevel",
                         "PiggyBankProxy.CollectCoins",
                         "WinStreakProxy.UpdateWinStreak",
                         "TempleGoldProxy.UpdateWinStreak",
                         "RiseUpProxy.Collect",
                         "BalloonRaceActivityProxy.CompletedLevel",
                         "TrophyRushActivityProxy.CompletedLevel",
                         "SuperMoverActivityProxy.CompletedLevel",
                         "LevelRaceActivityProxy.CompletedLevel",
                         "SpaceTreasureProxy.UpdateWinStreak",
                         "WinningStreakProxy.CompletedLevel",
                         "JungleAdventureProxy.CompletedLevel",
                         "CollectionCardProxy.UpdateUnlockTime",
                         "LeaderboardProxy.SubmitScores",
                         "PassProxy.Collect",
                         "KeyChallengeProxy.Collect",
                         "PassengerClubProxy.Collect",
                         "DecorateProxy.CollectStar",
                         "RewardMultiple",
                         "DifficultyProxy.CompleteOneLevel",
                         "HiddenTreasureProxy.Collect",
                         "SpaceTreasureProxy.Collect",
                     }));
}

// Item 7 is the heart. With 3 in hand, a play that cost none leaves 3 and a play that cost one
// leaves 4.
TEST_F(LevelCommandsTest, AWonLevelGivesBackOnlyTheHeartItTook) {
    for (const int32_t consumed : {0, 1}) {
        user->UpdateItemCount(7, 3);
        // The win of the pass before moved the player to level 6, so each pass goes back to 5.
        user->SetCurLevel(LEVEL);
        GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED, MainPlay(consumed));
        EXPECT_EQ(user->GetItemCount(7), 3 + consumed) << consumed;
    }
}

// Follows the heart through a whole round. With 3 hearts the start takes 1, leaves 2 and the win
// brings back 3. With 0 the level still starts, records a cost of 0, and the win must leave 0; a
// flat refund of one would hand out a free heart on each such win.
TEST_F(LevelCommandsTest, AMainLevelStartTakesAHeartAndAStartWithoutHeartsRefundsNoneOnAWin) {
    WriteLevel();
    struct Case {
        int32_t hearts;
        int32_t consumed, left;
    };
    for (const Case c : {Case{3, 1, 2}, Case{0, 0, 0}}) {
        user->UpdateItemCount(7, c.hearts);
        GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
        GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->PlayParam().LevelId, LEVEL);
        EXPECT_EQ(level->PlayParam().ConsumeHeartCount, c.consumed) << c.hearts;
        EXPECT_EQ(user->GetItemCount(7), c.left) << c.hearts;
        EXPECT_NE(UIManager::Instance().GetUI<GameViewPorvantaUI>(), nullptr);
        // The snapshot must carry the same cost as the play record, so that a refund made from
        // either of them gives the same number.
        EXPECT_EQ(RegisteredProxy<SaveGameProxy>().SnapData().consumeHeartCount, c.consumed);

        // The win gets a copy of the live level's own record, so the refund depends on what the
        // start really wrote there and not on a number chosen by the test.
        GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED,
                                                std::make_shared<GamePlayParam>(level->PlayParam()));
        EXPECT_EQ(user->GetItemCount(7), c.hearts) << "hearts after the win";
        // The level is released and the player put back on 5 before the next pass, because the win
        // advanced to 6 and just 5.json was written.
        level->ReleaseLevel();
        user->SetCurLevel(LEVEL);
    }
}

// The heart count is 3 before and after: a start that fails must cost the player nothing.
TEST_F(LevelCommandsTest, ALevelWhoseSetUpThrowsIsRolledBackAndThePlayerIsHome) {
    user->UpdateItemCount(7, 3);
    engine::ScopedLogCapture log;
    // No level file on disk: the set-up throws.
    GameFacade::Instance().SendNotification(Commands::START_MAIN_LEVEL);

    EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
    EXPECT_EQ(UIManager::Instance().GetUI<GameViewPorvantaUI>(), nullptr);
    // The constructor closed this window, so finding it now means that the failed start brought
    // the player home.
    const MainChromeView* home = UIManager::Instance().GetUI<MainChromeView>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->ShownTab(), ChromeType::Home);
    EXPECT_EQ(UIManager::Instance().FloatMessageQueue().back(),
              I18N::T(LevelStartCommand::START_FAILED_TIPS));
    EXPECT_EQ(user->GetItemCount(7), 3);
    // The number in brackets is the level type: 0 for a main level here, 1 for bonus and 2 for
    // challenge in the rollback case further down.
    EXPECT_TRUE(log.Contains("cannot start level 5 (type 0)")) << "the error names the level";
    // The half-built level hears nothing any more.
    EventManager::Send(GamePlayEvent::CollectGold{4});
    EventManager::Send(GamePlayEvent::Exit{});
    EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
}

TEST_F(LevelCommandsTest, ALostLevelOpensTheLoseWindowWithItsRecord) {
    UIManager::Instance().CloseUIWindow<GameLoseUI>();
    // The play cost one heart, yet the count is still 5 at the end: a loss gives nothing back,
    // unlike a win.
    const std::shared_ptr<GamePlayParam> play = MainPlay(1);
    GameFacade::Instance().SendNotification(Commands::LEVEL_LOSE,
                                            LevelLoseParam(LevelLoseType::OutOfTimer, play));
    const GameLoseUI* window = UIManager::Instance().GetUI<GameLoseUI>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->Shown().has_value());
    // The window keeps its argument as an optional variant. The ASSERT above covers the empty
    // case, and std::get throws if the window was opened with another type of argument.
    const auto& shown = std::get<LevelLoseParam>(*window->Shown());
    EXPECT_EQ(shown.LoseType, LevelLoseType::OutOfTimer);
    // Compares shared pointers, so the window must hold the very record that was sent and not an
    // equal copy.
    EXPECT_EQ(shown.PlayParam, play);
    EXPECT_EQ(user->GetItemCount(7), 5) << "nothing else changes";
}

// The game writes behind its frames; a level's result is on disk before the command returns, so a kill
// right after the win or the loss keeps it.
TEST_F(LevelCommandsTest, ALevelResultIsOnDiskBeforeItsCommandReturns) {
    // With writing behind switched on, a value found on disk straight after a command shows that
    // the command itself saw to the write.
    engine::SaveFile::WriteBehind(engine);
    // Reads and decodes the file anew on each call, so the checks see the disk and not the proxy's
    // memory. The record is returned by value because the decoded save it comes from is a
    // temporary.
    const auto storedRecord = [] {
        const std::string bytes = ReadFile(engine::SaveFile::PathOf({}));
        return engine::SaveCodec::Decode(bytes, nullptr).values.at(UserProxy::USER_DATA_SAVE_KEY);
    };
    // 2 hearts plus the 1 the play had cost makes the 3 expected on disk after the win.
    user->UpdateItemCount(7, 2);
    GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED, MainPlay(1));
    EXPECT_EQ(storedRecord()["curLevel"], LEVEL + 1);
    EXPECT_EQ(storedRecord()["itemCount"]["7"], 3);

    UIManager::Instance().CloseUIWindow<GameLoseUI>();
    user->UpdateItemCount(7, 1); // what the loss booked before the command
    GameFacade::Instance().SendNotification(Commands::LEVEL_LOSE,
                                            LevelLoseParam(LevelLoseType::Normal, MainPlay(1)));
    EXPECT_EQ(storedRecord()["itemCount"]["7"], 1);
}

// The three level starts side by side: what each one fills in, takes and tells.
TEST_F(LevelCommandsTest, BonusAndChallengeStartsTakeNoHeartTellNoStreakAndAdvertiseByTheirOwnRule) {
    WriteLevel();
    WriteLevel("LevelBonus", BONUS_LEVEL);
    WriteLevel("LevelChallenge", CHALLENGE_LEVEL);
    WriteLevel("LevelChallenge", OTHER_CHALLENGE_LEVEL);
    user->SetCurBonusLevel(BONUS_LEVEL);
    FeatureCalls calls;
    // From here the watched features write their calls into this list. Take() is read once per
    // pass and compared with the calls of that pass alone, so it has to be called in every pass.
    WatchFeatures(calls);
    auto calendar = std::make_unique<WatchedDailyChallenge>(calls, CHALLENGE_LEVEL);
    // The reference is taken before the pointer is moved into the facade. Moving a unique_ptr does
    // not move the object, so the reference stays good while the proxy is registered.
    WatchedDailyChallenge& chosenDay = *calendar;
    GameFacade::Instance().RegisterProxy(std::move(calendar));
    // The next main level has a fixed difficulty, which the bonus and challenge levels have not.
    tables["globalconfig"][0]["LevelDiffficultyControlDes2"] = "[[1,4,800],[5,5,3]]";
    LoadTables(tables);
    const int32_t difficulty = 3;
    // Level 5 gets difficulty 3 from [5,5,3], while levels 2 and 3 fall under [1,4,800]. If either
    // of them gave 3 as well, the check in the loop could not tell whose difficulty a bonus or
    // challenge start had used.
    ASSERT_NE(RegisteredProxy<DifficultyProxy>().GetDifficultyLevel(BONUS_LEVEL), difficulty);
    ASSERT_NE(RegisteredProxy<DifficultyProxy>().GetDifficultyLevel(CHALLENGE_LEVEL), difficulty);

    // Compared as a whole, order included: a main start must make these calls in this sequence.
    const std::vector<std::string> mainCalls = {
        "WinningStreak.StartMainLevel", "JungleAdventure.StartMainLevel", "TrophyRush.Interrupt 0",
        "WinStreak.Interrupt 0",        "SpaceTreasure.Interrupt 1",      "TempleGold.OnHomeOpen",
        "TempleGold.Interrupt 0"};
    const std::vector<std::string> none, challengeCalls = {"DailyChallenge.OnLevelStart"};
    struct Case {
        const char* notification;
        // Empty means that the notification is sent with no body at all, which the start commands
        // must accept as well as a channel.
        std::optional<GameStartChannel> body;
        GamePlayMode mode;
        LevelType levelType;
        int32_t levelId;
        int32_t heartsTaken;
        bool advert; // "gamestart" requested
        // Points at one of the lists above, which therefore must outlive the table of cases.
        const std::vector<std::string>* calls;
        bool newPlay; // a play id and a refund snapshot
    };
    constexpr auto HOME = GameStartChannel::HomePage, REPLAY = GameStartChannel::Replay;
    constexpr auto MAIN = GamePlayMode::MainLevel, BONUS = GamePlayMode::BonusLevel,
                   DAILY = GamePlayMode::DailyChallengeLevel;
    const char *const startMain = Commands::START_MAIN_LEVEL, *const startBonus = Commands::START_BONUS_LEVEL,
                      *const startDaily = Commands::START_DAILY_CHALLENGE_LEVEL;
    // The advert rule differs by kind. A bonus start asks for one with or without the home
    // channel. A challenge start asks with no channel and on a replay, but not from home. The main
    // start from home asks for none. The replay row picks the other challenge level, so an id kept
    // from the row before would show.
    const Case cases[] = {
        {startMain, HOME, MAIN, LevelType::Main, LEVEL, 1, false, &mainCalls, true},
        {startBonus, std::nullopt, BONUS, LevelType::Bonus, BONUS_LEVEL, 0, true, &none, false},
        {startBonus, HOME, BONUS, LevelType::Bonus, BONUS_LEVEL, 0, true, &none, false},
        {startDaily, std::nullopt, DAILY, LevelType::Challenge, CHALLENGE_LEVEL, 0, true, &challengeCalls,
         false},
        {startDaily, REPLAY, DAILY, LevelType::Challenge, OTHER_CHALLENGE_LEVEL, 0, true, &challengeCalls,
         false},
        {startDaily, HOME, DAILY, LevelType::Challenge, CHALLENGE_LEVEL, 0, false, &challengeCalls, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.notification) + (c.body ? " with a channel" : ""));
        user->UpdateItemCount(7, 3);
        // The play id and the snapshot are both set to -1, so any other value afterwards was put
        // there by this start and is not left over from the main level of the first row.
        user->SetPlayingId(-1);
        RegisteredProxy<SaveGameProxy>().SetSnapData(-1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const int32_t starts = user->LevelStartTimes();
        if (c.mode == DAILY) chosenDay.ChooseLevel(c.levelId);
        // Leaves a known mark as the last advert position. If the start requests an advert the
        // mark becomes "gamestart"; if it does not, "probe" is still there.
        GameAdsManager::Instance().ShowInterAds("probe");
        // Closed in each pass, otherwise the view of the pass before would satisfy the check that
        // this start opened one.
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>();

        if (c.body)
            GameFacade::Instance().SendNotification(c.notification, *c.body);
        else
            GameFacade::Instance().SendNotification(c.notification);

        GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
        // On a failed start there is no level to look at, so the message gives the recorded
        // reason.
        ASSERT_NE(level, nullptr) << LevelStartCommand::LastStartFailure();
        // A reference into the live level: the checks that use it come before ReleaseLevel.
        const GamePlayParam& play = level->PlayParam();
        EXPECT_EQ(play.Mode, c.mode);
        EXPECT_EQ(play.LevelType, static_cast<int32_t>(c.levelType));
        EXPECT_EQ(play.LevelId, c.levelId);
        EXPECT_EQ(play.DifficultyLevel, difficulty) << "always that of the next main level";
        EXPECT_EQ(play.ConsumeHeartCount, c.heartsTaken);
        EXPECT_EQ(user->GetItemCount(7), 3 - c.heartsTaken);
        EXPECT_EQ(user->LevelStartTimes(), starts + 1);
        EXPECT_NE(UIManager::Instance().GetUI<GameViewPorvantaUI>(), nullptr);
        EXPECT_EQ(GameAdsManager::Instance().InterPos(), c.advert ? "gamestart" : "probe");
        EXPECT_EQ(calls.Take(), *c.calls);
        // Both sides are booleans, so this also fails when a bonus or challenge start wrongly sets
        // an id.
        EXPECT_EQ(user->GetUserData().playingId != -1, c.newPlay);
        EXPECT_EQ(RegisteredProxy<SaveGameProxy>().SnapData().playingId != -1, c.newPlay);
        level->ReleaseLevel();
    }
}

// Which progress a double-reward hour doubles: the features that count how much was done, never the
// streaks, the races' won levels, the scores, the decoration star or the level reward itself.
TEST_F(LevelCommandsTest, TheDoubleRewardHourDoublesTheProgressCountsAndNothingElse) {
    FeatureCalls calls;
    WatchFeatures(calls);
    auto& facade = GameFacade::Instance();
    // These two are needed by the RewardMultiple checks at the end of the loop, which reach them
    // through Instance().
    facade.RegisterProxy(std::make_unique<TrophyRushServerProxy>());
    facade.RegisterProxy(std::make_unique<SuperMoverServerProxy>());
    struct Case {
        bool doubleReward;
        int32_t difficulty; // 2 is a hard level
        int32_t scale;
        int32_t passPoints; // PassProgressNum: 10, or 20 for a hard level
    };
    // All four pairings of the effect with a normal or a hard level. The pass points show that the
    // two multiply: 10, 2 * 10 = 20, 2 * 20 = 40 and 1 * 20 = 20.
    for (const Case c :
         {Case{false, 1, 1, 10}, Case{true, 1, 2, 10}, Case{true, 2, 2, 20}, Case{false, 2, 1, 20}}) {
        SCOPED_TRACE(std::to_string(c.scale) + " at difficulty " + std::to_string(c.difficulty));
        // The effect lasts an hour, far longer than the test. Without this line the last case,
        // which wants single progress, would still run under the effect added by the case before
        // it.
        user->GetUserData().limitedItemAttr.erase(ItemType::DoubleX2);
        if (c.doubleReward) {
            ASSERT_TRUE(user->AddItem(DOUBLE_REWARD_ITEM, 1));
        }
        user->SetCurLevel(LEVEL);
        user->UpdateItemCount(1, 100);
        user->UpdateItemCount(2, 0);
        const std::shared_ptr<GamePlayParam> play = MainPlay(0);
        play->DifficultyLevel = c.difficulty;
        // Distinct numbers, so each expected call can be traced to its source. The 7 vehicles
        // become 7 or 14 keys, while the 21 people reach SuperMover unscaled.
        play->TotalVehicleCount = 7;
        play->TotalPeopleCount = 21;
        // The single-use data belongs to the shared GameManager and AddPassengerClub adds to it,
        // so it is emptied first. The 4 then gives 4 or 8 below, whatever earlier passes left.
        GameManager::Instance().GetSingleUseData().Reset();
        GameManager::Instance().GetSingleUseData().AddPassengerClub(4);

        facade.SendNotification(Commands::LEVEL_COMPLETED, play);

        const int32_t s = c.scale;
        // Read after the command, so this is the index of the level the player has moved on to,
        // the one the total score is submitted with.
        const std::string index = std::to_string(user->CurLevelIndex());
        // An argument that stays 1 in the doubled cases is as much a part of the check as one that
        // scales. Applying the multiple in one more feature fails here.
        EXPECT_EQ(calls.Take(), (std::vector<std::string>{
                                    "WinStreak.UpdateWinStreak 1",
                                    "TempleGold.UpdateWinStreak 1",
                                    "RiseUp.Collect " + std::to_string(s),
                                    "TrophyRush.CompletedLevel 1 " + std::to_string(s),
                                    "SuperMover.CompletedLevel 1 " + std::to_string(s) + " 21",
                                    "SpaceTreasure.UpdateWinStreak 1",
                                    "WinningStreak.CompletedLevel",
                                    "JungleAdventure.CompletedLevel",
                                    "Leaderboard.SubmitWeeklyScore 1",
                                    "Leaderboard.SubmitTotalScore " + index,
                                    "Pass.Collect " + std::to_string(s * c.passPoints),
                                    "KeyChallenge.Collect " + std::to_string(s * 7),
                                    "PassengerClub.Collect " + std::to_string(s * 4),
                                    "Decorate.CollectStar 1",
                                    "HiddenTreasure.Collect " + std::to_string(s),
                                    "SpaceTreasure.Collect " + std::to_string(s),
                                }));
        // The win screens show the progress with the same multiple.
        EXPECT_EQ(RiseUpProxy::Instance()->RewardMultiple(), s);
        EXPECT_EQ(TrophyRushServerProxy::Instance()->RewardMultiple(), s);
        EXPECT_EQ(SuperMoverServerProxy::Instance()->RewardMultiple(), s);
        EXPECT_EQ(PassProxy::Instance()->RewardMultiple(), s);
        EXPECT_EQ(KeyChallengeProxy::Instance()->RewardMultiple(), s);
        EXPECT_EQ(PassengerClubProxy::Instance()->RewardMultiple(), s);
        // The level reward [[1,30],[2,1]] is paid once whatever the multiple.
        EXPECT_EQ(user->GetItemCount(1), 130);
        EXPECT_EQ(user->GetItemCount(2), 1);
        EXPECT_EQ(play->CollectedCoin, 30);
    }
}

// A bonus or challenge level that cannot be set up goes the way of a main level: rolled back, named in
// the log, the player home with a toast; nothing of the start is told or counted.
TEST_F(LevelCommandsTest, ABonusOrChallengeLevelThatCannotBeSetUpIsRolledBackAndNamed) {
    // Nothing is written to the asset folder in this case, so both starts fail at the level file.
    // The expected ids 2 and 3 come from this call and from the calendar registered below.
    user->SetCurBonusLevel(BONUS_LEVEL);
    FeatureCalls calls;
    WatchFeatures(calls);
    GameFacade::Instance().RegisterProxy(std::make_unique<WatchedDailyChallenge>(calls, CHALLENGE_LEVEL));
    struct Case {
        const char* notification;
        const char* named;
    };
    // No level file on disk: the set-up throws.
    for (const Case c : {Case{Commands::START_BONUS_LEVEL, "cannot start level 2 (type 1)"},
                         Case{Commands::START_DAILY_CHALLENGE_LEVEL, "cannot start level 3 (type 2)"}}) {
        SCOPED_TRACE(c.notification);
        // A new capture for each pass, so the error text of the first start cannot satisfy the
        // check for the second.
        engine::ScopedLogCapture log;
        // The same mark as in the case of the three starts: it must survive, since a failed start
        // may not request an advert.
        GameAdsManager::Instance().ShowInterAds("probe");
        // Both passes end at home, so the window is closed again to show that this very failure
        // opened it.
        UIManager::Instance().CloseUIWindow<MainChromeView>();
        const int32_t starts = user->LevelStartTimes();

        GameFacade::Instance().SendNotification(c.notification);

        EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);
        EXPECT_EQ(UIManager::Instance().GetUI<GameViewPorvantaUI>(), nullptr);
        EXPECT_NE(UIManager::Instance().GetUI<MainChromeView>(), nullptr);
        EXPECT_EQ(UIManager::Instance().FloatMessageQueue().back(),
                  I18N::T(LevelStartCommand::START_FAILED_TIPS));
        EXPECT_TRUE(log.Contains(c.named));
        EXPECT_EQ(user->LevelStartTimes(), starts);
        EXPECT_EQ(GameAdsManager::Instance().InterPos(), "probe");
        // No watched feature may hear of a start that was rolled back, or it would count a level
        // that was never played.
        EXPECT_EQ(calls.Take(), std::vector<std::string>{});
    }
}

} // namespace

// The real win streak through the real level commands: wins carry the streak over each start, and a
// level left unfinished (lost or quit) has already broken it on disk.
TEST_F(LevelCommandsTest, TheWinStreakCountsStraightWinsAndALevelLeftUnwonBreaksIt) {
    tables["activity"] = {{{"Id", 3}, {"Period", 259200}, {"Gap", 3600}, {"Loop", 1}, {"Group", 1}}};
    tables["winstreak"] = {
        {{"Id", 201}, {"WinStreak", 3}, {"RewardList", "[[1,50]]"}, {"RewardControl1", "[[1,50]]"}},
        {{"Id", 202}, {"WinStreak", 6}, {"RewardList", "[[1,90]]"}, {"RewardControl1", "[[1,90]]"}}};
    // The activity and streak rows must be loaded before Init, and the ASSERT on IsRunning stops
    // the case early if they did not start the activity; the counts below would mean nothing then.
    LoadTables(tables);
    auto& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    facade.RegisterProxy(std::make_unique<WinStreakProxy>());
    WinStreakProxy& streak = *WinStreakProxy::Instance();
    streak.Init();
    ASSERT_TRUE(streak.IsRunning());
    WriteLevel();
    user->UpdateItemCount(7, 5);
    // Returns null when the start failed. The callers assert on it because a gtest ASSERT cannot
    // be used in a lambda that returns a value.
    const auto start = [&] {
        facade.SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
        return GameManager::Instance().CurrentGamePlay();
    };
    // Every start already stores the streak as broken, and the win has to pick it up from the kept
    // value. So the count is 1 after the first win and 2 after the second, not 1 again.
    for (int win = 1; win <= 2; ++win) {
        GamePlayVehicle* level = start();
        ASSERT_NE(level, nullptr);
        facade.SendNotification(Commands::LEVEL_COMPLETED,
                                std::make_shared<GamePlayParam>(level->PlayParam()));
        level->ReleaseLevel();
        // The win moved the player to level 6, but there is a file for level 5 alone.
        user->SetCurLevel(LEVEL);
        EXPECT_EQ(streak.CurWinStreakCount(), win);
    }
    // This third level is never won or reported as lost, as when the player quits in the middle of
    // it.
    GamePlayVehicle* level = start();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(streak.NeedWarningWhenExitGame());
    // A second proxy loads the stored record, so the checks do not look at the live player. The
    // start has written a streak of 0 and kept the 2 wins in lastWinStreak, which a later win
    // would need to carry on.
    UserProxy saved;
    saved.Init();
    EXPECT_EQ(saved.GetUserData().winStreakVo.winStreak, 0);
    EXPECT_EQ(saved.GetUserData().winStreakVo.lastWinStreak, 2);
    level->ReleaseLevel();
}

TEST_F(LevelCommandsTest, ATempleRunIsFailedOnDiskWhileItsLevelIsInPlay) {
    // Killing the game mid-level must not leave the run standing: the start saves the preset failure.
    tables["activity"] = {
        {{"Id", TempleGoldProxy::ACTIVITY_ID}, {"Period", 86400}, {"Gap", 3600}, {"Loop", 1}}};
    tables["globalconfig"][0].update({{"TempleGoldTotalreward", 5000},
                                      {"TempleGoldTotalplayer", {100, 100}},
                                      {"TempleGoldWinlist", {5}},
                                      {"TempleGoldLose14", "[[40,0],[30,0],[20,0],[10,0]]"},
                                      {"TempleGoldLose7", {2, 2}}});
    LoadTables(tables);
    auto& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<TempleGoldProxy>());
    TempleGoldProxy& temple = *TempleGoldProxy::Instance();
    // Init comes after the reloaded tables and the registration of the proxies, and SignUp waits
    // until the activity is known to be running.
    temple.Init();
    ASSERT_TRUE(temple.IsRunning());
    temple.SignUp();
    // Set after SignUp, so nothing written while signing up can replace the 3.
    user->GetUserData().templeGoldVo.winStreak = 3;
    // Puts the unbroken run of 3 on disk before the start. The failure read back later must then
    // come from the start's own save.
    user->SaveUserData2Local();
    WriteLevel();
    user->UpdateItemCount(7, 5);
    facade.SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
    GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(temple.NeedWarningWhenExitGame());
    // Loaded from the save, as in the win streak case. The run of 3 must read as failed with a
    // streak of 0, and the 3 is kept in lastWinStreak.
    UserProxy saved;
    saved.Init();
    EXPECT_TRUE(saved.GetUserData().templeGoldVo.failed);
    EXPECT_EQ(saved.GetUserData().templeGoldVo.winStreak, 0);
    EXPECT_EQ(saved.GetUserData().templeGoldVo.lastWinStreak, 3);
    level->ReleaseLevel();
}
