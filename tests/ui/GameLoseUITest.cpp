// The lose window and the level-failed screen on their shipped layouts, headless on the manual clock.
#include "ui/level/GameLoseUI.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/DailyChallengeProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "features/races/TrophyRushPlayerItem.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/ConstDefine.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"
#include "shell/PowerProxy.h"
#include "shop/PiggyBankProxy.h"
#include "shop/PiggyBankView.h"
#include "shop/PowerInfoView.h"
#include "shop/ShopManager.h"
#include "support/LevelConfigRow.h"
#include "tables/TableManager.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/home/MainChromeView.h"
#include "ui/level/GameEndBundle.h"
#include "ui/level/GameLose2View.h"
#include "ui/level/GameLoseBoardPeek.h"
#include "ui/level/GameLoseCarouselPages.h"
#include "ui/level/LoseBundleContent.h"

#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Adds to the base tables what the lose screens read: a price ladder for the ordinary loss and one
// for the ambulance, items 15 and 16 for the revives, the two title texts and the video limits.
// Item 16 holds the timer revive's seconds in `Value1` and its single price in `Price`.
nlohmann::json LoseTables() {
    nlohmann::json tables = BaseTables();
    tables["globalconfig"][0]["ReviveIncreasePrice"] = {100, 200, 300};
    tables["globalconfig"][0]["ReviveAmbulancePrice"] = {50, 80};
    tables["globalconfig"][0]["ResurrectiongiftPackagepopTime"] = 600;
    tables["item"].push_back({{"Id", 15}, {"ItemType", 10}});
    tables["item"].push_back({{"Id", 16}, {"ItemType", 10}, {"Value1", 30}, {"Price", 120}});
    tables["i18n"] = {{{"Id", "UI_LEVEL_NUMBER"}, {"En", "Level %n%"}},
                      {{"Id", "UI_ENDLESS_LEVEL"}, {"En", "Endless Level"}}};
    // Pairs of last level and revives allowed, with -1 as the open-ended step: one up to level 20,
    // two from level 21 on.
    tables["rewardvideo_limit_control"] = {{{"Id", 1}, {"LevelReviveRvLimit", "[[20,1],[-1,2]]"}}};
    return tables;
}

// Lets a test switch the revive limit on and off by hand; the revive count and the rest are those
// of the real proxy.
struct RecordingDaily : DailyChallengeProxy {
    bool limit = false;
    bool HaveReviveLimit() const override { return limit; }
};

// Opens the real window through the UIManager and watches its effects from outside: revive and
// exit events land in members, videos are held back until a test ends them, and sent notifications
// are read with Sent(). Much of what it touches is held in singletons and statics, so the
// constructor resets it and the destructor hands it back.
class GameLoseUITest : public ShippedAssets, public PlayerFixture {
protected:
    GameLoseUITest() {
        LoadTables(LoseTables());
        user = &StartUser();
        // With the free revive still unspent, an early loss would offer only that button. It is
        // off here so that the tests see the paid buttons; the new player's test switches it on
        // again.
        user->GetUserData().firstFreeRevival = false;
        GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
        auto daily = std::make_unique<RecordingDaily>();
        // The raw pointer is taken before ownership moves to the facade. It is borrowed and must
        // not be deleted here.
        dailyProxy = daily.get();
        GameFacade::Instance().RegisterProxy(std::move(daily));
        // The revives of the current level are kept in a singleton; those left by an earlier test
        // would start the prices further up the ladder.
        GameManager::Instance().GetSingleUseData().Reset();
        // The level starts themselves belong to the level flow; here only their request counts.
        GameFacade::Instance().RemoveCommand(Commands::START_MAIN_LEVEL);
        revivals = EventManager::Register<GamePlayEvent::Revival>().Subscribe(
            [this](const GamePlayEvent::Revival& evt) { revived.push_back(evt); });
        exits = EventManager::Register<GamePlayEvent::Exit>().Subscribe(
            [this](const GamePlayEvent::Exit&) { ++exitCount; });
        // Stands in for the video player: it notes the position asked for, keeps the callback and
        // returns true as a started video would. Nothing is granted until the test calls
        // `pendingVideo`, so a test can act between the start and the end of a video.
        GameLoseUI::RvAdsPlayer() = [this](const std::string& pos, std::function<void()> done) {
            videos.push_back(pos);
            pendingVideo = std::move(done);
            return true;
        };
    }
    ~GameLoseUITest() override {
        // The player hook is static and the constructor's version captures this fixture, so it has
        // to be replaced before the fixture goes away. This one reports that no video started.
        GameLoseUI::RvAdsPlayer() = [](const std::string&, std::function<void()>) { return false; };
        UIManager& ui = UIManager::Instance();
        for (const char* name :
             {GameLoseUI::CLASS_NAME, GameLose2View::CLASS_NAME, "Vantorel.UI.PowerInfoView",
              "Vantorel.UI.MainChromeView", "Vantorel.UI.ShopView"})
            ui.CloseUIWindow(std::string_view(name), false);
        // Drops the handlers, which capture this fixture as well, so that an event sent by a later
        // test cannot reach it.
        EventManager::Clear();
    }

    // Opens the lose window as a lost level would, with the cause, level and mode in its
    // parameter. Tests call it again to see how the page changes after a revive, a new level or a
    // changed proxy.
    GameLoseUI& Lose(LevelLoseType type, int32_t levelId = 12, GamePlayMode mode = GamePlayMode::MainLevel) {
        auto param = std::make_shared<GamePlayParam>();
        param->LevelId = levelId;
        param->Mode = mode;
        GameLoseUI* window = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, false);
        EXPECT_NE(window, nullptr);
        window->Refresh({LevelLoseParam(type, param)});
        return *window;
    }
    // Opens the same window from the pause side. The string, "replay" or "leave", decides which
    // question it asks and which button it shows.
    GameLoseUI& Pause(const std::string_view target) {
        GameLoseUI* window = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, false);
        window->Refresh({LevelPauseParam(std::string(target))});
        return *window;
    }
    // A reference to nothing counts as not shown. A button that is active itself but sits under a
    // hidden parent is not shown either, because the whole hierarchy is asked. The two branches
    // exist because a GameObject is asked directly, a component through its object.
    template <class T> static bool Shown(const engine::WeakRef<T>& ref) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return ref.Get() && ref->ActiveInHierarchy();
        else
            return ref.Get() && ref->GetGameObject().ActiveInHierarchy();
    }
    // The click must report that it was handled, so tapping a button without a handler fails the
    // test. ASSERT_TRUE returns from this helper only; the test that called it runs on.
    static void Tap(const engine::WeakRef<engine::Image>& button) {
        ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject()));
    }
    void SetCoins(int32_t coins) { user->UpdateItemCount(1, coins); }
    // Books a coin revive for one cause of loss without opening a window or taking coins, which
    // moves the price ladder. The last argument tells coins (false) from a video (true).
    void CoinRevive(LevelLoseType type) {
        GameManager::Instance().GetSingleUseData().SaveItemConsume(15, 1, type, false);
    }
    // A window the manager still knows but has switched off counts as closed.
    bool IsOpen(const char* name) const {
        UIWindowBase* window = UIManager::Instance().GetUI(name);
        return window && window->GetGameObject().ActiveInHierarchy();
    }

    UserProxy* user = nullptr;
    RecordingDaily* dailyProxy = nullptr;
    engine::Subscription revivals, exits;
    std::vector<GamePlayEvent::Revival> revived;
    int exitCount = 0;
    std::vector<std::string> videos;
    // Holds the callback of the latest video; starting another one replaces it.
    std::function<void()> pendingVideo;
};

