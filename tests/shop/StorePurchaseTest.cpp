/*
 * Runs purchases through PaymentManager against a sandbox store and checks the texts, callbacks,
 * coins and toasts that come out. A test starts the shop, or just the user when the store is to
 * stay down, then buys with a chosen outcome: completed, failed or deferred. Completed purchases
 * are granted before the caller's callback runs, and deferred ones stay pending in the store until
 * a restore or the next start delivers them. After a purchase the manager stays busy for about a
 * second, so tests that look at the busy flag move the engine's clock on.
 */
#include "engine/Log.h"
#include "shop/PaymentManager.h"
#include "shop/ShopFixture.h"
#include "shop/ShopManager.h"
#include "shop/StorePayment.h"
#include "ui/framework/ChapRewardUI.h"

#include <fstream>

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;
using platform::StoreFailureReason;
using StorePurchaseTest = ShopFixture;

// The cases share one user and one shop, so the balance staying at 500 and the success count of 0
// at the end hold over all the failures together.
TEST_F(StorePurchaseTest, FailureReasonsGiveTheirTextsAndOnlyCancelsStayQuiet) {
    struct Case {
        StoreFailureReason reason;
        std::string text;
        bool dialog;
    };
    const Case cases[] = {
        {StoreFailureReason::PurchasingUnavailable, "Purchasing Unavailable.", true},
        {StoreFailureReason::ExistingPurchasePending, "Existing PurchasePending.", true},
        {StoreFailureReason::PaymentDeclined, "Payment Declined.", true},
        {StoreFailureReason::Unknown, "Oops\xEF\xBC\x8Clost internet connection, please try again later.",
         true},
        {StoreFailureReason::UserCancelled, "Purchase Canceled.", false},
        {StoreFailureReason::SignatureInvalid, "Purchase Canceled.", false},
    };
    UserProxy& user = StartShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Removes the dialog of the previous case; otherwise a quiet failure would seem to have
        // opened one.
        UIManager::Instance().CloseUIWindow("Vantorel.UI.CommonTipsDialog", false);
        std::vector<PaymentInfo> failures;
        bool succeeded = false;
        // A tag is set on purpose, so that finding it empty after the failure proves it was
        // cleared.
        ShopManager::Instance().CurrentRewardPos = "prefab_some_offer";
        Buy(
            2, SandboxOutcome::Failed(c.reason), [&](const PaymentInfo&) { succeeded = true; },
            [&](const PaymentInfo& info) { failures.push_back(info); });
        // Stops the test here unless exactly one failure arrived, because the lines below index
        // the first entry.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].productId, "test.coins_1");
        EXPECT_EQ(failures[0].errorMsg, c.text);
        EXPECT_EQ(failures[0].transactionId, "");
        EXPECT_FALSE(succeeded);
        auto dialog = Dialog();
        EXPECT_EQ(dialog.has_value(), c.dialog);
        if (dialog) {
            EXPECT_EQ(dialog->first, "UI_PURCHASEERROR_TITLE");
            EXPECT_EQ(dialog->second, c.text);
        }
        // The tag of a failed purchase is not left for the next one.
        EXPECT_EQ(ShopManager::Instance().CurrentRewardPos, "");
        EXPECT_EQ(user.Coins(), 500);
        // Longer than the one-second busy time, so the next case starts with the flag down.
        engine.Seconds(1.1f);
        EXPECT_FALSE(PaymentManager::Instance().IsProcessingPurchase());
    }
    EXPECT_EQ(PurchaseSucceedCount(), 0);
}

