// The hidden treasure's round record: rounds moving from stage to stage, hoes from won levels and
// purchases, and the map state kept across restarts.
#include "features/events/HiddenTreasureProxy.h"

#include "EventTablesFixture.h"
#include "tables/TableManager.h"

#include <any>
#include <stdexcept>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Both spans are in seconds: a round lasts 259200 and the pause after it 3600, so the next round
// starts 262800 seconds after the last one began.
constexpr int64_t PERIOD = 259200;
constexpr int64_t GAP = 3600;

// Maps 101..105 and 201..203; the event unlocks at level 10 and the player is past it.
class HiddenTreasureProxyTest : public EventTablesFixture {
protected:
    HiddenTreasureProxyTest() {
        Boot(EventTables({"hidden_treasure"}), 20);
        // Tests that act out a restart call Start again and must point `hidden` at the new proxy.
        hidden = &Start<HiddenTreasureProxy>();
    }
    HiddenTreasureVo& Record() { return user->GetUserData().hiddenTreasureVo; }
    // The round runs out and its pause passes: the next one starts.
    void NextRound() {
        clock->AdvanceSeconds(PERIOD + GAP);
        // One Tick after the whole span has to both end the old round and start the next.
        hidden->Tick();
    }

    HiddenTreasureProxy* hidden = nullptr;
};

TEST_F(HiddenTreasureProxyTest, EachRoundMovesToTheNextStageAndStartsOverAfterTheLast) {
    // There are two stages, so the third round wraps round to map 101. The stage is the map id
    // divided by 100: 201 gives 2.
    for (const int32_t first : {101, 201, 101}) {
        SCOPED_TRACE(first);
        ASSERT_TRUE(hidden->IsRunning());
        EXPECT_EQ(hidden->GetCurTaskId(), first);
        EXPECT_EQ(Record().stageId, first / 100);
        EXPECT_EQ(hidden->GetHoe(), 5);
        EXPECT_TRUE(hidden->NeedShowWelcome);
        EXPECT_EQ(SavedRecord().hiddenTreasureVo.curTaskId, first);
        // Whatever the round left, the next one starts clean.
        hidden->UpdateHoe(17);
        hidden->UpdatePlaceTiles({PlaceTile(1, 0, 0, 1, 2)});
        hidden->UpdateWelcomeFlag();
        NextRound();
        EXPECT_TRUE(Record().placeTiles.empty());
    }
}

TEST_F(HiddenTreasureProxyTest, WonLevelsAddTheirScaleInHoesWhileTheRoundRuns) {
    for (const int32_t scale : {1, 1, 2, 1, 1})
        hidden->Collect(scale);
    EXPECT_EQ(hidden->GetHoe(), 5 + 6);
    // The collected count holds the scale of the latest win, not the sum: 1 after the loop,
    // although six hoes were added.
    EXPECT_EQ(hidden->GetCollectedCount(), 1);
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.hoe, 11);
    hidden->Collect(2);
    EXPECT_EQ(hidden->GetCollectedCount(), 2);
    // RewardMultiple reads the count without clearing it. FetchLastCollected below resets it to 0.
    EXPECT_EQ(hidden->RewardMultiple(), 2);
    // A win is announced with its own message, never as a purchase.
    EXPECT_EQ(Sent("hidden_treasure_hoe_collected").size(), 6u);
    EXPECT_TRUE(Sent("hidden_treasure_buy_completed").empty());
    hidden->FetchLastCollected();
    EXPECT_EQ(hidden->GetCollectedCount(), 0);

    hidden->Finish();
    hidden->Collect(1);
    // 5 + 6 + 2 = 13: the win after Finish adds nothing.
    EXPECT_EQ(hidden->GetHoe(), 13);
}

TEST_F(HiddenTreasureProxyTest, APurchaseMessageCountsTheHoesOfItsBody) {
    struct Case {
        std::any body;
        int32_t hoes;
    };
    // An integer body of 1 means ten hoes and another integer means one. An empty body or a string
    // means none, even the string "1".
    const Case cases[] = {{1, 10}, {0, 1}, {4, 1}, {std::any(), 0}, {std::string("1"), 0}};
    int32_t expected = hidden->GetHoe();
    for (const Case& c : cases) {
        EXPECT_EQ(HiddenTreasureProxy::HoesBought(c.body), c.hoes);
        // HoesBought only works out the number, while AddBoughtHoes also adds it to the record and
        // saves it.
        EXPECT_EQ(hidden->AddBoughtHoes(c.body), c.hoes);
        expected += c.hoes;
        EXPECT_EQ(hidden->GetHoe(), expected);
    }
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.hoe, expected);
}

