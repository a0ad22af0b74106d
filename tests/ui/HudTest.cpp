// The level screen (HUD) headless on the manual clock: its opening per mode, the timer it starts and
// stops around other windows, the banners, the booster slots, the counters and what closing it ends.
#include "../gameplay/BoosterLevel.h"
#include "engine/Log.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/daily/UIDailyChallengeLevelInfoView.h"
#include "features/events/WinningStreakBonus.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/EventManager.h"
#include "framework/TimeTool.h"
#include "gameplay/GamePlayEvent.h"
#include "level/BoardOverlay.h"
#include "platform/AdService.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "shell/NotiName.h"
#include "shop/ShopView.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/widgets/CoinAndTicketBarUI.h"
#include "ui/home/widgets/PowerBarUI.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/home/widgets/TextMove.h"
#include "gameplay/LevelLoseParam.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewItemUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameViewPorvantaUIMediator.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"
#include "ui/level/PauseViewUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Fixture for tests that put a level on the board with Play, open the level screen over it with
// OpenHud and then read widgets, touch locks and timer events. The user starts at level 4 outside
// the first session, so a test about level one or the first session has to set both back before it
// opens the screen.
class HudTest : public BoosterLevel {
protected:
    // True stands for a start and false for a stop. Opening the screen may already add entries, so
    // tests that compare the whole vector clear it first.
    std::vector<bool> running; // every TimerModeStateChanged sent, in order
    // Declared after running, so it is destroyed before the vector its handler writes to through
    // this.
    engine::Subscription timerEvents;

    // The subscription is made here, before a test can call Play or OpenHud, so the events of the
    // opening itself are recorded too. Tests reach the streak proxy through its Instance(), which
    // is why it is registered before anything else.
    HudTest() {
        GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
        timerEvents = EventManager::Register<GamePlayEvent::TimerModeStateChanged>().Subscribe(
            [this](const GamePlayEvent::TimerModeStateChanged& evt) { running.push_back(evt.Running); });
        UserProxy::Instance()->GetUserData().firstSession = false;
        // Past the first level, whose tutorial panel would count as a window over the level screen.
        UserProxy::Instance()->SetCurLevel(4);
    }
    // Closes the windows a test may have left open, the ones over the level before the level
    // screen itself. The touch lock comes last: a timer level locks touch while its banner slides,
    // and a test can end in the middle of that slide.
    ~HudTest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name :
             {"Vantorel.UI.PauseViewUI", "Vantorel.UI.ShopView", "Vantorel.UI.WinningStreakBonus",
              "Vantorel.UI.UIDailyChallengeLevelInfoView", "Vantorel.UI.GuideInfoView"})
            ui.CloseUIWindow(std::string_view(name), false);
        ui.CloseUIWindow<GameViewPorvantaUI>(false);
        ui.ForceUnlockTouch();
    }

    // Needs a level from Play. Several tests keep the returned reference, close the screen, open
    // it again and go on reading through the old reference, so they rely on the window object
    // outliving its closing and being reused by the next opening.
    GameViewPorvantaUI& OpenHud() {
        GameViewPorvantaUI* hud = UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    GameViewPorvantaUIMediator& Mediator() {
        auto* mediator = dynamic_cast<GameViewPorvantaUIMediator*>(
            GameFacade::Instance().RetrieveMediator(GameViewPorvantaUIMediator::NAME));
        EXPECT_NE(mediator, nullptr);
        return *mediator;
    }
    // Asks for the state in the hierarchy, so an object that is active itself but sits under an
    // inactive parent counts as not shown. An empty reference also reads as not shown, whereas
    // TextOf needs a live one.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        return object.Get() && object->ActiveInHierarchy();
    }
    static std::string TextOf(const engine::WeakRef<engine::TextGraphic>& text) { return text->GetText(); }
    // Sends the click to the button's object and not to a point on the screen, so it does not tell
    // whether a finger could reach the button; HudPressTest::Press does that. The ASSERT leaves
    // only this helper when it fails, and the test goes on.
    void Tap(engine::Component* button) { ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject())); }
    // Counts starts only, so stops sent in between do not change the result: false, true, false
    // gives 1.
    int TrueCount() const { return static_cast<int>(std::count(running.begin(), running.end(), true)); }
};

TEST_F(HudTest, LevelOneInTheFirstSessionHasNoSettingsOrCoinsAndAnnouncesTheLevelThenTheMusic) {
    UserProxy& user = *UserProxy::Instance();
    user.SetCurLevel(1);
    user.GetUserData().firstSession = true;
    Play({{}, {}});
    // Drops what Play sent, so the order checked below comes from the opening alone.
    sent.clear();
    GameViewPorvantaUI& hud = OpenHud();

    EXPECT_FALSE(hud.btnSettings->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud.barUI->GetGameObject().ActiveSelf());
    std::vector<std::string> order;
    // Keeps the two names of interest and passes over whatever else the opening sends. Comparing
    // the whole list then checks the order and also that each of the two was sent exactly once.
    for (const auto& [name, body] : sent)
        if (name == NotiName::UPDATE_GAME_VIEW_LEVEL || name == NotiName::PLAY_HOME_BG_MUSIC)
            order.push_back(name);
    EXPECT_EQ(order,
              (std::vector<std::string>{NotiName::UPDATE_GAME_VIEW_LEVEL, NotiName::PLAY_HOME_BG_MUSIC}));
    EXPECT_EQ(std::any_cast<int32_t>(Sent(NotiName::UPDATE_GAME_VIEW_LEVEL).at(0)), 1);

    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    // The same user and level with only the session flag changed, so the settings button and the
    // coin bar coming back can be put down to that flag.
    user.GetUserData().firstSession = false;
    OpenHud();
    EXPECT_TRUE(hud.btnSettings->GetGameObject().ActiveSelf()) << "from the second session on";
    EXPECT_TRUE(hud.barUI->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, ATimerLevelKeepsTouchLockedUntilItsBannerHasGoneAndOnlyThenStartsTheTimer) {
    // The second argument is the level's time in seconds: 90 is 1 * 60 + 30 and so reads 01:30 on
    // both timer labels.
    SetFreeCarPlace(5, 90);
    Play({{}, {}}, GamePlayMode::TimerLevel);
    GameViewPorvantaUI& hud = OpenHud();
    EXPECT_EQ(TextOf(hud.txtTimer), "01:30");
    EXPECT_EQ(TextOf(hud.txtTimerInTimer), "01:30");
    // One lock is held during the slide and no timer event with true has been sent, so neither the
    // player nor the clock can act before the banner has gone.
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);
    EXPECT_EQ(TrueCount(), 0);
    EXPECT_FALSE(hud.FunnelRunning());

    // Runs until the slide ends but for at most 600 frames, ten seconds at 60 frames a second. A
    // banner that never ends then fails the next check instead of hanging the test.
    for (int frame = 0; frame < 600 && hud.IsBannerSliding(); ++frame)
        engine.Frame();
    EXPECT_FALSE(hud.IsBannerSliding());
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    // Exactly one start: the end of the banner must not be announced twice.
    EXPECT_EQ(TrueCount(), 1);
    EXPECT_FALSE(Shown(hud.banner_timer));
    EXPECT_TRUE(hud.FunnelRunning());
}

