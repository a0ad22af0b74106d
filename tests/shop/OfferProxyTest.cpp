/*
 * Exercises the shop's offers below their windows: the daily offer, the endless sale, the festival
 * sale and the piggy bank. A test starts them with StartOffers, whose argument is what the player
 * has paid so far, then moves the clock, scripts a store outcome through Buy or calls Restart, and
 * reads the offer and the player's data. Clock advances are followed by a Tick or a Restart before
 * an offer is read, because that is where timed rounds end and begin.
 */
#include "engine/Log.h"
#include "shell/GameFacade.h"
#include "shop/OfferFixture.h"
#include "shop/PaymentManager.h"
#include "ui/framework/ChapRewardUI.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;
using OfferProxyTest = OfferFixture;

// ---- daily offer ----

TEST_F(OfferProxyTest, DailyOfferRecordThatNeverStartedCountsAsCompleted) {
    StartOffers();
    // With no deal in the record there is none left to buy, so IsCompleted is true although no
    // round has run. Completion alone cannot tell a finished round from one that never began.
    EXPECT_TRUE(user->GetUserData().dailyOfferVo.dealState.empty());
    EXPECT_TRUE(daily->IsCompleted());
    EXPECT_FALSE(daily->IsRunning()); // never paid: locked
}

TEST_F(OfferProxyTest, DailyOfferStartsForPayersWithThreeOpenDeals) {
    StartOffers(0.99f);
    ASSERT_TRUE(daily->IsRunning());
    const auto& deals = user->GetUserData().dailyOfferVo.dealState;
    EXPECT_EQ(deals, (std::map<int32_t, bool>{{101001, false}, {101002, false}, {101003, false}}));
    EXPECT_EQ(daily->GetRemainingSeconds(), DAILY_PERIOD);
}

TEST_F(OfferProxyTest, BuyingTheThirdDealEndsTheRoundAtTheNextTick) {
    StartOffers(0.99f);
    for (int32_t deal : {101001, 101002}) {
        Buy(deal, SandboxOutcome::Completed());
        EXPECT_TRUE(daily->IsPurchased(deal));
    }
    daily->Tick();
    EXPECT_TRUE(daily->IsRunning());
    Buy(101003, SandboxOutcome::Completed());
    EXPECT_TRUE(daily->IsRunning()); // until the tick
    daily->Tick();
    EXPECT_FALSE(daily->IsShowIcon());
    // The next round waits for the gap from the closing moment.
    clock->AdvanceSeconds(DAILY_GAP - 1);
    // One second short of DAILY_GAP. The gap is measured from the tick that closed the round, so
    // the unused rest of DAILY_PERIOD does not delay the next one.
    daily->Tick();
    EXPECT_FALSE(daily->IsRunning());
    clock->AdvanceSeconds(1);
    daily->Tick();
    EXPECT_TRUE(daily->IsRunning());
    EXPECT_FALSE(daily->IsPurchased(101003));
}

TEST_F(OfferProxyTest, DealsBoughtSurviveARestart) {
    StartOffers(0.99f);
    Buy(101002, SandboxOutcome::Completed());
    Restart();
    EXPECT_TRUE(daily->IsRunning());
    EXPECT_TRUE(daily->IsPurchased(101002));
    EXPECT_FALSE(daily->IsPurchased(101001));
}

// ---- endless sale ----

TEST_F(OfferProxyTest, EndlessStepSurvivesTheEndOfARoundAndTheNextRound) {
    StartOffers();
    ASSERT_TRUE(endless->IsRunning());
    EXPECT_EQ(endless->GetCurTaskId(), 1);
    EXPECT_TRUE(endless->ShowRedPoint()); // step 1 is free
    endless->UpdateCurTaskId(10);
    EXPECT_FALSE(endless->ShowRedPoint()); // step 10 is paid
    clock->AdvanceSeconds(ENDLESS_PERIOD);
    endless->Tick();
    EXPECT_FALSE(endless->IsRunning());
    clock->AdvanceSeconds(ENDLESS_GAP);
    Restart();
    ASSERT_TRUE(endless->IsRunning());
    EXPECT_EQ(endless->GetId(), 2);
    EXPECT_EQ(endless->GetCurTaskId(), 10);
    // Step 10 ends the loop and leads back to 3; steps 1 and 2 are not repeated.
    EXPECT_EQ(endless->GetNextTaskId(10), 3);
}

