/*
 * Follows a completed payment to what the player receives for each kind of product. Each test
 * starts the shop, buys by shop id with a scripted store answer, and then compares the player
 * record, the reward window, the messages sent and the captured analytics log. Balances build on
 * the 500 coins of a fresh player. Two records are told apart throughout: the payment log, written
 * even for a repeat that changes nothing, and the "purchase_succeed" message, which such a repeat
 * does not send.
 */
#include "engine/Log.h"
#include "features/daily/PassProxy.h"
#include "shop/PaymentManager.h"
#include "shop/ShopFixture.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseResult.h"
#include "ui/framework/ChapRewardUI.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;
using ShopRoutingTest = ShopFixture;

// The items granted by the last reward, as the player record shows them.
int32_t Count(UserProxy& user, int32_t item) {
    return user.GetItemCount(item);
}

TEST_F(ShopRoutingTest, CoinPackGrantsLogsAndAnnounces) {
    UserProxy& user = StartShop();
    // The capture has to exist before the purchase, as it is searched for lines logged while the
    // purchase runs.
    engine::ScopedLogCapture capture;
    Buy(2, SandboxOutcome::Completed());
    EXPECT_EQ(user.Coins(), 1500);
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_shop_view");
    EXPECT_TRUE(capture.Contains("analytics PurchaseClick"));
    EXPECT_TRUE(capture.Contains("analytics PurchaseEventBaseCoin1"));
    EXPECT_TRUE(capture.Contains("analytics PurchaseSuccess"));
    EXPECT_TRUE(capture.Contains("\"pos\":\"prefab_shop_view\"") || capture.Contains("prefab_shop_view"));
    ASSERT_EQ(PurchaseSucceedCount(), 1);
    // any_cast throws on any other type, so this also pins the message's payload to an int32_t
    // shop id.
    EXPECT_EQ(std::any_cast<int32_t>(Sent("purchase_succeed")[0]), 2);
    EXPECT_EQ(user.Recently3Consume().back(), 1.99f);
}

TEST_F(ShopRoutingTest, BundleMergesItsContentsAndUsesTheOfferTag) {
    UserProxy& user = StartShop();
    // The position is set just before the purchase and used up by it. It reads as empty
    // afterwards, so a later purchase cannot pick it up.
    ShopManager::Instance().CurrentRewardPos = "prefab_bundle_offer";
    engine::ScopedLogCapture capture;
    Buy(8, SandboxOutcome::Completed());
    EXPECT_EQ(user.Coins(), 1500);
    EXPECT_EQ(Count(user, 2), 2 + 3); // [2,1] and [2,2] merged, on top of the two held
    EXPECT_TRUE(capture.Contains("analytics PurchaseEventBasePackage1"));
    EXPECT_TRUE(capture.Contains("prefab_bundle_offer"));
    EXPECT_EQ(ShopManager::Instance().CurrentRewardPos, "");
}

TEST_F(ShopRoutingTest, StarterPackTakesTheDayWindowsThatHoldToday) {
    struct Case {
        int64_t daysSinceRegistration;
        // Days count from 1 on the day of registration. With 0 days passed only [1,3] holds; with
        // 1 passed it is day 2 and [2,2] adds 600, giving 1600; 199 passed is day 200, open to
        // [4,-1] alone; 350 passed also reaches [300,-1], giving 800 + 500 = 1300.
        int32_t coins, undo, exchange;
    };
    // Windows: [1,3] 1000 coins + 3 undo, [4,-1] 800 coins + 2 exchange, [2,2] 600 coins, [300,-1] 500.
    const Case cases[] = {{0, 1000, 3, 0}, {1, 1600, 3, 0}, {199, 800, 0, 2}, {350, 1300, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysSinceRegistration);
        UserProxy& user = StartShop();
        user.SetRegTimeStamp(NOW - c.daysSinceRegistration * 86400);
        // Clears the starting coins and items, so the counts compared below are exactly what the
        // pack granted.
        user.UpdateItemCount(1, 0);
        user.UpdateItemCount(2, 0);
        user.UpdateItemCount(3, 0);
        // Permanent ad removal is cleared too, since the pack is handled differently for a player
        // whose ads already count as removed.
        user.SetHasPurchasedRemoveAds(false);
        Buy(106001, SandboxOutcome::Completed());
        EXPECT_EQ(user.Coins(), c.coins);
        EXPECT_EQ(Count(user, 2), c.undo);
        EXPECT_EQ(Count(user, 3), c.exchange);
        EXPECT_TRUE(user.IsInIceBreakNoAdsTime());
        EXPECT_TRUE(user.GetUserData().giftIceBreakNoAdsVo.buyLimit);
        // Start the next case from a fresh record.
        store.Reset();
        store.SetCompleteAtOnce(false);
        PaymentManager::Instance().Reset();
        // The save has to go as well as the store and payment state, or the next StartShop would
        // load this case's player.
        engine::SaveFile::DeleteFile();
    }
}

