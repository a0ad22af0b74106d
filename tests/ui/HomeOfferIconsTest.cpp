// The home page's offer and event icons headless on the manual clock, each on its shipped layout:
// visibility and countdown from the feature's proxy, the tap bound once and opening the feature's
// window by class name, and each icon's extras (red points, the jungle's lock and finished text, the
// festival's artworks, the video meter's texts, the double rewards' pooled sparkle).
#include "../shell/PlayerFixture.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/daily/EveryDayRvProxy.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "framework/PoolManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "support/SharedLayouts.h"
#include "ui/home/icons/GameBonanzaGiftIcon.h"
#include "ui/home/icons/GameDoubleRewardsIcon.h"
#include "ui/home/icons/GameEveryRvIcon.h"
#include "ui/home/icons/GameIceBreakNoGiftIcon.h"
#include "ui/home/icons/GameRemoveAdsGiftIcon.h"
#include "ui/home/icons/GameWinDailyOfferIcon.h"
#include "ui/home/icons/GameWinEndlessSaleIcon.h"
#include "ui/home/icons/GameWinFestivalSaleIcon.h"
#include "ui/home/icons/GameWinFlowerCrazeIcon.h"
#include "ui/home/icons/GameWinJungleAdventureIcon.h"
#include "ui/home/icons/GameWinOnePlusOneIcon.h"
#include "ui/home/icons/GameWinPickOneIcon.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// An activity whose state a test sets: no schedule runs, the unlock and red point are the test's.
template <class P> class Staged final : public P {
public:
    // The base Init is not called, so no schedule starts; just the record is fetched. Stage writes
    // through mVo, so Init has to run before the first Stage, which the fixture's own Stage sees
    // to when it registers the proxy.
    void Init() override { this->mVo = this->GetActivityVo(); }
    // Empty, so a state set by Stage stands until the next Stage, however many seconds pass on the
    // clock.
    void Tick() override {}
    bool IsUnlock() override { return unlocked; }
    // An unset redPoint falls through to the feature's own rule, so a test that says nothing about
    // red points still runs the real one.
    bool ShowRedPoint() override { return redPoint ? *redPoint : P::ShowRedPoint(); }

    // The end is counted from the manual clock, so an icon refreshed within the same second reads
    // back exactly the seconds given. Stage(Running, 59) gives a countdown of 00:59. With no
    // remaining time the round ends at the present second.
    void Stage(ActivityState state, int64_t remaining = 0) {
        this->mState = state;
        this->mVo->endAt = TimeTool::GetCurTimeStamp() + remaining;
    }

    bool unlocked = true;
    // Three-way: unset leaves the proxy's rule in force, true or false replaces it.
    std::optional<bool> redPoint;
};

// Shared ground for the icon tests. It loads the tables the icons read, starts a user, and puts a
// recorder in place of the window opener, so a tap leaves a class name in opened and no window has
// to exist.
class HomeOfferIconsTest : public PlayerFixture {
protected:
    HomeOfferIconsTest() {
        nlohmann::json tables = BaseTables();
        // Replaces the i18n table, so this one key is the text the jungle icon shows when its
        // countdown runs out.
        tables["i18n"] = {{{"Id", "UI_ACTIVITY_FINISHED"}, {"En", "Finished"}}};
        // The day's video meter completes at its last step's three videos.
        tables["reward_meter_config"] = {{{"Id", 1}, {"RvNeed", 1}}, {{"Id", 2}, {"RvNeed", 3}}};
        // Three festivals numbered 1 to 3, one for each artwork on the festival icon. The numbers
        // 0, 4 and -1 used by a test therefore lie outside the table.
        tables["festival_sale_config"] = nlohmann::json::array();
        for (int id = 1; id <= 3; ++id)
            tables["festival_sale_config"].push_back(
                {{"Id", id},
                 {"FestivalName", "UI_FESTIVAL_NAME_" + std::to_string(id)},
                 {"StartDate", "12-20 00:00:00"},
                 {"EndDate", "12-31 23:59:59"},
                 {"ShopProductID", {108001}}});
        // Added to the base unlock rows, not put in their place. The four pairs of values are
        // equal, so level 10 unlocks the jungle whichever pair is read.
        tables["unlock"].push_back({{"Id", "jungle_adventure"},
                                    {"UnlockType", 1},
                                    {"UnlockValue", 10},
                                    {"ShowValue", 10},
                                    {"UnlockValue1", 10},
                                    {"ShowValue1", 10},
                                    {"UnlockValue2", 10},
                                    {"ShowValue2", 10},
                                    {"UnlockValue3", 10},
                                    {"ShowValue3", 10}});
        LoadTables(tables);
        StartUser();
        // The opener is shared by the icons and outlives a test, so the previous one is kept to be
        // put back. The recorder captures this and must not remain after the fixture is gone.
        previousOpener =
            HomeOfferIcon::SetWindowOpener([this](std::string_view name) { opened.emplace_back(name); });
    }
    // Puts the earlier opener back before opened is destroyed, since the recorder writes to it.
    ~HomeOfferIconsTest() override { HomeOfferIcon::SetWindowOpener(std::move(previousOpener)); }

