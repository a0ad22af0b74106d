// The extra-spot window, the booster introduction card and the level screen's flights, headless on
// the manual clock.
#include "../gameplay/BoosterLevel.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "framework/EventManager.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/NotiName.h"
#include "shop/ShopView.h"
#include "support/SharedLayouts.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameItemExpansionUseView.h"
#include "ui/level/GameViewItemUI.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GuideItemView.h"
#include "ui/level/GuideManager.h"
#include "ui/level/HudFlights.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The overload for game objects. The template below reaches the object through GetGameObject,
// which suits components; for this exact type overload resolution prefers the plain function. An
// empty reference counts as hidden in both.
bool Shown(const engine::WeakRef<engine::GameObject>& object) {
    return object.Get() && object->ActiveSelf();
}
template <class T> bool Shown(const engine::WeakRef<T>& part) {
    return part.Get() && part->GetGameObject().ActiveSelf();
}

// Fixture for the extra-spot window. Each test sets the unlock levels and video limit, gives the
// player items, opens the window, presses a button, and reads the outcome from the Expansion
// events, the stock, the shop and the toast.
class ExpansionWindowTest : public BoosterLevel {
protected:
    std::vector<bool> expansions; // Free of every Expansion sent
    // Declared after `expansions`, so it goes away before the vector its handler writes to.
    engine::Subscription expansionEvents;

    ExpansionWindowTest() {
        RegisterShippedLayout(engine.GetPrefabs(), GameItemExpansionUseView::PREFAB_PATH);
        // The row is only placed in `tables` here; Configure loads it. The two placeholders take
        // the watched count and the limit, so 3 of 3 reads "watched 3/3 today".
        tables["i18n"] =
            nlohmann::json::array({{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "watched %n%/%n% today"}}});
        I18N::SetSystemLanguage(SystemLanguage::English);
        expansionEvents = EventManager::Register<GamePlayEvent::Expansion>().Subscribe(
            [this](const GamePlayEvent::Expansion& evt) {
                // These two flags belong to other ways of getting a slot. Checking them in the
                // handler covers every event sent in this class, and the tests need to compare
                // only Free.
                EXPECT_FALSE(evt.FreeOnce);
                EXPECT_FALSE(evt.RevivalFree);
                expansions.push_back(evt.Free);
            });
        // Level 30 lies between the unlock levels the tests use: 10 means unlocked and 50 means
        // locked.
        UserProxy::Instance()->SetCurLevel(30);
    }
    // The shop is closed as well, because a purchase without stock or coins opens it and it would
    // otherwise stay open for the next test.
    ~ExpansionWindowTest() override {
        UIManager::Instance().CloseUIWindow<GameItemExpansionUseView>(false);
        UIManager::Instance().CloseUIWindow(std::string_view("Vantorel.UI.ShopView"), false);
    }

    // The booster unlocks at `boosterLevel`, watching for the slot at `adLevel`; at most `limit` videos.
    void Configure(int32_t boosterLevel, int32_t adLevel, int32_t limit) {
        // Call this before Open, since it is what loads the tables. Both unlock rows use the same
        // type and are compared with the player's level, so the booster and the video can be
        // locked independently.
        tables["unlock"] = nlohmann::json::array(
            {{{"Id", "item_expansion"}, {"UnlockType", 1}, {"UnlockValue", boosterLevel}, {"ShowValue", 1}},
             {{"Id", "expansion_ad"}, {"UnlockType", 1}, {"UnlockValue", adLevel}, {"ShowValue", 1}}});
        // The limit is a text cell holding nested lists, not a JSON array. A limit of 3 gives the
        // string "[[-1,3]]".
        tables["rewardvideo_limit_control"] = nlohmann::json::array(
            {{{"Id", 1}, {"FreeRewardRvLimit", "[[-1," + std::to_string(limit) + "]]"}}});
        LoadTables(tables);
    }
    // An open window is closed first, so the layout and the prices are worked out again from the
    // current stock and limits.
    GameItemExpansionUseView& Open() {
        UIManager::Instance().CloseUIWindow<GameItemExpansionUseView>(false);
        auto* window = UIManager::Instance().OpenUIWindow<GameItemExpansionUseView>({}, false);
        EXPECT_NE(window, nullptr);
        return *window;
    }
    static bool IsOpen() { return UIManager::Instance().GetUI<GameItemExpansionUseView>() != nullptr; }
    // A failed ASSERT here ends only this helper. The test goes on and fails at its own checks.
    void Press(const engine::WeakRef<engine::Button>& button) {
        ASSERT_TRUE(engine::SendPointerClick(button->GetGameObject()));
    }
};