TEST_F(HudTest, ClosingTheHudMidSlideGivesTheTouchLockBackAndStopsItsTimers) {
    SetFreeCarPlace(5, 90);
    Play({{}, {}}, GamePlayMode::TimerLevel);
    GameViewPorvantaUI& hud = OpenHud();
    // A few frames take the test into the slide. The two ASSERTs make sure the banner is still
    // moving and the lock still held, since otherwise closing the screen would have nothing to
    // give back.
    engine.Frames(5);
    ASSERT_TRUE(hud.IsBannerSliding());
    ASSERT_EQ(UIManager::Instance().TouchLockCount(), 1);

    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
    // As many frames as the other tests allow the whole slide, so a banner still running after the
    // close would have ended by now and started the timer.
    engine.Frames(600);
    EXPECT_EQ(TrueCount(), 0) << "the dropped banner never ends, so nothing starts the timer";
    EXPECT_FALSE(hud.FunnelRunning());
}

TEST_F(HudTest, TheTimerBannerEndingUnderAnotherWindowLeavesTheStartToItsClosing) {
    SetFreeCarPlace(5, 90);
    Play({{}, {}}, GamePlayMode::TimerLevel);
    GameViewPorvantaUI& hud = OpenHud();
    // Opened while the banner still slides, so the banner ends with the level covered. Its end
    // must then send no start, and the closing of this window sends the one that is due.
    UIManager::Instance().OpenUIWindow<WinningStreakBonus>({}, false);
    for (int frame = 0; frame < 600 && hud.IsBannerSliding(); ++frame)
        engine.Frame();
    EXPECT_EQ(TrueCount(), 0);

    UIManager::Instance().CloseUIWindow<WinningStreakBonus>(false);
    EXPECT_EQ(TrueCount(), 1);
    EXPECT_TRUE(running.back());
}

TEST_F(HudTest, TheWinningStreakAnnouncementShowsTheStreakAndItsContinueStartsTheTimedLevelsTimer) {
    SetFreeCarPlace(5, 90);
    Play({{}, {}}, GamePlayMode::TimerLevel);
    GameViewPorvantaUI& hud = OpenHud();
    // Set before the window opens, because the window shows these values: a streak of 5 out of 10
    // gives the text 5/10 and a bar at 5 / 10 = 0.5.
    UserProxy::Instance()->GetUserData().winningStreakVo.winningStreakNumber = 5;
    WinningStreakProxy::Instance()->FirstEffect = true;
    auto* bonus = UIManager::Instance().OpenUIWindow<WinningStreakBonus>({}, true);
    ASSERT_NE(bonus, nullptr);
    for (int frame = 0; frame < 600 && hud.IsBannerSliding(); ++frame)
        engine.Frame();
    // Another second after the banner has ended, to show that the start is really held back by the
    // announcement and not merely late by a few frames.
    engine.Frames(60);
    EXPECT_EQ(TrueCount(), 0) << "the level waits under the announcement";
    EXPECT_EQ(bonus->txtUnlockProgress->GetText(), "5/10");
    EXPECT_TRUE(bonus->setp1->ActiveSelf());
    EXPECT_FALSE(bonus->setp2->ActiveSelf());
    EXPECT_FLOAT_EQ(bonus->unlockProgress->Value(), 0.5f);

    sent.clear();
    Tap(bonus->btnContinue.Get());
    // The window needs frames to close after the tap, and the timer's start and the free booster
    // effect are looked for only after that.
    engine.Frames(120);
    EXPECT_FALSE(UIManager::Instance().GetUI(WinningStreakBonus::CLASS_NAME) != nullptr);
    EXPECT_EQ(TrueCount(), 1) << "the timer runs once the announcement has gone";
    EXPECT_FALSE(WinningStreakProxy::Instance()->FirstEffect);
    EXPECT_EQ(Sent(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT).size(), 1u) << "the free boosters arrive";
}

// Both ways of leaving the window must do the same work: clear FirstEffect, resume the waiting
// guide and leave out the booster effect. The previous test covers the other branch, where no
// guide waits and the effect is sent.
TEST_F(HudTest, ContinueAndTheBackKeyOnTheWinningStreakAnnouncementBothResumeTheGuideItHeldBack) {
    Play({{}, {}});
    OpenHud();
    GuideManager& guide = GuideManager::Instance();
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "the back key" : "Continue");
        WinningStreakProxy::Instance()->FirstEffect = true;
        // An id is set while the guide is not running, which is the state of a guide held back.
        // Guiding() turning true with the same id afterwards shows that it was resumed.
        guide.mGuiding = false;
        guide.mGuidingId = GuideManager::GUIDE_AMBULANCE;
        auto* bonus = UIManager::Instance().OpenUIWindow<WinningStreakBonus>({}, false);
        ASSERT_NE(bonus, nullptr);
        sent.clear();
        if (backKey) {
            // The key is only queued here; the frame that follows lets the window receive it.
            engine.GetKeyboard().PushKey(engine::Key::Escape);
            engine.Frame();
        } else {
            Tap(bonus->btnContinue.Get());
        }
        engine.Frames(120);
        EXPECT_EQ(UIManager::Instance().GetUI(WinningStreakBonus::CLASS_NAME), nullptr);
        EXPECT_FALSE(WinningStreakProxy::Instance()->FirstEffect);
        EXPECT_TRUE(guide.Guiding());
        EXPECT_EQ(guide.GuidingId(), GuideManager::GUIDE_AMBULANCE);
        EXPECT_TRUE(UIManager::Instance().GetUI("Vantorel.UI.GuideInfoView") != nullptr)
            << "the guide's panel";
        EXPECT_TRUE(Sent(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT).empty()) << "the guide, not the cards";
        // Ends the guide and closes its panel, so the back key round does not find them left over
        // from the Continue round and pass without resuming anything.
        guide.ResetGuiding();
        UIManager::Instance().CloseUIWindow("Vantorel.UI.GuideInfoView", false);
        engine.Frames(5);
    }
}

