// The home page's own icons headless on the manual clock: the piggy bank's pig and the winning
// streak's bar, each on an instance of its layout.
#include "../shell/PlayerFixture.h"
#include "engine/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "shop/PiggyBankProxy.h"
#include "support/SharedLayouts.h"
#include "ui/framework/UIOrderedPopupHelper.h"
#include "ui/home/icons/HomePageWinningStreakProgress.h"
#include "ui/level/GameWinPiggyBankIcon.h"

#include <gtest/gtest.h>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Window names as the pop-up queue knows them. Transition takes one as the screen that closes and
// one as the screen that opens.
constexpr const char* LEVEL_SCREEN = UIOrderedPopupHelper::LEVEL_SCREEN;
constexpr const char* WIN = UIOrderedPopupHelper::WIN;
constexpr const char* HOME = UIOrderedPopupHelper::HOME_PAGE;

// Each test puts the bank or streak record into a state, builds an icon with Make, then steps the
// manual clock and reads the icon's parts. Nothing moves between two calls of engine.Seconds, so a
// check straight after a call sees only what that call did itself.
class HomeIconsTest : public PlayerFixture {
protected:
    HomeIconsTest() {
        nlohmann::json tables = BaseTables();
        // The tests run the bank in round 1, where the first pair applies: 250 coins count as full
        // and 240 do not. Changing 250 here means changing the counts in the pig's tests too.
        tables["globalconfig"][0]["PiggyBankCoinNum"] = "[[100,250],[150,400],[250,600]]";
        // The tables go in before the user and the proxies, so whatever these read while starting
        // already sees the edited row.
        LoadTables(tables);
        StartUser();
        GameFacade::Instance().RegisterProxy(std::make_unique<PiggyBankProxy>());
        GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
        // Make finds a layout by its path, so both icons' layouts must be registered before a test
        // body runs. The hit effect is registered as well, although no test instantiates it
        // directly.
        for (const char* layout :
             {GameWinPiggyBankIcon::PREFAB_PATH, HomePageWinningStreakProgress::PREFAB_PATH,
              GameWinPiggyBankIcon::HIT_VFX_PATH})
            RegisterShippedLayout(engine.GetPrefabs(), layout);
    }

    // An instance of the layout in the scene, with its class.
    template <class V> V& Make(const char* path) {
        engine::GameObject* root = engine.GetPrefabs().Instantiate(path, &mScene.GetTransform());
        // An ASSERT macro returns void and cannot be used in a function that returns a reference,
        // hence EXPECT.
        EXPECT_NE(root, nullptr);
        return engine::UIView::AttachTo<V>(*root, path);
    }
    // The screen change the pop-up queue reports.
    static void Transition(const char* closed, const char* opened) {
        // The closing window is entered as one of interest before its closing is reported, and the
        // opening comes last. The queue is a singleton, so one call holds for every icon the test
        // makes afterwards.
        UIOrderedPopupHelper& queue = UIOrderedPopupHelper::Instance();
        queue.interestedClosedUI.push_back(closed);
        queue.OnWindowClosing(closed, UIType::Normal);
        queue.OnUIOpened(opened);
    }
    PiggyBankProxy& Bank() { return *PiggyBankProxy::Instance(); }
    // A reference into the user's data: writing through it changes the record directly and tells
    // the proxy nothing. Win relies on this.
    PiggyBankVo& BankRecord() { return User().GetUserData().piggyBankVo; }
    UserProxy& User() { return *UserProxy::Instance(); }
    // The bank as a win leaves it: `before` coins when the level started, `after` now.
    void Win(int32_t before, int32_t after) {
        // Init is called between the two writes because it takes the count from before the level
        // out of the record. After Win(10, 30) the record holds 30 while CoinNumWhenEnterGameView
        // still gives 10. The ASSERT leaves only this helper, not the test that called it.
        BankRecord().rounds = 1;
        BankRecord().coinNum = before;
        Bank().Init();
        ASSERT_TRUE(Bank().IsShowIcon());
        BankRecord().coinNum = after;
    }
    static std::string Playing(const GameWinPiggyBankIcon& icon) {
        // Gives the animation on track 0, or an empty string when the helper, the skeleton or the
        // track entry is missing, so a comparison fails instead of crashing.
        engine::SkeletonAnimation* skeleton =
            icon.spineHelper.Get() ? icon.spineHelper->GetSkeletonAnimation() : nullptr;
        const engine::TrackEntry* entry = skeleton ? skeleton->GetAnimationState().GetCurrent(0) : nullptr;
        return entry ? entry->AnimationName() : "";
    }
    static int Hits(const GameWinPiggyBankIcon& icon) {
        // Counts what hangs under effectParent at this moment, which is not a running total of the
        // hits.
        return static_cast<int>(icon.effectParent->GetTransform().ChildCount());
    }

private:
    // The parent of what Make builds. A member initializer runs after the base fixture is
    // constructed and before this class's constructor body.
    engine::GameObject& mScene = engine::GameObject::Create("icons");
};

