// The home page's pass and lucky wheel icons on their shipped layouts, headless on the manual clock:
// the pass bar from the state before a level to the state after it, the wheel's count and its bubble.
#include "PassFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/daily/LuckySpinProxy.h"
#include "features/daily/LuckySpinVo.h"
#include "support/ShippedAssets.h"
#include "support/ShippedView.h"
#include "ui/home/icons/GameWinPassNewIcon.h"
#include "ui/home/icons/GameWinWheelIcon.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

template <class Icon> Icon& Shipped() {
    return ShippedView<Icon>();
}

// Looks at the object's own switch only, not at its parents; a null object counts as hidden.
bool Shown(const engine::GameObject* object) {
    return object && object->ActiveSelf();
}

// ---- the pass ----

class PassIconTest : public ShippedAssets, public PassFixture {
protected:
    // The base fixture has already loaded its tables and started a pass, so both are done again
    // here for the changed row to count.
    PassIconTest() {
        // Tasks of 0, 10 and 10 points, then the loop of 50: the next task after one of 10 needs 10 too.
        nlohmann::json tables = Tables();
        // Index 2 is the row with Id 3, which needs 20 in the base tables. Counted from the start,
        // the tasks now end at 0, 10 and 20 points, and the loop begins at 20.
        tables["pass_new"][2]["Num"] = 10;
        LoadTables(tables);
        StartPass();
    }
    // The home page opening after a level that took the points from `before` to `after`.
    GameWinPassNewIcon& Opened(int32_t before, int32_t after) {
        // Both counts have to be in place before the icon is created and initialised, because it
        // opens on the earlier one and animates to the later one.
        pass->CollectedLast = before;
        Record().collectedCount = after;
        GameWinPassNewIcon& icon = Shipped<GameWinPassNewIcon>();
        icon.UpdateShow();
        icon.Init();
        return icon;
    }
    // The bar's fill on every frame for that long.
    std::vector<float> Trace(const GameWinPassNewIcon& icon, float seconds) {
        // Samples after each frame, so a test can check the way the bar moves and not just where
        // it stops.
        std::vector<float> fills;
        for (float t = 0.0f; t < seconds; t += engine.FrameStep()) {
            engine.Frame();
            fills.push_back(icon.progress->GetFillAmount());
        }
        return fills;
    }
    // Plays the collect animation up to its hit.
    void ToTheHit(GameWinPassNewIcon& icon) {
        icon.DoAnimation([this] { ++hits; }, {});
        // The frame limit ends the loop if the hit never comes; the check below then fails instead
        // of the test hanging.
        for (int frame = 0; hits == 0 && frame < 300; ++frame)
            engine.Frame();
        ASSERT_EQ(hits, 1);
    }
    // Counts hits across calls. A test that calls ToTheHit more than once must set it back to 0
    // first, or the loop there runs no frames.
    int hits = 0;
};

TEST_F(PassIconTest, ATasksProgressFillsTheBarBetweenATenthAndNineTenths) {
    // The fill is 0.1 + 0.8 * ratio: 0.4 gives 0.1 + 0.32 = 0.42.
    const struct { float ratio, fill; } cases[] = {{0.0f, 0.1f}, {0.4f, 0.42f}, {1.0f, 0.9f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(GameWinPassNewIcon::ScaleProgress(c.ratio), c.fill) << c.ratio;
}

TEST_F(PassIconTest, TheOpeningShowsTheStateBeforeTheLevelThenTheHitRunsTheBarOnInTheSameTask) {
    // The first task needs 0 points, so both counts fall in the 10-point task: 2 of 10 shows 0.26,
    // and 4 of 10 ends at 0.42.
    GameWinPassNewIcon& icon = Opened(2, 4);
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), GameWinPassNewIcon::ScaleProgress(0.2f));
    EXPECT_EQ(icon.txtCollected->GetText(), "");
    ToTheHit(icon);
    const std::vector<float> fills = Trace(icon, 0.6f);
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "straight there";
    EXPECT_NEAR(fills.back(), 0.42f, 1e-4f);
}

