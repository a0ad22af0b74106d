#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "shop/PaymentManager.h"
#include "shop/ShopFixture.h"
#include "shop/StoreSandboxSheet.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

class SandboxScreensTest : public ShopFixture {
protected:
    // The shop is started first, then the screens are installed. From then on a purchase with no
    // scripted outcome brings up the sheet.
    SandboxScreensTest() {
        user = &StartShop();
        InstallSandboxScreens();
    }
    ~SandboxScreensTest() override {
        UIManager::Instance().CloseUIWindow<StoreSandboxSheet>(false);
        UIManager::Instance().CloseUIWindow<AdPlaceholderScreen>(false);
    }
    UserProxy* user = nullptr;
};

TEST_F(SandboxScreensTest, TheSheetAnswersEachPurchaseOnce) {
    struct Case {
        const char* choice;
        int coinsAfter;
        const char* failure;
    };
    // Order matters, because the balance carries over. The player starts with 500 coins and "buy"
    // adds 1000, giving 1500; the three refusals after it must leave that figure alone.
    const Case cases[] = {{"buy", 1500, ""},
                          {"decline", 1500, "Payment Declined."},
                          {"cancel", 1500, "Purchase Canceled."},
                          {"back", 1500, "Purchase Canceled."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        std::string failure;
        // The success callback is left empty, so a completed purchase keeps the failure text at
        // "". The lambda writes to a local by reference, which holds because the answer arrives
        // within the same pass.
        PaymentManager::Instance().InitiatePurchase(
            2, {}, [&](const PaymentInfo& info) { failure = info.errorMsg; });
        // No frame runs between the request and this lookup, so the sheet has to open within the
        // purchase call itself.
        auto* sheet = UIManager::Instance().GetUI<StoreSandboxSheet>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->productText.Get()->GetText(), "test.coins_1");
        // Copied into a std::string so that the comparisons below look at the text and not at
        // pointers.
        std::string choice = c.choice;
        if (choice == "buy")
            sheet->Choose(SandboxOutcome::Completed());
        else if (choice == "decline")
            sheet->Choose(SandboxOutcome::Failed(platform::StoreFailureReason::PaymentDeclined));
        else if (choice == "cancel")
            sheet->Choose(SandboxOutcome::Failed(platform::StoreFailureReason::UserCancelled));
        else
            sheet->Back();
        EXPECT_EQ(UIManager::Instance().GetUI<StoreSandboxSheet>(), nullptr);
        EXPECT_EQ(user->Coins(), c.coinsAfter);
        EXPECT_EQ(failure, c.failure);
        UIManager::Instance().CloseUIWindow("Vantorel.UI.CommonTipsDialog", false);
        engine.Seconds(1.1f);
    }
    // A purchase left unanswered would still be counted here, even if its sheet had closed.
    EXPECT_EQ(store.WaitingCount(), 0u);
}

TEST_F(SandboxScreensTest, ClosingTheSheetAnotherWayCancels) {
    std::string failure;
    PaymentManager::Instance().InitiatePurchase(2, {},
                                                [&](const PaymentInfo& info) { failure = info.errorMsg; });
    // Closes the window through the manager, without Choose or Back. The purchase must still get
    // an answer, or the caller would wait for ever.
    UIManager::Instance().CloseUIWindow<StoreSandboxSheet>(false);
    EXPECT_EQ(failure, "Purchase Canceled.");
}

TEST_F(SandboxScreensTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    // Level 20 is above all three ad thresholds that the fixture sets: 10, 1 and 1.
    user->GetUserData().curLevel = 20;
    StartAds();
    int done = 0;
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("gamelose", [&] { ++done; }));
    auto* screen = UIManager::Instance().GetUI<AdPlaceholderScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->RemainingSeconds(), AdPlaceholderScreen::REWARDED_SECONDS);
    // Stops partway through the countdown, so Finish here means the viewer left before the end.
    engine.Seconds(2.1f);
    screen->Finish(); // closed early
    EXPECT_EQ(done, 0);
    EXPECT_EQ(user->RvAdWatched(), 0);

    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("gamelose", [&] { ++done; }));
    // The lookup is repeated because the first showing ended with Finish; the old pointer must not
    // be relied on for the second.
    screen = UIManager::Instance().GetUI<AdPlaceholderScreen>();
    ASSERT_NE(screen, nullptr);
    // Slightly more than the countdown, so that it reaches zero whatever the rounding of frames.
    // Finish then pays, and the callback count goes from 0 to 1.
    engine.Seconds(5.2f);
    EXPECT_EQ(screen->RemainingSeconds(), 0);
    screen->Finish();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(user->RvAdWatched(), 1);
    EXPECT_EQ(UIManager::Instance().GetUI<AdPlaceholderScreen>(), nullptr);
}