    // The first call for a feature registers its staged proxy; later calls find it again and
    // change just state and end. So unlocked and redPoint keep what a test set across calls. The
    // cast holds as long as the registered proxy came from here, so a test must not register a
    // plain P of the same name first.
    template <class P> Staged<P>& Stage(ActivityState state, int64_t remaining = 0) {
        if (!GameFacade::Instance().HasProxy(P::NAME)) {
            GameFacade::Instance().RegisterProxy(std::make_unique<Staged<P>>());
            Staged<P>* made = static_cast<Staged<P>*>(P::Instance());
            // Run by hand straight after registering, because staged.Stage below writes through
            // the record that Init fetches.
            made->Init();
        }
        auto& staged = static_cast<Staged<P>&>(*P::Instance());
        staged.Stage(state, remaining);
        return staged;
    }

    // Registers the shipped layout, makes an instance of it and attaches the icon class to its
    // root. The icon is neither initialised nor refreshed here, so a test calls Init or its update
    // itself before reading it.
    template <class Icon> Icon& Make() {
        RegisterShippedLayout(engine.GetPrefabs(), Icon::PREFAB_PATH);
        engine::GameObject* root = engine.GetPrefabs().Instantiate(Icon::PREFAB_PATH);
        EXPECT_NE(root, nullptr);
        return engine::UIView::AttachTo<Icon>(*root, Icon::PREFAB_PATH);
    }

    static UserProxy& User() { return *UserProxy::Instance(); }
    static std::string Text(const engine::WeakRef<engine::TextGraphic>& text) {
        return text.Get() ? text->GetText() : "<none>";
    }
    // Reads the object's own active flag, not its parents', so a part can count as shown while the
    // icon around it is hidden.
    static bool Shown(const engine::Component& icon) { return icon.GetGameObject().ActiveSelf(); }
    // A part that is gone or not wired counts as hidden.
    static bool Shown(const engine::WeakRef<engine::GameObject>& part) {
        return part.Get() && part->ActiveSelf();
    }
    // The result of the click is not checked, so a test may also tap a hidden icon to show that
    // nothing opens. The assertion returns from this helper alone; the calling test goes on.
    static void Tap(const engine::WeakRef<engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        engine::SendPointerClick(button->GetGameObject());
    }

    // Class names in the order the taps asked for them. Names pile up over a test, so a test that
    // loops either clears the list or compares the whole sequence.
    std::vector<std::string> opened;
    HomeOfferIcon::WindowOpener previousOpener;
};