TEST_F(PassIconTest, AFinishedTaskFillsTheBarJumpsToEmptyAndGrowsTheNextOne) {
    // The end fill comes from what is left after the finished tasks. 13 points leave 3 of 10, so
    // 0.34; 10 leave 0 of 10, so 0.1; 23 leave 3 of the loop's 50, so 0.148.
    const struct {
        const char* what;
        int32_t before, after;
        float last; // the fill it ends at
    } cases[] = {
        {"3 of 10 into the next task", 6, 13, 0.34f},
        {"the task finished exactly", 6, 10, 0.1f},
        {"several tasks at once still one full bar", 4, 23, GameWinPassNewIcon::ScaleProgress(3.0f / 50.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hits = 0;
        GameWinPassNewIcon& icon = Opened(c.before, c.after);
        // Worked out from the earlier points, since the proxy's own count already includes the new
        // ones.
        const int32_t claimableBefore = pass->GetClaimableCountByCollected(c.before);
        EXPECT_EQ(icon.txtRewardClaimCount->GetText(), std::to_string(claimableBefore));
        ToTheHit(icon);
        // This stretch covers the rise to full. The peak is read from whole frames and may miss
        // the exact top, hence the wide tolerance.
        const std::vector<float> fills = Trace(icon, 0.45f);
        EXPECT_NEAR(*std::max_element(fills.begin(), fills.end()), 0.9f, 0.05f);
        EXPECT_EQ(icon.txtRewardClaimCount->GetText(), std::to_string(claimableBefore))
            << "not before the bar is full";
        const std::vector<float> rest = Trace(icon, 0.6f);
        // An empty bar stands at 0.1, not 0. The bound of 0.13 leaves room for a frame in which
        // the next task has already begun to grow, yet lies below the 0.34 and 0.148 that two of
        // the cases end at.
        EXPECT_LT(*std::min_element(rest.begin(), rest.end()), 0.13f) << "the jump to empty";
        EXPECT_NEAR(rest.back(), c.last, 1e-4f);
        EXPECT_EQ(icon.txtRewardClaimCount->GetText(), std::to_string(pass->GetClaimableCount()));
        // The parent of the count text is the badge, which must be visible exactly when something
        // can be claimed.
        EXPECT_EQ(Shown(&icon.txtRewardClaimCount->GetTransform().Parent()->GetGameObject()),
                  pass->GetClaimableCount() > 0);
        // Clears this case's icon away and runs a frame, so the next case starts with its own icon
        // alone.
        icon.GetGameObject().Destroy();
        engine.Frame();
    }
}

TEST_F(PassIconTest, ACycleOfTheLoopTaskInOneLevelTweensStraightToTheLowerValue) {
    // The tasks take the first 20 points. 75 leaves 55 in the loop, which is one full cycle of 50
    // and 5 more.
    GameWinPassNewIcon& icon = Opened(30, 75); // 10 of 50 into the loop, then 5 of 50 of the next cycle
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), GameWinPassNewIcon::ScaleProgress(0.2f));
    ToTheHit(icon);
    const std::vector<float> fills = Trace(icon, 0.6f);
    // Both states belong to the same loop row, so the bar does not fill up first: it falls from
    // 0.26 to 0.18 and never rises above its start.
    EXPECT_LE(*std::max_element(fills.begin(), fills.end()), GameWinPassNewIcon::ScaleProgress(0.2f) + 1e-4f);
    EXPECT_NEAR(fills.back(), GameWinPassNewIcon::ScaleProgress(0.1f), 1e-4f);
}