// Three facts decide the layout: whether the booster is unlocked, whether watching is unlocked,
// and whether videos are left today. The ticket bar follows the last two and is hidden as soon as
// watching is not possible.
TEST_F(ExpansionWindowTest, TheLayoutFollowsTheBoosterLockAndTheVideoLimit) {
    struct Case {
        const char* name;
        int32_t boosterLevel, adLevel, watched;
        bool pair, single, big, bar;
    };
    // In the third row the player is on 30 and watching opens at 50, so no video is offered
    // although none has been watched. In the last row 3 watched of 3 counts as reached, and the
    // big video button still stays beside the single one.
    for (const Case& c : std::vector<Case>{
             {"booster unlocked, watching allowed", 10, 10, 0, true, false, false, true},
             {"booster unlocked, limit reached", 10, 10, 3, false, true, false, false},
             {"booster unlocked, watching still locked", 10, 50, 0, false, true, false, false},
             {"booster locked, watching allowed", 50, 10, 0, false, false, true, true},
             {"booster locked, limit reached", 50, 10, 3, false, true, true, false},
         }) {
        SCOPED_TRACE(c.name);
        Configure(c.boosterLevel, c.adLevel, 3);
        UserProxy::Instance()->SetRvTodayWatchedControl(c.watched);
        GameItemExpansionUseView& window = Open();
        EXPECT_EQ(Shown(window.smallGrp), c.pair);
        EXPECT_EQ(Shown(window.btnUnlock), c.single);
        EXPECT_EQ(Shown(window.purchaseRVBig), c.big);
        EXPECT_EQ(Shown(window.rvTicketBar), c.bar);
    }
}

// Item 5 is the booster and item 6 the video ticket. The first part reads the small button of the
// pair and the second reads the single button, so both are covered by one setup.
TEST_F(ExpansionWindowTest, StockShowsItsCountAndNoStockThePriceOnBothPayButtons) {
    Configure(10, 10, -1);
    SetItems(5, 2);
    GameItemExpansionUseView& window = Open();
    EXPECT_TRUE(Shown(window.itemRootSmall));
    EXPECT_FALSE(Shown(window.priceRootSmall));
    EXPECT_EQ(window.txtItemCountSmall->GetText(), "2");
    SetItems(5, 0);
    Open();
    EXPECT_FALSE(Shown(window.itemRoot));
    EXPECT_TRUE(Shown(window.priceRoot));
    // The expected price comes from the same table helper, so a price change does not break the
    // test.
    EXPECT_EQ(window.txtPrice->GetText(),
              std::to_string(TableHelper::GetItemPrice(*TableManager::GetItemByID(5))));
    // The icons follow the ticket count each second.
    SetItems(6, 1);
    // The interval is sent by hand instead of advancing the clock. The window must react to the
    // notification itself, without being opened again.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_TRUE(Shown(window.rvTicket));
    EXPECT_FALSE(Shown(window.rvIcon));
}

// Whether the use is free depends on the player's use count for item 5, which is still zero. Stock
// and coins are both 0, so any attempt to pay would have opened the shop instead.
TEST_F(ExpansionWindowTest, ThePlayersFirstExpansionIsFreeWithoutStockOrCoins) {
    Configure(10, 10, -1);
    SetItems(5, 0);
    SetItems(1, 0);
    GameItemExpansionUseView& window = Open();
    Press(window.purchase);
    EXPECT_EQ(expansions, std::vector<bool>{true});
    EXPECT_FALSE(ShopOpen());
}

