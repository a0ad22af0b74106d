// The console's parsing and the commands that change the save through the game's own services.
#include "platform/console/DebugConsole.h"

#include "../events/WinStreakFixture.h"
#include "../ui/DecorateFixture.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "features/daily/DailyChallengeProxy.h"
#include "gameplay/GamePlayParam.h"
#include "level/LevelCodec.h"
#include "services/ABTestManager.h"
#include "services/console/GMCommand.h"
#include "shell/Commands.h"
#include "shell/DifficultyProxy.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/SaveGameProxy.h"
#include "support/TempDataFolder.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>

using namespace merrowin;
using namespace merrowin::test;
using platform::DebugConsole;

namespace {

// The console is one instance shared by the whole process, so its lines are cleared before and
// after each test. The user pointer belongs to the user started last: a test that calls
// StartUser() again takes it afresh from UserProxy::Instance() before using it further.
class DebugConsoleTest : public PlayerFixture {
protected:
    // The default member initialisers below run before this body, so console is already bound when
    // its lines are cleared.
    DebugConsoleTest() {
        user = &StartUser();
        console.ClearLines();
        GMCommand::Register(console);
    }
    ~DebugConsoleTest() override { console.ClearLines(); }
    DebugConsole& console = DebugConsole::Instance();
    UserProxy* user = nullptr;
};

} // namespace

// Execute() returns false when the name or the arguments are refused before the command runs. A
// command that runs and then refuses a value itself still returns true, and only its last line
// tells.
TEST_F(DebugConsoleTest, BadArgumentsAreRefusedWithTheReasonAndChangeNothing) {
    const int32_t coins = user->Coins();
    const int32_t undos = user->UndoItemNum();
    struct Case {
        const char* line;
        const char* reason;
    };
    // The number 99999999999 is all digits but does not fit in 32 bits, so it is refused with the
    // same words as 1.5. The minus sign of -1 is refused for ai by a rule of its own, for whole
    // numbers of 0 or more.
    for (const Case c :
         {Case{"ac", "'ac' takes 1 argument(s), not 0"}, Case{"ac 1 2", "'ac' takes 1 argument(s), not 2"},
          Case{"ac 1.5", "'ac': argument 1 '1.5' is not an integer"},
          Case{"ac 99999999999", "'ac': argument 1 '99999999999' is not an integer"},
          Case{"ai -1", "'ai': argument 1 '-1' is not a whole number of 0 or more"},
          Case{"time_scale fast", "'time_scale': argument 1 'fast' is not a number"},
          Case{"flyaway 3", "unknown command 'flyaway'"}}) {
        console.ClearLines();
        EXPECT_FALSE(console.Execute(c.line)) << c.line;
        // Calling back() on an empty list is undefined, so this check has to stop the test rather
        // than just record a failure.
        ASSERT_FALSE(console.Lines().empty()) << c.line;
        EXPECT_EQ(console.Lines().back(), c.reason);
    }
    // A grant the item counter cannot hold is refused whole rather than cut short.
    EXPECT_TRUE(console.Execute("add 2 70000"));
    // 70000 is a proper integer and passes the argument check, so it is the command that refuses
    // it. 65535 is the largest value of an unsigned 16-bit counter.
    EXPECT_EQ(console.Lines().back(), "count 70000 is too large (at most 65535)");
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(user->UndoItemNum(), undos);
    // The same two commands with good arguments do move these counters, which shows that the
    // unchanged values above come from the refusals.
    EXPECT_TRUE(console.Execute("ac 250"));
    EXPECT_EQ(user->Coins(), coins + 250);
    EXPECT_TRUE(console.Execute("add 2 3"));
    EXPECT_EQ(user->UndoItemNum(), undos + 3);
}

TEST_F(DebugConsoleTest, ACommandFileRunsEveryLineAndSkipsCommentsAndFailures) {
    TempDir dir;
    const auto path = dir.Path() / "commands.txt";
    // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
    // closed before ExecuteFile() reads it. The unknown command nope does not stop the run, and
    // the tail "# more" must be cut off, or ac would get three arguments and be refused. That
    // leaves 10 + 5 = 15 coins.
    std::ofstream(path) << "# give coins\nac 10\n\nnope\nac 5 # more\n";
    const int32_t coins = user->Coins();
    EXPECT_TRUE(console.ExecuteFile(path.string()));
    EXPECT_EQ(user->Coins(), coins + 15);
    // A file that cannot be found gives false, while a failing line inside a file, as above, does
    // not.
    EXPECT_FALSE(console.ExecuteFile((dir.Path() / "missing.txt").string()));
}