TEST_F(HomeIconsTest, ThePigShowsTheCountFromBeforeTheLevelAndItsIdleLoop) {
    GameWinPiggyBankIcon& icon = Make<GameWinPiggyBankIcon>(GameWinPiggyBankIcon::PREFAB_PATH);
    for (bool full : {false, true}) {
        // The count now is 250 in both rounds and the second flag is true in both. A label of 10
        // with the normal loop can therefore only come from the count before the level and from
        // the first flag. The same icon is initialised twice, so the second round also covers
        // switching from one idle to the other.
        Win(full ? 250 : 10, 250);
        icon.Init(full, true);
        EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
        EXPECT_EQ(icon.txtCoinNum->GetText(), full ? "250" : "10");
        EXPECT_EQ(Playing(icon), full ? "full" : "normal") << "the second flag is not read";
    }
    // A bank that is not running hides the icon.
    GameFacade::Instance().RegisterProxy(std::make_unique<PiggyBankProxy>());
    // Win called Init on the earlier proxy, not on the one just registered, so this bank is not
    // running although the record still holds 250 coins.
    icon.Init(false, false);
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
}

TEST_F(HomeIconsTest, AWinDropsTheCoinsInAndTheCountChangesWhenTheDropEnds) {
    // The fullness before the win picks the drop and the fullness after it picks the idle loop.
    // Going from 240 to 250 therefore plays the normal drop with its three hits and then settles
    // into the full loop.
    const struct {
        int32_t before, after;
        const char* drop;
        int hits;
        const char* idle;
    } cases[] = {
        {10, 30, "normal_get", 3, "normal"}, // not full before or after
        {240, 250, "normal_get", 3, "full"}, // filled by this win
        {250, 250, "full_get", 0, "full"},   // full already: the same number rewritten
    };
    Transition(WIN, HOME);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drop + std::to_string(c.before));
        GameWinPiggyBankIcon& icon = Make<GameWinPiggyBankIcon>(GameWinPiggyBankIcon::PREFAB_PATH);
        Win(c.before, c.after);
        // For 240 to 250 the bank answers false for PreFull and true for IsFull, which is the one
        // row where the two flags differ.
        icon.Init(Bank().PreFull(), Bank().IsFull());
        int completions = 0;
        icon.DoAnimation(Bank().PreFull(), Bank().IsFull(), [&] { ++completions; });
        EXPECT_EQ(Playing(icon), c.drop);
        // The steps bracket the end of the drop: at 0.9 seconds all the hits are out but the old
        // count stands, and by 1.4 seconds the drop has completed.
        engine.Seconds(0.9f);
        EXPECT_EQ(Hits(icon), c.hits);
        EXPECT_EQ(icon.txtCoinNum->GetText(), std::to_string(c.before)) << "the drop is still under way";
        engine.Seconds(0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(icon.txtCoinNum->GetText(), std::to_string(c.after));
        EXPECT_EQ(Bank().CoinNumWhenEnterGameView(), c.after) << "the record moved with the count";
        EXPECT_EQ(Playing(icon), c.idle);
        // Running on well past the end would expose a second completion.
        engine.Seconds(3.0f);
        EXPECT_EQ(completions, 1);
        icon.GetGameObject().Destroy();
    }
}

