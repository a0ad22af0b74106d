#include "engine/ui/Text.h"
#include "shop/AdsManager.h"
#include "shop/GameAdsManager.h"
#include "shop/PaymentManager.h"
#include "shop/ShopFixture.h"
#include "shop/StoreSandboxSheet.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

class SandboxScreensTest : public ShopFixture {
protected:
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
    const Case cases[] = {{"buy", 1500, ""},
                          {"decline", 1500, "Payment Declined."},
                          {"cancel", 1500, "Purchase Canceled."},
                          {"back", 1500, "Purchase Canceled."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        std::string failure;
        PaymentManager::Instance().InitiatePurchase(
            2, {}, [&](const PaymentInfo& info) { failure = info.errorMsg; });
        auto* sheet = UIManager::Instance().GetUI<StoreSandboxSheet>();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->productText.Get()->GetText(), "test.coins_1");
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
    EXPECT_EQ(store.WaitingCount(), 0u);
}

TEST_F(SandboxScreensTest, ClosingTheSheetAnotherWayCancels) {
    std::string failure;
    PaymentManager::Instance().InitiatePurchase(2, {},
                                                [&](const PaymentInfo& info) { failure = info.errorMsg; });
    UIManager::Instance().CloseUIWindow<StoreSandboxSheet>(false);
    EXPECT_EQ(failure, "Purchase Canceled.");
}

TEST_F(SandboxScreensTest, ARewardedAdPaysOnlyWhenWatchedToTheEnd) {
    user->GetUserData().curLevel = 20;
    StartAds();
    int done = 0;
    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("gamelose", [&] { ++done; }));
    auto* screen = UIManager::Instance().GetUI<AdPlaceholderScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->RemainingSeconds(), AdPlaceholderScreen::REWARDED_SECONDS);
    engine.Seconds(2.1f);
    screen->Finish(); // closed early
    EXPECT_EQ(done, 0);
    EXPECT_EQ(user->RvAdWatched(), 0);

    ASSERT_TRUE(GameAdsManager::Instance().ShowRvAds("gamelose", [&] { ++done; }));
    screen = UIManager::Instance().GetUI<AdPlaceholderScreen>();
    ASSERT_NE(screen, nullptr);
    engine.Seconds(5.2f);
    EXPECT_EQ(screen->RemainingSeconds(), 0);
    screen->Finish();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(user->RvAdWatched(), 1);
    EXPECT_EQ(UIManager::Instance().GetUI<AdPlaceholderScreen>(), nullptr);
}

} // namespace
} // namespace merrowin::test