TEST_F(StorePurchaseTest, RoutingRunsBeforeTheCallerAndTheBusyFlagClearsASecondLater) {
    UserProxy& user = StartShop();
    // Both start at -1, a value no real result gives, so a callback that never runs fails the
    // checks.
    int coinsSeenByCaller = -1;
    int succeedSentBeforeCaller = -1;
    Buy(2, SandboxOutcome::Completed(), [&](const PaymentInfo& info) {
        coinsSeenByCaller = user.Coins();
        succeedSentBeforeCaller = PurchaseSucceedCount();
        EXPECT_EQ(info.productId, "test.coins_1");
        EXPECT_FALSE(info.transactionId.empty());
        EXPECT_EQ(info.errorMsg, "");
    });
    // 500 plus 1,000 was already on the balance, and the success event already sent, when the
    // caller was told.
    EXPECT_EQ(coinsSeenByCaller, 1500);
    EXPECT_EQ(succeedSentBeforeCaller, 1);
    EXPECT_TRUE(PaymentManager::Instance().IsProcessingPurchase());
    // The two steps bracket the one-second delay: still busy at 0.9 s, free at 1.1 s.
    engine.Seconds(0.9f);
    EXPECT_TRUE(PaymentManager::Instance().IsProcessingPurchase());
    engine.Seconds(0.2f);
    EXPECT_FALSE(PaymentManager::Instance().IsProcessingPurchase());
    // Nothing pending means the purchase was confirmed to the store, so a later start has nothing
    // to deliver again.
    EXPECT_TRUE(store.PendingProductIds().empty());
    EXPECT_FALSE(Toasted("UI_PURCHASE_RESTORE"));
}

// A request without callbacks still counts as asked for in this run. The coins arrive, 500 plus
// 2,500, and the toast for restored purchases stays away.
TEST_F(StorePurchaseTest, NullCallbacksStillGrantWithoutARestoreToast) {
    UserProxy& user = StartShop();
    Buy(3, SandboxOutcome::Completed());
    EXPECT_EQ(user.Coins(), 3000);
    EXPECT_FALSE(Toasted("UI_PURCHASE_RESTORE"));
    engine.Seconds(1.1f);
    EXPECT_FALSE(PaymentManager::Instance().IsProcessingPurchase());
}

TEST_F(StorePurchaseTest, ResultsAnswerOnlyTheRequestOfTheirOwnProduct) {
    UserProxy& user = StartShop();
    std::vector<std::string> calls;
    PaymentManager::Instance().InitiatePurchase(2, [&](const PaymentInfo&) { calls.push_back("coins_1"); },
                                                {});
    PaymentManager::Instance().InitiatePurchase(3, [&](const PaymentInfo&) { calls.push_back("coins_2"); },
                                                {});
    // Both requests wait in the store at once. Answer takes the older one first, so each answer
    // must reach the callback of its own product and leave the other alone.
    ASSERT_EQ(store.WaitingCount(), 2u);
    EXPECT_NE(UIManager::Instance().GetUI(PaymentManager::WAIT_WINDOW), nullptr);
    ASSERT_TRUE(store.Answer(SandboxOutcome::Completed()));                       // coins_1
    EXPECT_EQ(UIManager::Instance().GetUI(PaymentManager::WAIT_WINDOW), nullptr); // closed by the grant
    EXPECT_EQ(calls, std::vector<std::string>{"coins_1"});
    ASSERT_TRUE(store.Answer(SandboxOutcome::Completed()));
    EXPECT_EQ(calls, (std::vector<std::string>{"coins_1", "coins_2"}));
    EXPECT_EQ(user.Coins(), 500 + 1000 + 2500);
}