// One member of the family that follows the plain pattern: its icon made and refreshed, its proxy
// staged, its button and the window it opens.
struct PlainIcon {
    const char* name;
    std::function<HomeOfferIcon&(HomeOfferIconsTest&)> make;
    std::function<void(HomeOfferIconsTest&, ActivityState, int64_t)> stage;
    std::function<void(HomeOfferIcon&)> refresh;
    // Returns the reference itself, so a row can be tapped by the same Tap as any other button.
    std::function<engine::WeakRef<engine::Button>(HomeOfferIcon&)> button;
    const char* window;
    // Whether the icon stays up, at 00:00, once its round is completed. The daily offer and the
    // ice break gift hide instead.
    bool shownWhenCompleted;
};

} // namespace

// The nine plain members as a table over the fixture's helpers.
class PlainIconsTest : public HomeOfferIconsTest {
protected:
    // Turns one icon class and its proxy into a row of the table. Refresh is a pointer to the
    // update method and Button a pointer to the button field, both known at compile time, so the
    // lambdas capture nothing and a row depends on no particular test object.
    template <class Icon, class P, auto Refresh, auto Button>
    static PlainIcon Plain(const char* name, bool shownWhenCompleted = true) {
        return {name,
                [](HomeOfferIconsTest& test) -> HomeOfferIcon& {
                    // Make is protected in the base fixture, so it can be reached here just
                    // through the derived type. The cast holds because the tests that use these
                    // rows pass a PlainIconsTest.
                    return static_cast<PlainIconsTest&>(test).template Make<Icon>();
                },
                [](HomeOfferIconsTest& test, ActivityState state, int64_t remaining) {
                    static_cast<PlainIconsTest&>(test).template Stage<P>(state, remaining);
                },
                [](HomeOfferIcon& icon) { (static_cast<Icon&>(icon).*Refresh)(); },
                [](HomeOfferIcon& icon) { return static_cast<Icon&>(icon).*Button; },
                Icon::WINDOW,
                shownWhenCompleted};
    }
    // The update method is named in each row because the pick one icon calls its own
    // UpdatePickOneActivity. The two rows ending in false are the icons that hide on completion.
    static std::vector<PlainIcon> Icons() {
        return {
            Plain<GameWinOnePlusOneIcon, OnePlusOneActivityProxy, &GameWinOnePlusOneIcon::UpdateShow,
                  &GameWinOnePlusOneIcon::btnOnePlusOne>("one plus one"),
            Plain<GameWinFlowerCrazeIcon, FlowerCrazeProxy, &GameWinFlowerCrazeIcon::UpdateShow,
                  &GameWinFlowerCrazeIcon::btnFlowerCraze>("flower craze"),
            Plain<GameBonanzaGiftIcon, BonanzaGiftProxy, &GameBonanzaGiftIcon::UpdateShow,
                  &GameBonanzaGiftIcon::btnGift>("bonanza"),
            Plain<GameRemoveAdsGiftIcon, GiftRemoveAdsProxy, &GameRemoveAdsGiftIcon::UpdateShow,
                  &GameRemoveAdsGiftIcon::btnGift>("remove ads"),
            Plain<GameWinPickOneIcon, PickOneActivityProxy, &GameWinPickOneIcon::UpdatePickOneActivity,
                  &GameWinPickOneIcon::btnPickOne>("pick one"),
            Plain<GameWinEndlessSaleIcon, EndlessSaleProxy, &GameWinEndlessSaleIcon::UpdateShow,
                  &GameWinEndlessSaleIcon::btnEndlessSale>("endless sale"),
            Plain<GameWinFestivalSaleIcon, FestivalSaleActivityProxy, &GameWinFestivalSaleIcon::UpdateShow,
                  &GameWinFestivalSaleIcon::btnFestivalSale>("festival sale"),
            Plain<GameWinDailyOfferIcon, DailyOfferProxy, &GameWinDailyOfferIcon::UpdateShow,
                  &GameWinDailyOfferIcon::btnDailyOffer>("daily offer", false),
            Plain<GameIceBreakNoGiftIcon, GiftIceBreakNoAdsProxy, &GameIceBreakNoGiftIcon::UpdateShow,
                  &GameIceBreakNoGiftIcon::btnGift>("ice break", false),
        };
    }
};

