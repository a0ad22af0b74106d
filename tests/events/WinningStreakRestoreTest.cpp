// The winning-streak restore window on its shipped layout, headless on the manual clock.
#include "features/events/WinningStreakRestore.h"

#include "EventTablesFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "features/events/WinningStreakProxy.h"
#include "framework/PointerClickTrigger.h"
#include "shop/ShopManager.h"
#include "support/ShippedAssets.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr int32_t RV_TICKET = 6;

// Thresholds 5 and 10; three videos a day.
class WinningStreakRestoreTest : public ShippedAssets, public EventTablesFixture {
protected:
    // The quota table sets a daily limit of 3 videos, which the limit test later reads back as the
    // 3 in "watched 4/3 today". The language is fixed to English because the tip row has just an
    // En text. Boot comes before Start, so the proxy starts with the tables already loaded.
    WinningStreakRestoreTest() {
        nlohmann::json tables = EventTables({"winning_streak"});
        tables["rewardvideo_limit_control"] = {{{"Id", 1}, {"FreeRewardRvLimit", "[[-1,3]]"}}};
        tables["i18n"] = {{{"Id", "UI_RV_LIMIT_TIPS"}, {"En", "watched %n%/%n% today"}}};
        Boot(tables, 20);
        I18N::SetSystemLanguage(SystemLanguage::English);
        streak = &Start<WinningStreakProxy>();
    }
    // UIManager is a singleton that outlives the fixture, so a window or touch lock left by one
    // test would reach the next. Closing by class name also serves tests whose window is already
    // gone.
    ~WinningStreakRestoreTest() override {
        ui().CloseUIWindow(std::string_view(WinningStreakRestore::CLASS_NAME), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Steps whole frames on the manual clock. The 1e-4 margin keeps rounding in the summed steps
    // from adding an extra frame.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }
    // A level lost from `lost`.
    void Lose(int32_t lost) {
        // The count must be in the record before LevelLose, which takes the streak away: tests
        // that do not restore it read 0 afterwards.
        Record().winningStreakNumber = lost;
        streak->LevelLose();
    }
    // Runs frames until the entrance is over, since the tests press buttons straight after. The
    // cap of 600 frames keeps a window that never finishes entering from hanging the run.
    WinningStreakRestore* Open(bool animate = true) {
        auto* view = ui().OpenUIWindow<WinningStreakRestore>({}, animate);
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        return view;
    }
    WinningStreakVo& Record() { return user->GetUserData().winningStreakVo; }
    static bool On(const engine::WeakRef<engine::GameObject>& object) { return object->ActiveSelf(); }

    WinningStreakProxy* streak = nullptr;
};

TEST_F(WinningStreakRestoreTest, TheLostStreakShowsAgainstTheSecondThresholdAndItsBarFillsOverAndOver) {
    Lose(7);
    // Opened without animation, so an entrance does not eat into the bar timing measured below.
    auto* view = Open(false);
    EXPECT_EQ(view->txtUnlockProgress->GetText(), "7/10");
    // A lost streak of 7 shows the first step; the next test loses 10 and gets the second.
    EXPECT_TRUE(On(view->setp1));
    EXPECT_FALSE(On(view->setp2));
    ASSERT_TRUE(view->IsLooping());
    // Each turn: 0 at once, 0.7 after a second, held for a second, then again from 0.
    const float start = view->unlockProgress->Value();
    // The bar may already have moved a little, so this allows a small value instead of exactly 0.
    EXPECT_LT(start, 0.1f);
    Seconds(0.5f);
    EXPECT_NEAR(view->unlockProgress->Value(), 0.35f, 0.03f);
    // Now 1.05 s into the turn, just past the one-second fill, so the value is exactly 7/10. At
    // 1.95 s it is still held, and at 2.15 s the next turn has run for about 0.15 s, giving
    // roughly 0.1.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(view->unlockProgress->Value(), 0.7f);
    Seconds(0.9f);
    EXPECT_FLOAT_EQ(view->unlockProgress->Value(), 0.7f);
    Seconds(0.2f);
    EXPECT_LT(view->unlockProgress->Value(), 0.2f);
    // Hiding the window ends the loop.
    ui().CloseUIWindow(view, false);
    // The view is read after its close, so this check relies on the window object outliving
    // CloseUIWindow.
    EXPECT_FALSE(view->IsLooping());
}

TEST_F(WinningStreakRestoreTest, TheFreeVideoIsOfferedUntilTheFirstRestoreAndThenOnlyThePurchase) {
    struct Case {
        bool firstRestore, doubleShown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.firstRestore);
        Lose(10);
        // Set before Open, because the window chooses between the double and the single offer from
        // this flag.
        Record().firstRestore = c.firstRestore;
        auto* view = Open();
        EXPECT_TRUE(On(view->setp2));
        EXPECT_EQ(On(view->doubleShow), c.doubleShown);
        EXPECT_EQ(On(view->singleShow), !c.doubleShown);
        // Both price labels must agree whichever offer is showing.
        EXPECT_EQ(view->txtPrice->GetText(), view->txtPrice2->GetText());
        ui().CloseUIWindow(view, false);
    }
}

TEST_F(WinningStreakRestoreTest, AWatchedVideoGivesTheStreakBackAndClosesTheWindow) {
    Lose(7);
    user->UpdateItemCount(RV_TICKET, 1); // a ticket stands in for the video and completes at once
    auto* view = Open();
    EXPECT_TRUE(On(view->rvTicket));
    EXPECT_FALSE(On(view->rvIcon));
    Press(view->btnRVBuy.Get());
    EXPECT_EQ(Record().winningStreakNumber, 7);
    // The flag is now spent, so the next loss would show the single offer without the video.
    EXPECT_FALSE(Record().firstRestore);
    EXPECT_EQ(SavedRecord().winningStreakVo.winningStreakNumber, 7);
    // The window is gone without a single frame run, unlike the purchase and close buttons below,
    // which are given a second.
    EXPECT_EQ(ui().GetUI<WinningStreakRestore>(), nullptr);
    EXPECT_EQ(Sent("streak_restore").size(), 1u);
}

TEST_F(WinningStreakRestoreTest, WithTheDaysVideosUsedTheVideoButtonOnlyTellsTheLimit) {
    Lose(7);
    user->UpdateItemCount(RV_TICKET, 1);
    // Four is above the table's 3, so the tip proves that the true count is shown and not clamped
    // to the limit.
    user->SetRvTodayWatchedControl(4); // the day's limit lowered after four videos
    auto* view = Open();
    Press(view->btnRVBuy.Get());
    EXPECT_EQ(Record().winningStreakNumber, 0);
    // The ticket must survive a refused press, and the window stays open with the streak still at
    // 0.
    EXPECT_EQ(user->GetItemCount(RV_TICKET), 1);
    EXPECT_EQ(ui().GetUI<WinningStreakRestore>(), view);
    ASSERT_FALSE(ui().FloatMessageQueue().empty());
    EXPECT_EQ(ui().FloatMessageQueue().back(), "watched 4/3 today");
}

TEST_F(WinningStreakRestoreTest, TheBuyButtonsStartTheStreakPurchaseAndCloseTheWindowWithTheStreakStillLost) {
    for (bool second : {false, true}) {
        SCOPED_TRACE(second);
        Lose(7);
        // The flag selects the offer, and each offer has its own buy button: true goes with
        // btnNormalBuy, false with btnNormalBuy2.
        Record().firstRestore = !second;
        // The shop manager is a singleton; without this reset the second round could pass on the
        // value left by the first.
        ShopManager::Instance().CurrentRewardPos.clear();
        auto* view = Open();
        Press(second ? view->btnNormalBuy2.Get() : view->btnNormalBuy.Get());
        EXPECT_EQ(ShopManager::Instance().CurrentRewardPos, WinningStreakRestore::REWARD_POS);
        Seconds(1.0f);
        EXPECT_EQ(ui().GetUI<WinningStreakRestore>(), nullptr);
    }
    // Cleared again so the position does not leak into later tests.
    ShopManager::Instance().CurrentRewardPos.clear();
    // Closed without restoring, the streak stays lost.
    Lose(7);
    auto* view = Open();
    Press(view->btnClose.Get());
    Seconds(1.0f);
    EXPECT_EQ(ui().GetUI<WinningStreakRestore>(), nullptr);
    EXPECT_EQ(Record().winningStreakNumber, 0);
}

} // namespace