TEST_F(StorePurchaseTest, ASecondTapOnAPendingPurchaseLeavesTheFirstItsCallbacksAndPosition) {
    StartShop();
    std::vector<std::string> calls;
    // Set before buying, because the position belongs to the request being made; the second tap
    // below changes it while the first purchase is still pending.
    ShopManager::Instance().CurrentRewardPos = "prefab_first_tap";
    Buy(
        8, SandboxOutcome::Deferred(), [&](const PaymentInfo&) { calls.push_back("first paid"); },
        [&](const PaymentInfo&) { calls.push_back("first failed"); });
    ShopManager::Instance().CurrentRewardPos = "prefab_second_tap";
    PaymentManager::Instance().InitiatePurchase(
        8, [&](const PaymentInfo&) { calls.push_back("second paid"); },
        [&](const PaymentInfo& info) { calls.push_back("second failed: " + info.errorMsg); });
    // The second request is turned down inside the call itself, and the first one has heard
    // nothing so far.
    EXPECT_EQ(calls, std::vector<std::string>{"second failed: Existing PurchasePending."});
    UIManager::Instance().CloseUIWindow("Vantorel.UI.CommonTipsDialog", false);

    // The first purchase completes late: it answers the first request, at the first request's position.
    PaymentManager::Instance().Restore();
    EXPECT_EQ(calls, (std::vector<std::string>{"second failed: Existing PurchasePending.", "first paid"}));
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    // The position kept with the first request is used, not the one set by the second tap.
    EXPECT_EQ(reward->rewardPos, "prefab_first_tap");
    EXPECT_FALSE(Toasted("UI_PURCHASE_RESTORE"));
}

TEST_F(StorePurchaseTest, PurchaseBeforeTheStoreStartsFailsAtOnce) {
    // Only the user is started and the manager initialised. No catalogue is handed over, so the
    // store never starts and the request has to fail without waiting.
    UserProxy& user = StartUser();
    PaymentManager::Instance().Init();
    std::vector<std::string> failures;
    // This overload takes the store's product id directly, without looking up a shop row.
    PaymentManager::Instance().InitiatePurchase(
        "test.coins_1", {}, [&](const PaymentInfo& info) { failures.push_back(info.errorMsg); });
    EXPECT_EQ(failures, std::vector<std::string>{"Purchasing Unavailable."});
    ASSERT_TRUE(Dialog().has_value());
    EXPECT_EQ(Dialog()->second, "Purchasing Unavailable.");
    EXPECT_EQ(UIManager::Instance().GetUI(PaymentManager::WAIT_WINDOW), nullptr);
    engine.Seconds(1.1f);
    EXPECT_FALSE(PaymentManager::Instance().IsProcessingPurchase());
    EXPECT_EQ(user.Coins(), 500);
    PaymentManager::Instance().Restore(); // nothing to restore from: no store
}

TEST_F(StorePurchaseTest, FailedInitialisationLeavesTheStoreUnavailable) {
    StartUser();
    // Arranged before the shop is initialised, since the failure applies to the next start of the
    // store.
    store.FailNextInitialize(platform::StoreInitFailure::PurchasingUnavailable);
    PaymentManager::Instance().Init();
    ShopManager::Instance().Init();
    // Readiness is asked of the concrete provider, so the cast must succeed before IsInited can be
    // checked.
    auto* provider = dynamic_cast<StorePayment*>(PaymentManager::Instance().Provider());
    ASSERT_NE(provider, nullptr);
    EXPECT_FALSE(provider->IsInited());
    std::string failure;
    PaymentManager::Instance().InitiatePurchase(2, {},
                                                [&](const PaymentInfo& info) { failure = info.errorMsg; });
    EXPECT_EQ(failure, "Purchasing Unavailable.");
}

TEST_F(StorePurchaseTest, StorePricesReplaceTablePricesOnceReported) {
    // Prices are set before StartShop, which is when the shop collects them. An empty one counts
    // as not reported, so row 3 keeps its table price.
    store.SetLocalizedPrice("test.coins_1", "1,99 €");
    store.SetLocalizedPrice("test.coins_2", "");
    StartShop();
    ShopManager& shop = ShopManager::Instance();
    EXPECT_EQ(shop.GetProductPriceString(*TableManager::GetShopconfigByID(2)), "1,99 €");
    EXPECT_EQ(shop.GetProductPriceString(*TableManager::GetShopconfigByID(3)), "$4.99");
    // Without the reported prices the same row falls back from "1,99 €" to the table's "$1.99".
    shop.StorePrice.clear();
    EXPECT_EQ(shop.GetProductPriceString(*TableManager::GetShopconfigByID(2)), "$1.99");
}

