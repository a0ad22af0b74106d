// The decoration's rules on its saved record: stars, build groups, rewards, guide steps and the round.
#include "DecorateFixture.h"
#include "engine/save/JsonRecord.h"
#include "shell/UnlockHelper.h"
#include "ui/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Exercises the decoration's rules directly on the proxy and the player's record. Tests set fields
// of the live record, call the proxy, then read either the live record or a copy loaded afresh,
// which shows what was really saved. Starting again puts a new proxy over the same record, as a
// restart of the game would. Claims open a reward window, so the destructor closes it.
class DecorateProxyTest : public ShippedAssets, public DecorateFixture {
protected:
    ~DecorateProxyTest() override { UIManager::Instance().CloseUIWindow<ChapRewardUI>(false); }
};

// The same world for a player whom the A/B test leaves out: group -1 instead of 1.
class DecorateOutsideTest : public DecorateFixture {
protected:
    DecorateOutsideTest() : DecorateFixture(-1) {}
};

} // namespace

TEST_F(DecorateProxyTest, ANewPlayerInGroupOneHasFourStarsAndARunningRound) {
    EXPECT_EQ(Record().groupId, 1);
    EXPECT_TRUE(decorate->IsRunning());
    EXPECT_TRUE(decorate->IsShowIcon());
    EXPECT_EQ(decorate->RemainingStarCount(), 4);
    EXPECT_FALSE(decorate->HasCollected());
    // The sum of all six buildings in both scenes: 2 + 3 + 3 + 1 + 2 + 4 = 15.
    EXPECT_EQ(decorate->MaxStarNeed(), 15);
    EXPECT_EQ(decorate->MaxSceneId(), 2);
    EXPECT_EQ(decorate->GetCurrentSceneId(), 1);
    // The first tick passed through the close of the never-started round: the end pop-up waits for the
    // Closed state, which the pop-up queue checks.
    EXPECT_TRUE(Record().showEndPopup);
    EXPECT_FALSE(decorate->IsClosed());
}

TEST_F(DecorateOutsideTest, APlayerOutsideTheTestNeverStartsARoundAndIsNeverAskedAgain) {
    EXPECT_EQ(Record().groupId, -1);
    EXPECT_FALSE(decorate->IsRunning());
    EXPECT_FALSE(decorate->IsShowIcon());
    EXPECT_FALSE(decorate->IsInDecorate());
    decorate->CollectStar(3);
    // Still the four stars a new player begins with; the three offered above were not added
    // because no round is running.
    EXPECT_EQ(Record().collectedStar, 4);
    // The test would now answer group 1, but the -1 already in the record counts as an answer, so
    // a new start does not ask again.
    SetAbGroups({{DecorateProxy::ABTEST_NAME, 1}});
    Start();
    EXPECT_EQ(Record().groupId, -1);
    EXPECT_FALSE(decorate->IsRunning());
}

TEST_F(DecorateProxyTest, StarsAreCollectedOnlyWhileRunningAndUpToTheWholeCost) {
    struct Case {
        int32_t collected, count, expected, last;
    };
    // 15 stars restore everything.
    for (const Case c : {Case{4, 1, 5, 4}, Case{13, 1, 14, 13}, Case{13, 5, 15, 13}, Case{15, 1, 15, 9}}) {
        SCOPED_TRACE(c.collected);
        Record().collectedStar = c.collected;
        // 9 is a marker that no successful collect here would write, so finding it afterwards
        // proves that the field was left alone.
        Record().lastCollectedStar = 9;
        decorate->CollectStar(c.count);
        EXPECT_EQ(Record().collectedStar, c.expected);
        EXPECT_EQ(Record().lastCollectedStar, c.last);
    }
    EXPECT_TRUE(decorate->HasCollected());
    // Brings the last count level with the collected one, 9 to 15, which is what ends the
    // collected state; the result is saved at once.
    decorate->FetchLastCollected();
    EXPECT_FALSE(decorate->HasCollected());
    EXPECT_EQ(Saved().lastCollectedStar, 15);
    // Before the unlock level the round is locked and a win collects nothing.
    user->SetCurLevel(1);
    // The tick is what makes the round notice the lowered level; changing the level alone is not
    // relied on.
    decorate->Tick();
    Record().collectedStar = 4;
    decorate->CollectStar(1);
    EXPECT_EQ(Record().collectedStar, 4);
}