TEST_F(HudTest, TheLoseWindowsTitleStaysClearOfTheCountersItRaises) {
    UIManager::Instance().Init();
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    auto param = std::make_shared<GamePlayParam>();
    param->LevelId = LEVEL_ID;
    auto* lose = UIManager::Instance().OpenUIWindow<GameLoseUI>({}, false);
    ASSERT_NE(lose, nullptr);
    // The window is opened without parameters, so the loss type and the level id reach it through
    // this call.
    lose->Refresh({LevelLoseParam(LevelLoseType::Normal, param)});
    engine.Frames(30);
    // Without this check the loop below could skip every counter and pass with nothing compared.
    // Shown takes a weak reference, so one is made from the counter's object.
    ASSERT_TRUE(Shown(engine::WeakRef<engine::GameObject>(&hud.barPowerUI->GetGameObject())))
        << "the lose window raises the heart counter";
    const std::optional<engine::Rect> title = engine::ScreenRectOf(engine, lose->txtTitle->GetGameObject());
    ASSERT_TRUE(title);
    for (engine::Component* counter :
         {static_cast<engine::Component*>(hud.barUI.Get()), static_cast<engine::Component*>(hud.barPowerUI.Get()),
          static_cast<engine::Component*>(hud.rvTicketUI.Get())}) {
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, counter->GetGameObject());
        // A counter without a rectangle on the screen cannot cover the title, so it is passed
        // over.
        if (!rect) continue;
        // The comparisons are strict, so rectangles that only share an edge do not overlap: with a
        // counter ending at x = 100 and a title starting at 100, title->x < rect->XMax() is 100 <
        // 100, which is false.
        const bool overlap = rect->x < title->XMax() && title->x < rect->XMax() && rect->y < title->YMax() &&
                             title->y < rect->YMax();
        EXPECT_FALSE(overlap) << counter->GetGameObject().Name() << " covers the title";
    }
    UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
}

TEST_F(HudTest, OtherWindowsStopTheTimerAndTheLastOneClosedStartsItAgain) {
    Play({{}, {}});
    OpenHud();
    UIManager& ui = UIManager::Instance();
    running.clear();
    ui.OpenUIWindow<PauseViewUI>({}, false);
    // Compared as a whole list: opening the window must stop the timer once, not repeatedly, and
    // must send no start.
    EXPECT_EQ(running, std::vector<bool>{false});
    ui.OpenUIWindow<ShopView>({}, false);
    // Opening the second window may send events of its own. They are dropped so that the next
    // check sees only what closing the pause window does.
    running.clear();
    ui.CloseUIWindow<PauseViewUI>(false);
    EXPECT_TRUE(running.empty()) << "the shop still covers the level";
    // The shop was opened last and is closed last, so at this point no other window covers the
    // level and the single start is due.
    ui.CloseUIWindow<ShopView>(false);
    EXPECT_EQ(running, std::vector<bool>{true});
}

TEST_F(HudTest, ATimedDailyChallengeStartsItsTimerWhenItsInfoWindowCloses) {
    SetFreeCarPlace(5, 60);
    Play({{}, {}}, GamePlayMode::DailyChallengeLevel);
    GameViewPorvantaUI& hud = OpenHud();
    EXPECT_TRUE(Shown(hud.dailyChallenge));
    EXPECT_TRUE(Shown(hud.dailyChallengeTimer));
    // The test never opens this window itself: opening the level screen on a daily challenge
    // brings it up.
    ASSERT_NE(UIManager::Instance().GetUI<UIDailyChallengeLevelInfoView>(), nullptr);
    EXPECT_EQ(TrueCount(), 0) << "its info window covers the level";
    UIManager::Instance().CloseUIWindow<UIDailyChallengeLevelInfoView>(false);
    EXPECT_EQ(TrueCount(), 1);
}

TEST_F(HudTest, ADailyChallengeWithoutTimeShowsNoTimerAndStartsNone) {
    // No time is set for this level, unlike in the timed challenge above, so the timer area must
    // stay hidden even after the info window has closed.
    Play({{}, {}}, GamePlayMode::DailyChallengeLevel);
    GameViewPorvantaUI& hud = OpenHud();
    UIManager::Instance().CloseUIWindow<UIDailyChallengeLevelInfoView>(false);
    EXPECT_FALSE(Shown(hud.dailyChallengeTimer));
    EXPECT_EQ(TextOf(hud.levelText), "UI_EVENT_CHALLENGE_TITLE2");
}

// A pulse must start once, not on every tick below its threshold. With ticks a second apart and a
// threshold of 30, 29.6 is the first at or below it, since the tick before was 30.6. At 28.6 the
// tick before was 29.6, which already started the pulse.
TEST_F(HudTest, PulsesStartOnTheFirstTickAtOrBelowTheirThreshold) {
    TimerBreath weak;
    weak.startAtRemaining = 30.0f;
    struct Case {
        float remaining;
        bool starts;
    };
    for (const Case& c : {Case{29.6f, true}, Case{30.0f, true}, Case{28.6f, false}, Case{30.4f, false}}) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(GameViewPorvantaUIMediator::PulseDue(weak, c.remaining), c.starts);
    }
}

TEST_F(HudTest, BoosterSlotsTurnTapsIntoBoosterEventsAndShowTheirState) {
    UserProxy::Instance()->SetCurLevel(5);
    // Items 2 and 3 belong to the first two slots. Two in stock shows the count, none in stock
    // shows the price.
    SetItems(2, 2);
    SetItems(3, 0);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    GameViewItemUI& undo = *hud.itemPlugins[0].Get();
    GameViewItemUI& exchange = *hud.itemPlugins[1].Get();
    EXPECT_TRUE(Shown(undo.numEnoughObj));
    EXPECT_EQ(TextOf(undo.txtNum), "2");
    EXPECT_TRUE(Shown(exchange.priceInfoObj));
    EXPECT_FALSE(Shown(exchange.numEnoughObj));

    int undos = 0;
    // A free use adds 100 and a normal one adds 1, so a sum of 1 proves a single event that was
    // not free. Two normal events would give 2, one free event 100.
    auto listen = EventManager::Register<GamePlayEvent::UnDo>().Subscribe(
        [&undos](const GamePlayEvent::UnDo& evt) { undos += evt.Free ? 100 : 1; });
    Tap(undo.btnUse.Get());
    EXPECT_EQ(undos, 1);
}

TEST_F(HudTest, AFreeOnceShuffleRefusedWhilePassengersBoardKeepsItsBadgeAndItsItem) {
    UserProxy::Instance()->SetCurLevel(5);
    // Item 24 is what the free-once shuffle uses up, so its count tells whether a tap was
    // accepted.
    SetItems(24, 1);
    GamePlayVehicle& level = Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    GameViewItemUI& shuffle = *hud.itemPlugins[2].Get();
    EXPECT_FALSE(Shown(shuffle.freeOnceObj)) << "never on the opening's first refresh";
    hud.UpdateItemInfo(static_cast<int32_t>(ItemType::Shuffle)); // as the card effect refreshes it
    ASSERT_TRUE(Shown(shuffle.freeOnceObj));

    VehicleEntity& parked = Park(BoardVehicle(0));
    // Puts a passenger on the way into the parked vehicle, the state in which the shuffle is
    // refused.
    level.GettingOnPassengerDict()[&parked].push_back(level.PassengerQueue().GetFirstPassenger());
    Tap(shuffle.btnFreeOnceUse.Get());
    EXPECT_FALSE(WinningStreakProxy::Instance()->WinningStreakUseItem1);
    EXPECT_EQ(Items(24), 1);
    // Refreshes the slot again before looking at the badge, so the check rests on the facts after
    // the refusal and not on a widget nobody has touched since.
    hud.UpdateItemInfo(static_cast<int32_t>(ItemType::Shuffle));
    EXPECT_TRUE(Shown(shuffle.freeOnceObj));

    // Nothing else changes between the two taps, so boarding alone explains why the first was
    // refused. The accepted tap takes the item, sets the used flag and removes the badge.
    level.GettingOnPassengerDict().clear();
    Tap(shuffle.btnFreeOnceUse.Get());
    EXPECT_EQ(Items(24), 0);
    EXPECT_TRUE(WinningStreakProxy::Instance()->WinningStreakUseItem1);
    EXPECT_FALSE(Shown(shuffle.freeOnceObj)) << "later refreshes show count or price";
}