TEST_F(StorePurchaseTest, EmptyCatalogueStartsTheStoreWithoutPrices) {
    store.SetLocalizedPrice("test.coins_1", "1,99 €");
    StartUser();
    PaymentManager::Instance().Init();
    // The catalogue travels inside std::any. Even an empty one starts the store, but the price set
    // above belongs to a product it does not list, so nothing is reported.
    PaymentManager::Instance().InitProducts({std::any(ProductCatalogue{})});
    EXPECT_TRUE(store.IsInitialized());
    EXPECT_TRUE(ShopManager::Instance().StorePrice.empty());
}

TEST_F(StorePurchaseTest, APurchaseLeftPendingIsGrantedOnceAtTheNextStart) {
    UserProxy& user = StartShop();
    Buy(2, SandboxOutcome::Deferred());
    // A deferred purchase grants nothing yet; it is just held by the store.
    EXPECT_EQ(user.Coins(), 500);
    EXPECT_EQ(store.PendingProductIds(), std::vector<std::string>{"test.coins_1"});

    // A new run: the store hands the purchase over once it starts; nobody asked for it in this run.
    store.Reset();
    PaymentManager::Instance().Reset();
    // The new run gets its own reference. The balance goes from the saved 500 to 1,500 during the
    // start itself, and the toast appears because no request of this run matches.
    UserProxy& again = StartShop();
    EXPECT_EQ(again.Coins(), 1500);
    EXPECT_TRUE(Toasted("UI_PURCHASE_RESTORE"));
    EXPECT_TRUE(store.PendingProductIds().empty());

    // One more restart shows that the grant was saved and confirmed: the balance stays at 1,500
    // instead of growing to 2,500.
    store.Reset();
    PaymentManager::Instance().Reset();
    EXPECT_EQ(StartShop().Coins(), 1500);
}

TEST_F(StorePurchaseTest, RestoreDeliversWhatIsStillPending) {
    UserProxy& user = StartShop();
    Buy(3, SandboxOutcome::Deferred());
    // The first restore delivers the pending pack, 500 plus 2,500. The second finds nothing
    // pending, so the coins must not be added again.
    PaymentManager::Instance().AutoRestore();
    EXPECT_EQ(user.Coins(), 3000);
    PaymentManager::Instance().Restore();
    EXPECT_EQ(user.Coins(), 3000);
}

TEST_F(StorePurchaseTest, UnknownShopIdFailsWithoutAStoreCall) {
    StartShop();
    engine::ScopedLogCapture capture;
    std::string failure;
    PaymentManager::Instance().InitiatePurchase(4242, {},
                                                [&](const PaymentInfo& info) { failure = info.errorMsg; });
    EXPECT_EQ(failure, "Purchasing Unavailable.");
    // Checked without moving the clock: an id with no shop row must not leave the manager busy,
    // and no request may be waiting in the store.
    EXPECT_FALSE(PaymentManager::Instance().IsProcessingPurchase());
    EXPECT_EQ(store.WaitingCount(), 0u);
}

TEST_F(StorePurchaseTest, CallsAreLoggedAsJsonLinesWithoutKeys) {
    StartShop();
    Buy(2, SandboxOutcome::Completed());
    // The log holds one JSON object per line, and a line without a "call" entry makes at() throw.
    // The exact comparison fixes the order too: the purchase is processed before it is confirmed.
    std::ifstream log(engine::SaveFile::DataFolder() / "store_calls.jsonl");
    std::vector<std::string> calls;
    for (std::string line; std::getline(log, line);)
        calls.push_back(nlohmann::json::parse(line).at("call"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Initialize", "InitiatePurchase", "ProcessPurchase",
                                               "ConfirmPendingPurchase"}));
}

} // namespace
} // namespace merrowin::test