// Covers the three shapes of the countdown: days and hours from a day up, hours with minutes and
// seconds below that, and minutes with seconds under an hour.
TEST_F(PlainIconsTest, EachIconShowsWhileItsFeatureDoesWithItsCountdownAndZeroReadsAsMinutes) {
    for (const PlainIcon& entry : Icons()) {
        SCOPED_TRACE(entry.name);
        HomeOfferIcon& icon = entry.make(*this);
        // 2 * 3600 + 5 * 60 + 9 is 7509 seconds. The hour is written without a leading zero, the
        // minutes and seconds with one, hence 2:05:09.
        entry.stage(*this, ActivityState::Running, 2 * 3600 + 5 * 60 + 9);
        entry.refresh(icon);
        EXPECT_TRUE(Shown(icon));
        EXPECT_EQ(Text(icon.txtTimer), "2:05:09");
        // 3 * 86400 + 4 * 3600 is 273600 seconds. From a day on, minutes and seconds are dropped
        // and the hours take two digits, hence 3d 04h.
        entry.stage(*this, ActivityState::Running, 3 * 86400 + 4 * 3600);
        entry.refresh(icon);
        EXPECT_EQ(Text(icon.txtTimer), "3d 04h");
        // A completed round still shown counts down no further than zero minutes.
        entry.stage(*this, ActivityState::Completed, 0);
        entry.refresh(icon);
        EXPECT_EQ(Shown(icon), entry.shownWhenCompleted);
        if (entry.shownWhenCompleted) {
            EXPECT_EQ(Text(icon.txtTimer), "00:00");
        }
        // Locked and Closed hide the nine icons alike, the state before a round as well as the one
        // after it.
        for (ActivityState gone : {ActivityState::Locked, ActivityState::Closed}) {
            entry.stage(*this, gone, 0);
            entry.refresh(icon);
            EXPECT_FALSE(Shown(icon));
        }
        // The same second again brings it back: nothing of the last refresh is kept.
        entry.stage(*this, ActivityState::Running, 59);
        entry.refresh(icon);
        EXPECT_TRUE(Shown(icon));
        EXPECT_EQ(Text(icon.txtTimer), "00:59");
    }
}

TEST_F(PlainIconsTest, ATapOpensTheFeaturesWindowOncePerTapThoughTheIconWasShownAgain) {
    for (const PlainIcon& entry : Icons()) {
        SCOPED_TRACE(entry.name);
        // One fixture object serves the nine rows, so the previous row's names have to go first.
        opened.clear();
        HomeOfferIcon& icon = entry.make(*this);
        entry.stage(*this, ActivityState::Running, 60);
        entry.refresh(icon);
        // Hidden and shown again, as every second may do: still one binding.
        icon.GetGameObject().SetActive(false);
        icon.GetGameObject().SetActive(true);
        Tap(entry.button(icon));
        // Compared as a whole list: a binding made a second time on showing would have recorded
        // the name twice.
        EXPECT_EQ(opened, std::vector<std::string>{entry.window});
        // A hidden icon cannot be tapped.
        entry.stage(*this, ActivityState::Closed, 0);
        entry.refresh(icon);
        // The click is sent to the hidden icon's button on purpose; the count of 1 is still the
        // one from the tap above.
        Tap(entry.button(icon));
        EXPECT_EQ(opened.size(), 1u);
    }
}

TEST_F(HomeOfferIconsTest, TheTapSoundsTheClickOnceAsTheSharedBindingDoes) {
    auto& icon = Make<GameBonanzaGiftIcon>();
    Stage<BonanzaGiftProxy>(ActivityState::Running, 60);
    icon.UpdateShow();
    // Counted beforehand, so sounds sent while the icon was made or refreshed do not matter.
    const size_t before = Sent(NotiName::PLAY_SOUND).size();
    Tap(icon.btnGift);
    EXPECT_EQ(Sent(NotiName::PLAY_SOUND).size(), before + 1);
    // Checked against the written name and not against the icon's constant, so a changed constant
    // fails here.
    EXPECT_EQ(opened, std::vector<std::string>{"Vantorel.UI.BonanazaGiftView"});
}