TEST_F(ShopRoutingTest, ContentOfOnlyRemoveAdsOpensNoRewardAndTheNextPurchaseDoesNotInheritItsTag) {
    UserProxy& user = StartShop();
    ShopManager::Instance().CurrentRewardPos = "prefab_no_ads_offer";
    Buy(23, SandboxOutcome::Completed());
    EXPECT_TRUE(user.GetUserData().hasPurchasedRemoveAds);
    // The message tells listeners that ads are gone. It is expected even though no reward window
    // opens.
    EXPECT_EQ(Sent("update.noads.entry").size(), 1u);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user.Coins(), 500);
    EXPECT_EQ(PurchaseSucceedCount(), 1);
    // A purchase started without a position shows its rewards at the shop's own.
    Buy(2, SandboxOutcome::Completed());
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_shop_view");
}

TEST_F(ShopRoutingTest, EachPurchaseShowsItsRewardsAtThePositionItWasStartedWith) {
    StartShop();
    // A revive-marked bundle's purchase waits for the store; meanwhile a coin pack is bought.
    ShopManager::Instance().CurrentRewardPos = "prefab_lose_bundle_revive";
    // A deferred purchase takes its position with it: the shared field is emptied at the start,
    // not at delivery. That leaves the coin pack below with no position and so with the shop's
    // default.
    Buy(8, SandboxOutcome::Deferred());
    EXPECT_EQ(ShopManager::Instance().CurrentRewardPos, "");
    Buy(2, SandboxOutcome::Completed());
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_shop_view") << "the coin pack took the bundle's position";
    // Closed so that the lookup after Restore finds the bundle's own reward window and not this
    // one.
    UIManager::Instance().CloseUIWindow(reward, false);
    // The bundle, delivered at last, still shows at its own.
    PaymentManager::Instance().Restore();
    reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_lose_bundle_revive");
    EXPECT_EQ(PaymentManager::Instance().TakeRewardPos("test.pack_1"), "") << "handed out once";
}

TEST_F(ShopRoutingTest, RemoveAdsInTimedNoAdsRemovesForGoodAndARepeatOnlyRecords) {
    UserProxy& user = StartShop();
    user.AddLimitedItem(26, 1);
    // The timed item makes this query true while the permanent flag is still unset. Buying id 1
    // must therefore go through as a first purchase and set the flag.
    ASSERT_TRUE(user.HasPurchasedRemoveAds());
    Buy(1, SandboxOutcome::Completed());
    EXPECT_TRUE(user.GetUserData().hasPurchasedRemoveAds);
    EXPECT_EQ(user.Coins(), 1000); // the no-ads content, since ads count as removed
    EXPECT_EQ(PurchaseSucceedCount(), 1);

    engine::ScopedLogCapture capture;
    Buy(1, SandboxOutcome::Completed());
    // The count stays at 1: the repeat is logged and its 500 coins are paid, but it is not
    // announced again.
    EXPECT_EQ(PurchaseSucceedCount(), 1);
    EXPECT_EQ(user.Coins(), 1500); // paid for: its coins still arrive
    EXPECT_TRUE(capture.Contains("analytics PurchaseSuccess"));
    EXPECT_TRUE(capture.Contains("again"));
}

