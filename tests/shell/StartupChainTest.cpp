/*
 * Boots the game headless, from the loading page to the main scene, and checks what happens in
 * which order. The fixture swaps in a fixed clock and scripted loads, and records two streams: the
 * named steps from StepTrace and the notification names sent through the facade. Launch starts a
 * run on the test's data folder, so a second Launch in the same test acts as a returning player.
 * The tests then step frames by hand and compare the streams, the loading bar, the saved files and
 * the drawn texts.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Notification.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/SceneDrawer.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveFile.h"
#include "engine/save/SavePasswords.h"
#include "framework/DeviceClock.h"
#include "framework/TimeTool.h"
#include "gameplay/GameManager.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEntry.h"
#include "shell/GameFacade.h"
#include "shell/LoadingPage.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/StartupCommand.h"
#include "shell/StepTrace.h"
#include "shell/UserProxy.h"
#include "support/RecordingPlatform.h"
#include "support/TableContent.h"
#include "support/TempDataFolder.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeView.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

constexpr int64_t NOW = 1782302400; // 2026-06-24 12:00:00 UTC
// The full path on the build machine, for reading the shipped table; the game itself asks for the
// same file by a path relative to the asset root.
const std::filesystem::path TABLE_FILE =
    std::filesystem::path(MERROWIN_ASSET_DIR) / "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";

// The start-up loads, each finishing when the test says (at once unless held).
class ScriptedLoads final : public IStartupLoads {
public:
    // Set these before Launch: they are read at the moment the start-up asks for the load, and
    // setting them later does not hold a load already finished.
    bool holdPools = false, holdAtlases = false;
    std::optional<nlohmann::json> tables; // instead of the game's own table file
    // When set, the table load calls its failure callback with this text and loads nothing, even
    // if tables is set too.
    std::optional<std::string> tableFailure;
    // Completions of the held loads. A test finishes a load by calling the one it wants; they stay
    // empty for loads that were not held.
    std::function<void()> pendingPools, pendingAtlases;
    std::string tablePath;

    void InitPool(std::function<void()> completed) override {
        Finish(holdPools, pendingPools, std::move(completed));
    }
    void LoadTables(const std::string& path, std::function<void()> loaded,
                    std::function<void(const std::string&)> failed) override {
        // Noted before the failure check, so the path can be checked whichever way the load ends.
        tablePath = path;
        if (tableFailure) return failed(*tableFailure);
        if (tables)
            test::LoadTablesFromJson(*tables);
        else
            TableManager::LoadTableInEditor(TABLE_FILE);
        // The tables cannot be held: their callback runs inside this call, before LoadTables
        // returns.
        loaded();
    }
    void PreloadSpriteAtlas(std::function<void()> loaded) override {
        Finish(holdAtlases, pendingAtlases, std::move(loaded));
    }

private:
    // Runs the completion at once, or moves it into the pending slot for the test to call later.
    static void Finish(bool hold, std::function<void()>& pending, std::function<void()> done) {
        if (hold)
            pending = std::move(done);
        else
            done();
    }
};

class StartupChainTest : public ::testing::Test {
protected:
    StartupChainTest() {
        // The clock takes milliseconds, hence the factor of 1000 on NOW, which is in seconds.
        mPreviousClock = TimeTool::SetDeviceClock(std::make_unique<ManualDeviceClock>(NOW * 1000, 0));
        // Each of these setters hands back what was installed before, which the destructor puts
        // back. The loads object stays owned by the fixture, and the start-up just borrows it.
        mPreviousLoads = StartupCommand::UseLoads(&loads);
        mPreviousObserver =
            StepTrace::SetObserver([this](std::string_view step) { steps.emplace_back(step); });
        // Both recorders capture this fixture, so they must be taken out before its lists are
        // destroyed.
        GameFacade::SetNotificationTrace(
            [this](const engine::INotification& n) { sent.push_back(n.GetName()); });
    }
    ~StartupChainTest() override {
        // The engine goes first, while the clock, loads, observers and tables it was started with
        // are still in place. Restoring them earlier would let the teardown run against the wrong
        // ones.
        engine.reset();
        GameFacade::SetNotificationTrace(nullptr);
        StepTrace::SetObserver(std::move(mPreviousObserver));
        StartupCommand::UseLoads(mPreviousLoads);
        TimeTool::SetDeviceClock(std::move(mPreviousClock));
        TableManager::Unload();
    }

    // A new run of the game on the same data folder: a fresh engine with the loading page on its scene.
    LoadingPage& Launch(float frameStep = engine::TestEngine::DEFAULT_STEP) {
        // Ends the old run before the new engine is built; assigning straight away would construct
        // the second engine while the first still existed.
        engine.reset();
        engine = std::make_unique<engine::TestEngine>(frameStep);
        engine::AssetBundleManager::Instance().SetAssetRoot(MERROWIN_ASSET_DIR);
        // Emptied after the old engine's teardown, so that the lists hold this run's steps and
        // notifications and nothing from the one before.
        steps.clear();
        sent.clear();
        auto& object = engine::GameObject::Create("LoadingPage");
        LoadingPage& loading = object.AddComponent<LoadingPage>();
        // The page's own object serves as the loading canvas, so it is destroyed at the hand-over
        // and the returned reference must not be used after that.
        loading.SetCanvas(&object);
        page = &loading;
        return loading;
    }

    // Frames until the main scene has been initialised; returns how many.
    int RunUntilMainScene(int limit = 400) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine->Frame();
            // ShopManager.Init is the last entry of MAIN_SCENE_ORDER, so once it shows up the
            // whole initialisation has run. If a step is added behind it, this name has to change
            // as well.
            if (std::ranges::find(steps, "ShopManager.Init") != steps.end()) return frame;
        }
        // Records a failure without leaving the test, so the checks that follow still run and may
        // fail too.
        ADD_FAILURE() << "the main scene did not start within " << limit << " frames";
        return limit;
    }

    // Counts exact names since the list was last cleared, either by Launch or by the test itself.
    int Count(const std::string& name) const { return static_cast<int>(std::ranges::count(sent, name)); }
    // Picks the steps of one sort and cuts the suffix off, keeping their order:
    // "UserProxy.Register" with ".Register" gives "UserProxy".
    std::vector<std::string> StepsEndingWith(std::string_view suffix) const {
        std::vector<std::string> found;
        for (const std::string& step : steps)
            if (step.ends_with(suffix)) found.push_back(step.substr(0, step.size() - suffix.size()));
        return found;
    }

    // Lives as long as the fixture, so saves carry over from one Launch to the next. It is
    // declared before the engine and therefore outlives it.
    test::TempDataFolder folder;
    ScriptedLoads loads;
    std::unique_ptr<engine::TestEngine> engine;
    LoadingPage* page = nullptr;
    std::vector<std::string> steps, sent;

private:
    std::unique_ptr<DeviceClock> mPreviousClock;
    IStartupLoads* mPreviousLoads = nullptr;
    StepTrace::Observer mPreviousObserver;
};

// Names as the step trace gives them, without ".Register". The whole list is compared, so a new
// proxy has to be entered here at the place where it is registered.
const std::vector<std::string> REGISTRATION_ORDER = {"UserProxy",
                                                     "PowerProxy",
                                                     "PickOneActivityProxy",
                                                     "OnePlusOneActivityProxy",
                                                     "LimitGiftActivityProxy",
                                                     "PiggyBankProxy",
                                                     "WinStreakProxy",
                                                     "WinningStreakProxy",
                                                     "RiseUpProxy",
                                                     "DifficultyProxy",
                                                     "ServerProxy",
                                                     "BalloonRaceServerProxy",
                                                     "BalloonRaceActivityProxy",
                                                     "LevelRaceActivityProxy",
                                                     "LevelRaceServerProxy",
                                                     "TrophyRushServerProxy",
                                                     "TrophyRushActivityProxy",
                                                     "ActivityGroupDiffControllerProxy",
                                                     "ActivityExclusiveProxy",
                                                     "DecorateProxy",
                                                     "FlowerCrazeProxy",
                                                     "SaveGameProxy",
                                                     "PassProxy",
                                                     "LuckySpinProxy",
                                                     "EveryDayRvProxy",
                                                     "KeyChallengeProxy",
                                                     "PassengerClubProxy",
                                                     "TempleGoldProxy",
                                                     "DailyOfferProxy",
                                                     "BonanzaGiftProxy",
                                                     "GiftRemoveAdsProxy",
                                                     "LeaderboardServerProxy",
                                                     "LeaderboardProxy",
                                                     "EndlessSaleProxy",
                                                     "HiddenTreasureProxy",
                                                     "SpaceTreasureProxy",
                                                     "SuperMoverServerProxy",
                                                     "SuperMoverActivityProxy",
                                                     "GiftIceBreakNoAdsProxy",
                                                     "DailyChallengeProxy",
                                                     "CollectionCardProxy",
                                                     "JungleAdventureProxy",
                                                     "FestivalSaleActivityProxy"};

// The order differs from the registration order. The server side of a race or leaderboard comes
// right before its activity side here, even for the level race, whose activity proxy is registered
// first.
const std::vector<std::string> MAIN_SCENE_ORDER = {"AttributionManager.Init",
                                                   "I18N.Init",
                                                   "Tweens.SetTweensCapacity",
                                                   "NativeManager.Init",
                                                   "GameVibration.Init",
                                                   "GameAdsManager.InitAdsConfig",
                                                   "GuideManager.Init",
                                                   "DifficultyProxy.Init",
                                                   "PowerProxy.Init",
                                                   "DecorateProxy.Init",
                                                   "GameManager.Init",
                                                   "ItemManager.Init",
                                                   "DiffcultyController.Init",
                                                   "RateController.Init",
                                                   "NoAdsHandler.Init",
                                                   "ThemeUnlocker.Init",
                                                   "GameLogManager.Init",
                                                   "UIManager.Init",
                                                   "UIOrderedPopupHelper.Init",
                                                   "PickOneActivityProxy.Init",
                                                   "LimitGiftActivityProxy.Init",
                                                   "PiggyBankProxy.Init",
                                                   "OnePlusOneActivityProxy.Init",
                                                   "ActivityGroupDiffControllerProxy.Init",
                                                   "WinStreakProxy.Init",
                                                   "WinningStreakProxy.Init",
                                                   "RiseUpProxy.Init",
                                                   "FlowerCrazeProxy.Init",
                                                   "PassProxy.Init",
                                                   "EveryDayRvProxy.Init",
                                                   "LuckySpinProxy.Init",
                                                   "KeyChallengeProxy.Init",
                                                   "PassengerClubProxy.Init",
                                                   "TempleGoldProxy.Init",
                                                   "DailyOfferProxy.Init",
                                                   "GiftRemoveAdsProxy.Init",
                                                   "BonanzaGiftProxy.Init",
                                                   "JungleAdventureProxy.Init",
                                                   "ServerProxy.Init",
                                                   "BalloonRaceServerProxy.Init",
                                                   "BalloonRaceActivityProxy.Init",
                                                   "LevelRaceServerProxy.Init",
                                                   "LevelRaceActivityProxy.Init",
                                                   "TrophyRushServerProxy.Init",
                                                   "TrophyRushActivityProxy.Init",
                                                   "SuperMoverServerProxy.Init",
                                                   "SuperMoverActivityProxy.Init",
                                                   "LeaderboardServerProxy.Init",
                                                   "LeaderboardProxy.Init",
                                                   "SaveGameProxy.Init",
                                                   "EndlessSaleProxy.Init",
                                                   "HiddenTreasureProxy.Init",
                                                   "SpaceTreasureProxy.Init",
                                                   "GiftIceBreakNoAdsProxy.Init",
                                                   "DailyChallengeProxy.Init",
                                                   "CollectionCardProxy.Init",
                                                   "FestivalSaleActivityProxy.Init",
                                                   "GameAnimationParam.Init",
                                                   "ShopManager.Init"};

// One second's worth of steps. The A/B-test check sits in the middle and is the one entry without
// the ".Tick" ending, so filters on that suffix have to name it separately.
const std::vector<std::string> TICK_ORDER = {"UserProxy.Tick",
                                             "PowerProxy.Tick",
                                             "PickOneActivityProxy.Tick",
                                             "OnePlusOneActivityProxy.Tick",
                                             "LimitGiftActivityProxy.Tick",
                                             "WinStreakProxy.Tick",
                                             "WinningStreakProxy.Tick",
                                             "RiseUpProxy.Tick",
                                             "BalloonRaceServerProxy.Tick",
                                             "BalloonRaceActivityProxy.Tick",
                                             "LevelRaceServerProxy.Tick",
                                             "LevelRaceActivityProxy.Tick",
                                             "TrophyRushServerProxy.Tick",
                                             "TrophyRushActivityProxy.Tick",
                                             "SuperMoverServerProxy.Tick",
                                             "SuperMoverActivityProxy.Tick",
                                             "ABTestManager.CheckOutofDataABTests",
                                             "DecorateProxy.Tick",
                                             "FlowerCrazeProxy.Tick",
                                             "PassProxy.Tick",
                                             "EveryDayRvProxy.Tick",
                                             "KeyChallengeProxy.Tick",
                                             "PassengerClubProxy.Tick",
                                             "TempleGoldProxy.Tick",
                                             "DailyOfferProxy.Tick",
                                             "GiftRemoveAdsProxy.Tick",
                                             "BonanzaGiftProxy.Tick",
                                             "LeaderboardServerProxy.Tick",
                                             "LeaderboardProxy.Tick",
                                             "EndlessSaleProxy.Tick",
                                             "HiddenTreasureProxy.Tick",
                                             "SpaceTreasureProxy.Tick",
                                             "GiftIceBreakNoAdsProxy.Tick",
                                             "DailyChallengeProxy.Tick",
                                             "CollectionCardProxy.Tick",
                                             "JungleAdventureProxy.Tick",
                                             "FestivalSaleActivityProxy.Tick"};

} // namespace

TEST_F(StartupChainTest, EveryProxyIsRegisteredInOrderUnderItsFixedName) {
    Launch();
    RunUntilMainScene();
    EXPECT_EQ(StepsEndingWith(".Register"), REGISTRATION_ORDER);
    EXPECT_EQ(loads.tablePath, "Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes");
    engine::Facade& facade = GameFacade::Instance();
    // These are the names the facade looks proxies up by, and they need not equal the names in the
    // step trace. Code that fetches a proxy by name depends on them, so a changed name fails here.
    for (const char* name : {"UserProxy", "power.proxy", "DifficultySystem", "PiggyBank", "PassActivityProxy",
                             "TempleGold", "", "SaveGameProxy", "ActivityExclusiveProxy"})
        EXPECT_TRUE(facade.HasProxy(name)) << '"' << name << '"';
}

TEST_F(StartupChainTest, TheMainSceneInitialisesInItsFixedOrder) {
    Launch();
    RunUntilMainScene();
    std::vector<std::string> mainScene;
    // Registrations and ticks go into the same trace; taking them out leaves the initialisation
    // steps in the order they ran.
    for (const std::string& step : steps)
        if (!step.ends_with(".Register") && !step.ends_with(".Tick") &&
            step != "ABTestManager.CheckOutofDataABTests")
            mainScene.push_back(step);
    EXPECT_EQ(mainScene, MAIN_SCENE_ORDER);
}

TEST_F(StartupChainTest, TheChainSendsItsNotificationsInOrder) {
    Launch();
    RunUntilMainScene();
    const std::vector<std::string> expected = {
        Commands::START_UP,
        NotiName::LOADING_PROGRESS_UPDATE,
        NotiName::LOADING_PROGRESS_UPDATE,
        Commands::INIT_PROXIES,
        NotiName::LOADING_PROGRESS_UPDATE,
        NotiName::LOADING_PROGRESS_UPDATE,
        Commands::START_MAIN_LEVEL,
        NotiName::UPDATE_ITEM_INFO,       // level 1 takes its heart
        NotiName::UPDATE_GAME_VIEW_LEVEL, // its screen opens: it names the level,
        NotiName::OPEN_UI,                // the first level's tutorial opens its text panel
        NotiName::LEVEL_1_GUIDE_START,    // and points its hand,
        NotiName::PLAY_HOME_BG_MUSIC,     // asks for the music
        NotiName::OPEN_UI};
    // Compares the complete list, so an extra, missing or repeated notification fails as well as a
    // swapped one. The proxies are set up between the second and third progress reports.
    EXPECT_EQ(sent, expected);
    // The level limits are copied from the global configuration during start-up and must match the
    // loaded table.
    EXPECT_EQ(ConstDefine::CUR_MAX_LEVEL, TableManager::GetKeyValueGlobalconfig()->MainLineMaxLevel);
    EXPECT_EQ(ConstDefine::CUR_MAX_BONUS_LEVEL, TableManager::GetKeyValueGlobalconfig()->BonusLevelMaxLevel);
}

TEST_F(StartupChainTest, WithEveryLoadDoneAtOnceTheBarStillTakesASecondAndTheMainSceneFollowsItByAFrame) {
    LoadingPage& loading = Launch();
    // The frame numbers start at 1, so 0 means not reached yet and ends up failing the checks
    // below.
    int fullAt = 0, mainSceneAt = 0;
    // The page is gone at the end of the hand-over frame.
    for (int frame = 1; frame <= 200 && fullAt == 0; ++frame) {
        engine->Frame();
        EXPECT_LE(loading.BarFillAmount(), loading.FinalProgress());
        // No load is held, so the reported progress is full from the first frame and the bar's own
        // speed is what takes the time.
        EXPECT_EQ(loading.FinalProgress(), 1.0f);
        if (loading.ProgressCompleted()) fullAt = frame;
    }
    // This loop leaves the loading page alone, because the page may be destroyed in the very frame
    // being looked for.
    for (int frame = fullAt + 1; frame <= 200 && mainSceneAt == 0; ++frame) {
        engine->Frame();
        if (std::ranges::find(steps, "AttributionManager.Init") != steps.end()) mainSceneAt = frame;
    }
    // Frames times seconds per frame gives the time the bar took; the small allowance covers
    // rounding in the float product.
    EXPECT_GE(fullAt * engine->FrameStep(), 1.0f - 1e-6f);
    EXPECT_EQ(mainSceneAt, fullAt + 1);
    // The loading canvas goes with the hand-over.
    engine->Frame();
    EXPECT_EQ(engine::Engine::Current().GetScene().FindObjectOfType<LoadingPage>(), nullptr);
}

TEST_F(StartupChainTest, TheBarNeverPassesTheProgressReportedAndReachesExactlyOneInAnyOrder) {
    // Each order finishes the held loads (pools, atlases) differently; the tables always come first.
    for (const std::vector<std::string>& order :
         {std::vector<std::string>{"pools", "atlases"}, std::vector<std::string>{"atlases", "pools"}}) {
        // Set again in each pass and before Launch, because the new run asks for its loads anew.
        loads.holdPools = loads.holdAtlases = true;
        LoadingPage& loading = Launch();
        engine->Frames(120);
        // The tables are done and both other loads held, which leaves the reported progress at
        // 0.5. The 120 frames give the bar time to reach that value and show that it waits there.
        EXPECT_FLOAT_EQ(loading.FinalProgress(), 0.5f);
        EXPECT_FLOAT_EQ(loading.BarFillAmount(), 0.5f);
        EXPECT_FALSE(loading.ProgressCompleted());
        for (const std::string& load : order)
            (load == "pools" ? loads.pendingPools : loads.pendingAtlases)();
        // Read without a frame in between, since calling the completions reports the progress
        // directly. The comparison is exact because shares added in another order can round
        // differently, and a sum just short of 1 must not remain.
        EXPECT_EQ(loading.FinalProgress(), 1.0f) << order[0];
        RunUntilMainScene();
    }
}

TEST_F(StartupChainTest, AFirstRunGoesStraightIntoLevelOneAndTheNextOpensTheHomeTab) {
    Launch();
    RunUntilMainScene();
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 1);
    EXPECT_EQ(GameManager::Instance().GetGameType(), GameType::Normal);
    // The first run goes past the home screen, so its chrome has not been opened.
    EXPECT_EQ(UIManager::Instance().GetUI<MainChromeView>(), nullptr);
    EXPECT_TRUE(UserProxy::Instance()->PopNoti());

    // The data folder is the same, so this run finds the first one's save and counts as a
    // returning player.
    Launch();
    RunUntilMainScene();
    EXPECT_EQ(Count(Commands::START_MAIN_LEVEL), 0);
    MainChromeView* chrome = UIManager::Instance().GetUI<MainChromeView>();
    ASSERT_NE(chrome, nullptr);
    EXPECT_EQ(chrome->ShownTab(), ChromeType::Home);
    EXPECT_FALSE(UserProxy::Instance()->FirstEnterGame());
}

// The first run writes sealed files under the game's passwords: one key derivation for each password,
// and a returning run, which reads them all, derives no more.
TEST_F(StartupChainTest, ABootDerivesAtMostOneKeyPerPassword) {
    // If the two password sets are equal they share one derived key, so the limit drops from 2 to
    // 1.
    const std::size_t passwords =
        engine::SavePasswords::Shared() == engine::SavePasswords::TestData() ? 1 : 2;
    for (const char* run : {"first run", "returning run"}) {
        SCOPED_TRACE(run);
        // Derived keys are kept for the whole process; without this the returning run would profit
        // from the first run's keys and its count would prove nothing.
        engine::SaveCodec::ForgetDerivedKeys();
        const unsigned long before = engine::SaveCodec::KeyDerivationCount();
        Launch();
        RunUntilMainScene();
        engine->Frames(5);
        // Writes happen behind the frames, so the pending ones are completed before the files and
        // the key count are looked at.
        engine::SaveFile::Commit();
        // Shows that a snapshot file was written, so the upper limit below is not met merely
        // because nothing was saved.
        EXPECT_GE(folder.FilesContaining("GameSnapData").size(), 1u);
        EXPECT_LE(engine::SaveCodec::KeyDerivationCount() - before, passwords);
    }
}

TEST_F(StartupChainTest, EachSecondTicksEveryStateInItsFixedOrderThenTellsTheWindows) {
    Launch();
    RunUntilMainScene();
    // Clears the start-up's own entries, so that the lists hold just what the following frames
    // add.
    steps.clear();
    sent.clear();
    // Enough frames for one full second but not for two; a second tick would double the list and
    // fail the comparison.
    engine->Frames(65);
    EXPECT_EQ(steps, TICK_ORDER);
    EXPECT_EQ(sent, std::vector<std::string>{NotiName::ONE_SECOND_INTERVAL});
}

TEST_F(StartupChainTest, ALongFrameTicksOnceOnItAndOnceOnTheNextCarryingTheRest) {
    Launch();
    RunUntilMainScene();
    engine->Frame(); // the per-frame step starts on the frame after the main scene
    GameEntry& entry = *GameEntry::Instance();
    const float before = entry.AccumulatedTime();
    sent.clear();
    // Each frame ticks at most once and takes one second off the accumulated time. From before +
    // 2.5 the first tick leaves before + 1.5, the next frame leaves before + 0.5, and the third
    // has less than a second and stays quiet.
    engine->Step(2.5f);
    EXPECT_EQ(Count(NotiName::ONE_SECOND_INTERVAL), 1);
    // A step of zero length adds no time, so the tick it causes can come only from what was
    // carried over.
    engine->Step(0.0f);
    EXPECT_EQ(Count(NotiName::ONE_SECOND_INTERVAL), 2);
    EXPECT_FLOAT_EQ(entry.AccumulatedTime(), before + 0.5f);
    engine->Step(0.0f);
    EXPECT_EQ(Count(NotiName::ONE_SECOND_INTERVAL), 2);
}

TEST_F(StartupChainTest, AtThirtyFramesASecondEveryThirtiethFrameTicks) {
    Launch(1.0f / 30.0f);
    RunUntilMainScene();
    engine->Frame();
    std::vector<int> tickFrames;
    for (int frame = 1; frame <= 95; ++frame) {
        // Emptied for each frame, so a count of 1 belongs to this very frame.
        sent.clear();
        engine->Frame();
        if (Count(NotiName::ONE_SECOND_INTERVAL) == 1) tickFrames.push_back(frame);
    }
    ASSERT_EQ(tickFrames.size(), 3u);
    // One frame of tolerance, because 1/30 has no exact binary value and thirty of them may add up
    // to slightly less than a second.
    EXPECT_NEAR(tickFrames[1] - tickFrames[0], 30, 1);
    EXPECT_NEAR(tickFrames[2] - tickFrames[1], 30, 1);
}

TEST_F(StartupChainTest, ASettingTheDifficultyRulesCannotUseStopsTheStartUpWithItsName) {
    // Two entries where the difficulty rules need a different number. The tables hold nothing but
    // this one configuration row, so the start-up has to stop at it.
    nlohmann::json global = {{"LevelDiffficultyControlBasescore", {1000, 2000}}};
    loads.tables = nlohmann::json{{"globalconfig", {global}}};
    LoadingPage& loading = Launch();
    engine->Frames(120);
    // The message must give both the setting's name and the number of entries found, so that a bad
    // table can be mended from it.
    EXPECT_NE(loading.StartupError().find("LevelDiffficultyControlBasescore has 2 entries"),
              std::string::npos)
        << loading.StartupError();
    // The error is found before the proxies are set up, so no proxy ever works with the unusable
    // setting.
    EXPECT_EQ(Count(Commands::INIT_PROXIES), 0);
    EXPECT_FALSE(loading.ProgressCompleted());
}

TEST_F(StartupChainTest, AGlobalConfigurationWithoutARowStopsTheStartUpNamingTheTable) {
    // The table exists but is empty, which is a different case from a missing table file.
    loads.tables = nlohmann::json{{"globalconfig", nlohmann::json::array()}};
    LoadingPage& loading = Launch();
    engine->Frames(120);
    EXPECT_EQ(loading.StartupError(), "the global-configuration table \"globalconfig\" has no row");
    EXPECT_EQ(Count(Commands::INIT_PROXIES), 0);
}

TEST_F(StartupChainTest, AMissingTableFileStopsTheStartUpWithTheReason) {
    loads.tableFailure = "no table file at Assets/Game/GameRes/Texts/TableBytes/MerrowinTable.bytes";
    LoadingPage& loading = Launch();
    engine->Frames(120);
    // The loader's text reaches the page unchanged.
    EXPECT_EQ(loading.StartupError(), *loads.tableFailure);
    // Without the tables the reported progress cannot become full, so the bar comes to rest at 0.6
    // and the hand-over does not happen.
    EXPECT_FLOAT_EQ(loading.BarFillAmount(), 0.6f);
}

TEST_F(StartupChainTest, QuitAndTheFirstReturnFromTheBackgroundEndTheFirstSession) {
    // Two ways to the same result: quitting ends the first session at once, while pausing leaves
    // it open until the game comes back.
    for (const bool quit : {true, false}) {
        Launch();
        RunUntilMainScene();
        UserProxy& user = *UserProxy::Instance();
        // Forced on, since the second pass runs on the folder where the first pass has already
        // ended the first session.
        user.GetUserData().firstSession = true;
        user.AddTaichiRevenue(0.004);
        if (quit) {
            engine->Quit();
        } else {
            engine->SetPaused(true);
            EXPECT_TRUE(user.GetUserData().firstSession);
            engine->SetPaused(false);
        }
        EXPECT_FALSE(user.GetUserData().firstSession) << quit;
        // Both saved: the record without the first session and the revenue not yet reported.
        Launch();
        // The old user reference belongs to the ended run, so the checks below fetch the proxy of
        // the new run instead.
        RunUntilMainScene();
        EXPECT_FALSE(UserProxy::Instance()->GetUserData().firstSession) << quit;
        EXPECT_NEAR(UserProxy::Instance()->TaichiAdsRevenue(), 0.004f, 1e-6f) << quit;
        // Empties the saved revenue for the next pass, which would otherwise read 0.008 instead of
        // 0.004.
        UserProxy::Instance()->ClearTaichiRevenue();
    }
}

TEST_F(StartupChainTest, APauseSavesTheRevenueRecordEvenWithNotificationsNeverAskedFor) {
    Launch();
    RunUntilMainScene();
    UserProxy& user = *UserProxy::Instance();
    // Puts the player in the state where a pause has no reminders to schedule; the revenue must be
    // saved in that state too.
    user.SetPopNoti(false);
    user.AddTaichiRevenue(0.002);
    engine->SetPaused(true);
    // A separate, unregistered proxy loads the record, so the value comes from storage and not
    // from the running game's memory.
    UserProxy reread;
    reread.LoadTaichiData();
    EXPECT_NEAR(reread.TaichiAdsRevenue(), 0.002f, 1e-6f);
}

// Reminders exist only while the game is in the background; a start from one of them is remembered.
TEST_F(StartupChainTest, APauseSchedulesRemindersTheResumeRemovesThemAndAReminderLaunchIsRemembered) {
    // Installed before Launch, because the start-up reads the launch intent and remembers whether
    // a reminder opened the game.
    test::ScopedRecordingPlatform platform;
    platform.notifications.launchIntent = "from_noti_click";
    Launch();
    RunUntilMainScene();
    ASSERT_NE(CustomParam::Instance(), nullptr);
    EXPECT_TRUE(CustomParam::Instance()->fromNotificationClickLaunch);
    UserProxy& user = *UserProxy::Instance();
    user.SetPopNoti(true);
    engine->SetPaused(true);
    EXPECT_EQ(platform.notifications.scheduled.size(), 60u);
    engine->SetPaused(false);
    EXPECT_TRUE(platform.notifications.scheduled.empty());
    // Permission never asked for, or notifications off in the system: nothing is scheduled.
    for (const bool asked : {false, true}) {
        // Each pass lacks exactly one condition: the first was never asked but has notifications
        // enabled, the second was asked but has them off in the system.
        user.SetPopNoti(asked);
        platform.notifications.enabled = !asked;
        engine->SetPaused(true);
        EXPECT_TRUE(platform.notifications.scheduled.empty()) << asked;
        // Resumes before the next pass, so that the following pause is again a real change of
        // state.
        engine->SetPaused(false);
    }

    // A start from the home-screen icon.
    platform.notifications.enabled = true;
    // No intent at all stands for an ordinary start, and the new run must not inherit the
    // remembered reminder launch.
    platform.notifications.launchIntent.reset();
    Launch();
    RunUntilMainScene();
    EXPECT_FALSE(CustomParam::Instance()->fromNotificationClickLaunch);
}

// The start-up saves the player record many times over; the disk sees each file once, after the main
// scene, written behind the frames.
TEST_F(StartupChainTest, TheStartUpWritesEachFileOnceAtItsEnd) {
    // The hook is called from the writer, which works beside the frames, so the list needs a lock
    // while writes may be going on.
    std::mutex lock;
    std::vector<std::string> written;
    engine::SaveFile::SetWriteFault([&](const std::filesystem::path& file) {
        std::lock_guard guard(lock);
        written.push_back(file.filename().string());
        // Zero means no error: the write goes ahead and the hook serves as a plain recorder.
        return 0;
    });
    Launch();
    // Fewer frames than the bar needs to fill, so the start-up chain is still under way at the
    // check.
    for (int frame = 0; frame < 30; ++frame)
        engine->Frame();
    engine::SaveFile::Flush();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(written.empty()) << written.front(); // held while the chain runs
    EXPECT_TRUE(UserProxy::Instance()->FirstEnterGame());

    RunUntilMainScene();
    // The held saves are let go after the main scene has started, so one more frame passes before
    // Commit waits for them.
    engine->Frame();
    engine::SaveFile::Commit();
    // With the writes finished and the hook removed, the list can be read without the lock.
    engine::SaveFile::SetWriteFault(nullptr);
    std::vector<std::string> files = written;
    // The order of the writes does not matter here. Sorting also puts a file written twice next to
    // itself, which the adjacent_find check looks for.
    std::ranges::sort(files);
    // The A/B-test groups file: the shipped table gives a new player its experiments. The all-time
    // leaderboard is built at the first start, before its unlock.
    EXPECT_EQ(files, (std::vector<std::string>{"GameSnapData", "LeaderboardTotal", "SaveFile", "TestData"}));
    EXPECT_EQ(std::ranges::adjacent_find(files), files.end());
}

TEST_F(StartupChainTest, AStartOnAFailingDiskPlaysOnAndTellsThePlayerOnce) {
    // Installed before Launch, so that no save of this run reaches the disk.
    engine::SaveFile::SetWriteFault([](const std::filesystem::path&) { return ENOSPC; });
    engine::ScopedLogCapture log;
    Launch();
    RunUntilMainScene();
    // A toast stays queued while it shows: count how often the message comes into the queue.
    const std::string message = I18N::T(StartupCommand::SAVE_FAILED_TIPS);
    int told = 0;
    bool queued = false;
    // Counts the moments when the message appears, not the frames it stays: queued remembers the
    // last frame's state, and told rises only on a change from absent to present.
    const auto watch = [&] {
        const bool now = std::ranges::count(UIManager::Instance().FloatMessageQueue(), message) > 0;
        if (now && !queued) ++told;
        queued = now;
    };
    for (int frame = 0; frame < 240; ++frame) { // saves keep failing every second
        // The writer reports a failure on the frame after it gave up: wait for it now and then.
        if (frame % 60 == 0) engine::SaveFile::Commit();
        engine->Frame();
        watch();
    }
    // Changing the level makes the player record due for saving once more; this later failure must
    // not bring the message back.
    UserProxy::Instance()->SetCurLevel(2);
    // The first frame passes the save to the writer, Commit waits until it has failed, and the
    // second frame is the one on which the failure is reported.
    engine->Frame();
    engine::SaveFile::Commit();
    engine->Frame();
    watch();
    engine::SaveFile::SetWriteFault(nullptr);

    EXPECT_NE(GameManager::Instance().CurrentGamePlay(), nullptr); // level 1 started and runs
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_EQ(told, 1);
    // The new level holds in memory although it could not be written, so play is not rolled back
    // by the disk.
    EXPECT_EQ(UserProxy::Instance()->CurLevel(), 2);
}

// The game manager kept the level of a run whose engine was gone, and the next run's level start
// released it: a crash in every process that boots twice.
TEST_F(StartupChainTest, ALevelLeftRunningGoesWithItsEngineAndTheNextRunStartsItsOwn) {
    Launch();
    RunUntilMainScene();
    ASSERT_NE(GameManager::Instance().CurrentGamePlay(), nullptr);
    engine.reset();
    // The manager is a singleton and outlives the engine, so it has to let go of the level when
    // the engine is destroyed.
    EXPECT_EQ(GameManager::Instance().CurrentGamePlay(), nullptr);

    test::TempDataFolder another; // a new player again: level 1 starts at once
    Launch();
    RunUntilMainScene();
    EXPECT_NE(GameManager::Instance().CurrentGamePlay(), nullptr);
    // Ended here by hand because the second folder is a local and would otherwise be deleted
    // before the fixture's destructor stops the engine.
    engine.reset();
}

// The hand-over builds the user interface's camera after the frame's late update, and that camera
// draws the same frame: its first frame must already be at the canvas's scale (at the camera's
// default size every text came out near two hundred times too large).
TEST_F(StartupChainTest, TheFirstFrameOfTheUserInterfaceDrawsEachTextAtItsLaterSize) {
    Launch();
    engine::RecordingBackend backend;
    // Made after Launch, since it is bound to the engine that Launch has just created.
    engine::SceneDrawer drawer(*engine, backend);
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    using Sizes = std::map<std::string, float>;
    const auto texts = [&backend] {
        // The same text may be drawn several times in a frame, so the largest size is kept and
        // both samples are reduced to one figure by the same rule.
        Sizes sizes;
        for (const engine::DrawCommand& command : backend.LastFrame().Commands())
            if (const auto* text = std::get_if<engine::draw::Text>(&command))
                sizes[text->text] = std::max(sizes[text->text], text->style.size);
        return sizes;
    };
    Sizes first;
    for (int frame = 1; frame <= 400 && first.empty(); ++frame) {
        engine->Frame();
        // The manager does not exist while the loading page is alone, so it is asked for without
        // creating it. The first frame that has both a camera and texts is the sample.
        UIManager* manager = UIManager::TryInstance();
        if (manager != nullptr && manager->UICamera() != nullptr) first = texts();
    }
    ASSERT_FALSE(first.empty()) << "no frame drew the user interface";
    // By now the canvas scale has settled, so these sizes serve as the reference for the first
    // frame.
    engine->Frames(9);
    const Sizes later = texts();
    int compared = 0;
    for (const auto& [text, size] : first) {
        if (!later.contains(text)) continue; // the loading page's, gone with it
        // One percent of the later size is allowed, far below the error of a camera still at its
        // default size.
        EXPECT_NEAR(size, later.at(text), later.at(text) * 0.01f) << text;
        ++compared;
    }
    // If the two frames had no text in common, the loop would check nothing and the test would
    // pass for no reason.
    EXPECT_GT(compared, 0);
}