// Each round asks for the price, books a video revive, asks again, then books a coin revive. Only
// the coin revive climbs: 100 before the first, 200 after one, 300 after two, and still 300 after
// three because the ladder has run out.
TEST_F(GameLoseUITest, CoinPricesClimbTheLadderAndStayOnItsLastStep) {
    // ladder [100, 200, 300]: 100, 200, 300, 300; a video revive keeps the step
    const std::vector<int32_t> expected = {100, 200, 300, 300};
    for (int32_t price : expected) {
        EXPECT_EQ(Lose(LevelLoseType::Normal).RveivePrice(), price);
        GameManager::Instance().GetSingleUseData().SaveItemConsume(15, 1, LevelLoseType::Normal, true);
        EXPECT_EQ(Lose(LevelLoseType::Normal).RveivePrice(), price) << "a video revive moved the price";
        CoinRevive(LevelLoseType::Normal);
    }
    // Clearing the level's data brings the price back to the first step, and the button's text has
    // to follow it.
    GameManager::Instance().GetSingleUseData().Reset(); // the next level
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    EXPECT_EQ(window.RveivePrice(), 100);
    EXPECT_EQ(window.txtRevivalPrice2->GetText(), "100");
    // The ambulance and the timer have ladders of their own.
    CoinRevive(LevelLoseType::Normal);
    // The ordinary loss has one coin revive booked by now, yet the ambulance still asks for its
    // first step, 50. Revives are counted apart for each cause. The timer's 120 is the price of
    // item 16.
    EXPECT_EQ(Lose(LevelLoseType::AmbulanceDead).RveivePrice(), 50);
    EXPECT_EQ(Lose(LevelLoseType::OutOfTimer).RveivePrice(), 120);
}

// The refresh level is the next one of the form 20k + 1 above the given level: 1 and 20 both lead
// to 21, and 21 itself leads on to 41. Opening the window at level 20 stores the chosen row and
// that next level with the user.
TEST_F(GameLoseUITest, TheVideoRowIsChosenAgainAtTheNextTwentiethLevel) {
    EXPECT_EQ(GameLoseUI::NextRvControlRefreshLevel(1), 21);
    EXPECT_EQ(GameLoseUI::NextRvControlRefreshLevel(20), 21);
    EXPECT_EQ(GameLoseUI::NextRvControlRefreshLevel(21), 41);
    Lose(LevelLoseType::Normal, 20);
    EXPECT_EQ(user->GetUserData().rvControlTableID, 1);
    EXPECT_EQ(user->GetUserData().rvControlNextRefreshLevel, 21);
}

TEST_F(GameLoseUITest, TheVideoReviveFollowsTheLevelsLimit) {
    const Tab_RewardvideoLimitControl* row = TableManager::GetRewardvideoLimitControlByID(1);
    ASSERT_NE(row, nullptr);
    struct Case {
        int32_t level, revives;
        bool shown;
    };
    // The table's steps include their last level: one revive uses up level 20, while level 21
    // still allows a second one and refuses a third.
    for (const Case& c :
         {Case{20, 0, true}, Case{20, 1, false}, Case{21, 1, true}, Case{21, 2, false}, Case{1, 0, true}})
        EXPECT_EQ(GameLoseUI::IsVideoReviveAllowed(row, c.level, c.revives), c.shown)
            << "level " << c.level << " revives " << c.revives;
    // Without a limit row there is no limit, however many revives were used.
    EXPECT_TRUE(GameLoseUI::IsVideoReviveAllowed(nullptr, 5, 9));

    // On the window: level 20 after a revive shows the single coin button.
    GameManager::Instance().GetSingleUseData().SaveItemConsume(15, 1, LevelLoseType::Normal, true);
    GameLoseUI& window = Lose(LevelLoseType::Normal, 20);
    EXPECT_FALSE(Shown(window.pairGroup));
    EXPECT_TRUE(Shown(window.btnContinueNormal));
    GameLoseUI& again = Lose(LevelLoseType::Normal, 21);
    EXPECT_TRUE(Shown(again.pairGroup));
    EXPECT_FALSE(Shown(again.btnContinueNormal));
}

// The free revive is used up by being shown, not by being pressed: the flag is already false while
// the window is still open.
TEST_F(GameLoseUITest, ANewPlayersFirstLossOffersOnlyTheFreeReviveSpentAtOnce) {
    user->GetUserData().firstFreeRevival = true;
    user->SetCurLevel(10);
    GameLoseUI& window = Lose(LevelLoseType::Normal, 10);
    EXPECT_TRUE(Shown(window.btnContinueFree));
    EXPECT_FALSE(Shown(window.pairGroup));
    EXPECT_FALSE(Shown(window.btnContinueNormal));
    EXPECT_FALSE(user->GetUserData().firstFreeRevival);
    // The next loss shows the paid buttons though the free one was not taken.
    GameLoseUI& next = Lose(LevelLoseType::Normal, 10);
    EXPECT_FALSE(Shown(next.btnContinueFree));
    EXPECT_TRUE(Shown(next.pairGroup));
}

TEST_F(GameLoseUITest, TheNormalPageMarksTheHeartAndPromisesASlotOnlyWhileARevivesSlotFits) {
    // Shipped levels 1 and 2 run headless with six and seven free slots. A revive adds a slot up to
    // seven, eight while the privilege runs; a level started under the privilege has its VIP slot.
    nlohmann::json tables = LoseTables();
    // Puts the two levels in play on known slot counts, six for level 1 and seven for level 2,
    // which the expectations below rest on.
    tables["levelconfig"] = {LevelConfigRow(1, 6), LevelConfigRow(2, 7)};
    LoadTables(tables);
    user->SetCurLevel(2); // no tutorial starts on the player's second level
    // A level's set-up loads the shipped tuning for the rest of the program; later tests expect theirs.
    struct KeptTuning {
        GamePlayAnimationParam saved = GamePlayAnimationParam::Instance();
        ~KeptTuning() { GamePlayAnimationParam::Instance() = saved; }
    } tuning;
    struct Case {
        const char* what;
        int32_t level; // 0: no level in play
        bool privilege, freeHearts, parking;
    };
    // The privilege and free hearts, once given, last to the end of the table.
    const Case cases[] = {
        {"no level in play", 0, false, false, false},
        {"six slots", 1, false, false, true},
        {"seven slots", 2, false, false, false},
        {"six slots and the VIP slot", 1, true, false, true},
        {"seven slots and the VIP slot, hearts free", 2, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.privilege) user->ActivePrivilege(NOW + 3600);
        if (c.freeHearts) user->AddLimitedItem(9, 1);
        // Ends the level at the close of every case, also when an assertion returns from the test.
        // The destructor's body runs before its member is destroyed, so the level is released and
        // the GameManager let go while the vehicle still exists. Without a level there is nothing
        // to end.
        struct Running {
            std::unique_ptr<GamePlayVehicle> level;
            ~Running() {
                if (!level) return;
                level->ReleaseLevel();
                GameManager::Instance().Dispose();
            }
        } running;
        if (c.level > 0) {
            auto param = std::make_shared<GamePlayParam>();
            param->LevelId = c.level;
            running.level = std::make_unique<GamePlayVehicle>();
            // The manager gets a plain pointer; `running` keeps the ownership. Registering comes
            // before Initialize, so the manager knows the level while it sets itself up.
            GameManager::Instance().Register(running.level.get());
            running.level->Initialize(param);
        }
        GameLoseUI& window = Lose(LevelLoseType::Normal, c.level > 0 ? c.level : 12);
        ASSERT_EQ(window.CurrentPage(), GameLosePage::LoseNormal);
        EXPECT_EQ(Shown(window.powerDel), !c.freeHearts);
        EXPECT_EQ(Shown(window.powerFreeLimit), c.freeHearts);
        // A slot is promised while one more stays within the cap. Six slots become seven, which
        // fits; seven would become eight, which does not. Under the privilege the cap is eight and
        // the VIP slot counts: six and one leave room for an eighth, seven and one do not.
        EXPECT_EQ(Shown(window.parkingShow), c.parking);
        EXPECT_EQ(Shown(window.normalShow), !c.parking);
    }
}