TEST_F(OfferProxyTest, EndlessSaleStartsOnlyForNonPayersAfterItsStartTime) {
    struct Case {
        std::string startTime;
        float paid;
        bool runs;
    };
    // Now is 2026-06-24 14:00 local.
    const Case cases[] = {{"", 0.0f, true},
                          {"2026-06-24 13:59:59", 0.0f, true},
                          {"2026-06-24 14:00:01", 0.0f, false},
                          {"2026-06-24 13:00:00", 0.99f, false},
                          {"24/06/2026", 0.0f, false}};
    // The second and third cases sit one second either side of now. The fourth has passed its
    // start time, so the payment alone keeps the sale off. An empty start time sets no limit,
    // while an unreadable one keeps the sale off and is logged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startTime);
        nlohmann::json tables = OfferTables();
        tables["activity"][1]["StartTime"] = c.startTime;
        LoadTables(tables);
        engine::ScopedLogCapture capture;
        StartOffers(c.paid);
        EXPECT_EQ(endless->IsRunning(), c.runs);
        EXPECT_EQ(capture.Contains("endless sale: start time"), c.startTime == "24/06/2026");
        // The next case starts from a fresh record.
        store.Reset();
        store.SetCompleteAtOnce(false);
        PaymentManager::Instance().Reset();
        engine::SaveFile::DeleteFile();
    }
}

TEST_F(OfferProxyTest, AFirstPurchaseDoesNotEndARunningEndlessRound) {
    StartOffers();
    ASSERT_TRUE(endless->IsRunning());
    Buy(2, SandboxOutcome::Completed());
    endless->Tick();
    EXPECT_TRUE(endless->IsRunning());
    clock->AdvanceSeconds(ENDLESS_PERIOD + ENDLESS_GAP);
    endless->Tick();
    EXPECT_FALSE(endless->IsRunning());
}

TEST_F(OfferProxyTest, BoughtEndlessStepWithNoWindowWaitingIsPaidAndTheChainMovesOn) {
    StartOffers();
    endless->UpdateCurTaskId(4); // paid with 105002: 900 coins and a shuffle; the row itself an ad ticket
    const int32_t coins = user->Coins();
    Buy(105002, SandboxOutcome::Completed());
    // No window was marked as waiting, so the proxy pays the step itself: its 900 coins, and one
    // each of items 4 and 6 from the step and the row together.
    EXPECT_EQ(user->Coins(), coins + 900);
    EXPECT_EQ(user->GetItemCount(4), 1);
    EXPECT_EQ(user->GetItemCount(6), 1);
    EXPECT_EQ(endless->GetCurTaskId(), 5);
    // A row that is not the current step's grants only itself.
    Buy(105001, SandboxOutcome::Completed());
    // 105001 belongs to step 2, but the chain stands at 5, so that step's coins are not paid and
    // the chain stays put.
    EXPECT_EQ(user->Coins(), coins + 900);
    EXPECT_EQ(endless->GetCurTaskId(), 5);
}

TEST_F(OfferProxyTest, BoughtEndlessStepWithTheWindowWaitingIsLeftToTheWindow) {
    StartOffers();
    endless->UpdateCurTaskId(2);
    // Marks a window as waiting for the purchase. The proxy then neither grants the step nor
    // advances the chain, because the window does both; if the two acted, the step would be paid
    // twice.
    endless->WindowPurchaseStarted();
    const int32_t coins = user->Coins();
    Buy(105001, SandboxOutcome::Completed());
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(endless->GetCurTaskId(), 2);
}

// ---- festival sale ----

TEST_F(OfferProxyTest, FestivalRoundTakesTheFirstFestivalThatHoldsNow) {
    StartOffers();
    ASSERT_TRUE(festival->IsRunning()); // June 20 to 30
    EXPECT_EQ(festival->GetFestivalSaleID(), 2);
    EXPECT_EQ(festival->GetShopProductID(), (std::vector<int32_t>{108003}));
    Buy(108003, SandboxOutcome::Completed());
    // The round's single product is bought, so it ends at once, without the tick the daily offer
    // needs.
    EXPECT_FALSE(festival->IsRunning());
    // Past the gap, July holds no festival: no round, and the record keeps the last festival.
    clock->AdvanceSeconds(10 * 86400);
    festival->Tick();
    EXPECT_FALSE(festival->IsRunning());
    EXPECT_EQ(festival->GetFestivalSaleID(), 2);
}