TEST_F(HomeOfferIconsTest, RedPointsFollowTheirProxiesWhileShown) {
    auto& pick = Make<GameWinPickOneIcon>();
    auto& endless = Make<GameWinEndlessSaleIcon>();
    // True comes before false, so the second round shows that a red point already lit is put out
    // again.
    for (bool red : {true, false}) {
        Stage<PickOneActivityProxy>(ActivityState::Running, 60).redPoint = red;
        Stage<EndlessSaleProxy>(ActivityState::Running, 60).redPoint = red;
        pick.UpdatePickOneActivity();
        endless.UpdateShow();
        EXPECT_EQ(Shown(pick.pickOneRedPoint), red);
        EXPECT_EQ(Shown(endless.redPoint), red);
    }
}

TEST_F(HomeOfferIconsTest, TheIceBreakGiftHidesOnceAdsAreRemovedAndWhileLocked) {
    auto& icon = Make<GameIceBreakNoGiftIcon>();
    Staged<GiftIceBreakNoAdsProxy>& gift = Stage<GiftIceBreakNoAdsProxy>(ActivityState::Running, 600);
    icon.UpdateShow();
    ASSERT_TRUE(Shown(icon));
    User().SetHasPurchasedRemoveAds(true);
    icon.UpdateShow();
    EXPECT_FALSE(Shown(icon)) << "the offer still runs, but ads are gone";
    // The purchase is taken back before the lock is set, so the last check can fail for the lock
    // alone.
    User().SetHasPurchasedRemoveAds(false);
    gift.unlocked = false;
    icon.UpdateShow();
    EXPECT_FALSE(Shown(icon));
}

TEST_F(HomeOfferIconsTest, TheFestivalShowsTheArtworkOfItsVariantAndNoneOutsideTheTable) {
    auto& icon = Make<GameWinFestivalSaleIcon>();
    ASSERT_EQ(icon.iconSpines.size(), 3u) << "one artwork per shipped festival";
    Stage<FestivalSaleActivityProxy>(ActivityState::Running, 600);
    FestivalSaleActivityVo& vo = User().GetUserData().festivalSaleActivityVo;
    // The variants outside the table come after variant 3, so a leftover artwork from the previous
    // refresh would be seen.
    for (int variant : {1, 2, 3, 0, 4, -1}) {
        SCOPED_TRACE(variant);
        vo.festivalSaleID = variant;
        icon.UpdateShow();
        EXPECT_TRUE(Shown(icon));
        EXPECT_EQ(Text(icon.txtTimer), "10:00");
        // Variants count from 1 and artworks from 0: variant 2 shows artwork 1 and hides 0 and 2.
        // For 0, 4 and -1 no index matches, so the three stay hidden while the icon and its 10:00
        // remain.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Shown(icon.iconSpines[i]), i + 1 == variant) << "artwork " << i;
    }
    Stage<FestivalSaleActivityProxy>(ActivityState::Running, 600).unlocked = false;
    icon.UpdateShow();
    EXPECT_FALSE(Shown(icon)) << "a locked sale hides its icon even with a round";
}

class JungleIconTest : public HomeOfferIconsTest {
protected:
    // Member initialisers run after the base constructor, so the tables are loaded and the user
    // started by the time the icon is made and the record is taken.
    GameWinJungleAdventureIcon& icon = Make<GameWinJungleAdventureIcon>();
    JungleAdventureVo& vo = User().GetUserData().jungleAdventureVo;
};

TEST_F(JungleIconTest, UnlockedItCountsDownAndReadsFinishedAtZero) {
    // Level 10 is exactly the unlock value, so the limit itself counts as unlocked.
    User().SetCurLevel(10);
    Stage<JungleAdventureProxy>(ActivityState::Running, 61);
    icon.Init();
    EXPECT_TRUE(Shown(icon));
    EXPECT_EQ(Text(icon.txtTimer), "01:01");
    EXPECT_FALSE(Shown(icon.lockObj));
    EXPECT_TRUE(Shown(icon.unlockObj));
    // Still running but with no time left: the text changes to the finished wording where the
    // plain icons would read 00:00.
    Stage<JungleAdventureProxy>(ActivityState::Running, 0);
    icon.UpdateShow();
    EXPECT_EQ(Text(icon.txtTimer), "Finished");
    Stage<JungleAdventureProxy>(ActivityState::Completed, 0);
    icon.UpdateShow();
    EXPECT_FALSE(Shown(icon)) << "its icon shows while the round runs";
}