// The seconds come from `Value1` of item 16. It is changed from 30 to 45 here, so a text that
// ignored the table would be caught.
TEST_F(GameLoseUITest, TheTimerPageOffersTheSecondsOfTheTimerRevive) {
    nlohmann::json tables = LoseTables();
    for (auto& item : tables["item"])
        if (item["Id"] == 16) item["Value1"] = 45;
    tables["i18n"].push_back({{"Id", "UI_TIMERLEVEL_LOSETITLE"}, {"En", "Time's up!"}});
    LoadTables(tables);
    GameLoseUI& window = Lose(LevelLoseType::OutOfTimer);
    ASSERT_EQ(window.CurrentPage(), GameLosePage::LoseTimeOut);
    EXPECT_TRUE(Shown(window.txtSeconds));
    EXPECT_EQ(window.txtSeconds->GetText(), "+45s");
    EXPECT_EQ(window.txtTitle->GetText(), "Time's up!");
    EXPECT_TRUE(Shown(window.pairGroup));
}

// Walks through the three ways to pay, coins, video and bundle, with a different cause of loss for
// each, so that neither the cause nor the `UseAds` flag can be carried over from the revive
// before.
TEST_F(GameLoseUITest, EachReviveSendsItsCauseAndHowItWasPaid) {
    SetCoins(1000);
    // The first step of the ladder costs 100, so 1000 coins become 900. The window closes with the
    // revive.
    Tap(Lose(LevelLoseType::Normal).btnContinueNormal2);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0].LoseType, LevelLoseType::Normal);
    EXPECT_FALSE(revived[0].UseAds);
    EXPECT_EQ(user->Coins(), 900);
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));

    // Pressing the button only starts the video. The revive is sent when the callback runs, and
    // the coins stay at 900.
    Tap(Lose(LevelLoseType::AmbulanceDead).btnRvContinue);
    ASSERT_EQ(videos, std::vector<std::string>{"prefab_window_lose"});
    EXPECT_EQ(revived.size(), 1u) << "revived before the video ended";
    pendingVideo();
    ASSERT_EQ(revived.size(), 2u);
    EXPECT_EQ(revived[1].LoseType, LevelLoseType::AmbulanceDead);
    EXPECT_TRUE(revived[1].UseAds);
    EXPECT_EQ(user->Coins(), 900);

    Lose(LevelLoseType::OutOfTimer);
    // A bought bundle reports itself by this notification, which carries no cause; the window
    // supplies that of the loss it was opened for.
    GameFacade::Instance().SendNotification(NotiName::BOUNDLE_PURCHASE_REVIVE);
    ASSERT_EQ(revived.size(), 3u);
    EXPECT_EQ(revived[2].LoseType, LevelLoseType::OutOfTimer);
    // A second bundle notice with the window gone revives nothing.
    GameFacade::Instance().SendNotification(NotiName::BOUNDLE_PURCHASE_REVIVE);
    EXPECT_EQ(revived.size(), 3u);
}

// The first step costs 100 and the player has 50. The shop is an extra step, not a way out: the
// lose window must still be there to revive from afterwards.
TEST_F(GameLoseUITest, TooFewCoinsOpenTheShopAndSpendNothing) {
    SetCoins(50);
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    Tap(window.btnContinueNormal2);
    EXPECT_TRUE(revived.empty());
    EXPECT_EQ(user->Coins(), 50);
    EXPECT_TRUE(IsOpen(GameLoseUI::CLASS_NAME));
}

TEST_F(GameLoseUITest, AVideoEndingAfterTheWindowClosedRevivesNothing) {
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    Tap(window.btnRvContinue);
    UIManager::Instance().CloseUIWindow(&window, false);
    // The callback outlives the window that asked for it. Calling it now must neither fail nor
    // revive a player who has already left the window.
    pendingVideo();
    EXPECT_TRUE(revived.empty());
}

// With 10 coins against a price of 100 the player cannot pay, and declining then writes the
// current time into the user's data. The 60 frames let the closing play out before the
// level-failed screen is expected.
TEST_F(GameLoseUITest, DecliningLeadsToTheLevelFailedScreenAndStampsTheOfferTime) {
    SetCoins(10);
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    Tap(window.btnGiveUp);
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    engine.Frames(60);
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
    EXPECT_EQ(user->GetUserData().lastLosePopViewTime, NOW);
    EXPECT_TRUE(revived.empty());
    EXPECT_EQ(exitCount, 0);
}

// The counterpart for a player who could have paid: the stamp stays at 0, while the way to the
// level-failed screen is the same.
TEST_F(GameLoseUITest, EnoughCoinsLeaveTheOfferTimeAlone) {
    SetCoins(1000);
    Tap(Lose(LevelLoseType::Normal).btnClose);
    EXPECT_EQ(user->GetUserData().lastLosePopViewTime, 0);
    engine.Frames(60);
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
}

TEST_F(GameLoseUITest, TheLevelFailedScreenOpensOnlyOnceTheLoseWindowAndItsCarouselHaveGone) {
    SetCoins(1000);
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    Tap(window.btnClose);
    bool together = false;
    int frames = 0;
    // Steps one frame at a time to catch the first frame with the level-failed screen open. The
    // limit of 600 turns a screen that does not come into a failed assertion instead of an endless
    // loop.
    for (; frames < 600 && !IsOpen(GameLose2View::CLASS_NAME); ++frames) {
        together =
            together || (IsOpen(GameLose2View::CLASS_NAME) && window.GetGameObject().ActiveInHierarchy());
        engine.Frame();
    }
    ASSERT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
    // Looks at the lose window in the very frame the level-failed screen was found open: by then
    // it must already be inactive.
    together = together || window.GetGameObject().ActiveInHierarchy();
    EXPECT_FALSE(together)
        << "the lose window, carousel strip and all, is still drawn under the level-failed screen";
    EXPECT_FALSE(Shown(window.Carousel().bottomView));
    EXPECT_GT(frames, 1) << "the lose window's closing plays first";
}

// With the limit on, the revive count alone decides. At 0 a loss still opens on something other
// than the leave question; at 1 it opens straight on that question, with a replay button and no
// revive buttons, whatever the cause.
TEST_F(GameLoseUITest, ADailyChallengeWithItsReviveSpentOffersNoReviveForAnyLoss) {
    dailyProxy->limit = true;
    for (LevelLoseType type :
         {LevelLoseType::Normal, LevelLoseType::AmbulanceDead, LevelLoseType::OutOfTimer}) {
        // The count was left at 1 by the round before, so it has to go back to 0 before the first
        // loss of the next cause.
        dailyProxy->SetLevelReviveNum(0);
        GameLoseUI& first = Lose(type, 3, GamePlayMode::DailyChallengeLevel);
        EXPECT_NE(first.CurrentPage(), GameLosePage::AskLeaveDailyChallenge);
        dailyProxy->SetLevelReviveNum(1);
        GameLoseUI& spent = Lose(type, 3, GamePlayMode::DailyChallengeLevel);
        EXPECT_EQ(spent.CurrentPage(), GameLosePage::AskLeaveDailyChallenge) << static_cast<int>(type);
        EXPECT_TRUE(Shown(spent.btnReplay));
        EXPECT_TRUE(Shown(spent.rvIcon2)) << "the daily replay costs a video";
        EXPECT_FALSE(Shown(spent.btnLeave));
        EXPECT_FALSE(Shown(spent.pairGroup));
        EXPECT_FALSE(Shown(spent.btnContinueNormal));
    }
}