// Decide works on plain facts, so the order in which the badges win over each other is checked
// without opening a screen.
TEST(GameViewItemUITest, TheBadgeFollowsLockThenFreeUseThenFreeOnceThenStock) {
    using Badge = GameViewItemUI::Badge;
    struct Case {
        const char* what;
        GameViewItemUI::Facts facts;
        Badge badge;
    };
    // Each row gives the level, the unlock level, the stock, the uses so far, the ad campaign flag
    // and the free-once offer. The first two rows offer free-once as well, yet level 3 of 5 gives
    // Lock and an unused booster at level 5 of 5 gives Free. At level 8 the offer wins over a
    // stock of 3. An unlock level of -1 neither locks nor frees, so an empty stock gives Price.
    const Case cases[] = {
        {"below the unlock level", {3, 5, 2, 0, false, true}, Badge::Lock},
        {"on the unlock level, never used", {5, 5, 0, 0, false, true}, Badge::Free},
        {"on the unlock level, used", {5, 5, 0, 1, false, false}, Badge::Price},
        {"above the unlock level, never used", {6, 5, 3, 0, false, false}, Badge::Count},
        {"AdROAS: locked below level 2", {1, 2, 3, 0, true, false}, Badge::Lock},
        {"AdROAS: never free", {2, 2, 0, 0, true, false}, Badge::Price},
        {"free once offered", {8, 5, 3, 2, false, true}, Badge::FreeOnce},
        {"no unlock row", {1, -1, 0, 4, false, false}, Badge::Price},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GameViewItemUI::Decide(c.facts), c.badge);
    }
}

// The call writes the number as well as the size. The step lies exactly between 99 and 100, so
// both sides of it are tested.
TEST(GameViewItemUITest, CountsUpTo99AreWrittenLargerThanFrom100) {
    engine::TestEngine engine;
    engine::GameObject& object = engine::GameObject::Create("txt");
    auto& text = object.AddComponent<engine::FontText>();
    GameViewItemUI::SetItemNumFontSize(text, 99);
    EXPECT_EQ(text.FontSize(), 40.0f);
    EXPECT_EQ(text.GetText(), "99");
    GameViewItemUI::SetItemNumFontSize(text, 100);
    EXPECT_EQ(text.FontSize(), 32.0f);
}

TEST_F(HudTest, AnUnknownLoseTypeIsLoggedByNameAndANormalLossOnLevel3RisesAboveTheGuidePanel) {
    UserProxy::Instance()->SetCurLevel(3);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    {
        // The capture ends with this block, so it holds only what the unhandled loss type logs.
        // That type shows neither banner.
        engine::ScopedLogCapture log;
        GameFacade::Instance().SendNotification(NotiName::SHOW_LOSE_BANNER, LevelLoseType::OutOfTimer);
        EXPECT_TRUE(log.Contains("lose type OutOfTimer need to do !!!"));
        EXPECT_FALSE(Shown(hud.loseBanner));
        EXPECT_FALSE(Shown(hud.ambulanceLoseBanner));
    }
    // The guide panel must be open before the loss is announced, because the banner's sorting
    // order is taken from the panel's canvas: three above it.
    GuideInfoView* guide = UIManager::Instance().OpenUIWindow<GuideInfoView>({}, false);
    ASSERT_NE(guide, nullptr);
    const engine::Canvas* guideCanvas = guide->GetGameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(guideCanvas, nullptr);
    GameFacade::Instance().SendNotification(NotiName::SHOW_LOSE_BANNER, LevelLoseType::Normal);
    ASSERT_TRUE(Shown(hud.loseBanner));
    const engine::Canvas* raised = hud.loseBanner->GetComponent<engine::Canvas>();
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->sortingOrder, guideCanvas->sortingOrder + 3);
    // Five seconds of frames, enough for the banner to fade and deactivate itself.
    engine.Frames(300);
    EXPECT_FALSE(Shown(hud.loseBanner)) << "it fades out and hides";
}

TEST_F(HudTest, AHiddenHudDropsNotificationsAndATunnelLabelIsActivatedAGarageOneNot) {
    UserProxy::Instance()->SetCurLevel(5);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    engine::GameObject& tunnel = engine::GameObject::Create("tunnelLabel");
    engine::GameObject& garage = engine::GameObject::Create("garageLabel");
    // Both labels start inactive, so the different results below come from the notifications. Both
    // are moved under their own root, but only the tunnel label is also switched on.
    tunnel.SetActive(false);
    garage.SetActive(false);
    GameFacade& facade = GameFacade::Instance();
    facade.SendNotification(NotiName::CREATE_TUNNEL_NUM,
                            BoardOverlay::LabelAtPoint{&tunnel, glm::vec3(10, 10, 0)});
    facade.SendNotification(NotiName::CREATE_GARAGE_NUM,
                            BoardOverlay::LabelAtPoint{&garage, glm::vec3(10, 10, 0)});
    EXPECT_TRUE(tunnel.ActiveSelf());
    EXPECT_FALSE(garage.ActiveSelf());
    EXPECT_EQ(tunnel.GetTransform().Parent(), &hud.tunnelNumRoot->GetTransform());
    EXPECT_EQ(garage.GetTransform().Parent(), &hud.garageNumRoot->GetTransform());

    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    // Closing the screen may itself send timer events, so they are dropped before the
    // notifications meant for a hidden screen go out.
    running.clear();
    // Item 1 is the coins. The balance has to change while the screen is hidden, since otherwise a
    // counter that ignored the update would show the same number as one that followed it.
    UserProxy::Instance()->AddItem(1, 77);
    facade.SendNotification(NotiName::UPDATE_COIN_VIEW);
    facade.SendNotification(NotiName::OPEN_UI);
    facade.SendNotification(NotiName::SHOW_LOSE_BANNER, LevelLoseType::Normal);
    EXPECT_TRUE(running.empty());
    EXPECT_FALSE(hud.loseBanner->ActiveSelf());
    EXPECT_NE(TextOf(hud.barUI->coinNum), std::to_string(UserProxy::Instance()->Coins()));
}