TEST_F(JungleIconTest, LockedItKeepsItsLastTimerShowsTheLockAndStillOpensTheSignUp) {
    User().SetCurLevel(10);
    Stage<JungleAdventureProxy>(ActivityState::Running, 125);
    icon.UpdateShow();
    ASSERT_EQ(Text(icon.txtTimer), "02:05");
    // One level under the unlock value. The staged proxy still answers true to IsUnlock, so the
    // lock shown below comes from the player's level.
    User().SetCurLevel(9);
    // Five seconds are staged so that a rewritten timer would read 00:05 and differ from the 02:05
    // left by the refresh above.
    Stage<JungleAdventureProxy>(ActivityState::Running, 5);
    icon.UpdateShow();
    EXPECT_TRUE(Shown(icon));
    EXPECT_TRUE(Shown(icon.lockObj));
    EXPECT_FALSE(Shown(icon.unlockObj));
    EXPECT_EQ(Text(icon.txtTimer), "02:05") << "the timer is left as it was";
    Tap(icon.btnJungleAdventure);
    EXPECT_EQ(opened, std::vector<std::string>{GameWinJungleAdventureIcon::SIGN_UP_WINDOW});
}

TEST_F(JungleIconTest, TheRedPointAndTheTapFollowTheSignUp) {
    User().SetCurLevel(10);
    Stage<JungleAdventureProxy>(ActivityState::Running, 60);
    // The taps pile up in opened: first the sign-up window, then, once signed up, the event's own.
    // The list at the end checks both the choice and the order.
    for (bool signedUp : {false, true}) {
        vo.signup = signedUp;
        icon.UpdateShow();
        EXPECT_EQ(Shown(icon.redPoint), !signedUp);
        Tap(icon.btnJungleAdventure);
    }
    EXPECT_EQ(opened, (std::vector<std::string>{GameWinJungleAdventureIcon::SIGN_UP_WINDOW,
                                                GameWinJungleAdventureIcon::WINDOW}));
}

class EveryRvIconTest : public HomeOfferIconsTest {
protected:
    // The real proxy is registered here, not a staged one, because the icon reads the meter's
    // record and the tests drive it through the proxy's own calls.
    EveryRvIconTest() { GameFacade::Instance().RegisterProxy(std::make_unique<EveryDayRvProxy>()); }
    EveryDayRvProxy& Meter() { return *EveryDayRvProxy::Instance(); }
};

TEST_F(EveryRvIconTest, InitWritesBothTextsEvenWhenHiddenTheSecondOnlyWhenShown) {
    auto& icon = Make<GameEveryRvIcon>();
    EveryDayRvVo& vo = *Meter().Vo();
    // Two videos out of the three asked for by the last row of reward_meter_config, hence 2/3. The
    // end 90 seconds ahead gives 01:30.
    vo.watched = 2;
    vo.endAt = NOW + 90;
    vo.showToday = false;
    icon.Init();
    EXPECT_FALSE(Shown(icon));
    EXPECT_EQ(Text(icon.txtWatched), "2/3");
    EXPECT_EQ(Text(icon.txtTimer), "01:30");
    // The count changes while the icon is hidden, so a refresh that wrote regardless would show
    // 3/3.
    vo.watched = 3;
    icon.UpdateShow();
    EXPECT_EQ(Text(icon.txtWatched), "2/3") << "hidden, the second leaves the texts";
    // Starting an offer begins the count anew: the 3 set above is gone, and the one video recorded
    // next reads 1/3.
    Meter().StartOffer("2026-06-24", NOW + 45);
    Meter().RecordWatched();
    icon.UpdateShow();
    EXPECT_TRUE(Shown(icon));
    EXPECT_EQ(Text(icon.txtWatched), "1/3");
    EXPECT_EQ(Text(icon.txtTimer), "00:45");
    Tap(icon.btnRvIcon);
    EXPECT_EQ(opened, std::vector<std::string>{GameEveryRvIcon::WINDOW});
}