TEST_F(GameLoseUITest, ADailyReviveIsCountedAndDecliningGoesHome) {
    dailyProxy->limit = true;
    SetCoins(1000);
    // The coin button raises the daily count from 0 to 1, the number the page choice of the next
    // loss depends on.
    Tap(Lose(LevelLoseType::Normal, 3, GamePlayMode::DailyChallengeLevel).btnContinueNormal2);
    EXPECT_EQ(dailyProxy->GetLevelReviveNum(), 1);
    // Declining walks to the daily page, then goes home.
    dailyProxy->SetLevelReviveNum(0);
    GameLoseUI& window = Lose(LevelLoseType::Normal, 3, GamePlayMode::DailyChallengeLevel);
    // Declining takes two presses in a daily challenge: the first moves to the leave question in
    // the same window, the second sends the exit and opens the home screen. The level-failed
    // screen is not part of this path.
    Tap(window.btnClose);
    EXPECT_EQ(window.CurrentPage(), GameLosePage::AskLeaveDailyChallenge);
    Tap(window.btnClose);
    EXPECT_FALSE(IsOpen(GameLose2View::CLASS_NAME));
    EXPECT_TRUE(IsOpen("Vantorel.UI.MainChromeView"));
    EXPECT_EQ(exitCount, 1);
}

TEST_F(GameLoseUITest, ThePauseWindowsQuestionsReturnToTheLevelOnClose) {
    struct Case {
        const char* target;
        bool freeHearts;
        GameLosePage page;
    };
    // The cases with free hearts come last because the limited item, once added, stays with the
    // player. It turns either question into the free-hearts warning, while the button shown still
    // follows what was asked.
    for (const Case& c : {Case{"replay", false, GameLosePage::AskReplay},
                          Case{"leave", false, GameLosePage::AskLeaveGamePlay},
                          Case{"replay", true, GameLosePage::PowerFreeWarning},
                          Case{"leave", true, GameLosePage::PowerFreeWarning}}) {
        if (c.freeHearts) user->AddLimitedItem(9, 1);
        GameLoseUI& window = Pause(c.target);
        EXPECT_EQ(window.CurrentPage(), c.page) << c.target << " free " << c.freeHearts;
        EXPECT_EQ(Shown(window.btnLeave), std::string_view(c.target) == "leave");
        EXPECT_EQ(Shown(window.btnReplay), std::string_view(c.target) == "replay");
        EXPECT_FALSE(Shown(window.holdToSeeText));
        EXPECT_FALSE(Shown(window.rvIcon2)) << "a video on a replay outside daily challenges";
        // Closing a question means staying in the level: after a second the window is gone, and
        // over the whole table no exit was sent.
        Tap(window.btnClose);
        engine.Seconds(1.0f);
        EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    }
    EXPECT_EQ(exitCount, 0);
}

TEST_F(GameLoseUITest, LeavingFromThePauseGoesHome) {
    Tap(Pause(LevelPauseParam::LEAVE).btnLeave);
    EXPECT_EQ(exitCount, 1);
    EXPECT_TRUE(IsOpen("Vantorel.UI.MainChromeView"));
}

// Item 7 is the heart count. The refused press opens the heart window above this one and sends
// neither a start request nor an exit, which is why `exitCount` is exactly 1 after the second
// press.
TEST_F(GameLoseUITest, ReplayWithoutHeartsOpensTheHeartWindowAndStays) {
    user->UpdateItemCount(7, 0);
    GameLoseUI& window = Pause(LevelPauseParam::REPLAY);
    Tap(window.btnReplay);
    EXPECT_TRUE(IsOpen("Vantorel.UI.PowerInfoView"));
    EXPECT_TRUE(IsOpen(GameLoseUI::CLASS_NAME));
    // The fixture took the command behind this notification away, so a request is recorded without
    // a level starting.
    EXPECT_TRUE(Sent(Commands::START_MAIN_LEVEL).empty());
    // With a heart again the same press replays.
    user->UpdateItemCount(7, 1);
    Tap(window.btnReplay);
    ASSERT_EQ(Sent(Commands::START_MAIN_LEVEL).size(), 1u);
    EXPECT_EQ(exitCount, 1);
}

// The value 7 is outside the lose types the window handles. Refresh has to reject it before
// touching the page, so the page, buttons and price of the loss shown before must all survive.
TEST_F(GameLoseUITest, AnUnknownLoseTypeIsReportedByValueAndLeavesTheWindowAsItWas) {
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    ASSERT_EQ(window.CurrentPage(), GameLosePage::LoseNormal);
    ASSERT_TRUE(Shown(window.btnContinueNormal2));
    const std::string price = window.txtRevivalPrice2->GetText();
    auto param = std::make_shared<GamePlayParam>();
    param->LevelId = 12;
    // Capturing starts after the first loss has been shown, so the single error counted belongs to
    // the refresh below.
    engine::ScopedLogCapture log;
    EXPECT_NO_THROW(window.Refresh({LevelLoseParam(static_cast<LevelLoseType>(7), param)}));
    EXPECT_EQ(window.CurrentPage(), GameLosePage::LoseNormal);
    EXPECT_TRUE(Shown(window.btnContinueNormal2)) << "the revive page was torn down";
    EXPECT_TRUE(Shown(window.btnClose));
    EXPECT_EQ(window.txtRevivalPrice2->GetText(), price);
    EXPECT_EQ(window.RveivePrice(), 100);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("lose type 7 need todo")) << "logged by its value";
}

// ---- the level-failed screen ----

class GameLose2ViewTest : public GameLoseUITest {
protected:
    // Opens the level-failed screen without level data: the pointer passed is empty, so title and
    // buttons have to work from the user alone. The explicit type matters, since Refresh receives
    // its arguments as a list of values.
    GameLose2View& Failed() {
        GameLose2View* view = UIManager::Instance().OpenUIWindow<GameLose2View>({}, false);
        EXPECT_NE(view, nullptr);
        view->Refresh({std::shared_ptr<GamePlayParam>()});
        return *view;
    }
};

TEST_F(GameLose2ViewTest, TheTitleNamesTheMainLineLevelOrTheEndlessText) {
    user->SetCurLevel(9);
    EXPECT_EQ(Failed().txtTitle->GetText(), "Level 9");
    // Closed before the level changes, so the second title comes from a fresh opening.
    UIManager::Instance().CloseUIWindow<GameLose2View>(false);
    // One past the last level of the main line is the first that shows the endless text in place
    // of a number.
    user->SetCurLevel(ConstDefine::CUR_MAX_LEVEL + 1);
    EXPECT_EQ(Failed().txtTitle->GetText(), "Endless Level");
}

// Hearts stay at zero throughout. Only the limited item 9 is added between the two presses, so the
// second one passes because of free hearts and not because of a heart. The refused press sent no
// exit.
TEST_F(GameLose2ViewTest, ReplayNeedsAHeartOrFreeHearts) {
    user->UpdateItemCount(7, 0);
    GameLose2View& view = Failed();
    Tap(view.btnReplay);
    EXPECT_TRUE(IsOpen("Vantorel.UI.PowerInfoView"));
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
    EXPECT_TRUE(Sent(Commands::START_MAIN_LEVEL).empty());
    user->AddLimitedItem(9, 1);
    Tap(view.btnReplay);
    EXPECT_EQ(Sent(Commands::START_MAIN_LEVEL).size(), 1u);
    EXPECT_EQ(exitCount, 1);
}