TEST_F(HudTest, GuideStepsPointOnlyAtTheirOwnSlots) {
    UserProxy::Instance()->SetCurLevel(5);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    // The body is written as int32_t because it travels in a std::any, which gives a value back
    // only under its exact type. A canvas on a slot marks it as pointed at. Step 14 goes first,
    // while no slot has one yet; step 18 then adds one to the first slot.
    GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID, int32_t{14});
    for (const auto& slot : hud.itemPlugins)
        EXPECT_EQ(slot->GetGameObject().GetComponent<engine::Canvas>(), nullptr);
    GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID, int32_t{18});
    EXPECT_NE(hud.itemPlugins[0]->GetGameObject().GetComponent<engine::Canvas>(), nullptr) << "the Undo slot";
}

TEST_F(HudTest, TheCoinCounterShowsTheBalanceLessTheCoinsStillFlying) {
    UserProxy& user = *UserProxy::Instance();
    SetItems(1, 1000);
    // The balance of 1000 less the 30 in the pool leaves 970. Of the three winFlyCoins numbers
    // only the last is taken off, 970 - 50 = 920, and clearing the list brings the value back to
    // 970.
    user.AddCoinsToPool(30);
    user.winFlyCoins = {3, 1, 50};
    EXPECT_EQ(CoinAndTicketBarUI::ShownValue(user, ItemType::Coin), 920);
    user.winFlyCoins.clear();
    EXPECT_EQ(CoinAndTicketBarUI::ShownValue(user, ItemType::Coin), 970);
    // Empties the pool before the counter on the screen is read; with the 30 still in it the text
    // would be 12,315 instead of 12,345.
    user.ResetCoinInPool();
    SetItems(1, 12345);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    GameFacade::Instance().SendNotification(NotiName::UPDATE_COIN_VIEW);
    EXPECT_EQ(TextOf(hud.barUI->coinNum), "12,345");
}

TEST_F(HudTest, FullHeartsReadTheFullTextWithoutAnAddButton) {
    // Registered only when there is none yet, so an existing proxy and its state are not replaced.
    if (!PowerProxy::Instance()) GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    PowerBarUI& hearts = *hud.barPowerUI.Get();
    // The heart bar is switched on by hand here. In play it is raised by other windows, as the
    // lose window test shows.
    hearts.GetGameObject().SetActive(true);
    ASSERT_TRUE(PowerProxy::Instance()->IsFull());
    EXPECT_EQ(TextOf(hearts.txtHeartCd), "UI_HEARTS_FULL");
    EXPECT_FALSE(hearts.addBtn->GetGameObject().ActiveSelf());
}

TEST_F(HudTest, MissingHeartsCountDownAsMinutesAndSecondsWithTheAddButtonAndUnlimitedHeartsChangeTheLook) {
    if (!PowerProxy::Instance()) GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    SetItems(PowerProxy::POWER_ITEM_ID, 2);
    // Two hearts and a beat that began 95 seconds ago leave the count below full with a countdown
    // running. Both are set before the screen opens, so the bar's first refresh already shows
    // them.
    UserProxy::Instance()->SetPowerBeatTimeStamp(TimeTool::GetCurTimeStamp() - 95); // a heart is on its way
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    PowerBarUI& hearts = *hud.barPowerUI.Get();
    hearts.GetGameObject().SetActive(true);
    const PowerProxy& power = *PowerProxy::Instance();
    ASSERT_FALSE(power.IsFull());
    const std::string countdown = TextOf(hearts.txtHeartCd);
    ASSERT_EQ(countdown.size(), 5u) << countdown;
    EXPECT_EQ(countdown[2], ':');
    // Turns the text back into seconds to compare it with the proxy: 04:10 would be 4 * 60 + 10 =
    // 250. The size and the colon are checked first, because the two cuts are right only for two
    // digits, a colon and two digits.
    EXPECT_EQ(std::stoi(countdown.substr(0, 2)) * 60 + std::stoi(countdown.substr(3)),
              power.GetRemainingSeconds());
    EXPECT_EQ(TextOf(hearts.txtCount), "2");
    EXPECT_TRUE(hearts.addBtn->GetGameObject().ActiveSelf());

    UserProxy::Instance()->AddItem(9, 1); // 30 minutes of unlimited hearts
    // Refreshes the bar directly, so the check does not depend on when the bar next refreshes
    // itself.
    hearts.UpdateShow();
    EXPECT_FALSE(hearts.txtCount->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hearts.addBtn->GetGameObject().ActiveSelf());
    EXPECT_NE(TextOf(hearts.txtHeartCd), countdown) << "the free time, not the next heart";
}

TEST(StarBarUITest, TheStarPositionIsZeroBeforeItIsRecordedAndACountOfZeroReadsZero) {
    engine::TestEngine engine;
    engine::GameObject& root = engine::GameObject::Create("StarBarUI");
    // The children are created, given their components and placed before Bind is called. The bar
    // is then tested without a prefab or a level.
    for (const char* name : {"txtNum", "btnInfo", "star"})
        engine::GameObject::Create(name, &root.GetTransform());
    root.GetTransform().Find("txtNum")->GetGameObject().AddComponent<engine::FontText>();
    root.GetTransform().Find("btnInfo")->GetGameObject().AddComponent<engine::Button>();
    root.GetTransform().Find("star")->GetGameObject().GetTransform().SetPosition({3, 4, 5});
    StarBarUI& bar = root.AddComponent<StarBarUI>();
    bar.Bind("test");
    // The star already stands at (3, 4, 5), yet the result is zero: WorldPos returns what
    // RecordWorldPos stored and not the live position. A caller that needs the place has to record
    // it first.
    EXPECT_EQ(bar.WorldPos(), glm::vec3(0.0f));
    bar.SetCount(0);
    EXPECT_EQ(bar.txtNum->GetText(), "0");
    bar.RecordWorldPos();
    EXPECT_EQ(bar.WorldPos(), glm::vec3(3, 4, 5));
}

} // namespace