TEST_F(ExpansionWindowTest, AfterTheFirstUseItPaysAndWithoutMeansOpensTheShopAndStays) {
    Configure(10, 10, -1);
    // One recorded use ends the free offer, and from here on the button has to pay.
    UserProxy::Instance()->RecordItemUsedCount(5);
    SetItems(5, 1);
    Press(Open().purchase);
    EXPECT_EQ(expansions, std::vector<bool>{false});
    // After a paid use the window closes with an animation, so frames must pass before it counts
    // as gone.
    engine.Frames(60); // the closing animation
    EXPECT_FALSE(IsOpen());

    // With neither stock nor coins there is nothing to pay with. No event may be sent, and the
    // window stays under the shop so the player can return to it after buying.
    SetItems(5, 0);
    SetItems(1, 0);
    GameItemExpansionUseView& window = Open();
    Press(window.purchase);
    EXPECT_EQ(expansions.size(), 1u) << "nothing sent";
    EXPECT_TRUE(ShopOpen());
    EXPECT_TRUE(window.GetGameObject().ActiveSelf());
}

TEST_F(ExpansionWindowTest, WatchingWithATicketOpensTheSlotForFreeAndOverTheLimitToastsTheCounts) {
    // The booster is locked at level 30 and watching is open, which is the case where the big
    // video button is shown.
    Configure(50, 10, 3);
    SetItems(6, 1);
    GameItemExpansionUseView& window = Open();
    Press(window.purchaseRVBig);
    // The ticket stands in for the video: the slot is sent as free and the ticket count drops from
    // 1 to 0.
    EXPECT_EQ(expansions, std::vector<bool>{true});
    EXPECT_EQ(Items(6), 0);
    EXPECT_FALSE(IsOpen());

    // The limit is checked before the ticket is taken, so a player who is over it keeps the ticket
    // and gets a toast instead of a slot.
    UserProxy::Instance()->SetRvTodayWatchedControl(3);
    SetItems(6, 1);
    GameItemExpansionUseView& again = Open();
    Press(again.purchaseRVBig);
    EXPECT_EQ(expansions.size(), 1u);
    EXPECT_EQ(Items(6), 1) << "no ticket spent";
    EXPECT_NE(LastToast().find("3/3"), std::string::npos) << LastToast();
    EXPECT_TRUE(IsOpen());
}

// ---- the booster introduction ----

class GuideItemViewTest : public BoosterLevel {
protected:
    GuideItemViewTest() { RegisterShippedLayout(engine.GetPrefabs(), GuideItemView::PREFAB_PATH); }
    // Opens the card and then hands it the guide id. The booster, picture, title and count all
    // follow from that id.
    GuideItemView& Open(int32_t guideId) {
        auto* card = UIManager::Instance().OpenUIWindow<GuideItemView>({}, false);
        EXPECT_NE(card, nullptr);
        card->Refresh({guideId});
        return *card;
    }
};

TEST_F(GuideItemViewTest, EachBoosterGuideShowsItsCardAndGrantsItsItem) {
    struct Case {
        int32_t guide, item;
        int picture;
        const char* title;
    };
    // Guide 18 shares its picture and title with guide 15 but grants item 2 instead of 3, so the
    // item id must be checked apart from what the card shows.
    for (const Case& c : std::vector<Case>{{15, 3, 3, "UI_ITEM_MAGNET_NAME"},
                                           {16, 4, 4, "UI_ITEM_SWITCH_NAME"},
                                           {17, 5, 5, "UI_ITEM_MAGIC_NAME"},
                                           {18, 2, 3, "UI_ITEM_MAGNET_NAME"}}) {
        SCOPED_TRACE(c.guide);
        // Starting from 1 and not 0 shows that the grant adds to the stock: 1 + 3 = 4, where a
        // plain overwrite would give 3.
        SetItems(c.item, 1);
        GuideItemView& card = Open(c.guide);
        EXPECT_EQ(card.GetItemId(), c.item);
        EXPECT_EQ(Shown(card.rawImage3), c.picture == 3);
        EXPECT_EQ(Shown(card.rawImage4), c.picture == 4);
        EXPECT_EQ(Shown(card.rawImage5), c.picture == 5);
        EXPECT_EQ(card.txtTitle->GetText(), I18N::T(c.title));
        EXPECT_EQ(card.txtItemCount->GetText(), "3");
        sent.clear();
        ASSERT_TRUE(engine::SendPointerClick(card.btnContinue->GetGameObject()));
        engine.Frames(120);
        EXPECT_EQ(Items(c.item), 4);
        // The card does not animate the booster itself. It sends the item id, and the level screen
        // answers that notification with a flight to the slot.
        const std::vector<std::any> flights = Sent(NotiName::FLY_GUIDE_ITEM);
        ASSERT_EQ(flights.size(), 1u);
        EXPECT_EQ(std::any_cast<int32_t>(flights[0]), c.item);
        EXPECT_EQ(UIManager::Instance().GetUI<GuideItemView>(), nullptr);
    }
}