TEST_F(HomeIconsTest, OutsideAWinsScreensThePigCompletesAtOnceAndTouchesNothing) {
    Transition(LEVEL_SCREEN, HOME); // Game2Home
    GameWinPiggyBankIcon& icon = Make<GameWinPiggyBankIcon>(GameWinPiggyBankIcon::PREFAB_PATH);
    Win(10, 30);
    icon.Init(false, false);
    int completions = 0;
    // The completion is expected before the clock moves. A caller waiting for it must not hang
    // when there is nothing to play.
    icon.DoAnimation(false, false, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    engine.Seconds(2.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(icon.txtCoinNum->GetText(), "10");
    EXPECT_EQ(Bank().CoinNumWhenEnterGameView(), 10);
    EXPECT_EQ(Hits(icon), 0);
}

TEST_F(HomeIconsTest, ThePigCompletesExactlyOnceWhenItsDropIsReplacedOrItHasNoSkeleton) {
    Transition(WIN, HOME);
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "replaced");
        GameWinPiggyBankIcon& icon = Make<GameWinPiggyBankIcon>(GameWinPiggyBankIcon::PREFAB_PATH);
        Win(10, 30);
        int completions = 0;
        // The record holds 30 and the count before the level is 10, so a drop that ran to its end
        // would move the latter to 30.
        icon.DoAnimation(false, false, [&] { ++completions; });
        engine.Seconds(0.2f);
        if (hidden)
            icon.GetGameObject().SetActive(false); // its window closes
        else
            icon.Init(false, false); // another animation replaces the drop
        // The clock has not moved since the interruption, so the completion has to come from
        // within SetActive or Init.
        EXPECT_EQ(completions, 1);
        // This reaches 0.9 seconds after the start, when an undisturbed drop shows three hits.
        // Finding none means that the pending ones were cancelled.
        engine.Seconds(0.7f);
        EXPECT_EQ(Hits(icon), 0) << "the hits stop with the drop";
        engine.Seconds(3.0f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(Bank().CoinNumWhenEnterGameView(), 10) << "the drop never ended: the next screen plays it";
        icon.GetGameObject().Destroy();
    }
    {
        GameWinPiggyBankIcon& icon = Make<GameWinPiggyBankIcon>(GameWinPiggyBankIcon::PREFAB_PATH);
        // With the skeleton gone, no animation event can end the drop. The completion must still
        // fall between 0.9 and 1.4 seconds, as it does with a skeleton.
        icon.spineHelper->GetSkeletonAnimation()->DestroyImmediate();
        Win(10, 30);
        int completions = 0;
        icon.DoAnimation(false, false, [&] { ++completions; });
        engine.Seconds(0.9f);
        EXPECT_EQ(Hits(icon), 3) << "the hits run without a skeleton";
        EXPECT_EQ(completions, 0);
        engine.Seconds(0.5f);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(icon.txtCoinNum->GetText(), "30");
        engine.Seconds(3.0f);
        EXPECT_EQ(completions, 1);
    }
}

// ---- the winning streak's bar ----

class WinningStreakBarTest : public HomeIconsTest {
protected:
    WinningStreakVo& Streak() { return User().GetUserData().winningStreakVo; }
    // Sets the two numbers that decide whether an animation is due: the streak last shown and the
    // streak now.
    void Set(int32_t last, int32_t now) {
        Streak().lastWinningStreakNumber = last;
        Streak().winningStreakNumber = now;
    }
    static std::string Text(const HomePageWinningStreakProgress& bar) {
        return bar.txtUnlockProgress->GetText();
    }
    static float Fill(const HomePageWinningStreakProgress& bar) { return bar.unlockProgress->Value(); }
    // True only when the first chest is on and the second is off, so a false result also covers
    // both being visible.
    static bool FirstChest(const HomePageWinningStreakProgress& bar) {
        return bar.reward1->ActiveSelf() && !bar.reward2->ActiveSelf();
    }
};

TEST_F(WinningStreakBarTest, TheOpeningStateHoldsTheBarBeforeADueAnimation) {
    HomePageWinningStreakProgress& bar =
        Make<HomePageWinningStreakProgress>(HomePageWinningStreakProgress::PREFAB_PATH);
    // The goals are 5 and then 10, and the fill is the shown number over the goal, counted from
    // zero: 4/5 gives 0.8 and 5/10 gives 0.5. Reaching 5 already moves the bar on to the goal of
    // 10.
    const struct {
        int32_t last, now;
        std::string text;
        float fill;
        bool firstChest;
    } cases[] = {
        {4, 5, "4/5", 0.8f, true},   // L = S1 - 1, n = S1: the animation is due, the bar waits before it
        {5, 5, "5/10", 0.5f, false}, // L = S1: nothing due
        {7, 2, "2/5", 0.4f, true},   // fallen back below the first goal: the first chest again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Set(c.last, c.now);
        EXPECT_EQ(WinningStreakProxy::Instance()->NeedAnimation(), c.last == 4);
        // All rows share one bar, so the last row also proves that Init switches back from the
        // second chest to the first.
        bar.Init();
        EXPECT_EQ(Text(bar), c.text);
        EXPECT_FLOAT_EQ(Fill(bar), c.fill);
        EXPECT_EQ(FirstChest(bar), c.firstChest);
    }
}

TEST_F(WinningStreakBarTest, TheFirstGoalFillsTheBarSwapsTheChestsAndCompletesOnceAfterTwoSeconds) {
    HomePageWinningStreakProgress& bar =
        Make<HomePageWinningStreakProgress>(HomePageWinningStreakProgress::PREFAB_PATH);
    Set(4, 5);
    int completions = 0;
    bar.DoAnimation({}, [&] { ++completions; });
    EXPECT_EQ(Text(bar), "4/5");
    // The checks follow one timeline: the bar is nearly full at 0.98 seconds, the text changes by
    // 1.08, the chests have swapped by 1.80 and the completion has come by 2.05.
    engine.Seconds(0.98f);
    EXPECT_NEAR(Fill(bar), 1.0f, 0.02f);
    EXPECT_EQ(Text(bar), "4/5");
    engine.Seconds(0.1f);
    EXPECT_EQ(Text(bar), "5/10");
    EXPECT_TRUE(FirstChest(bar)) << "the first chest is turning away";
    engine.Seconds(0.72f);
    EXPECT_FALSE(FirstChest(bar));
    EXPECT_EQ(completions, 0);
    engine.Seconds(0.25f);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(Fill(bar), 0.5f, 1e-3);
    EXPECT_NEAR(bar.reward2->GetTransform().LocalEulerAngles().y, 0.0f, 0.5f);

    // Cut short by another showing or by the page hiding it, it is over at once and only once.
    bar.DoAnimation({}, [&] { ++completions; });
    engine.Seconds(0.5f);
    // As with the pig, the completion is read without stepping the clock, so the interrupting call
    // itself must deliver it.
    bar.RefreshWinningStreakShow();
    EXPECT_EQ(completions, 2);
    bar.DoAnimation({}, [&] { ++completions; });
    engine.Seconds(0.5f);
    bar.GetGameObject().SetActive(false);
    EXPECT_EQ(completions, 3);
    // Longer than a whole run, so a step left over from either interrupted animation would show up
    // as a fourth completion.
    engine.Seconds(3.0f);
    EXPECT_EQ(completions, 3);
}

TEST_F(WinningStreakBarTest, ALockedFeatureKeepsTheBarHiddenAndTheRestoreReplaysIt) {
    HomePageWinningStreakProgress& bar =
        Make<HomePageWinningStreakProgress>(HomePageWinningStreakProgress::PREFAB_PATH);
    nlohmann::json tables = BaseTables();
    tables["unlock"] = {{{"Id", "level_win"}, {"UnlockType", 1}, {"UnlockValue", 99}, {"ShowValue", 99}}};
    LoadTables(tables);
    // Switched on first, so that only UpdateWinningStreak can be the reason for the bar being
    // hidden. The fixture's user does not meet the unlock value of 99.
    bar.GetGameObject().SetActive(true);
    bar.UpdateWinningStreak();
    EXPECT_FALSE(bar.GetGameObject().ActiveSelf());
    LoadTables(BaseTables());
    Set(7, 7);
    bar.RestoreSuccess();
    EXPECT_TRUE(bar.GetGameObject().ActiveSelf());
    EXPECT_EQ(Text(bar), "7/10");
    // The restore sets the text at once but starts the bar from empty. It reaches 7/10, a fill of
    // 0.7, within 1.1 seconds.
    EXPECT_FLOAT_EQ(Fill(bar), 0.0f);
    engine.Seconds(1.1f);
    EXPECT_NEAR(Fill(bar), 0.7f, 1e-3);
}

} // namespace