namespace {

// The bar's timer must follow its visibility: off at the opening, on once the coin bar is raised,
// off again when it is lowered.
TEST_F(HudTest, TheTicketCounterCountsOnlyWhileItIsShown) {
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    RvTicketBarUI& tickets = *hud.rvTicketUI.Get();
    EXPECT_FALSE(tickets.mTimerDisposal.IsActive()) << "hidden at the opening";
    GameFacade::Instance().SendNotification(NotiName::HIGH_RENDER_COIN_BAR);
    ASSERT_TRUE(tickets.GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(tickets.mTimerDisposal.IsActive());
    // Changed while the bar is already shown, and nothing refreshes it by hand. The 70 frames, a
    // little over a second, let its own timer pick up the new count.
    SetItems(6, 4);
    engine.Frames(70);
    EXPECT_EQ(tickets.txtCount->GetText(), "4");
    GameFacade::Instance().SendNotification(NotiName::NORMAL_RENDER_COIN_BAR);
    EXPECT_FALSE(tickets.mTimerDisposal.IsActive());
}

} // namespace

namespace {

TEST(TextMoveTest, AHopRisesOverItsFirstHalfAndFallsOverItsSecond) {
    for (const auto& [progress, height] : std::vector<std::pair<float, float>>{
             {0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.0f}, {1.5f, 0.0f}}) {
        SCOPED_TRACE(progress);
        EXPECT_FLOAT_EQ(TextMove::HopHeight(progress), height);
    }
}

TEST(TextMoveTest, LettersStartOneAfterAnotherSkipBlanksAndStopWithTheObject) {
    engine::TestEngine engine;
    engine::GameObject& object = engine::GameObject::Create("txt");
    auto& text = object.AddComponent<engine::FontText>("a b");
    TextMove& move = object.AddComponent<TextMove>();
    move.StartMove();
    engine.Frame();
    // The blank keeps its place in the cached list and in the offsets, so an index into either is
    // also the index into the text: 0 is the a, 1 the blank and 2 the b.
    EXPECT_EQ(move.cachedMeshInfo.size(), 3u);
    EXPECT_EQ(move.HopCount(), 1u);
    ASSERT_EQ(text.CharacterOffsets().size(), 3u);
    EXPECT_EQ(text.CharacterOffsets()[1], glm::vec2(0.0f)) << "the blank never hops";
    engine.Frames(20); // 0.33 s: the second letter has started
    EXPECT_EQ(move.HopCount(), 2u);
    EXPECT_GT(text.CharacterOffsets()[2].y, 0.0f);

    // Deactivating the object must also clear the offsets already written, or the text would stay
    // frozen in the middle of a hop.
    object.SetActive(false);
    EXPECT_TRUE(text.CharacterOffsets().empty());
    EXPECT_EQ(move.HopCount(), 0u);
}

TEST(TextMoveTest, ATextWithoutVisibleCharactersWaitsForTheNextFrame) {
    engine::TestEngine engine;
    engine::GameObject& object = engine::GameObject::Create("txt");
    object.AddComponent<engine::FontText>("   ");
    TextMove& move = object.AddComponent<TextMove>();
    move.StartMove();
    // Only blanks means that no letter can start a hop. Looking for the next letter must give up
    // for this frame and try again in the next, so the move stays on with no hop running.
    engine.Frames(3); // returns: no endless walk inside one frame
    EXPECT_EQ(move.HopCount(), 0u);
    EXPECT_TRUE(move.IsMoving());
}

} // namespace

namespace {

TEST_F(HudTest, TheTitleAndTheSlotRowFollowTheLevelAndTheCampaign) {
    UserProxy& user = *UserProxy::Instance();
    const int32_t maxLevel = ConstDefine::CUR_MAX_LEVEL;
    // One level past the last one turns the title into the endless text. The limit is read from
    // ConstDefine, so the test follows it when levels are added.
    user.SetCurLevel(maxLevel + 1);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    EXPECT_EQ(hud.levelText->GetText(), "UI_ENDLESS_LEVEL");
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);

    // With an ad-revenue campaign every booster unlocks at level 2, the row with them.
    user.SetCampaign("summer_adroas_2");
    // Level 1 and level 2 stand on the two sides of the campaign's unlock level. The level screen
    // is reopened in each round because the title and the slot row are set at its opening; the
    // game on the board stays the same.
    for (const auto& [level, shown] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}}) {
        SCOPED_TRACE(level);
        user.SetCurLevel(level);
        OpenHud();
        EXPECT_EQ(hud.node_items_parent->ActiveSelf(), shown);
        EXPECT_EQ(hud.levelText->GetText(), "UI_LEVEL_NUMBER");
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    }
}

TEST_F(HudTest, SettingsAndTheBackKeyOpenThePauseWindowWhileTheLevelRuns) {
    UserProxy::Instance()->SetCurLevel(5);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    Tap(hud.btnSettings.Get());
    EXPECT_NE(UIManager::Instance().GetUI<PauseViewUI>(), nullptr);
    // Closed before Back is called, so the second check can only be met by a window that Back
    // opened.
    UIManager::Instance().CloseUIWindow<PauseViewUI>(false);
    hud.Back();
    EXPECT_NE(UIManager::Instance().GetUI<PauseViewUI>(), nullptr);
}

} // namespace

namespace {

TEST_F(HudTest, ANotchedTallScreenMovesTheTopDownAndTheBottomAndMiddleUp) {
    UIManager::Instance().Init(); // which measures the screen's safe area into the shifts
    CustomParam& param = *CustomParam::Instance();
    // Set after Init, which would otherwise replace the shifts with what it measures on the test
    // screen.
    param.isNotchScreen = true;
    param.screenRatio = 2.1f;
    ConstDefine::NOTCH_SCR_TOP_SHIFT = 70;
    ConstDefine::NOTCH_SCR_DOWN_SHIFT = 40;
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    // Put back as soon as the screen is open and before the checks, so a failing check cannot
    // leave a notched screen to later tests. The positions checked below were therefore set during
    // the opening.
    param.isNotchScreen = false;
    param.screenRatio = 0.0f;
    const auto y = [](const engine::WeakRef<engine::GameObject>& area) {
        return engine::RectTransform::Of(area->GetTransform())->AnchoredPosition().y;
    };
    // Upwards is positive, so the top area moves down by its shift of 70 to -70. The bottom starts
    // at 200 and goes up by its shift of 40 and by a further 60, to 300.
    EXPECT_FLOAT_EQ(y(hud.topRectTrans), -70.0f);
    EXPECT_FLOAT_EQ(y(hud.midRectTrans), 10.0f);
    EXPECT_FLOAT_EQ(y(hud.bottom), 200.0f + 40.0f + 60.0f) << "its place in the layout, raised twice";
}

TEST_F(HudTest, TheSandGlassTurnsEveryFiveSecondsAndPoursTheOtherWay) {
    SetFreeCarPlace(5, 90);
    Play({{}, {}}, GamePlayMode::TimerLevel);
    GameViewPorvantaUI& hud = OpenHud();
    // The sand glass runs only once the timer banner has gone, so the slide has to finish before
    // the turns are timed.
    for (int frame = 0; frame < 600 && hud.IsBannerSliding(); ++frame)
        engine.Frame();
    ASSERT_TRUE(hud.FunnelRunning());
    EXPECT_EQ(hud.funnelProgressUp->Fill().origin, 0);
    // The first turn begins at frame 300 and has ended by frame 340, with the origin gone from 0
    // to 1. Another 300 frames reach 640, just past the second turn, and the origin is back at 0.
    engine.Frames(60 * 5 + 40); // the first turn after 5 s, and its end
    EXPECT_EQ(hud.funnelProgressUp->Fill().origin, 1);
    EXPECT_EQ(hud.funnelProgressDown->Fill().origin, 1);
    engine.Frames(60 * 5);
    EXPECT_EQ(hud.funnelProgressUp->Fill().origin, 0) << "every turn flips the side";
}

} // namespace

