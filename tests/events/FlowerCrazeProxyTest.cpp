// The flower craze's chain: tasks taken in order, the stage boxes, the end of a round and the next.
#include "features/events/FlowerCrazeProxy.h"

#include "EventTablesFixture.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Tasks 1..8, bought ones at 2, 4 and 8, stage boxes on 3, 6 and 8; unlocked at level 10.
class FlowerCrazeProxyTest : public EventTablesFixture {
protected:
    FlowerCrazeProxyTest() {
        Boot(EventTables({"flower_craze"}), 20);
        craze = &Start<FlowerCrazeProxy>();
    }
    FlowerCrazeVo& Record() { return user->GetUserData().flowerCrazeVo; }
    void Take(int n) {
        for (int i = 0; i < n; ++i)
            craze->CompletedTaskById();
    }

    FlowerCrazeProxy* craze = nullptr;
};

TEST_F(FlowerCrazeProxyTest, StageBoxesSitAtThePositionOfTheirTasks) {
    EXPECT_EQ(FlowerCrazeProxy::GetStageScores(),
              (std::vector<std::pair<int32_t, int32_t>>{{3, 3}, {6, 6}, {8, 8}}));
    EXPECT_EQ(FlowerCrazeProxy::GetMaxId(), 8);
}

TEST_F(FlowerCrazeProxyTest, TasksAreTakenInOrderAndTheLastEndsTheRound) {
    ASSERT_TRUE(craze->IsRunning());
    EXPECT_EQ(craze->GetCurrentTaskId(), 1);
    Take(3);
    EXPECT_EQ(craze->GetCurrentScore(), 3);
    EXPECT_EQ(craze->GetLastCompletedTaskId(), 3);
    EXPECT_EQ(craze->GetCurrentTaskId(), 4);
    EXPECT_FALSE(craze->IsStageRewardClaimed(3));
    craze->ClaimStageRewards(3);
    EXPECT_TRUE(craze->IsStageRewardClaimed(3));
    EXPECT_EQ(SavedRecord().flowerCrazeVo.currentTaskId, 4);

    Take(5);
    EXPECT_EQ(craze->GetCurrentTaskId(), -1);
    EXPECT_EQ(craze->GetCurrentScore(), 8);
    EXPECT_TRUE(craze->IsClosed());
    const FlowerCrazeVo saved = SavedRecord().flowerCrazeVo;
    EXPECT_EQ(saved.currentTaskId, -1);
    EXPECT_TRUE(saved.closed);
    // Nothing is left to take.
    Take(1);
    EXPECT_EQ(craze->GetCurrentScore(), 8);
}

TEST_F(FlowerCrazeProxyTest, ANewRoundStartsTheChainAgainAndIsSavedAtOnce) {
    Take(3);
    craze->ClaimStageRewards(3);
    clock->AdvanceSeconds(259200 + 3600);
    craze->Tick();
    ASSERT_TRUE(craze->IsRunning());
    const FlowerCrazeVo saved = SavedRecord().flowerCrazeVo;
    EXPECT_EQ(saved.id, 2);
    EXPECT_EQ(saved.currentTaskId, 1);
    EXPECT_EQ(saved.scores, 0);
    EXPECT_EQ(saved.lastCompletedTaskId, 0);
    EXPECT_TRUE(saved.stageClaimList.empty());
}

TEST_F(FlowerCrazeProxyTest, APurchaseSettlesTheTaskItWasStartedFor) {
    Take(1);
    craze->StartPurchase(1030011111);
    EXPECT_EQ(SavedRecord().flowerCrazeVo.purchaseTaskId, 2);
    EXPECT_EQ(craze->PurchasedTaskId(1030011111), 2);
    craze->SettlePurchase(2);
    EXPECT_EQ(craze->GetCurrentTaskId(), 3);
    EXPECT_EQ(SavedRecord().flowerCrazeVo.purchaseTaskId, -1);

    // A purchase of the last task whose result comes after the chain has ended settles that task
    // without touching the chain.
    Take(5);
    ASSERT_EQ(craze->GetCurrentTaskId(), 8);
    craze->StartPurchase(1030031111);
    Take(1);
    ASSERT_EQ(craze->GetCurrentTaskId(), -1);
    EXPECT_EQ(craze->PurchasedTaskId(1030031111), 8);
    craze->SettlePurchase(8);
    EXPECT_EQ(craze->GetCurrentTaskId(), -1);
    EXPECT_EQ(craze->GetCurrentScore(), 8);
    // With nothing recorded, a result after the end buys no task at all.
    EXPECT_EQ(craze->PurchasedTaskId(1030031111), -1);
    EXPECT_EQ(FlowerCrazeProxy::GetTaskRewards(-1), std::nullopt);
}

TEST_F(FlowerCrazeProxyTest, ATasksItemsComeFromItsRow) {
    EXPECT_EQ(FlowerCrazeProxy::GetTaskRewards(8), (std::vector<std::vector<int32_t>>{{1, 900}, {5, 2}}));
    EXPECT_EQ(FlowerCrazeProxy::GetTaskRewards(9), std::nullopt);
}

} // namespace