TEST_F(ShopRoutingTest, StopsRecordThePaymentAndWarn) {
    struct Case {
        int32_t shopId;
        std::function<void(UserProxy&)> setUp;
        int32_t coinsAfter;
    };
    // Each setup puts the player in a state where the product's main benefit is already held.
    // Whatever else was paid for still arrives: id 19 gives 500 + 300 coins, the starter pack on
    // day 1 gives 500 + 1000, and the permanent privilege has no other contents, so 500 stays.
    const Case cases[] = {
        {19, [](UserProxy& u) { u.SetHasPurchasedRemoveAds(true); }, 800},
        {106001, [](UserProxy& u) { u.AddLimitedItem(26, 1); }, 1500},
        {21, [](UserProxy& u) { u.ActivePrivilege(PrivilegeVo::FOREVER); }, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shopId);
        UserProxy& user = StartShop();
        // Sets the balance rather than adding to it, so every case starts from exactly 500.
        user.UpdateItemCount(1, 500);
        c.setUp(user);
        // Taken after the setup and before the purchase. An equal stamp afterwards shows that the
        // running no-ads time was not extended.
        int64_t noAdsEnd = user.GetLimitedItemEndStamp(ItemType::RemoveAds);
        // Messages from earlier cases may still be counted, so the check compares with this figure
        // and not with zero.
        int before = PurchaseSucceedCount();
        engine::ScopedLogCapture capture;
        Buy(c.shopId, SandboxOutcome::Completed());
        EXPECT_EQ(PurchaseSucceedCount(), before);
        EXPECT_TRUE(capture.Contains("analytics PurchaseSuccess"));
        EXPECT_TRUE(capture.Contains("again"));
        EXPECT_EQ(user.Coins(), c.coinsAfter);
        EXPECT_EQ(user.GetLimitedItemEndStamp(ItemType::RemoveAds), noAdsEnd); // no second no-ads period
        store.Reset();
        store.SetCompleteAtOnce(false);
        PaymentManager::Instance().Reset();
        engine::SaveFile::DeleteFile();
    }
}

TEST_F(ShopRoutingTest, RemoveAdsWithNoAdsContentShowsThatContent) {
    UserProxy& user = StartShop();
    Buy(10, SandboxOutcome::Completed());
    // Not removed before: the normal content, whose [20,1] removes ads.
    EXPECT_TRUE(user.GetUserData().hasPurchasedRemoveAds);
    // 500 to start with and 5000 from the normal contents.
    EXPECT_EQ(user.Coins(), 5500);
    Buy(1, SandboxOutcome::Completed()); // already removed for good: a stop
    Buy(10, SandboxOutcome::Completed());
    // The repeated id 1 still pays its 500 coins, and id 10 now pays its no-ads contents of 6000
    // instead of 5000, for 12000 in all.
    EXPECT_EQ(user.Coins(), 5500 + 500 + 6000);
}

TEST_F(ShopRoutingTest, SevenDayPrivilegeRestartsAndNeverShortensAPermanentOne) {
    UserProxy& user = StartShop();
    Buy(20, SandboxOutcome::Completed());
    EXPECT_EQ(user.GetUserData().privilegeVo.endAtTimeStamp, NOW + 604800);
    EXPECT_TRUE(user.GetUserData().privilegeVo.buyLimit);
    clock->AdvanceSeconds(86400);
    Buy(20, SandboxOutcome::Completed());
    // The week restarts at the time of purchase. One day in, the end moves to NOW + 691200; adding
    // a week to the old end would give NOW + 1209600.
    EXPECT_EQ(user.GetUserData().privilegeVo.endAtTimeStamp, NOW + 86400 + 604800);

    Buy(21, SandboxOutcome::Completed());
    EXPECT_TRUE(user.IsPrivilegeForever());
    // Leaves the permanent privilege as it is, yet still counts as a sale: all four purchases are
    // announced, unlike a second purchase of the permanent one.
    Buy(20, SandboxOutcome::Completed());
    EXPECT_TRUE(user.IsPrivilegeForever());
    EXPECT_EQ(PurchaseSucceedCount(), 4);
}