TEST_F(GameLose2ViewTest, TheHeartIconTurnsWithinASecondWhenFreeHeartsEnd) {
    user->AddLimitedItem(9, 1);
    GameLose2View& view = Failed();
    const engine::Sprite* free = view.powerIcon->GetSprite();
    // After 31 minutes the free hearts given above have run out. Moving the clock alone does not
    // redraw the icon; the view checks again when the one-second notification arrives, which the
    // test sends itself.
    clock->AdvanceSeconds(31 * 60);
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_NE(view.powerIcon->GetSprite(), free);
}

TEST_F(GameLose2ViewTest, CloseGoesHome) {
    Tap(Failed().btnClose);
    EXPECT_EQ(exitCount, 1);
    EXPECT_TRUE(IsOpen("Vantorel.UI.MainChromeView"));
}

} // namespace

namespace {

// Follows one slide from start to end, then cuts a second one short by closing the window. The
// touch lock has to come back to 0 in both cases, or the player could no longer press anything.
TEST_F(GameLoseUITest, TheNextPageSlidesInFromTheRightUnderATouchLockThatTheClosingGivesBack) {
    dailyProxy->limit = true;
    GameLoseUI& window = Lose(LevelLoseType::Normal, 3, GamePlayMode::DailyChallengeLevel);
    ASSERT_TRUE(window.CurrentPage().has_value());
    // Fetched before the tap, because afterwards `CurrentPage` already names the page coming in.
    engine::GameObject* outgoing = window.PageObject(*window.CurrentPage());
    ASSERT_NE(outgoing, nullptr);
    Tap(window.btnClose);
    ASSERT_EQ(window.CurrentPage(), GameLosePage::AskLeaveDailyChallenge);
    engine::GameObject* incoming = window.PageObject(GameLosePage::AskLeaveDailyChallenge);
    const auto x = [](engine::GameObject* page) {
        return engine::RectTransform::Of(page->GetTransform())->AnchoredPosition().x;
    };
    // Checked before a frame has run: the lock is taken and the new page placed at its starting
    // point within the tap itself, so no frame shows the page at rest first.
    EXPECT_TRUE(window.Sliding());
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);
    EXPECT_FLOAT_EQ(x(incoming), GameLoseUI::SLIDE_X);
    // Halfway through, both pages are on the move: the new one is between `SLIDE_X` and 0, the old
    // one already left of 0.
    engine.Seconds(window.fade.Duration / 2.0f);
    EXPECT_GT(x(incoming), 0.0f);
    EXPECT_LT(x(incoming), GameLoseUI::SLIDE_X);
    EXPECT_LT(x(outgoing), 0.0f);
    // Half a duration has passed, so a whole one more goes well beyond the end. The old page must
    // stop at exactly minus `SLIDE_X` and not run on.
    engine.Seconds(window.fade.Duration);
    EXPECT_FLOAT_EQ(x(incoming), 0.0f);
    EXPECT_FLOAT_EQ(x(outgoing), -GameLoseUI::SLIDE_X);
    EXPECT_FALSE(window.Sliding());
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);

    GameLoseUI& again = Lose(LevelLoseType::Normal, 3, GamePlayMode::DailyChallengeLevel);
    Tap(again.btnClose);
    ASSERT_TRUE(again.Sliding());
    // Closing in the middle of the slide must give the lock back at once. The second that follows
    // shows that the interrupted slide does not release it again or take a new one.
    UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    engine.Seconds(1.0f);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
}

} // namespace

namespace {

// An event that says whether leaving now would cost something, as the test decides.
template <class P> struct Warning : P {
    // Can be changed while the proxy is registered, which is how the tests let an event end under
    // an open window.
    bool warns = true;
    bool NeedWarningWhenExitGame() const override { return warns; }
};

// A club whose colour the test sets.
struct ColouredClub : Warning<PassengerClubProxy> {
    // With -1 the club has no target colour; the test below uses 2 for one that has.
    int32_t colour = -1;
    int32_t TargetSpecie() const override { return colour; }
};

// Starts with five events that each have something to lose, so the queue of warnings is full
// unless a test turns some off.
class GameLoseWarningTest : public GameLoseUITest {
protected:
    GameLoseWarningTest() {
        SetCoins(1000); // declining opens no offer
        winStreak = Register<WinStreakProxy>();
        trophy = Register<TrophyRushActivityProxy>();
        temple = Register<TempleGoldProxy>();
        jungle = Register<JungleAdventureProxy>();
        winning = Register<WinningStreakProxy>();
    }
    // Registers the proxy in its warning form and returns a borrowed pointer; the facade owns it.
    // Taking the pointer has to come before the move.
    template <class P> Warning<P>* Register() {
        auto proxy = std::make_unique<Warning<P>>();
        Warning<P>* raw = proxy.get();
        GameFacade::Instance().RegisterProxy(std::move(proxy));
        return raw;
    }
    // Declines the page shown and lets the next one slide in.
    void Next(GameLoseUI& window) {
        // Calls the handler directly instead of sending a click. Waiting twice the slide's
        // duration makes sure the slide is over, so the page can be read and the next call does
        // not land in the middle of one.
        window.OnClickCloseBtn();
        engine.Seconds(window.fade.Duration * 2.0f);
    }

    Warning<WinStreakProxy>* winStreak = nullptr;
    Warning<TrophyRushActivityProxy>* trophy = nullptr;
    Warning<TempleGoldProxy>* temple = nullptr;
    Warning<JungleAdventureProxy>* jungle = nullptr;
    Warning<WinningStreakProxy>* winning = nullptr;
};

TEST_F(GameLoseWarningTest, WarningPagesFollowTheRevivePageInTheirOrder) {
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    EXPECT_EQ(window.CurrentPage(), GameLosePage::LoseNormal);
    // The queue holds the pages still to come, so the revive page already on show is not in it.
    // The order is fixed by the window, and the loop below walks it page by page.
    const std::deque<GameLosePage> expected{
        GameLosePage::ActivityTips, GameLosePage::TrophyRushTips, GameLosePage::TempleGoldLoseTips,
        GameLosePage::JungleAdventureLoseTips, GameLosePage::WinningStreakTips};
    EXPECT_EQ(window.WarningQueue(), expected);
    for (const GameLosePage page : expected) {
        Next(window);
        EXPECT_EQ(window.CurrentPage(), page);
        // The revive buttons of the revive page stay on the warnings that follow it.
        EXPECT_TRUE(Shown(window.pairGroup));
        EXPECT_FALSE(Shown(window.btnLeave));
    }
    // With the queue empty, one more decline closes the window and leads on to the level-failed
    // screen.
    Next(window);
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));

    // From the pause window the warnings follow the question, with its button.
    GameLoseUI& leave = Pause("leave");
    EXPECT_EQ(leave.WarningQueue(), expected);
    // The leave button does not go home while warnings wait: it brings the first of them, and the
    // button stays so that the player can still confirm.
    Tap(leave.btnLeave);
    engine.Seconds(leave.fade.Duration * 2.0f);
    EXPECT_EQ(leave.CurrentPage(), GameLosePage::ActivityTips);
    EXPECT_TRUE(Shown(leave.btnLeave));

    // A daily challenge warns of nothing but itself.
    GameLoseUI& daily = Lose(LevelLoseType::Normal, 3, GamePlayMode::DailyChallengeLevel);
    EXPECT_EQ(daily.WarningQueue(), std::deque<GameLosePage>{GameLosePage::AskLeaveDailyChallenge});
}

// The queue is filled when the window opens, but each page's need is asked again at its turn. One
// decline here jumps over two ended events to the temple page; the next finds nothing left that
// still warns and closes the window.
TEST_F(GameLoseWarningTest, AWarningWhoseEventNoLongerNeedsItIsPassedOver) {
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    // The events end while the window is open: their pages are skipped when their turn comes.
    winStreak->warns = false;
    trophy->warns = false;
    Next(window);
    EXPECT_EQ(window.CurrentPage(), GameLosePage::TempleGoldLoseTips);
    jungle->warns = false;
    winning->warns = false;
    Next(window);
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
}