// Guide 9 belongs to no booster, so the item id is -1. Continuing must still be harmless, and the
// coin count shows that no other item is granted in its place.
TEST_F(GuideItemViewTest, AnIdWithoutABoosterShowsNoPictureAndGrantsNothing) {
    GuideItemView& card = Open(9);
    EXPECT_EQ(card.GetItemId(), -1);
    EXPECT_FALSE(Shown(card.rawImage3));
    EXPECT_EQ(card.txtTitle->GetText(), "");
    const int32_t coins = Items(1);
    card.OnContinue();
    engine.Frames(120);
    EXPECT_EQ(Items(1), coins);
}

// ---- flights over the level screen ----

class HudFlightsTest : public BoosterLevel {
protected:
    // The streak proxy is registered because the cards depend on it, and the first session is
    // switched off so that the player counts as a returning one.
    HudFlightsTest() {
        for (const char* path : {HudFlights::ITEM_PATH, HudFlights::EXCHANGE_VFX_PATH})
            RegisterShippedLayout(engine.GetPrefabs(), path);
        GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
        UserProxy::Instance()->GetUserData().firstSession = false;
        UserProxy::Instance()->SetCurLevel(30);
        // The card timings of the shipped tuning.
        WinningStreakAnimationParam& cards = GamePlayAnimationParam::Instance().winningStreakParam;
        // The tuning is a singleton shared with other tests and `cards` is a reference to it, so
        // the old values are copied before the first write.
        savedCards = cards;
        // Fixed timings give the waits in the tests a meaning. With a delay of 0.6 s the cards are
        // in flight at 0.7 s, and by 3.7 s even the second card, 0.15 s later, has landed.
        cards.delay = 0.6f;
        cards.Duration = 0.8f;
        cards.EffectDuration = 2.4f;
        cards.SecondCardDelay = 0.15f;
        cards.CardEffectDelay = 1.3f;
        cards.CardChangeDelay = 1.5f;
    }
    // The screen closes first, so its own cleanup runs before the locks are forced open and the
    // tuning is put back.
    ~HudFlightsTest() override {
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
        UIManager::Instance().ForceUnlockTouch();
        GamePlayAnimationParam::Instance().winningStreakParam = savedCards;
    }
    WinningStreakAnimationParam savedCards;
    // The board is played before the screen opens, and the mode goes to the board. That is how a
    // test gets the level screen of a daily challenge.
    GameViewPorvantaUI& OpenHud(GamePlayMode mode = GamePlayMode::MainLevel) {
        Play({{}, {}}, mode);
        auto* hud = UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
        EXPECT_NE(hud, nullptr);
        return *hud;
    }
    static int Locks() { return UIManager::Instance().TouchLockCount(); }
    void Streak(int32_t streak) {
        UserProxy::Instance()->GetUserData().winningStreakVo.winningStreakNumber = streak;
    }
    // The body travels as std::any and must be read back with exactly the type it was stored with,
    // hence the spelled-out int32_t and pair at the calls.
    static void Send(const char* name, std::any body = {}) {
        GameFacade::Instance().SendNotification(name, std::move(body));
    }
    static glm::vec3 SlotPos(GameViewPorvantaUI& hud, int slot) {
        return hud.itemPlugins[static_cast<size_t>(slot)]->GetGameObject().GetTransform().Position();
    }
};