// Nothing opens the piggy bank's window here, so the reward window has to show the payout, under
// the piggy bank's own position.
TEST_F(ShopRoutingTest, PiggyBankWithItsWindowClosedPaysThroughTheRewardTag) {
    StartShop();
    engine::ScopedLogCapture capture;
    Buy(16, SandboxOutcome::Completed());
    auto* reward = UIManager::Instance().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, "prefab_piggybank_view");
    EXPECT_EQ(Sent("update.piggy.bank.coin").size(), 1u);
    EXPECT_TRUE(capture.Contains("analytics PurchaseEventPiggyBank"));
    EXPECT_EQ(PurchaseSucceedCount(), 1);
}

TEST_F(ShopRoutingTest, BonanzaGrantsItsFreePartWhenItsWindowIsNotOpen) {
    UserProxy& user = StartShop();
    Buy(102001, SandboxOutcome::Completed());
    // The 500 held, 2500 from the paid contents and 1000 from the free part. Item 3 comes from the
    // free part alone.
    EXPECT_EQ(user.Coins(), 500 + 2500 + 1000);
    EXPECT_EQ(Count(user, 3), 1);
}

TEST_F(ShopRoutingTest, SuperSpinAndPassAndStreakReachTheirFeatures) {
    StartShop();
    // Registered before id 15 is bought, because the pass purchase unlocks the gold pass through
    // this proxy.
    GameFacade::Instance().RegisterProxy(std::make_unique<PassProxy>());
    Buy(14, SandboxOutcome::Completed());
    EXPECT_EQ(Sent("super.spin").size(), 1u);
    Buy(15, SandboxOutcome::Completed());
    EXPECT_TRUE(UserProxy::Instance()->GetUserData().passActivityVo.goldPassUnlocked);
    Buy(25, SandboxOutcome::Completed());
    // These products have no contents in the table, but each one must still announce its sale.
    EXPECT_EQ(PurchaseSucceedCount(), 3);
}

TEST_F(ShopRoutingTest, ProductWithoutAnyContentStillAnnounces) {
    UserProxy& user = StartShop();
    Buy(999, SandboxOutcome::Completed());
    // The row's contents are an empty string, which must grant nothing and must not stop the
    // announcement.
    EXPECT_EQ(user.Coins(), 500);
    EXPECT_EQ(PurchaseSucceedCount(), 1);
}

TEST_F(ShopRoutingTest, UnknownProductIsAcknowledgedAndLogged) {
    StartShop();
    engine::ScopedLogCapture capture;
    // Built by hand with a map that knows one product, so the id below has no shop entry. The
    // result is a log line and no announcement, and nothing may be thrown back to the store.
    ShopPurchaseResult routing({{"test.coins_1", 2}});
    EXPECT_NO_THROW(routing.OnPurchaseSucceed(PaymentInfo("test.not_in_shop", "", "t-1")));
    EXPECT_EQ(PurchaseSucceedCount(), 0);
    EXPECT_TRUE(capture.Contains("unknown product 'test.not_in_shop'"));
}

TEST_F(ShopRoutingTest, GetItemCountReadsTheFirstPair) {
    // The first match wins: item 1 gives 7, neither the later 9 nor the sum 16. An item that is
    // not in the list gives 0.
    EXPECT_EQ(ShopManager::GetItemCount(1, {{2, 5}, {1, 7}, {1, 9}}), 7);
    EXPECT_EQ(ShopManager::GetItemCount(3, {{2, 5}}), 0);
}

} // namespace
} // namespace merrowin::test