TEST_F(HiddenTreasureProxyTest, AFinishedStageLeadsTheNextRoundToTheNextStage) {
    hidden->UpdateCurTaskId(105);
    EXPECT_EQ(HiddenTreasureProxy::GetNextTaskId(105), -1);
    hidden->ClearStageData();
    hidden->UpdateCurTaskId(-1);
    // The -1 that follows the last map must leave the stage at 1, because the next round picks its
    // stage from it.
    EXPECT_EQ(Record().stageId, 1);
    hidden->Finish();
    EXPECT_TRUE(hidden->IsClosed());
    // Finish closes the round early, so only the pause has to pass, not the rest of the round.
    clock->AdvanceSeconds(GAP);
    hidden->Tick();
    ASSERT_TRUE(hidden->IsRunning());
    EXPECT_EQ(hidden->GetCurTaskId(), 201);
}

TEST_F(HiddenTreasureProxyTest, MovingToAMapSetsItsStage) {
    hidden->UpdateCurTaskId(203);
    EXPECT_EQ(Record().stageId, 2);
    EXPECT_EQ(SavedRecord().hiddenTreasureVo.curTaskId, 203);
    EXPECT_EQ(HiddenTreasureProxy::GetNextTaskId(101), 102);
    EXPECT_FALSE(hidden->IsCompleted());
}

TEST_F(HiddenTreasureProxyTest, AMapsRowGivesItsGridGemsAndRewardAndAMissingRowThrows) {
    EXPECT_EQ(HiddenTreasureProxy::GetTreasureMapType(104), (std::vector<int32_t>{6, 6}));
    EXPECT_EQ(HiddenTreasureProxy::GetTreasureCollectSize(104), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(HiddenTreasureProxy::GetGemGroup(104), 3);
    EXPECT_EQ(HiddenTreasureProxy::GetRewardsById(104), (std::vector<std::vector<int32_t>>{{1, 80}, {2, 1}}));
    EXPECT_EQ(HiddenTreasureProxy::GetStageGemIdListById(102), (std::vector<int32_t>{7, 3, 5}));
    // Group 9 has no gems: the map has none to find.
    EXPECT_TRUE(HiddenTreasureProxy::GetStageGemListById(105).empty());
    EXPECT_THROW(HiddenTreasureProxy::GetGemGroup(106), std::out_of_range);
    // -1 is what GetNextTaskId gives after the last map, and it has no row. Code that looks up a
    // map must check for it first.
    EXPECT_THROW(HiddenTreasureProxy::GetRewardsById(-1), std::out_of_range);
}

TEST_F(HiddenTreasureProxyTest, AMapsLayoutAndDiggingSurviveARestart) {
    const std::vector<PlaceTile> tiles{PlaceTile(11, 0, 1, 3, 3), PlaceTile(1, 3, 0, 1, 2)};
    hidden->UpdatePlaceTiles(tiles);
    hidden->UpdateOpenBlockIdList({4, 5, 3});
    hidden->UpdateCollectGem({1});
    // Starting the proxy again acts as the restart. The dug blocks must come back in the order
    // they were dug, 4, 5, 3, not sorted.
    hidden = &Start<HiddenTreasureProxy>();
    const HiddenTreasureVo saved = SavedRecord().hiddenTreasureVo;
    EXPECT_EQ(saved.placeTiles, tiles);
    EXPECT_EQ(saved.openBlockIdList, (std::vector<int32_t>{4, 5, 3}));
    EXPECT_EQ(saved.collectGemIds, (std::vector<int32_t>{1}));
    EXPECT_EQ(hidden->GetPlaceTiles(), tiles);
    hidden->ClearStageData();
    // ClearStageData saves on its own: the stored record is empty without another call.
    EXPECT_TRUE(SavedRecord().hiddenTreasureVo.placeTiles.empty());
}

} // namespace