class DoubleRewardsIconTest : public HomeOfferIconsTest {
protected:
    // This body runs after the icon member below is made, so the sparkle's layout is ready for the
    // first Init or Tick, which is where a sparkle can be needed.
    DoubleRewardsIconTest() { RegisterShippedLayout(engine.GetPrefabs(), GameDoubleRewardsIcon::VFX_PATH); }
    // The effect has no proxy to stage. Its end lies in the user's limited items as a point in
    // time, so the icon counts down as the clock advances.
    void EffectFor(int64_t seconds) {
        User().GetUserData().limitedItemAttr[ItemType::DoubleX2] = TimeTool::GetCurTimeStamp() + seconds;
    }
    // Sparkles waiting in the pool, not the one in use: 1 after an effect ends, 0 while a reused
    // one is attached.
    static int Pooled() {
        return PoolManager::Instance()->GetCachedItemCount(GameDoubleRewardsIcon::VFX_PATH);
    }
    // Counts the children of the effect root, so a second sparkle attached on top of the first
    // would show as 2.
    static int Attached(const GameDoubleRewardsIcon& icon) {
        return static_cast<int>(icon.effectRoot->GetTransform().ChildCount());
    }
    GameDoubleRewardsIcon& icon = Make<GameDoubleRewardsIcon>();
};

TEST_F(DoubleRewardsIconTest, AnEffectStartingWhileOpenAttachesOneSparkleThatGoesBackWhenItEnds) {
    icon.Init();
    EXPECT_FALSE(Shown(icon));
    EXPECT_EQ(icon.mAttackEffect.Get(), nullptr);
    EffectFor(120);
    icon.Tick();
    EXPECT_TRUE(Shown(icon));
    EXPECT_TRUE(Shown(icon.effectBg));
    EXPECT_EQ(Text(icon.txtTimer), "02:00");
    // The address is kept to show later that the following seconds hold on to the same sparkle and
    // do not swap it.
    engine::GameObject* first = icon.mAttackEffect.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Attached(icon), 1);
    // Later seconds count down and attach nothing more.
    for (int i = 0; i < 3; ++i) {
        clock->AdvanceSeconds(1);
        icon.Tick();
    }
    EXPECT_EQ(Text(icon.txtTimer), "01:57");
    EXPECT_EQ(Attached(icon), 1);
    EXPECT_EQ(icon.mAttackEffect.Get(), first);
    // The end: hidden, the sparkle waits in its pool.
    clock->AdvanceSeconds(117);
    // Three seconds have already passed, and with the 117 just added the clock stands exactly at
    // the end of the 120, where the effect no longer counts as running.
    icon.Tick();
    EXPECT_FALSE(Shown(icon));
    EXPECT_FALSE(Shown(icon.effectBg));
    EXPECT_EQ(icon.mAttackEffect.Get(), nullptr);
    EXPECT_EQ(Attached(icon), 0);
    EXPECT_EQ(Pooled(), 1);
    // The object may still be read here because the pool holds it; it was switched off and not
    // destroyed.
    EXPECT_FALSE(first->ActiveSelf());
    // A second effect takes a sparkle again: one, from the pool.
    EffectFor(30);
    icon.Tick();
    ASSERT_NE(icon.mAttackEffect.Get(), nullptr);
    EXPECT_EQ(Attached(icon), 1);
    // The pool went from 1 to 0, so the waiting sparkle was taken and no further one was made.
    EXPECT_EQ(Pooled(), 0);
    EXPECT_TRUE(icon.mAttackEffect->ActiveSelf());
}