TEST_F(DebugConsoleTest, TheConsoleIsReachableOnlyWithItsSettingOn) {
    // A null value stands for the variable not being set at all. Of the values tried only "on"
    // opens the console; "1" does not.
    for (const auto& [value, on] : std::vector<std::pair<const char*, bool>>{
             {nullptr, false}, {"off", false}, {"1", false}, {"on", true}}) {
        if (value)
            setenv("MERROWIN_DEBUG_CONSOLE", value, 1);
        else
            unsetenv("MERROWIN_DEBUG_CONSOLE");
        EXPECT_EQ(DebugConsole::IsEnabledBySetting(), on) << (value ? value : "unset");
    }
    // The environment belongs to the process, so the "on" of the last case would otherwise stay
    // set for the tests that follow.
    unsetenv("MERROWIN_DEBUG_CONSOLE");
}

// The command accepts -1 and 8 as integers and refuses them itself, so Execute() is true for both
// and the reason is in the last line.
TEST_F(DebugConsoleTest, GroupsOutOfRangeOnlyLogAndGroupZeroMovesEveryRunningTest) {
    SetAbGroups({{"qz_one", 2}, {"qz_two", 3}});
    ABTestManager::Instance().Init();
    for (const char* line : {"cg 8", "cg -1"}) {
        console.ClearLines();
        EXPECT_TRUE(console.Execute(line));
        EXPECT_EQ(console.Lines().back(), "groupId too small or too big...");
    }
    // Groups 2 and 3 must still stand after the two refused lines. A loop over an empty list would
    // pass as well, but the text compared at the end names both tests.
    for (const ABTestParam& test : ABTestManager::Instance().ProcessingABTests())
        EXPECT_NE(test.groupId, 0);
    console.Execute("cg 0");
    for (const ABTestParam& test : ABTestManager::Instance().ProcessingABTests())
        EXPECT_EQ(test.groupId, 0) << test.abTestName;
    // The report is a single console line with line breaks inside it, so back() holds all of it.
    // The names carry the suffix _android, which the names given to SetAbGroups() do not have.
    EXPECT_EQ(console.Lines().back(), "<color=yellow><size=30><b>ABTestName: qz_one_android Group:0\n"
                                      "ABTestName: qz_two_android Group:0\n</b></size></color>");
}

TEST_F(DebugConsoleTest, TheCampaignTypesAndAnyOtherAnEmptyCampaign) {
    // The order matters, as one user goes through all cases: 7 follows 6 and so has to wipe a
    // campaign that is set, not just leave an empty one empty.
    const std::vector<std::pair<int32_t, std::string>> cases{{1, "QZ_US_Amazon_CPE_Install_241216"},
                                                             {2, "QZ_US_Amazon_CPE_AdROAS_241216"},
                                                             {3, "QZ_US_Amazon_CPE_Purchase_241216"},
                                                             {4, "QZ_US_Amazon_CPE_IAPROAS_241216"},
                                                             {5, "QZ_US_Amazon_CPE_BLDROAS_241216"},
                                                             {6, "QZ_US_Amazon_CPE_Reward_241216"},
                                                             {7, ""},
                                                             {0, ""}};
    for (const auto& [type, campaign] : cases) {
        console.Execute("cpt " + std::to_string(type));
        EXPECT_EQ(user->Campaign(), campaign) << type;
    }
}

TEST_F(DebugConsoleTest, TheTimeOffsetMovesTheClockAndSurvivesARestart) {
    const int64_t before = TimeTool::GetCurTimeStamp();
    console.Execute("timeOffset 86400");
    EXPECT_EQ(TimeTool::GetCurTimeStamp(), before + 86400);
    // With the static offset back at 0, the 86400 read after the restart cannot be a leftover in
    // memory and has to come from the save.
    TimeTool::timeOffset = 0;
    EXPECT_EQ(StartUser().TimeOffset(), 86400);
}

namespace {

// The card table the album command walks.
class AlbumCommandTest : public DebugConsoleTest {
protected:
    // The base constructor has already started the user and registered the commands; the tables
    // are loaded again here with the card rows added to the base ones.
    AlbumCommandTest() {
        nlohmann::json tables = BaseTables();
        tables["pack_item_config"] = nlohmann::json::array();
        // The four rows differ only in their Id, so the cards a command picks depend on the order
        // of the rows and the number asked for.
        for (const int32_t id : {101, 102, 103, 104})
            tables["pack_item_config"].push_back({{"Id", id},
                                                  {"CardResource", "c"},
                                                  {"CardName", "n"},
                                                  {"PackActivityId", 1},
                                                  {"ChapterId", 1},
                                                  {"CardPos", 1},
                                                  {"CardStar", 1}});
        LoadTables(tables);
    }
    // The record as the next run reads it.
    UserData Saved() { return StartUser().GetUserData(); }
};

} // namespace