TEST_F(HudFlightsTest, AGrantedBoosterFliesToItsSlotWithTouchLockedAndGoesBackToItsPool) {
    GameViewPorvantaUI& hud = OpenHud();
    // Locks are compared with this starting count and not with 0, so a lock held by something else
    // does not disturb the test.
    const int before = Locks();
    Send(NotiName::FLY_GUIDE_ITEM, int32_t{4});
    EXPECT_EQ(Locks(), before + 1);
    ASSERT_EQ(hud.Flights().FlightsOut(), 1);
    engine::GameObject* icon =
        hud.GetGameObject().GetComponentInChildren<CommonItem1>()
            ? &hud.GetGameObject().GetComponentInChildren<CommonItem1>()->GetGameObject()
            : nullptr;
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponentInChildren<CommonItem1>()->Count, 3);
    engine.Seconds(0.2f);
    EXPECT_EQ(icon->GetTransform().Position(), glm::vec3(0.0f)) << "waits a quarter second";
    // The time is now 0.84 s. A wait of 0.25 s and a flight of 0.6 s end at 0.85 s, so the icon
    // must be almost there but still out.
    engine.Seconds(0.64f); // all but the last frames of the 0.6 s flight
    const glm::vec3 target = SlotPos(hud, 2);
    // The icon set out from the origin, so 5% of the target's length is 5% of the whole way.
    EXPECT_LT(glm::length(icon->GetTransform().Position() - target), 0.05f * glm::length(target));
    engine.Seconds(0.3f);
    EXPECT_EQ(hud.Flights().FlightsOut(), 0);
    EXPECT_EQ(Locks(), before);
    // The pointer can still be read because the icon went back to its pool, switched off, and was
    // not destroyed.
    EXPECT_FALSE(icon->ActiveSelf());

    // Without a booster it flies to the world origin and still ends.
    Send(NotiName::FLY_GUIDE_ITEM, int32_t{-1});
    engine.Seconds(1.2f);
    EXPECT_EQ(hud.Flights().FlightsOut(), 0);
    EXPECT_EQ(Locks(), before);
}

TEST_F(HudFlightsTest, ClosingTheHudMidFlightGivesTheLockAndTheIconBack) {
    GameViewPorvantaUI& hud = OpenHud();
    const int before = Locks();
    Send(NotiName::FLY_GUIDE_ITEM, int32_t{3});
    // At 0.4 s the quarter-second wait is over and the 0.6 s flight is under way, so the icon is
    // out and touch is locked when the screen closes.
    engine.Seconds(0.4f);
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    EXPECT_EQ(Locks(), before);
    EXPECT_EQ(hud.Flights().FlightsOut(), 0);
    // Long enough for the cut-off flight to have ended by itself. The count must not change again,
    // or the lock would have been given back twice.
    engine.Seconds(2.0f);
    EXPECT_EQ(Locks(), before);
}