// The reward window's double offer played as a player plays it, by presses at screen points: the ad
// covers the window while it runs, and the reward is doubled once the video is closed after its end.
TEST_F(SandboxScreensTest, TheDoubleOfferPaysAfterTheVideoIsWatchedAndClosedByPresses) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    user->GetUserData().curLevel = 20;
    StartAds();
    // Returns an empty string when the widget itself takes the press, and otherwise text saying
    // why not. The frame before brings the screen up to date for the rectangle, and the frame
    // after lets the press take effect.
    const auto press = [&](const engine::Component* widget) {
        engine.Frame();
        const auto rect = engine::ScreenRectOf(engine, widget->GetGameObject());
        if (!rect) return std::string("not shown");
        std::string taken = engine::PressIfTakenBy(engine, rect->Center(), widget->GetGameObject());
        engine.Frame();
        return taken;
    };
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use == 0 ? "a press" : "a double click, the window from the pool");
        // Read again on each pass, since the balance grows: 500 becomes 700 after the first pass
        // and 900 after the second.
        const int32_t coins = user->Coins();
        ChapRewardUI* reward =
            ChapRewardUI::Show(RewardDataWrapper({{1, 100}}, true), "prefab_daily_gift_view");
        ASSERT_NE(reward, nullptr);
        engine.Seconds(1.0f);
        EXPECT_EQ(user->Coins(), coins + 100);
        if (use == 1) {
            // A double click: both presses land before the video's screen is drawn over the offer.
            const auto rect = engine::ScreenRectOf(engine, reward->doubleGetButton->GetGameObject());
            ASSERT_TRUE(rect);
            // Both taps are queued for one frame, at a point worked out beforehand. Using the
            // press helper twice would run frames in between and let the video cover the button.
            engine::PushTap(engine, rect->Center());
            engine::PushTap(engine, rect->Center());
            engine.Frame();
        } else {
            ASSERT_EQ(press(reward->doubleGetButton.Get()), "");
        }
        auto* screen = UIManager::Instance().GetUI<AdPlaceholderScreen>();
        ASSERT_NE(screen, nullptr);
        // The offer under the running video takes no press (a second press would find no video to play).
        EXPECT_NE(press(reward->doubleGetButton.Get()), "");
        EXPECT_FALSE(Toasted(I18N::T("UI_COMMON_ADFAIL")));
        engine.Seconds(5.2f);
        EXPECT_EQ(screen->countdownText->GetText(), I18N::T("UI_SANDBOX_AD_DONE"));
        if (use == 0) {
            engine.Seconds(1.0f); // the test video closes itself after "Done!"
        } else {
            ASSERT_EQ(press(screen->closeBtn.Get()), "");
        }
        EXPECT_EQ(UIManager::Instance().GetUI<AdPlaceholderScreen>(), nullptr);
        // 100 came when the window opened and 100 from the doubling. On the double-click pass this
        // also shows that two taps doubled the reward once, as a second payment would give 300.
        EXPECT_EQ(user->Coins(), coins + 200);
        EXPECT_FALSE(reward->doubleGetButton->GetGameObject().ActiveSelf());
        // The window stays open after the doubling, so it is closed by its ordinary button. It
        // must be gone before the next pass shows it again.
        ASSERT_EQ(press(reward->normalMidGetButton.Get()), "");
        engine.Seconds(3.0f);
        EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    }
}

} // namespace
} // namespace merrowin::test
