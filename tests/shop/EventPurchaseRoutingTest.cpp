// The store routes of the events: the flower craze's bought tasks and the winning streak's restore.
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shop/PaymentManager.h"
#include "shop/ShopFixture.h"
#include "support/EventTables.h"

namespace merrowin::test {
namespace {

using platform::SandboxOutcome;

// Runs the flower craze and the winning streak next to the shop, so that a purchase travels from
// the store's answer to the event that owns the product.
class EventPurchaseRoutingTest : public ShopFixture {
protected:
    EventPurchaseRoutingTest() {
        // The loop below derives each store id from the product id: 1030021111 % 10000000 is
        // 21111, and divided by 10000 that gives 2, hence test.flower2.
        nlohmann::json tables = EventTables({"flower_craze", "winning_streak"}, ShopTables());
        // The flower products carry no content of their own: the task's items are paid.
        for (const int64_t id : {1030011111, 1030021111, 1030031111})
            tables["shopconfig"].push_back(
                {{"Id", id},
                 {"ProductName", "flower"},
                 {"GoogleProductId", "test.flower" + std::to_string(id % 10000000 / 10000)},
                 {"Price", "1.99"},
                 {"ProductContent", ""},
                 {"NoAdsProductContent", ""},
                 {"ProductFreeContent", ""},
                 {"ProductLabelShow", 0}});
        LoadTables(tables);
        user = &StartShop();
        user->SetCurLevel(20);
        GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        GameFacade::Instance().RegisterProxy(std::make_unique<FlowerCrazeProxy>());
        // The facade owns the proxies; the fixture keeps plain pointers, which it can fetch only
        // after registering them.
        craze = FlowerCrazeProxy::Instance();
        craze->Init();
        GameFacade::Instance().RegisterProxy(std::make_unique<WinningStreakProxy>());
        streak = WinningStreakProxy::Instance();
        streak->Init();
    }

    // Reads the record through a new proxy, so it shows what was saved and not what the running
    // user holds in memory.
    static UserData SavedRecord() {
        UserProxy fresh;
        fresh.Init();
        return fresh.GetUserData();
    }

    UserProxy* user = nullptr;
    FlowerCrazeProxy* craze = nullptr;
    WinningStreakProxy* streak = nullptr;
};

TEST_F(EventPurchaseRoutingTest, ABoughtTaskPaysItsItemsAndMovesTheChainOn) {
    // Completes task 1 so that the bought task 2 is the current one; the purchase then moves the
    // chain on to 3.
    craze->CompletedTaskById();
    const int32_t coins = user->Coins();
    const int32_t undo = user->GetItemCount(2);
    Buy(1030011111, SandboxOutcome::Completed());
    EXPECT_EQ(user->Coins(), coins + 200);
    EXPECT_EQ(user->GetItemCount(2), undo + 1);
    EXPECT_EQ(craze->GetCurrentTaskId(), 3);
    ASSERT_EQ(PurchaseSucceedCount(), 1);
    EXPECT_EQ(std::any_cast<int32_t>(Sent("purchase_succeed")[0]), 1030011111);
}

TEST_F(EventPurchaseRoutingTest, AResultAfterTheChainEndedPaysTheTaskBoughtAndThrowsNothing) {
    for (int i = 0; i < 7; ++i)
        craze->CompletedTaskById();
    // The store keeps the purchase of the last task waiting...
    PaymentManager::Instance().InitiatePurchase(1030031111, {}, {});
    // The task being bought is saved before the store answers, so a late answer can still be
    // matched to it.
    EXPECT_EQ(SavedRecord().flowerCrazeVo.purchaseTaskId, 8);
    // ... while the chain ends some other way.
    craze->CompletedTaskById();
    ASSERT_EQ(craze->GetCurrentTaskId(), -1);
    const int32_t coins = user->Coins();
    EXPECT_NO_THROW(store.Answer(SandboxOutcome::Completed()));
    // The answer pays task 8, although the chain stands at -1 by now. The score stays at 8, so the
    // task is not counted twice, and the saved id goes back to -1.
    EXPECT_EQ(user->Coins(), coins + 900);
    EXPECT_EQ(craze->GetCurrentScore(), 8);
    EXPECT_EQ(PurchaseSucceedCount(), 1);
    EXPECT_EQ(SavedRecord().flowerCrazeVo.purchaseTaskId, -1);
}

TEST_F(EventPurchaseRoutingTest, TheStreakPurchaseRestoresTheLostStreakAndGrantsNothing) {
    // A reference into the live user data, so the checks below see what the loss and the purchase
    // change.
    WinningStreakVo& vo = user->GetUserData().winningStreakVo;
    vo.winningStreakNumber = 7;
    streak->LevelLose();
    const int32_t coins = user->Coins();
    Buy(25, SandboxOutcome::Completed());
    EXPECT_EQ(vo.winningStreakNumber, 7);
    EXPECT_FALSE(vo.firstRestore);
    EXPECT_EQ(user->Coins(), coins);
    EXPECT_EQ(Sent("streak_restore").size(), 1u);
    EXPECT_EQ(PurchaseSucceedCount(), 1);
}

} // namespace
} // namespace merrowin::test