TEST_F(PassIconTest, AClaimOrAFreshShowingPutsTheStateNowAtOnce) {
    GameWinPassNewIcon& icon = Opened(6, 13);
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), GameWinPassNewIcon::ScaleProgress(0.6f));
    // No frame runs between this call and the checks, so the bar must jump to 3 of 10 at once,
    // without a tween.
    icon.UpdateClaimableShow(false);
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), 0.34f);
    EXPECT_EQ(icon.txtRewardClaimCount->GetText(), std::to_string(pass->GetClaimableCount()));

    // A pass that stops showing and shows again refreshes to now on its own.
    icon.Init();
    pass->Finish();
    // With the pass finished, UpdateShow hides the icon and also clears mShowLast, its note of
    // having been visible.
    icon.UpdateShow();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    EXPECT_FALSE(icon.mShowLast);
}

// ---- the lucky wheel ----

nlohmann::json Slot(int32_t id) {
    // Only the id matters to the icon tests, which look at prices and never at a draw, so all
    // weights are 1.
    return {{"Id", id},         {"SpinType", 0}, {"RewardType", 1}, {"CheckLevel", 0}, {"RewardNum", {1, 10}},
            {"WeightFirst", 1}, {"Weight", 1}};
}

class WheelIconTest : public ShippedAssets, public PlayerFixture {
protected:
    static constexpr int32_t UNLOCK_LEVEL = 20;
    WheelIconTest() {
        nlohmann::json tables = BaseTables();
        tables["item"].push_back({{"Id", 21}, {"ItemType", 16}});
        tables["globalconfig"][0]["LuckyspinFreeItemNeed"] = "[[1,101],[2,102],[3,103]]";
        tables["luckyspin"] = {Slot(10101), Slot(10201), Slot(10301), Slot(20101)};
        tables["unlock"] = {{{"Id", "lucky_spin"},
                             {"UnlockType", 1},
                             {"ShowValue", UNLOCK_LEVEL},
                             {"UnlockValue", UNLOCK_LEVEL}}};
        tables["i18n"] = {{{"Id", "UI_LUCKYSPIN_TIPS"}, {"En", "Collect %n% more tickets"}}};
        LoadTables(tables);
        user = &StartUser();
        // Three levels past the unlock: the icon is visible, but its unlock bubble does not come
        // up unless a test moves the player to level 20.
        user->SetCurLevel(UNLOCK_LEVEL + 3);
        GameFacade::Instance().RegisterProxy(std::make_unique<LuckySpinProxy>());
        wheel = LuckySpinProxy::Instance();
        wheel->Init();
    }
    // AddItem takes a change, not a total, so the held count is subtracted: going from 2 to 5 adds
    // 3.
    void Tickets(int32_t count) { user->AddItem(21, count - user->GetItemCount(21)); }
    // Returns the parent, because that is what gets switched on and off; bubbleTransform itself is
    // only scaled.
    static engine::GameObject* Bubble(const GameWinWheelIcon& icon) {
        return &icon.bubbleTransform->GetTransform().Parent()->GetGameObject();
    }
    UserProxy* user = nullptr;
    LuckySpinProxy* wheel = nullptr;
};

TEST_F(WheelIconTest, TheCountShowsHeldTokensUpToTheNextSpinsNeed) {
    // The need follows the spins used: 0, 2 and 1 used need 1, 3 and 2 tickets. In the last case 5
    // are held, but both the text and the fill stop at the need, giving 2/2 and a full bar.
    const struct {
        int32_t used, held;
        const char* text;
        float fill;
    } cases[] = {{0, 0, "0/1", 0.0f}, {2, 2, "2/3", 2.0f / 3.0f}, {1, 5, "2/2", 1.0f}};
    GameWinWheelIcon& icon = Shipped<GameWinWheelIcon>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        wheel->Vo()->usedNormalSpinCount = c.used;
        Tickets(c.held);
        icon.UpdateLuckySpinEntry();
        EXPECT_EQ(icon.txtProgress->GetText(), c.text);
        EXPECT_FLOAT_EQ(icon.wheelProgress->GetFillAmount(), c.fill);
    }
}