TEST_F(DecorateProxyTest, OnlyTheLowestUnfinishedBuildGroupWaits) {
    using Ids = std::vector<int32_t>;
    EXPECT_EQ(decorate->GetCurrentWaitingBuildingListBySceneId(1), (Ids{1001, 1002}));
    Restore({1002});
    // Buildings of a group may be restored in any order, but group 2 stays closed until both of
    // group 1 are done.
    EXPECT_EQ(decorate->GetCurrentWaitingBuildingListBySceneId(1), (Ids{1001}));
    Restore({1001});
    EXPECT_EQ(decorate->GetCurrentWaitingBuildingListBySceneId(1), (Ids{1003, 1004}));
    // Scene 2 lists group 2 first; group 1 still opens first.
    EXPECT_EQ(decorate->GetCurrentWaitingBuildingListBySceneId(2), (Ids{2002}));
    Restore({1003, 1004});
    EXPECT_TRUE(decorate->GetCurrentWaitingBuildingListBySceneId(1).empty());
    EXPECT_TRUE(decorate->IsSceneBuildCompleted(1));
    EXPECT_EQ(decorate->GetCurrentSceneId(), 2);
    // The saved list keeps the order of restoration, not the order of the table, so 1002 comes
    // first.
    EXPECT_EQ(Saved().sceneBuildingDoneList.at(1), (Ids{1002, 1001, 1003, 1004}));
    EXPECT_THROW(
        {
            try {
                (void)decorate->IsBuildingCompletedById(1009);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "no building for id = 1009");
                // Thrown again so that the outer check sees the exception too: the message is
                // verified inside, the type outside.
                throw;
            }
        },
        std::out_of_range);
}

// Progress is counted from the previous threshold, not from zero. With two buildings restored the
// first reward is complete, and the next one shows 0 of 4 - 2 = 2. Once all four are restored, the
// last reward stays current at 2 of 2.
TEST_F(DecorateProxyTest, TheCurrentRewardAndItsProgressFollowTheRestoredCount) {
    struct Case {
        int32_t restored, reward, done, needed;
    };
    const int32_t order[] = {1001, 1002, 1003, 1004};
    int32_t restored = 0;
    // Thresholds 2 and 4.
    for (const Case c : {Case{0, 1001, 0, 2}, Case{1, 1001, 1, 2}, Case{2, 1002, 0, 2}, Case{3, 1002, 1, 2},
                         Case{4, 1002, 2, 2}}) {
        SCOPED_TRACE(c.restored);
        // The count carries over between cases, so each one restores only the buildings still
        // lacking.
        while (restored < c.restored)
            decorate->BuildingCompleted(order[restored++]);
        const int32_t reward = decorate->GetCurrentRewardIdBySceneId(1);
        EXPECT_EQ(reward, c.reward);
        EXPECT_EQ(decorate->GetCurrentRewardProgress(reward), std::make_pair(c.done, c.needed));
    }
    try {
        (void)decorate->GetCurrentRewardProgress(1003);
        // Without this line a call that did not throw would let the test pass.
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "get current reward progress error for 1003");
    }
}

TEST_F(DecorateProxyTest, AClaimedRewardOpensTheRewardWindowOnceAndPaysOnce) {
    const int32_t coins = user->GetItemCount(1);
    decorate->ClaimRewards(1001);
    ASSERT_NE(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->GetItemCount(1), coins + 200);
    // The first window must be gone before the second claim, or the null check below could not
    // tell whether that claim opened one.
    UIManager::Instance().CloseUIWindow<ChapRewardUI>(false);
    decorate->ClaimRewards(1001);
    EXPECT_EQ(UIManager::Instance().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->GetItemCount(1), coins + 200);
    EXPECT_EQ(Saved().rewardListClaimed, std::vector<int32_t>{1001});
}