// ---- piggy bank ----

TEST_F(OfferProxyTest, UnlockingWinStartsTheBankAtTheThresholdAndAddsOnTop) {
    nlohmann::json tables = OfferTables();
    tables["unlock"].push_back(
        {{"Id", "piggy_bank"}, {"UnlockType", 1}, {"UnlockValue", 12}, {"ShowValue", 12}});
    LoadTables(tables);
    StartOffers();
    user->SetCurLevel(11);
    piggy->Init();
    EXPECT_FALSE(piggy->IsShowIcon());
    user->SetCurLevel(12); // the win's level counter has moved on
    random->ints = {19};
    // The tick sees the unlock and opens the bank at its threshold of 100; the win then adds its
    // draw of 19, giving 119.
    piggy->Tick();
    piggy->CollectCoins(0);
    EXPECT_TRUE(piggy->IsShowIcon());
    EXPECT_EQ(piggy->GetCollectedCoinCount(), 100 + 19);
    EXPECT_EQ(user->GetUserData().piggyBankVo.rounds, 1);
}

TEST_F(OfferProxyTest, WinsDrawFromTheSizesRangeAndStopAtTheCapacity) {
    StartOffers();
    ASSERT_TRUE(piggy->IsShowIcon());
    random->ints = {10, 59}; // [10, 20) for a normal win, [50, 60) for a hard one (checked by the source)
    piggy->CollectCoins(0);
    piggy->CollectCoins(1);
    EXPECT_EQ(piggy->GetCollectedCoinCount(), 100 + 10 + 59);
    EXPECT_FALSE(piggy->PreFull());
    random->ints = {59, 59};
    piggy->CollectCoins(1); // 228
    random->ints = {59};
    piggy->CollectCoins(1); // the filling win: capped at 250
    EXPECT_EQ(piggy->GetCollectedCoinCount(), 250);
    // PreFull tells whether the bank was already full before the latest win, so it is still false
    // after the win that filled it and turns true on the next.
    EXPECT_FALSE(piggy->PreFull());
    EXPECT_TRUE(piggy->IsFull());
    const int draws = random->draws;
    piggy->CollectCoins(0);
    EXPECT_TRUE(piggy->PreFull());
    EXPECT_EQ(piggy->GetCollectedCoinCount(), 250);
    EXPECT_EQ(random->draws, draws);
}

TEST_F(OfferProxyTest, EachPurchaseEmptiesTheBankAndMovesItUpToSizeTwo) {
    StartOffers();
    struct Step {
        int32_t shopId, level, threshold;
    };
    // Shop row bought, then the level and threshold expected afterwards. The third purchase stays
    // at level 2 and threshold 250.
    const Step steps[] = {{16, 1, 150}, {17, 2, 250}, {18, 2, 250}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.shopId);
        ASSERT_EQ(piggy->GetCurrentLevelShopId(), s.shopId);
        user->GetUserData().piggyBankVo.coinNum = piggy->GetCapacity();
        // Worked out before buying, because the purchase moves the bank to its next size and
        // GetCapacity then answers for that one.
        const int32_t coins = user->Coins() + piggy->GetCapacity();
        Buy(s.shopId, SandboxOutcome::Completed());
        EXPECT_EQ(user->Coins(), coins);
        EXPECT_EQ(piggy->Level(), s.level);
        EXPECT_EQ(piggy->GetCollectedCoinCount(), 0);
        EXPECT_EQ(piggy->GetCoinsLimitPurchasable(), s.threshold);
        EXPECT_EQ(piggy->CoinNumWhenEnterGameView(), 0);
        UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    }
    EXPECT_EQ(piggy->GetCurrentLevelShopId(), 18);
    // One round from the start and one more for each of the three purchases.
    EXPECT_EQ(user->GetUserData().piggyBankVo.rounds, 4);
}

TEST_F(OfferProxyTest, CoinsOwedByAPurchaseArePaidOnceAtTheNextStart) {
    StartOffers();
    piggy->OweCoins(240);
    const int32_t coins = user->Coins();
    Restart();
    EXPECT_EQ(user->Coins(), coins + 240);
    EXPECT_EQ(piggy->OwedCoins(), 0);
    // The second restart shows that paying also cleared the debt; had it stayed, another 240 coins
    // would arrive here.
    Restart();
    EXPECT_EQ(user->Coins(), coins + 240);
}

} // namespace
} // namespace merrowin::test