TEST_F(WheelIconTest, BelowTheUnlockLevelTheIconStaysHidden) {
    GameWinWheelIcon& icon = Shipped<GameWinWheelIcon>();
    user->SetCurLevel(UNLOCK_LEVEL - 1);
    icon.Init();
    EXPECT_FALSE(icon.GetGameObject().ActiveSelf());
    user->SetCurLevel(UNLOCK_LEVEL);
    // The same icon is initialised again: Init has to bring a hidden icon back, not only hide it.
    icon.Init();
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
}

TEST_F(WheelIconTest, TheUnlockBubbleShowsOnTheUnlockLevelOnlyAndOnlyOnce) {
    GameWinWheelIcon& icon = Shipped<GameWinWheelIcon>();
    icon.Init();
    EXPECT_FALSE(Shown(Bubble(icon))) << "past the unlock level";

    user->SetCurLevel(UNLOCK_LEVEL);
    Tickets(0);
    icon.Init();
    EXPECT_TRUE(Shown(Bubble(icon)));
    // The first spin needs 1 ticket and none is held, so 1 is missing.
    EXPECT_EQ(icon.txtBubbleTips->GetText(), "Collect 1 more tickets");
    EXPECT_TRUE(wheel->Vo()->showUnlockBubble) << "remembered";
    engine::Transform& bubble = icon.bubbleTransform->GetTransform();
    EXPECT_EQ(bubble.LocalScale(), glm::vec3(0.0f));
    // The checks fall 0.55, 1.45 and 2.05 seconds after the start: grown to full size, still
    // standing, shrunk away again.
    engine.Seconds(0.55f);
    EXPECT_NEAR(bubble.LocalScale().x, 1.0f, 1e-4f);
    engine.Seconds(0.9f);
    EXPECT_NEAR(bubble.LocalScale().x, 1.0f, 1e-4f) << "it stays a second";
    engine.Seconds(0.6f);
    EXPECT_NEAR(bubble.LocalScale().x, 0.0f, 1e-4f);
    EXPECT_TRUE(Shown(Bubble(icon))) << "the parent stays, the bubble at nothing";

    // The level has not changed, so it is the remembered flag that keeps the bubble away, and Init
    // must switch off the parent left on above.
    icon.Init();
    EXPECT_FALSE(Shown(Bubble(icon))) << "once";
}

TEST_F(WheelIconTest, TheTipCountsWhatIsMissingEvenWhenNothingIs) {
    GameWinWheelIcon& icon = Shipped<GameWinWheelIcon>();
    // The first spin needs 1, so the tip says 1 - 4 = -3. The tip keeps the sign, unlike the count
    // text, which stops at the need.
    Tickets(4);
    icon.ShowBubble();
    EXPECT_EQ(icon.txtBubbleTips->GetText(), "Collect -3 more tickets");
}

TEST_F(WheelIconTest, AfterAWinTheCountMovesFromTheLastShownToTheHeldAtTheHit) {
    wheel->Vo()->usedNormalSpinCount = 2; // needs 3
    Tickets(1);
    // Remembers 1 ticket as last shown. The two added afterwards are what the animation has to
    // bring in, so this must stand between the two Tickets calls.
    wheel->FetchLastCollected();
    Tickets(3);
    GameWinWheelIcon& icon = Shipped<GameWinWheelIcon>();
    icon.Init();
    EXPECT_EQ(icon.txtProgress->GetText(), "1/3");
    int hits = 0, done = 0;
    icon.DoAnimation([&] { ++hits; }, [&] { ++done; });
    // The hit falls between 1.05 and 1.15 seconds. Until then the old count must stay, and the end
    // callback follows within another half second.
    engine.Seconds(1.05f);
    EXPECT_EQ(icon.txtProgress->GetText(), "1/3");
    engine.Seconds(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(icon.txtProgress->GetText(), "3/3");
    engine.Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

} // namespace