TEST_F(DecorateProxyTest, TheRedPointNeedsAWaitingBuildingThatTheStarsPay) {
    Record().collectedStar = 1; // the cheapest waiting building costs 2
    EXPECT_FALSE(decorate->ShowRedPoint());
    Record().collectedStar = 2;
    EXPECT_TRUE(decorate->ShowRedPoint());
    Record().collectedStar = 15;
    // The stars are plentiful here, so the red point can only be missing because no building is
    // left to restore.
    Restore({1001, 1002, 1003, 1004, 2002, 2001});
    EXPECT_FALSE(decorate->IsHaveEnoughStarToBuild()) << "nothing waits";
    // When everything is restored the current scene stays at the last one and does not run on to a
    // third.
    EXPECT_EQ(decorate->GetCurrentSceneId(), 2);
    EXPECT_EQ(decorate->GetCurrentRewardIdBySceneId(1), 1002);
}

TEST_F(DecorateProxyTest, TheLastRestorationCompletesAndTheNextTickClosesTheRound) {
    // The flag was already raised at the start, so it is lowered here; finding it set later proves
    // that this closing raised it.
    Record().showEndPopup = false;
    Restore({1001, 1002, 1003, 1004, 2002});
    EXPECT_FALSE(decorate->IsCompleted());
    Restore({2001});
    EXPECT_TRUE(decorate->IsCompleted());
    // Completion shows at once, but the state changes to closed only on a tick.
    decorate->Tick();
    EXPECT_TRUE(decorate->IsClosed());
    EXPECT_TRUE(decorate->NeedShowEndPopup());
    decorate->EndViewPopup();
    EXPECT_FALSE(Saved().showEndPopup);
    // A restart recomputes the completion from the record.
    Start();
    EXPECT_TRUE(decorate->IsCompleted());
}

TEST_F(DecorateProxyTest, AGuideStepIsSavedAtOnceAndOnlyOnce) {
    EXPECT_FALSE(decorate->IsGuideStepCompleted(3));
    decorate->GuideStepCompleted(3);
    // Repeating a completed step must not add a second entry to the saved list.
    decorate->GuideStepCompleted(3);
    EXPECT_TRUE(decorate->IsGuideStepCompleted(3));
    EXPECT_EQ(Saved().guideStepCompleted, std::vector<int32_t>{3});
}

TEST_F(DecorateProxyTest, TheHandTipNeedsTenStarsGuideTwoAndTenMinutesSinceTheLast) {
    EXPECT_FALSE(decorate->IsNeedShowHandleTips()) << "4 stars";
    Record().collectedStar = 14;
    EXPECT_FALSE(decorate->IsNeedShowHandleTips()) << "guide 2 not done";
    decorate->GuideStepCompleted(2);
    EXPECT_TRUE(decorate->IsNeedShowHandleTips());
    decorate->RecordShowHandleTips();
    EXPECT_FALSE(decorate->IsNeedShowHandleTips());
    // The wait is 600 seconds and the limit is inclusive: no tip at 599, a tip at exactly 600.
    clock->AdvanceSeconds(599);
    EXPECT_FALSE(decorate->IsNeedShowHandleTips());
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(decorate->IsNeedShowHandleTips());
    // What counts is the stars remaining, 14 - 5 = 9, and not the number collected, which is still
    // above ten.
    Record().consumedStar = 5;
    EXPECT_FALSE(decorate->IsNeedShowHandleTips()) << "9 stars left";
}

TEST_F(DecorateProxyTest, ARecordWithRestorationsClaimsAndStarsLoadsBackEqual) {
    Record().collectedStar = 12;
    Record().lastCollectedStar = 10;
    // Spending and restoring are separate calls. The two buildings below cost 3 + 2 = 5, the
    // amount consumed here, and the remaining 12 - 5 = 7 shows that restoring does not charge
    // again.
    decorate->ConsumeStar(5);
    Restore({1002, 1001});
    decorate->ClaimRewards(1001);
    decorate->GuideStepCompleted(1);
    // Comparing the JSON form covers every field that is written out, including the star counts
    // set directly on the record above.
    EXPECT_EQ(engine::ToJson(Saved()), engine::ToJson(Record()));
    EXPECT_EQ(decorate->RemainingStarCount(), 7);
    // 12 - 40 would be -28, so the remaining count has to be held at zero.
    Record().consumedStar = 40;
    EXPECT_EQ(decorate->RemainingStarCount(), 0) << "never below 0";
}