TEST_F(GameLoseWarningTest, TheActivityPageNeedsAnEventWithProgressFromThisLevel) {
    // The win streak would make the answer true by itself, so it is silenced while keys and club
    // points are tried.
    winStreak->warns = false;
    auto* keys = Register<KeyChallengeProxy>();
    auto* club = Register<PassengerClubProxy>();
    SingleUseData& level = GameManager::Instance().GetSingleUseData();
    EXPECT_FALSE(GameLoseUI::NeedShowActivityTips()) << "keys and club points warn only when collected";
    // A key event needs both halves: keys collected in this level and a proxy that still warns.
    // Taking either away, as the lines below do with the proxy, turns the answer back to false.
    // The club points follow the same rule.
    level.AddOneKey(2);
    EXPECT_TRUE(GameLoseUI::NeedShowActivityTips());
    keys->warns = false;
    EXPECT_FALSE(GameLoseUI::NeedShowActivityTips());
    level.AddPassengerClub(1);
    EXPECT_TRUE(GameLoseUI::NeedShowActivityTips());
    club->warns = false;
    winStreak->warns = true;
    EXPECT_TRUE(GameLoseUI::NeedShowActivityTips()) << "the win streak warns by itself";
}

TEST_F(GameLoseWarningTest, TheActivityPageWritesTheLevelsCountsAndLeavesAClubWithoutAColourAlone) {
    auto owned = std::make_unique<ColouredClub>();
    ColouredClub* club = owned.get();
    GameFacade::Instance().RegisterProxy(std::move(owned));
    // The number shown is the cached streak and the key count is that of the level, hence "4" and
    // "3" below.
    winStreak->mCurrentCachedWinStreak = 4;
    GameManager::Instance().GetSingleUseData().AddOneKey(3);
    const auto text = [](const engine::WeakRef<engine::FontText>& ref) { return ref->GetText(); };

    GameLoseUI& window = Lose(LevelLoseType::Normal);
    // A marker text: if the page wrote the club's count without a colour, even as "0", the marker
    // would be gone.
    window.txtPassengerCollected->SetText("untouched");
    Next(window);
    ASSERT_EQ(window.CurrentPage(), GameLosePage::ActivityTips);
    EXPECT_EQ(text(window.txtWinStreak), "4");
    EXPECT_TRUE(Shown(window.imageWinStreakIcon));
    EXPECT_EQ(text(window.txtKeyCollected), "3");
    EXPECT_FALSE(Shown(window.imageKeyChallenge)) << "the key challenge is not running";
    EXPECT_FALSE(Shown(window.imagePassengerClub));
    EXPECT_EQ(text(window.txtPassengerCollected), "untouched");

    // With a colour but no points the icon stays hidden while its count is written.
    club->colour = 2;
    // The window is opened again for the new colour to count. No club points were collected, which
    // gives the count "0" and a hidden icon.
    GameLoseUI& again = Lose(LevelLoseType::Normal);
    Next(again);
    EXPECT_FALSE(Shown(again.imagePassengerClub));
    EXPECT_EQ(text(again.txtPassengerCollected), "0");
}

TEST_F(GameLoseUITest, DecliningWithoutCoinsShowsTheRunningPiggyBankThenGoesOnWhenItCloses) {
    GameFacade::Instance().RegisterProxy(std::make_unique<PiggyBankProxy>());
    // Init sets the piggy bank running. The assertion after it makes sure the offer can appear at
    // all, since the rest would otherwise fail for the wrong reason.
    PiggyBankProxy::Instance()->Init();
    ASSERT_TRUE(PiggyBankProxy::Instance()->IsShowIcon());
    // Fewer coins than the price of 100: declining with enough of them opens no offer.
    SetCoins(10);
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    Tap(window.btnGiveUp);
    // While the offer is up, the lose window waits open beneath it and the level-failed screen
    // must not have come yet.
    ASSERT_TRUE(IsOpen(PiggyBankView::CLASS_NAME));
    EXPECT_TRUE(IsOpen(GameLoseUI::CLASS_NAME));
    EXPECT_FALSE(IsOpen(GameLose2View::CLASS_NAME));
    // Closing the offer hands the lose screen its turn back; within the cool-down it goes on closing.
    auto* piggy = dynamic_cast<PiggyBankView*>(UIManager::Instance().GetUI(PiggyBankView::CLASS_NAME));
    Tap(piggy->btnClose);
    engine.Seconds(1.0f);
    EXPECT_FALSE(IsOpen(PiggyBankView::CLASS_NAME));
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
}

// ---- the carousel of the lose screens ----

class LoseCarouselPagesTest : public GameLoseWarningTest {
protected:
    // Silences the five events of the base fixture, so a test begins with the shop's pages alone
    // and turns on just the warnings it needs.
    LoseCarouselPagesTest() {
        for (bool* warns :
             {&winStreak->warns, &trophy->warns, &temple->warns, &jungle->warns, &winning->warns})
            *warns = false;
    }
    static std::vector<std::string> Templates(const LoseCarousel& carousel) {
        std::vector<std::string> names;
        for (const LoseCarousel::Page& page : carousel.Pages())
            names.push_back(page.templateName);
        return names;
    }
    // Tells whether the strip itself is visible, apart from how many pages it holds; a missing
    // strip counts as hidden.
    static bool AreaShown(const LoseCarousel& carousel) {
        return carousel.bottomView.Get() && carousel.bottomView->ActiveInHierarchy();
    }
    // The item the carousel shows for page `index`, once the list has moved there.
    engine::GameObject* ItemAt(const LoseCarousel& carousel, int index) {
        // The list builds its items as it moves, so a tenth of a second passes before the item is
        // asked for. The result may be null, which is why the callers assert on it before use.
        carousel.loopListView2->MovePanelToItemIndex(index);
        engine.Seconds(0.1f);
        return carousel.loopListView2->GetShownItemByIndex(index);
    }
    // The lose tables with unlock rows of the test's own. Without such a row the tests here find
    // the feature open, as the bundle pages of the plain tables show.
    static nlohmann::json WithUnlocks(nlohmann::json rows) {
        nlohmann::json tables = LoseTables();
        tables["unlock"] = std::move(rows);
        return tables;
    }
};

// Bundles appear after a loss but not when leaving from the pause, where nothing can be revived.
// Event pages keep a fixed place: temple and jungle before the bundles, the win streak after them.
// A daily challenge shows no event page even while the events warn.
TEST_F(LoseCarouselPagesTest, TheLoseWindowsPagesFollowTheOpeningTheEventsAndTheShop) {
    struct Case {
        const char* what;
        bool pause, daily, events;
        std::vector<std::string> pages;
    };
    const std::vector<std::string> bundles = {"bundle_2", "bundle_3"};
    const Case cases[] = {
        {"a loss",
         false,
         false,
         true,
         {"temple_gold_tip", "jungle_adventure_tip", "bundle_2", "bundle_3", "winstreak_warning"}},
        {"a loss, no event", false, false, false, bundles},
        {"leaving from the pause",
         true,
         false,
         true,
         {"temple_gold_tip", "jungle_adventure_tip", "winstreak_warning"}},
        {"a daily challenge loss", false, true, true, bundles},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool* warns : {&winStreak->warns, &temple->warns, &jungle->warns})
            *warns = c.events;
        GameLoseUI& window =
            c.pause ? Pause(LevelPauseParam::LEAVE)
                    : Lose(LevelLoseType::Normal, 12,
                           c.daily ? GamePlayMode::DailyChallengeLevel : GamePlayMode::MainLevel);
        EXPECT_EQ(Templates(window.Carousel()), c.pages);
        EXPECT_TRUE(AreaShown(window.Carousel()));
        // Closes the window so that the next case builds its carousel from a new opening.
        UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
    }
}