TEST_F(AlbumCommandTest, AlbumCardsFillTheFirstEntriesOfTheCardTable) {
    struct Case {
        const char* line;
        std::vector<int32_t> owned;
    };
    // 0 and 1 both look at the first entry only; owned entries count towards the number.
    for (const Case& c : {Case{"collection_card_num 0", {101}}, Case{"collection_card_num 1", {101}},
                          Case{"collection_card_num 3", {101, 102, 103}},
                          Case{"collection_card_num 9", {101, 102, 103, 104}}}) {
        // The cards are not reset between cases. The first adds 101, the second finds it owned and
        // adds nothing, the third adds 102 and 103, and the last asks for 9 but ends with the
        // table at 104.
        EXPECT_TRUE(console.Execute(c.line));
        std::vector<int32_t> owned;
        for (const auto& [id, card] : Saved().collectionCardVo.collectionCard) {
            owned.push_back(id);
            EXPECT_EQ(card.cardID, id);
        }
        EXPECT_EQ(owned, c.owned) << c.line;
        // Saved() has started the user again, so the pointer is renewed before anything else goes
        // through it.
        user = UserProxy::Instance();
    }
    // A card already owned keeps its state.
    user->GetUserData().collectionCardVo.collectionCard.clear();
    // A card the command adds gets isNew true, so false marks this one: were 102 written again,
    // the flag would flip. With the number 2 the command looks at 101 and 102, adds the first and
    // leaves the second alone.
    CardInfoVo seen;
    seen.cardID = 102;
    seen.isNew = false;
    user->GetUserData().collectionCardVo.collectionCard.emplace(102, seen);
    EXPECT_TRUE(console.Execute("collection_card_num 2"));
    const auto cards = Saved().collectionCardVo.collectionCard;
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(cards.at(101).isNew);
    EXPECT_FALSE(cards.at(102).isNew);
}

TEST_F(DebugConsoleTest, FinishingAMonthWinsItsFirstDaysAndRefusesDaysItHasNot) {
    GameFacade::Instance().RegisterProxy(std::make_unique<DailyChallengeProxy>());
    DailyChallengeProxy& daily = *DailyChallengeProxy::Instance();
    EXPECT_TRUE(console.Execute("daily_challenge_finish_month 2026 2 3"));
    EXPECT_EQ(daily.Year(), 2026);
    EXPECT_EQ(daily.Month(), 2);
    EXPECT_EQ(daily.GetMonthFinish(2026, 2), 3);
    // Day 4 is included as the first day past the three that were won.
    for (int32_t day = 1; day <= 4; ++day)
        EXPECT_EQ(daily.IsDayFinish(2026, 2, day), day <= 3) << day;
    EXPECT_EQ(StartUser().GetUserData().dailyChallengeVo.challengeDayInfos.size(), 3u) << "saved";

    // The count is taken again after the restart, from the user now in place, as the baseline for
    // the refused lines.
    const size_t days = UserProxy::Instance()->GetUserData().dailyChallengeVo.challengeDayInfos.size();
    // February 2026 has 28 days, so 29 is the first day it lacks; 13 and 0 lie just outside the
    // months on either side. All are whole numbers, so the command itself has to refuse them.
    for (const char* line :
         {"daily_challenge_finish_month 2026 2 29", "daily_challenge_finish_month 2026 13 1",
          "daily_challenge_finish_month 2026 0 1"}) {
        console.ClearLines();
        EXPECT_TRUE(console.Execute(line));
        EXPECT_EQ(UserProxy::Instance()->GetUserData().dailyChallengeVo.challengeDayInfos.size(), days)
            << line;
        ASSERT_FALSE(console.Lines().empty());
    }
    // The lines are cleared on every pass, so this is the answer to the last case, month 0.
    EXPECT_EQ(console.Lines().back(), "there is no month 0 of 2026");
    EXPECT_TRUE(console.Execute("daily_challenge_finish_month 2024 2 29")) << "a leap year has it";
    EXPECT_EQ(DailyChallengeProxy::Instance()->GetMonthFinish(2024, 2), 29);
    GameFacade::Instance().RemoveProxy(DailyChallengeProxy::NAME);
}

namespace {

const char* TWO_CAR_LEVEL = R"({"cells": [
    {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1},
    {"category": 1, "x": 4, "y": 0, "angle": 0, "pathIndex": 2}]})";