namespace {

// The level screen pressed where a finger presses it: at a widget's centre on the frame drawn last,
// through the screen's raycast, so a hidden or covered widget fails the press.
class HudPressTest : public HudTest {
protected:
    // Declared before the drawer, which is given a reference to it: members are built in the order
    // of declaration and destroyed in reverse, so the backend is there for the drawer's whole
    // life.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};

    // The drawer needs the window layers in their drawing order, since that order decides which of
    // two overlapping widgets lies on top.
    HudPressTest() { drawer.SetSortingLayers(UILayerManager::DrawingOrder()); }

    // Presses the centre of `at` when `taker` (or a part of it) takes the press there: "" when it did,
    // else what took it instead.
    std::string Press(const engine::GameObject& at, const engine::GameObject& taker) {
        // A frame runs before the place is measured, so changes made since the last frame are laid
        // out and drawn. The one after the press lets its effects happen before the caller looks
        // at them.
        engine.Frame();
        const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, at);
        if (!rect) return "not shown";
        std::string taken = engine::PressIfTakenBy(engine, rect->Center(), taker);
        engine.Frame();
        return taken;
    }
    // Changes the first row of the level table and loads the tables again, so it has to come
    // before Play. The time of 90 is set as well, so the same level can also be played as a timer
    // level.
    void MarkHard(bool hard) {
        SetFreeCarPlace(5, 90);
        tables["levelconfig"][0]["HighDiffLevel"] = hard ? 1 : 0;
        LoadTables(tables);
    }
    // Ends a level so that the same test can Play another. The screen closes while the level still
    // exists, and the manager is disposed before gamePlay is given up.
    void LeaveLevel() {
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
        GameManager::Instance().Dispose();
        gamePlay.reset();
    }
};