// Locking "revive_shop" until level 500 takes the bundles away, and the silent events add nothing.
// The carousel then has no pages and its strip is hidden, and declining must still reach the
// level-failed screen without it.
TEST_F(LoseCarouselPagesTest, ANormalLossWithoutEventsAndWithTheReviveShopLockedHasOnePageAndNoCarousel) {
    LoadTables(
        WithUnlocks({{{"Id", "revive_shop"}, {"UnlockType", 1}, {"UnlockValue", 500}, {"ShowValue", 500}}}));
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    EXPECT_EQ(window.CurrentPage(), GameLosePage::LoseNormal);
    EXPECT_TRUE(window.WarningQueue().empty());
    EXPECT_EQ(window.Carousel().PageCount(), 0);
    EXPECT_FALSE(AreaShown(window.Carousel()));
    Tap(window.btnClose);
    engine.Frames(60);
    EXPECT_TRUE(IsOpen(GameLose2View::CLASS_NAME));
}

// Payment picks the packs: 8 and 9 for a player who has paid nothing, 9 and 11 after 4.99. The
// revive comes with a pack only if nothing was paid and the play-on feature is unlocked, so the
// second case gets the small packs without it.
TEST_F(LoseCarouselPagesTest, TheBundlePagesOfferTheSmallerPacksWithARevivetoAPlayerWhoNeverPaid) {
    struct Case {
        float paid;
        bool payFreePlayOn;
        int32_t first, second;
        bool revive;
    };
    // "pay_free_playon" opens at level 6.
    LoadTables(
        WithUnlocks({{{"Id", "pay_free_playon"}, {"UnlockType", 1}, {"UnlockValue", 6}, {"ShowValue", 6}}}));
    for (const Case& c :
         {Case{0.0f, true, 8, 9, true}, Case{0.0f, false, 8, 9, false}, Case{4.99f, true, 9, 11, false}}) {
        SCOPED_TRACE(::testing::Message() << "paid " << c.paid << ", play-on unlock " << c.payFreePlayOn);
        // Level 6 is exactly the unlock value and already counts as open; level 1 is below it.
        user->SetCurLevel(c.payFreePlayOn ? 6 : 1);
        user->GetUserData().payTotal = c.paid;
        GameLoseUI& window = Lose(LevelLoseType::Normal);
        ASSERT_EQ(Templates(window.Carousel()), (std::vector<std::string>{"bundle_2", "bundle_3"}));
        for (int page = 0; page < 2; ++page) {
            engine::GameObject* item = ItemAt(window.Carousel(), page);
            ASSERT_NE(item, nullptr);
            const GameEndBundle* bundle = item->GetComponent<GameEndBundle>();
            ASSERT_NE(bundle, nullptr);
            EXPECT_EQ(bundle->ShopIdInTable(), page == 0 ? c.first : c.second);
            EXPECT_EQ(bundle->Revive(), c.revive);
            // The revive title has to agree with the flag, so a pack does not promise a revive it
            // will not give.
            EXPECT_EQ(bundle->reviveTitle->ActiveInHierarchy(), c.revive);
        }
        UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
    }
}

TEST_F(LoseCarouselPagesTest, OnlyARevivesMarkedBundlesOwnRewardsReviveAndOnlyOnce) {
    Lose(LevelLoseType::AmbulanceDead);
    // Shows a reward window under the given position name and closes it, as the end of a purchase
    // would. The name is what tells the lose window whose rewards have closed.
    const auto rewardsClosed = [](const std::string& pos) {
        ChapRewardUI* reward = ChapRewardUI::Show(RewardDataWrapper({{1, 10}}, false), pos);
        ASSERT_NE(reward, nullptr);
        reward->CloseStep();
    };
    // Another purchase's rewards closing while the window is open revive nothing.
    rewardsClosed(ShopManager::DEFAULT_REWARD_POS);
    // This position belongs to the lose window's own bundles, but to those sold without a revive,
    // so it must have no effect either.
    rewardsClosed(GameEndBundle::REWARD_POS);
    EXPECT_TRUE(revived.empty());
    EXPECT_TRUE(IsOpen(GameLoseUI::CLASS_NAME));
    rewardsClosed(GameEndBundle::REVIVE_REWARD_POS);
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0].LoseType, LevelLoseType::AmbulanceDead);
    // A bundle revive carries `UseAds` just as a video one does: it did not cost coins.
    EXPECT_TRUE(revived[0].UseAds);
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    // The same rewards closing again find the lose window gone, so the number of revives must stay
    // at 1.
    rewardsClosed(GameEndBundle::REVIVE_REWARD_POS);
    EXPECT_EQ(revived.size(), 1u) << "the closed window revived again";
}

TEST_F(LoseCarouselPagesTest, ABundlePageShowsItsCoinsApartAndItsItemsHighestIdFirst) {
    nlohmann::json tables = LoseTables();
    tables["shopconfig"] = {{{"Id", 8},
                             {"ProductName", "Beginner Pack"},
                             {"GoogleProductId", "test.pack_1"},
                             {"Price", "1.99"},
                             {"ProductContent", "[[2,1],[1,500],[26,86400],[5,2],[3,1]]"},
                             {"Discount", 0}},
                            {{"Id", 106001},
                             {"ProductName", "Starter Pack"},
                             {"GoogleProductId", "test.starter"},
                             {"Price", "0.99"},
                             {"ProductContent", "[[1,1]]"},
                             {"Discount", 30}}};
    tables["i18n"].push_back({{"Id", "UI_ACTIVITY_SALE_MORE"}, {"En", "+%n%% MORE"}});
    // The first entry is the window: first day, last day and discount, with -1 for no last day.
    // The other entries are item and count. Pack 1 thus runs on days 1 and 2 with 80 percent, pack
    // 2 from day 2 on with 60 percent.
    tables["globalconfig"][0]["PaidActivityControlStarterpack1"] = "[[1,2,80],[1,1000],[4,3]]";
    tables["globalconfig"][0]["PaidActivityControlStarterpack2"] = "[[2,-1,60],[1,800],[2,2]]";
    LoadTables(tables);
    // Takes the page straight from the pool and attaches its view by hand, so that its content can
    // be tested without a window or a carousel around it.
    engine::GameObject* made = PoolManager::Instance()->TakeUIWindow(GameEndBundle::PREFAB_PATH);
    ASSERT_NE(made, nullptr);
    GameEndBundle& page = engine::UIView::AttachTo<GameEndBundle>(*made, GameEndBundle::PREFAB_PATH);
    // Reads the items in list order and leaves out inactive widgets, since the same page is filled
    // several times below and may keep widgets it no longer needs.
    const auto shownItems = [&page] {
        std::vector<int32_t> ids;
        for (const auto& widget : page.itemList)
            if (widget->GetGameObject().ActiveInHierarchy()) ids.push_back(widget->ItemId);
        return ids;
    };
    // Item 1, the coins, goes to its own text as "x500". Of the others the page lists 5, 3 and 2,
    // from the highest id down; item 26 is not among them.
    page.Init(8, false);
    EXPECT_EQ(page.txtCoinNum->GetText(), "x500");
    EXPECT_EQ(shownItems(), (std::vector<int32_t>{5, 3, 2}));
    EXPECT_EQ(page.txtBundleName->GetText(), "Beginner Pack");
    EXPECT_EQ(page.txtPrice->GetText(), "$1.99");
    EXPECT_FALSE(page.moreObj->ActiveInHierarchy()) << "no discount, no badge";

    struct Day {
        int64_t daysSinceRegistration;
        std::string coins;
        std::vector<int32_t> items;
        std::string sale;
    };
    // Day 1 has the first window only; day 2 both (the last one's discount); day 3 the open-ended one.
    for (const Day& d : {Day{0, "x1000", {4}, "+80% MORE"}, Day{1, "x1000", {4, 2}, "+60% MORE"},
                         Day{2, "x800", {2}, "+60% MORE"}}) {
        SCOPED_TRACE(d.daysSinceRegistration);
        // Registration is moved back by whole days of 86400 seconds, so 0 is the player's day 1.
        // On day 2 both packs apply: the coins are the first pack's 1000, the items 4 and 2 come
        // from both, and the discount is the second pack's 60.
        user->SetRegTimeStamp(NOW - d.daysSinceRegistration * 86400);
        page.Init(LoseBundleContent::STARTER_PACK, false);
        EXPECT_EQ(page.txtCoinNum->GetText(), d.coins) << "the first coin row is the one shown";
        EXPECT_EQ(shownItems(), d.items);
        EXPECT_EQ(page.txtSale->GetText(), d.sale);
        EXPECT_TRUE(page.moreObj->ActiveInHierarchy());
    }
    // Past every window but the open one closed: no items, the table's own discount.
    tables["globalconfig"][0]["PaidActivityControlStarterpack2"] = "[[2,5,60],[1,800],[2,2]]";
    LoadTables(tables);
    // Forty days after registering the player is on day 41, past pack 2's new last day 5. The 30
    // percent then comes from the `Discount` of shop row 106001.
    user->SetRegTimeStamp(NOW - 40 * 86400);
    page.Init(LoseBundleContent::STARTER_PACK, false);
    EXPECT_TRUE(shownItems().empty());
    EXPECT_EQ(page.txtSale->GetText(), "+30% MORE");
}