class PassLevelTest : public DebugConsoleTest {
protected:
    PassLevelTest() {
        // What the win command's difficulty update reads.
        nlohmann::json tables = BaseTables();
        // Only the first row is changed, and update() keeps its other keys. Some columns hold real
        // arrays and others a string with JSON text inside, so the quotes matter.
        tables["globalconfig"][0].update({
            {"LevelDiffficultyControlBasescore", {1000, 2000, 3000, 4000, 5000, 6000}},
            {"LevelDiffficultyControlLimitAndroid", "[[20,1500],[100,4000],[100000,30000]]"},
            {"LevelDiffficultyControlDes1", "[[6,4500],[1,1100]]"},
            {"LevelDiffficultyControlDes2", "[[1,5,800],[6,8,2]]"},
            {"LevelDiffficultyControlDes2Abtest1021", "[[1,10,700],[11,12,3]]"},
            {"ThemeChangeLevelid", {10, 20, 30}},
            {"ThemeChangeCycle", 5},
            {"PassProgressNum", {10, 20}},
        });
        LoadTables(tables);
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<DifficultyProxy>());
        facade.RegisterProxy(std::make_unique<SaveGameProxy>());
        // The asset manager is shared as well, so the root set here lasts until the destructor
        // sets it back to empty.
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        // Levels 10 to 12 are the three that pass_level 3 wins from level 10. All share one board,
        // stored encoded with the level key rather than as plain JSON.
        for (int32_t id = 10; id <= 12; ++id)
            assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/" + std::to_string(id) + ".json",
                         LevelCodec::Encode(TWO_CAR_LEVEL, LevelCodec::GetLevelKey()));
    }
    // This body runs before the member assets is destroyed, so the manager lets go of the folder
    // while it still exists.
    ~PassLevelTest() override { engine::AssetBundleManager::Instance().SetAssetRoot({}); }
    // Keeps just the two kinds of notification the tests compare, in the order they were sent. A
    // win gets its level number appended, as in "level_completed 10"; a body of another type would
    // make any_cast throw.
    std::vector<std::string> LevelNotifications() const {
        std::vector<std::string> names;
        for (const auto& [name, body] : sent) {
            if (name == Commands::LEVEL_COMPLETED)
                names.push_back(name + " " +
                                std::to_string(std::any_cast<std::shared_ptr<GamePlayParam>>(body)->LevelId));
            else if (name == NotiName::UPDATE_LEVEL_TEXT)
                names.push_back(name);
        }
        return names;
    }
    TempDir assets;
};

} // namespace

TEST_F(PassLevelTest, PassingThreeLevelsReportsEachWinInOrderThenTheLevelText) {
    user->SetCurLevel(10);
    // Whatever was sent during the setup is dropped, so the list holds only what the command
    // causes.
    sent.clear();
    console.Execute("pass_level 3");
    const std::vector<std::string> expected{"level_completed 10", "level_completed 11", "level_completed 12",
                                            "update.level.text"};
    const std::vector<std::string> got = LevelNotifications();
    // The ranges below reach begin() + 3, so a shorter list must end the test here.
    ASSERT_GE(got.size(), 4u);
    // Only the first three entries and the last are fixed; further notifications in between are
    // allowed.
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + 3),
              std::vector<std::string>(expected.begin(), expected.begin() + 3));
    EXPECT_EQ(got.back(), "update.level.text");
}

TEST_F(PassLevelTest, AtTheLastAuthoredLevelOnlyThatLevelIsReported) {
    // The player now stands on the last level, so three passes give a single report although files
    // for 11 and 12 exist.
    ConstDefine::CUR_MAX_LEVEL = 10;
    user->SetCurLevel(10);
    sent.clear();
    console.Execute("pass_level 3");
    std::vector<std::string> got = LevelNotifications();
    // The first count wants level 10 once, the second wants one win in total, so together they
    // rule out a report for another level.
    EXPECT_EQ(std::count(got.begin(), got.end(), "level_completed 10"), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const std::string& n) { return n.starts_with("level_completed"); }),
              1);
}

namespace {

// Built on the win streak fixture and not on DebugConsoleTest, so the test has to register the
// commands itself.
class WinStreakCommandTest : public WinStreakFixture {};

} // namespace