// A streak of 5 earns the third card alone, while 10 earns the first two instead of it. Whatever
// the number of cards, the effect takes a single touch lock.
TEST_F(HudFlightsTest, TheCardsLandOnShuffleOrOnBothAndResumeThePendingGuide) {
    struct Case {
        int32_t streak;
        bool card1, card2, card3;
    };
    for (const Case& c : std::vector<Case>{{5, false, false, true}, {10, true, true, false}}) {
        SCOPED_TRACE(c.streak);
        Streak(c.streak);
        GameViewPorvantaUI& hud = OpenHud();
        const int before = Locks();
        // Cleared so that no guide left from the case before can start when the cards have landed
        // and take a lock of its own.
        GuideManager::Instance().ResetGuiding();
        Send(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
        EXPECT_TRUE(Shown(hud.freeOnceEffect));
        EXPECT_EQ(Shown(hud.freeOnceEffectCard1), c.card1);
        EXPECT_EQ(Shown(hud.freeOnceEffectCard2), c.card2);
        EXPECT_EQ(Shown(hud.freeOnceEffectCard3), c.card3);
        EXPECT_EQ(Locks(), before + 1);
        engine.Seconds(0.7f);
        EXPECT_EQ(Shown(hud.freeOnceFlyCard3), c.card3) << "flying";
        EXPECT_EQ(Shown(hud.freeOnceFlyCard2), c.card2);
        engine.Seconds(3.0f);
        EXPECT_EQ(Locks(), before) << "given back at the Shuffle refresh";
        EXPECT_FALSE(Shown(hud.freeOnceEffect));
        EXPECT_FALSE(Shown(hud.freeOnceFlyCard1));
        EXPECT_FALSE(Shown(hud.freeOnceFlyCard2));
        EXPECT_FALSE(Shown(hud.freeOnceFlyCard3));
        // Screen and level are both taken down, so the next streak is read by a new screen on a
        // new board.
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
        GameManager::Instance().Dispose();
        gamePlay.reset();
    }
}

// A streak of 10 would qualify on a main level, as the second half shows, so in the first half it
// is the mode alone that stops the cards.
TEST_F(HudFlightsTest, TheCardsDoNothingInADailyChallengeAndClosingMidEffectGivesTheLockBack) {
    Streak(10);
    GameViewPorvantaUI& hud = OpenHud(GamePlayMode::DailyChallengeLevel);
    const int before = Locks();
    Send(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
    EXPECT_FALSE(Shown(hud.freeOnceEffect));
    EXPECT_EQ(Locks(), before);
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    GameManager::Instance().Dispose();
    gamePlay.reset();

    GameViewPorvantaUI& main = OpenHud();
    const int open = Locks();
    Send(NotiName::SHOW_FREE_ONCE_REWARD_EFFECT);
    // At 0.8 s the 0.6 s delay is over and the cards are flying, so steps that were still to come
    // must be cancelled by the close.
    engine.Seconds(0.8f);
    UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
    EXPECT_EQ(Locks(), open);
    engine.Seconds(3.0f);
    EXPECT_FALSE(Shown(main.freeOnceGetEffect1)) << "no step of the closed screen runs";
    EXPECT_EQ(main.Flights().LocksHeld(), 0);
}

// The events reach the screen, but with neither activity running they must take no icon from a
// pool.
TEST_F(HudFlightsTest, KeysAndLightsWaitForTheirEvents) {
    GameViewPorvantaUI& hud = OpenHud();
    // Neither the key challenge nor the super mover runs for this player.
    Send(NotiName::PLAY_COLLECT_KEY, glm::vec3(1.0f, 0.0f, 2.0f));
    Send(NotiName::PLAY_COLLECT_LIGHT, std::make_pair(glm::vec3(1.0f, 0.0f, 2.0f), int32_t{4}));
    EXPECT_EQ(hud.Flights().FlightsOut(), 0);
}

// A key challenge that runs now, finished or not, without its tables.
class RunningKeyChallenge final : public KeyChallengeProxy {
public:
    // Sets the state directly, so the challenge counts as running without a schedule or any loaded
    // data.
    explicit RunningKeyChallenge(bool completed) : mCompleted(completed) { mState = ActivityState::Running; }
    bool IsCompleted() override { return mCompleted; }

private:
    bool mCompleted;
};

// A super-mover round that runs now, its record held here rather than in the server file.
class RunningMoverRound final : public SuperMoverServerProxy {
public:
    RunningMoverRound() { mState = ActivityState::Running; }
    // Hands out the record inside this object. The pointer is not owned by the caller and is valid
    // while the proxy stays registered.
    SuperMoverServerVo* GetActivityVo() override { return &mRound; }

private:
    SuperMoverServerVo mRound;
};

// The key challenge has priority: while it runs unfinished, a key rises and the light is held
// back. Once it is finished or absent, the light may rise, provided the super mover runs and the
// player has signed up.
TEST_F(HudFlightsTest, AKeyRisesWhileTheKeyChallengeRunsAndALightOnlyWhileTheSuperMoverRunsWithoutIt) {
    for (const char* path : {HudFlights::KEY_PATH, HudFlights::LIGHT_PATH})
        RegisterShippedLayout(engine.GetPrefabs(), path);
    CollectKeyAnimationParam& rise = GamePlayAnimationParam::Instance().collectKeyParam;
    const CollectKeyAnimationParam savedRise = rise;
    // Chosen so that rise and fade can be told apart: at 0.15 s the icon is rising but not yet
    // fading, and at 0.45 s it is near the top and half faded or more.
    rise.duration = 0.5f;
    rise.delayFadeOut = 0.2f;
    rise.fadeOutTarget = 0.0f;
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<RunningMoverRound>());
    facade.RegisterProxy(std::make_unique<SuperMoverActivityProxy>());
    SuperMoverActivityVo& joined = UserProxy::Instance()->GetUserData().superMoverActivityVo;
    PoolManager& pools = *PoolManager::Instance();
    struct Case {
        const char* what;
        bool keyChallenge, keysDone, mover, signedUp;
        int keys, lights;
    };
    const Case cases[] = {
        {"the key challenge runs", true, false, false, false, 1, 0},
        {"the super mover runs, signed up", false, false, true, true, 0, 1},
        {"both run: only the key", true, false, true, true, 1, 0},
        {"the key challenge is done, the super mover runs", true, true, true, true, 0, 1},
        {"the key challenge is done, the super mover runs without the player", true, true, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first in every case, so a row without the challenge really has none and a row
        // with it gets a fresh one with its own finished state.
        facade.RemoveProxy(KeyChallengeProxy::NAME);
        if (c.keyChallenge) facade.RegisterProxy(std::make_unique<RunningKeyChallenge>(c.keysDone));
        // Init counts the round as running from the sign-up, so it is set to the wanted running
        // state here and changed to the real one afterwards. The last case needs this: a running
        // round without the player.
        joined.signup = c.mover;
        SuperMoverActivityProxy::Instance()->Init();
        ASSERT_EQ(SuperMoverActivityProxy::Instance()->IsRunning(), c.mover);
        joined.signup = c.signedUp; // left the round after it was counted running

        GameViewPorvantaUI& hud = OpenHud();
        engine::Transform& root = hud.GetGameObject().GetTransform();
        // Counted before the events. A new flight is added as the last child, so this number is
        // also its index.
        const std::size_t children = root.ChildCount();
        Send(NotiName::PLAY_COLLECT_KEY, glm::vec3(1.0f, 0.0f, 2.0f));
        Send(NotiName::PLAY_COLLECT_LIGHT, std::make_pair(glm::vec3(1.0f, 0.0f, 2.0f), int32_t{4}));
        ASSERT_EQ(hud.Flights().FlightsOut(), c.keys + c.lights);
        // Counted after the flight has taken its icon out. Its return must then raise the count by
        // exactly one, and a case without a flight must leave it alone.
        const int keysPooled = pools.GetCachedItemCount(HudFlights::KEY_PATH);
        const int lightsPooled = pools.GetCachedItemCount(HudFlights::LIGHT_PATH);
        if (c.keys + c.lights == 1) {
            // It rises one unit and fades out, the fade starting late, then goes back to its pool.
            ASSERT_EQ(root.ChildCount(), children + 1);
            engine::GameObject& flight = root.GetChild(children)->GetGameObject();
            const float startY = flight.GetTransform().Position().y;
            if (c.lights == 1) {
                // The light shows the number sent along with its position; the key has no such
                // text, so this is checked for lights alone.
                const auto* seats = flight.GetComponentInChildren<engine::TextGraphic>(true);
                ASSERT_NE(seats, nullptr);
                EXPECT_EQ(seats->GetText(), "4");
            }
            engine.Seconds(0.15f);
            const auto* group = flight.GetComponent<engine::CanvasGroup>();
            ASSERT_NE(group, nullptr);
            EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the fade waits";
            engine.Seconds(0.3f);
            // At 0.45 s of a 0.5 s rise the icon must have covered most of its one unit. The upper
            // bound leaves a little room for rounding and would catch an overshoot.
            EXPECT_GT(flight.GetTransform().Position().y, startY + 0.8f);
            EXPECT_LT(flight.GetTransform().Position().y, startY + 1.0f + 1e-4f);
            EXPECT_LT(group->Alpha(), 0.5f);
        }
        engine.Seconds(0.6f);
        EXPECT_EQ(hud.Flights().FlightsOut(), 0);
        EXPECT_EQ(pools.GetCachedItemCount(HudFlights::KEY_PATH), keysPooled + c.keys);
        EXPECT_EQ(pools.GetCachedItemCount(HudFlights::LIGHT_PATH), lightsPooled + c.lights);
        UIManager::Instance().CloseUIWindow<GameViewPorvantaUI>(false);
        GameManager::Instance().Dispose();
        gamePlay.reset();
    }
    facade.RemoveProxy(KeyChallengeProxy::NAME);
    rise = savedRise;
}

// Unlike the other flights, the burst is not tracked by the screen: the count of flights is 0
// right after it starts. It goes back to its pool when its particles end, so the pool count is the
// sign that it finished.
TEST_F(HudFlightsTest, TheExchangeBurstReturnsItselfWhenItsParticlesEnd) {
    GameViewPorvantaUI& hud = OpenHud();
    Send(NotiName::PLAY_EXCHANGE_VFX_ON_UI);
    PoolManager& pools = *PoolManager::Instance();
    EXPECT_EQ(hud.Flights().FlightsOut(), 0) << "the burst owns its way back";
    engine.Seconds(2.0f);
    EXPECT_EQ(pools.GetCachedItemCount(HudFlights::EXCHANGE_VFX_PATH), 1);
}

} // namespace