// The bar starts at the streak's share, 3 of 5 or 0.6, and drains to nothing. The text does not
// count down with it: it stays at "3/5" while the bar moves and changes to "0/5" at the end.
TEST_F(LoseCarouselPagesTest, TheLevelFailedScreenShowsTheWinningStreakDrainingAway) {
    GameLose2View* view = UIManager::Instance().OpenUIWindow<GameLose2View>({}, false);
    ASSERT_NE(view, nullptr);
    view->Refresh({std::shared_ptr<GamePlayParam>()});
    EXPECT_FALSE(AreaShown(view->Carousel())) << "nothing to warn of";
    UIManager::Instance().CloseUIWindow<GameLose2View>(false);

    winning->warns = true;
    user->GetUserData().winningStreakVo.winningStreakNumber = 3;
    view = UIManager::Instance().OpenUIWindow<GameLose2View>({}, false);
    view->Refresh({std::shared_ptr<GamePlayParam>()});
    ASSERT_EQ(Templates(view->Carousel()), (std::vector<std::string>{"winningstreak_warning"}));
    EXPECT_FALSE(view->Carousel().dotElementRoot->ActiveInHierarchy()) << "no dots for one page";
    engine::GameObject* item = ItemAt(view->Carousel(), 0);
    ASSERT_NE(item, nullptr);
    auto* page = item->GetComponent<GameLoseWinningStreakWarning>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->txtUnlockProgress->GetText(), "3/5");
    EXPECT_FLOAT_EQ(page->unlockProgress->Value(), 0.6f);
    // With the tenth of a second spent in `ItemAt`, about 1.5 seconds have passed: the bar is on
    // its way but not yet empty. The 0.7 seconds that follow carry it to the end.
    engine.Seconds(1.4f);
    EXPECT_LT(page->unlockProgress->Value(), 0.6f);
    EXPECT_GT(page->unlockProgress->Value(), 0.0f);
    EXPECT_EQ(page->txtUnlockProgress->GetText(), "3/5");
    engine.Seconds(0.7f);
    EXPECT_FLOAT_EQ(page->unlockProgress->Value(), 0.0f);
    EXPECT_EQ(page->txtUnlockProgress->GetText(), "0/5");
}

// Pressing hides the window's content, makes the mask fully transparent and lowers the coin bar;
// releasing undoes all three, bringing the mask back to 180 of 255.
TEST_F(LoseCarouselPagesTest, HoldingTheMaskAfterALossShowsTheBoardAndReleasingBringsTheWindowBack) {
    GameLoseUI& window = Lose(LevelLoseType::Normal);
    auto* peek = window.bgMask->GetGameObject().GetComponent<GameLoseBoardPeek>();
    ASSERT_NE(peek, nullptr);
    // Opening the window may already have sent these notifications, so the checks look for one
    // more than before and not for a fixed number.
    const size_t lowered = Sent(NotiName::NORMAL_RENDER_COIN_BAR).size();
    const size_t raised = Sent(NotiName::HIGH_RENDER_COIN_BAR).size();
    peek->OnPointerDown({});
    EXPECT_FALSE(window.uiRoot->ActiveSelf());
    EXPECT_FLOAT_EQ(window.bgMask->GetColor().a, 0.0f);
    EXPECT_EQ(Sent(NotiName::NORMAL_RENDER_COIN_BAR).size(), lowered + 1);
    peek->OnPointerUp({});
    EXPECT_TRUE(window.uiRoot->ActiveSelf());
    EXPECT_FLOAT_EQ(window.bgMask->GetColor().a, 180.0f / 255.0f);
    EXPECT_EQ(Sent(NotiName::HIGH_RENDER_COIN_BAR).size(), raised + 1);
    // Asked from the pause window there is no board to look at.
    GameLoseUI& asked = Pause(LevelPauseParam::REPLAY);
    peek->OnPointerDown({});
    // The press goes to the same peek component as before. Its window now asks a pause question,
    // so the content has to stay visible.
    EXPECT_TRUE(asked.uiRoot->ActiveSelf());
}

// The target moves with the streak: 3 counts toward 5, 7 toward 10, and 10 has reached the last
// one shown here. The first reward stays up to and including 7, though that is past 5; at 10 the
// second takes its place.
TEST_F(LoseCarouselPagesTest, TheStreakPagesOfTheQueueShowWhatLeavingResets) {
    winning->warns = true;
    trophy->warns = true;
    trophy->mWinStreakRecord = 2;
    struct Case {
        int32_t streak;
        std::string progress;
        bool firstReward;
    };
    for (const Case& c : {Case{3, "3/5", true}, Case{7, "7/10", true}, Case{10, "10/10", false}}) {
        SCOPED_TRACE(c.streak);
        user->GetUserData().winningStreakVo.winningStreakNumber = c.streak;
        GameLoseUI& window = Lose(LevelLoseType::Normal);
        Next(window);
        ASSERT_EQ(window.CurrentPage(), GameLosePage::TrophyRushTips);
        // The highlighted multiplier follows the recorded trophy streak, set to 2 above, and not
        // the winning streak that changes with the cases.
        EXPECT_EQ(window.trophyRushScoreMul->Highlighted(), 2);
        Next(window);
        ASSERT_EQ(window.CurrentPage(), GameLosePage::WinningStreakTips);
        EXPECT_EQ(window.txtUnlockProgress->GetText(), c.progress);
        EXPECT_EQ(window.reward1->ActiveInHierarchy(), c.firstReward);
        EXPECT_EQ(window.reward2->ActiveInHierarchy(), !c.firstReward);
        UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
    }
}

TEST(GameLoseWinStreakWarningTest, ThePageKeepsItsShareOfATallerScreen) {
    EXPECT_FLOAT_EQ(GameLoseWinStreakWarning::ScaleFor(1080, 1920), 0.66f);
    EXPECT_FLOAT_EQ(GameLoseWinStreakWarning::ScaleFor(1080, 2160), 0.7425f);
}

} // namespace