TEST_F(WinStreakCommandTest, TheStreakCommandSetsTheStreakThroughTheEvent) {
    DebugConsole& console = DebugConsole::Instance();
    GMCommand::Register(console);
    Wins(2);
    console.Execute("winstreak 5");
    // The 5 is counted on top of the two wins already there: 2 + 5 = 7.
    EXPECT_EQ(streak->CurWinStreakCount(), 7);
    // 0 only breaks the streak, saved.
    console.Execute("winstreak 0");
    EXPECT_EQ(streak->CurWinStreakCount(), 0);
    // A second proxy reads the stored record on its own, so the values below are the saved ones.
    // The broken streak of 7 is kept in lastWinStreak.
    UserProxy fresh;
    fresh.Init();
    EXPECT_EQ(fresh.GetUserData().winStreakVo.winStreak, 0);
    EXPECT_EQ(fresh.GetUserData().winStreakVo.lastWinStreak, 7);
}

TEST_F(DebugConsoleTest, TheJungleCommandSetsTheStageAndItsWinsWithoutSaving) {
    struct Case {
        const char* line;
        int32_t stage, wins, last, total;
    };
    // A stage other than 1 or 2 keeps the target it had (5 in a new record).
    const Case cases[] = {{"jungle_adventure 1 4", 1, 4, 3, 7},
                          {"jungle_adventure 2 0", 2, 0, 0, 10},
                          {"jungle_adventure 0 3", 0, 3, 2, 5},
                          {"jungle_adventure 5 1", 5, 1, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Put back on each pass, since the earlier stages leave 7 or 10 behind and the later ones
        // keep what they find.
        user->GetUserData().jungleAdventureVo.totalWinningStreakNumber = 5;
        EXPECT_TRUE(console.Execute(c.line));
        const JungleAdventureVo& vo = user->GetUserData().jungleAdventureVo;
        EXPECT_EQ(vo.stage, c.stage);
        EXPECT_EQ(vo.winningStreakNumber, c.wins);
        EXPECT_EQ(vo.lastWinningStreakNumber, c.last);
        EXPECT_EQ(vo.totalWinningStreakNumber, c.total);
    }
    // The live record is at stage 5 by now, while a proxy loading the stored one still sees 0.
    UserProxy fresh;
    fresh.Init();
    EXPECT_EQ(fresh.GetUserData().jungleAdventureVo.stage, 0);
}

namespace {

class DecorateCommandTest : public DecorateFixture {
protected:
    DecorateCommandTest() { GMCommand::Register(console); }
    ~DecorateCommandTest() override { console.ClearLines(); }
    DebugConsole& console = DebugConsole::Instance();
};

} // namespace

TEST_F(DecorateCommandTest, TheGroupCommandRefusesGroupsOutsideZeroToFourAndSavesTheRest) {
    for (const char* line : {"decorate_cg 5", "decorate_cg -1"}) {
        console.ClearLines();
        EXPECT_TRUE(console.Execute(line));
        EXPECT_EQ(console.Lines().back(), "groupId too small or too big...");
    }
    // The saved group is still 1, so neither refused line was stored.
    EXPECT_EQ(Saved().groupId, 1);
    console.Execute("decorate_cg 0");
    EXPECT_EQ(Saved().groupId, 0);
    EXPECT_FALSE(decorate->IsInDecorate());
}

TEST_F(DecorateCommandTest, CompletingMarksTheCurrentSceneAndItsRewardsAndClearingStartsOver) {
    // One building is done first, and not the first of the table, so a command that merely
    // appended the rest would leave 1002 in front or list it twice.
    decorate->BuildingCompleted(1002);
    console.Execute("decorate_complete");
    DecorateVo saved = Saved();
    // The scene's list is replaced in table-number order; every reward of the scene counts as paid.
    EXPECT_EQ(saved.sceneBuildingDoneList.at(1), (std::vector<int32_t>{1001, 1002, 1003, 1004}));
    EXPECT_EQ(saved.rewardListClaimed, (std::vector<int32_t>{1001, 1002}));
    // Completing scene 1 moves the player on, which is why the same command marks the buildings of
    // scene 2 next.
    EXPECT_EQ(decorate->GetCurrentSceneId(), 2);
    console.Execute("decorate_complete");
    EXPECT_EQ(Saved().sceneBuildingDoneList.at(2), (std::vector<int32_t>{2001, 2002}));
    // These fields are given values other than their cleared ones first, so that the checks after
    // decorate_clear prove a reset.
    Record().showEndPopup = true;
    Record().consumedStar = 3;
    console.Execute("decorate_clear");
    saved = Saved();
    EXPECT_TRUE(saved.sceneBuildingDoneList.empty());
    EXPECT_TRUE(saved.rewardListClaimed.empty());
    EXPECT_EQ(saved.collectedStar, 0);
    EXPECT_EQ(saved.consumedStar, 0);
    EXPECT_FALSE(saved.showEndPopup);
    EXPECT_EQ(decorate->GetCurrentSceneId(), 1);
}