TEST_F(HudPressTest, OnlyAHardMainLevelShowsTheHardFlagAndItsTipOnlyUntilTheTipWasSeen) {
    UserProxy& user = *UserProxy::Instance();
    GuideManager& guide = GuideManager::Instance();
    struct Case {
        const char* what;
        GamePlayMode mode;
        bool hard, seen, guiding;
        bool flag, tip;
    };
    // The flag needs a hard level in the main mode, and the tip also needs not to have been seen.
    // A running guide changes neither, and a hard timer level shows neither.
    const Case cases[] = {
        {"a hard main level, its tip not seen", GamePlayMode::MainLevel, true, false, false, true, true},
        {"the same while a guide runs", GamePlayMode::MainLevel, true, false, true, true, true},
        {"a hard main level, its tip seen", GamePlayMode::MainLevel, true, true, false, true, false},
        {"a plain main level", GamePlayMode::MainLevel, false, false, false, false, false},
        {"a hard timer level", GamePlayMode::TimerLevel, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkHard(c.hard);
        user.SetHasHardTipPop(c.seen);
        Play({{}, {}}, c.mode);
        guide.mGuiding = c.guiding;
        GameViewPorvantaUI& hud = OpenHud();
        EXPECT_EQ(Shown(hud.hardFlag), c.flag);
        EXPECT_EQ(Shown(hud.hardTipNode), c.tip);
        EXPECT_EQ(Shown(hud.hardTipMask), c.tip);
        // Showing the tip marks it as seen, while a level that does not show it leaves the mark as
        // it was: the hard timer level starts unseen and must end unseen, so the tip can still
        // appear on the next hard main level.
        EXPECT_EQ(user.HasHardTipPop(), c.seen || c.tip) << "a level without the tip leaves it due";
        // Each round must leave no running guide, level or touch lock behind, or the next row
        // would be tested in the state of this one.
        guide.ResetGuiding();
        LeaveLevel();
        UIManager::Instance().ForceUnlockTouch();
    }
}

TEST_F(HudPressTest, TheHardLevelTipClosesOnItsContinueAndStaysSeenForLaterOpeningsAndRuns) {
    MarkHard(true);
    UserProxy::Instance()->SetHasHardTipPop(false);
    Play({{}, {}});
    GameViewPorvantaUI& hud = OpenHud();
    ASSERT_TRUE(Shown(hud.hardTipNode));
    // The button is both the place pressed and the expected taker, so the press fails if the mask
    // or another widget lies over its centre.
    const engine::GameObject& button = hud.btnHardTipContinue->GetGameObject();
    EXPECT_EQ(Press(button, button), "");
    EXPECT_FALSE(Shown(hud.hardTipNode));
    EXPECT_FALSE(Shown(hud.hardTipMask));
    EXPECT_TRUE(Shown(hud.hardFlag));

    // The level is left and played again without calling MarkHard, so the table still says hard
    // and only the seen mark can keep the tip away.
    LeaveLevel();
    Play({{}, {}});
    OpenHud();
    EXPECT_TRUE(Shown(hud.hardFlag)) << "the flag shows every time";
    EXPECT_FALSE(Shown(hud.hardTipNode));
    LeaveLevel();
    EXPECT_TRUE(StartUser().HasHardTipPop()) << "saved with the settings";
}

TEST_F(HudTest, ABannerAdLiftsTheSlotRowAndShowsTheRemoveAdsEntryBesideIt) {
    CustomParam& param = *CustomParam::Instance();
    // Kept to be put back at the end, because the ratio lives in a shared instance that later
    // tests read too.
    const float ratio = param.screenRatio;
    platform::AdService& ads = platform::AdService::Instance();
    UserProxy& user = *UserProxy::Instance();
    const auto rowY = [](GameViewPorvantaUI& hud) {
        return engine::RectTransform::Of(hud.node_items_parent->GetTransform())->AnchoredPosition().y;
    };
    struct Case {
        const char* what;
        float ratio;
        bool tablet, adsRemoved;
        bool banner;
    };
    // The phones differ only in height: 1.77 is enough for a banner and 1.7 is not. A tablet gets
    // one even at 1.33, and removed ads rule it out on a screen that would have room.
    const Case cases[] = {
        {"a tall phone", 2.0f, false, false, true},
        {"a phone just tall enough", 1.77f, false, false, true},
        {"a phone too short", 1.7f, false, false, false},
        {"a tablet, whatever its shape", 1.33f, true, false, true},
        {"ads removed", 2.0f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        param.screenRatio = c.ratio;
        ads.SetDevice(c.tablet, 1.0f, false);
        user.SetHasPurchasedRemoveAds(c.adsRemoved);
        Play({{}, {}});
        GameViewPorvantaUI& hud = OpenHud();
        EXPECT_EQ(Shown(hud.closeAdsNode), c.banner);
        // With a banner the row stands at 0, the raised place; without one it drops to the
        // constant.
        EXPECT_FLOAT_EQ(rowY(hud), c.banner ? 0.0f : GameViewPorvantaUI::ITEMS_ROW_Y_WITHOUT_BANNER);
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    }

    // Removing the ads mid-level takes the entry away and lets the row down again.
    param.screenRatio = 2.0f;
    ads.SetDevice(false, 1.0f, false);
    // The last row above left the ads removed, so the purchase is undone before the screen is
    // opened with a banner again.
    user.SetHasPurchasedRemoveAds(false);
    GameViewPorvantaUI& hud = OpenHud();
    ASSERT_TRUE(Shown(hud.closeAdsNode));
    // The purchase flag still says that ads are not removed, so it is the notification itself that
    // takes the entry away. REFRESH_BANNER can therefore bring the entry and the raised row back
    // below.
    GameFacade::Instance().SendNotification(NotiName::UPDATE_NOADS_ENTRY);
    EXPECT_FALSE(Shown(hud.closeAdsNode));
    EXPECT_FLOAT_EQ(rowY(hud), GameViewPorvantaUI::ITEMS_ROW_Y_WITHOUT_BANNER);
    GameFacade::Instance().SendNotification(NotiName::REFRESH_BANNER);
    EXPECT_TRUE(Shown(hud.closeAdsNode)) << "a banner asked for again";
    EXPECT_FLOAT_EQ(rowY(hud), 0.0f);

    param.screenRatio = ratio;
    ads.Reset();
}

TEST_F(HudPressTest, APressOnEachSlotSendsItsBoosterAsTheSlotOffersIt) {
    // Replaces the unlock table so that each booster has an unlock level of its own, from 5 to 8.
    // On level 6, for example, only Exchange is on its unlock level and can be free, and level 30
    // lies above all four.
    tables["unlock"] = nlohmann::json::array();
    for (const auto& [id, level] : std::vector<std::pair<const char*, int32_t>>{
             {"item_undo", 5}, {"item_exchange", 6}, {"item_shuffle", 7}, {"item_expansion", 8}})
        tables["unlock"].push_back({{"Id", id}, {"UnlockType", 1}, {"UnlockValue", level}, {"ShowValue", 1}});
    LoadTables(tables);
    std::vector<std::string> events;
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    // Each handler writes the event's name and its flags as one text, so a wrong flag, a wrong
    // event or a second one all show up in the same comparison. The subscriptions are kept in
    // locals for the whole test and are destroyed before the vector they write to.
    auto undo = EventManager::Register<GamePlayEvent::UnDo>().Subscribe(
        [&](const GamePlayEvent::UnDo& e) { events.push_back(std::string("UnDo free=") + flag(e.Free)); });
    auto exchange =
        EventManager::Register<GamePlayEvent::Exchange>().Subscribe([&](const GamePlayEvent::Exchange& e) {
            events.push_back(std::string("Exchange free=") + flag(e.Free));
        });
    auto shuffle =
        EventManager::Register<GamePlayEvent::Shuffle>().Subscribe([&](const GamePlayEvent::Shuffle& e) {
            events.push_back(std::string("Shuffle free=") + flag(e.Free) + " runAway=" +
                             std::to_string(e.VehicleRunAwayCount) + " freeOnce=" + flag(e.FreeOnce));
        });
    auto expansion =
        EventManager::Register<GamePlayEvent::Expansion>().Subscribe([&](const GamePlayEvent::Expansion& e) {
            events.push_back(std::string("Expansion free=") + flag(e.Free) + " freeOnce=" + flag(e.FreeOnce) +
                             " revival=" + flag(e.RevivalFree));
        });

    using ButtonOf = engine::WeakRef<engine::Button> GameViewItemUI::*;
    struct Case {
        const char* what;
        int32_t level;
        int slot;
        int32_t stock, streak;
        ButtonOf button; // what the slot shows under a finger
        std::string event;
    };
    // Each booster is pressed in every state the rows give it, and the button named is the one
    // that must lie under the centre of the slot. A streak of 10 appears only in the free-once
    // rows.
    const Case cases[] = {
        {"Undo in stock", 30, 0, 2, 0, &GameViewItemUI::btnUse, "UnDo free=0"},
        {"Undo free on its unlock level", 5, 0, 2, 0, &GameViewItemUI::btnFreeUse, "UnDo free=1"},
        {"Exchange for sale", 30, 1, 0, 0, &GameViewItemUI::btnUse, "Exchange free=0"},
        {"Exchange free on its unlock level", 6, 1, 0, 0, &GameViewItemUI::btnFreeUse, "Exchange free=1"},
        {"Shuffle in stock", 30, 2, 1, 0, &GameViewItemUI::btnUse, "Shuffle free=0 runAway=0 freeOnce=0"},
        {"Shuffle free on its unlock level", 7, 2, 0, 0, &GameViewItemUI::btnFreeUse,
         "Shuffle free=1 runAway=0 freeOnce=0"},
        {"Shuffle free once", 30, 2, 1, 10, &GameViewItemUI::btnFreeOnceUse,
         "Shuffle free=0 runAway=0 freeOnce=1"},
        {"Expansion in stock", 30, 3, 1, 0, &GameViewItemUI::btnUse, "Expansion free=0 freeOnce=0 revival=0"},
        {"Expansion free on its unlock level", 8, 3, 0, 0, &GameViewItemUI::btnFreeUse,
         "Expansion free=1 freeOnce=0 revival=0"},
        {"Expansion free once", 30, 3, 1, 10, &GameViewItemUI::btnFreeOnceUse,
         "Expansion free=0 freeOnce=1 revival=0"},
    };
    UserProxy& user = *UserProxy::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four boosters have consecutive item ids in slot order, so slot 0 is Undo and slot 1
        // is the next id, Exchange.
        const auto booster = static_cast<int32_t>(ItemType::Undo) + c.slot;
        user.SetCurLevel(c.level);
        // A booster is free on its unlock level only while it has never been used, and earlier
        // rows may have counted uses.
        user.GetUserData().itemUsedCount.clear();
        user.GetUserData().winningStreakVo.winningStreakNumber = c.streak;
        SetItems(booster, c.stock);
        // Both free-once items are in stock in every row, yet the rows with a streak of 0 must
        // still show the plain or the free button. Having the item is thus not enough without the
        // streak.
        SetItems(static_cast<int32_t>(ItemType::Shuffle_Free_Once), 1);
        SetItems(static_cast<int32_t>(ItemType::Expansion_Free_Once), 1);
        SetItems(1, 10000);
        Play({{}, {}});
        GameViewPorvantaUI& hud = OpenHud();
        hud.UpdateItemInfo(booster); // as the free-booster cards refresh it
        GameViewItemUI& slot = *hud.itemPlugins[static_cast<size_t>(c.slot)].Get();
        engine.Seconds(1.2f); // a booster guide on its unlock level points at the slot after a second
        // Cleared just before the press, so the list holds only what the press causes.
        events.clear();
        EXPECT_EQ(Press(slot.GetGameObject(), (slot.*c.button)->GetGameObject()), "");
        EXPECT_EQ(events, std::vector<std::string>{c.event});
        // A guide may have started on an unlock level and opened its panel. Both are ended before
        // the next row, whose slot the panel could otherwise cover.
        GuideManager::Instance().ResetGuiding();
        UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.GuideInfoView"), false);
        LeaveLevel();
        UIManager::Instance().ForceUnlockTouch();
    }
}

} // namespace
