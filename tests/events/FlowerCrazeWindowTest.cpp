// The flower-craze window on its shipped layout, headless on the manual clock.
#include "EventTablesFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/FlowerCrazeProxy.h"
#include "features/events/FlowerCrazeView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOrderedPopupHelper.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Tasks 1..8: 2, 4 and 8 bought, the others free; boxes on tasks 3 (30 coins), 6 and 8.
class FlowerCrazeWindowTest : public ShippedAssets, public EventTablesFixture {
protected:
    FlowerCrazeWindowTest() {
        // Level 20 is above the event's unlock at 10. The proxy is started after Boot because it
        // works on the tables and the user that Boot sets up.
        Boot(EventTables({"flower_craze"}), 20);
        craze = &Start<FlowerCrazeProxy>();
    }
    ~FlowerCrazeWindowTest() override {
        for (const char* name : {FlowerCrazeView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    FlowerCrazeVo& Record() { return user->GetUserData().flowerCrazeVo; }
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // The chain taken up to `current` (boxes before it paid).
    void At(int32_t current) {
        // Writes the record directly, so no task pays or sends anything. At(7) gives last task 6,
        // score 6 and boxes 3 and 6 claimed; At(3) claims none, as box 3 is still to be earned.
        // Call it before the window opens.
        Record().currentTaskId = current;
        Record().lastCompletedTaskId = current - 1;
        Record().scores = current - 1;
        for (const auto& [score, id] : FlowerCrazeProxy::GetStageScores())
            if (id < current) Record().stageClaimList.push_back(id);
    }
    // Opens with the entry animation and runs it out, since cards are pressed right afterwards.
    // The limit of 600 frames keeps an entry that does not finish from hanging the test.
    FlowerCrazeView* Open() {
        auto* view = ui().OpenUIWindow<FlowerCrazeView>({}, true);
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        return view;
    }
    static float SlotOf(const engine::GameObject& object) {
        return engine::RectTransform::Of(object.GetTransform())->AnchoredPosition().y;
    }
    // The index is a card's place from the top, not its task: when the cards move up, the taken
    // card's object goes from index 0 to index 3.
    static FlowerCrazeItem& Card(FlowerCrazeView& view, size_t i) { return *view.mCrazeItems[i].Get(); }
    static bool Shown(const FlowerCrazeItem& card) { return card.GetGameObject().ActiveSelf(); }

    FlowerCrazeProxy* craze = nullptr;
};

// Each box owns a third of the bar but fills only 0.3 of it. Score 4 lies one third of the way
// from box 3 to box 6: 1/3 + 0.3 * 1/3 = 0.433. Score 7 is halfway to box 8: 2/3 + 0.3 * 1/2 =
// 0.817. Past the last box the bar is full.
TEST_F(FlowerCrazeWindowTest, TheBarFillsInThreeSectionsEndingAtTheBoxes) {
    const std::vector<std::pair<int32_t, int32_t>> boxes{{3, 3}, {6, 6}, {8, 8}};
    struct Case {
        int32_t score;
        float fill;
    };
    for (const Case c : {Case{0, 0.0f}, Case{3, 0.3f}, Case{4, 0.433f}, Case{6, 0.633f}, Case{7, 0.817f},
                         Case{8, 0.967f}, Case{9, 1.0f}})
        EXPECT_NEAR(FlowerCrazeView::GetPercent(c.score, boxes), c.fill, 0.0005f) << c.score;
    // Fewer boxes: the bar stays within the sections there are.
    EXPECT_NEAR(FlowerCrazeView::GetPercent(5, {{3, 3}}), 0.3f, 0.0005f);
    // Two points into the four between the boxes: 1/3 + 0.3 * 2/4 = 0.483.
    EXPECT_NEAR(FlowerCrazeView::GetPercent(4, {{2, 2}, {6, 6}}), 0.483f, 0.0005f);
    // Without boxes there are no sections; the half expected here equals 4 of the 8 tasks.
    EXPECT_NEAR(FlowerCrazeView::GetPercent(4, {}), 0.5f, 0.0005f);
}

// The list is indexed by the number of rewards. A card has six cells, 0 to 5, so both no reward
// and seven rewards give an empty list.
TEST_F(FlowerCrazeWindowTest, ACardFillsTheCellsOfItsNumberOfRewards) {
    const std::vector<std::vector<int>> cells{
        {}, {0}, {0, 1}, {1, 3, 4}, {0, 1, 3, 4}, {0, 1, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {}};
    for (size_t pairs = 0; pairs < cells.size(); ++pairs)
        EXPECT_EQ(FlowerCrazeItem::RewardCells(pairs), cells[pairs]) << pairs;
}

TEST_F(FlowerCrazeWindowTest, NearTheChainsEndOnlyTheTasksLeftShowAndTheEndMarkerFollowsThem) {
    At(7);
    auto* view = Open();
    EXPECT_TRUE(Shown(Card(*view, 0)));
    EXPECT_TRUE(Shown(Card(*view, 1)));
    EXPECT_FALSE(Shown(Card(*view, 2)));
    EXPECT_FALSE(Shown(Card(*view, 3)));
    EXPECT_EQ(Card(*view, 0).Id(), 7);
    EXPECT_EQ(Card(*view, 1).Id(), 8);
    EXPECT_TRUE(Card(*view, 0).Active());
    EXPECT_FALSE(Card(*view, 1).Active());
    // The first card stands in slot 1, so with two cards left the end marker takes slot 3,
    // directly after them.
    EXPECT_FLOAT_EQ(SlotOf(*view->crazeEnd.Get()), view->mTargetPosYList[3]);
    // Task 8 pays two items: cells 0 and 1 of the first row.
    EXPECT_EQ(Card(*view, 1).GetActiveItems().size(), 2u);
    EXPECT_EQ(view->txtScore->GetText(), "6");
    EXPECT_TRUE(view->tick[0]->ActiveSelf());
    EXPECT_TRUE(view->tick[1]->ActiveSelf());
    EXPECT_FALSE(view->tick[2]->ActiveSelf());
}

// Follows one task through its whole course. Items and progress change with the press itself; the
// flower, the bar, the box window and the move only show it afterwards, with touch locked
// meanwhile.
TEST_F(FlowerCrazeWindowTest, AFreeBoxTaskPaysAtOnceThenItsBoxThenTheCardsMoveUp) {
    At(3);
    auto* view = Open();
    const int32_t exchanges = user->GetItemCount(3);
    const int32_t coins = user->Coins();
    Press(Card(*view, 0).btnPurchased.Get());
    EXPECT_EQ(user->GetItemCount(3), exchanges + 1);
    EXPECT_EQ(craze->GetCurrentTaskId(), 4);
    EXPECT_TRUE(Card(*view, 0).tickObject->ActiveSelf());
    EXPECT_TRUE(ui().IsTouchLocked());
    // Flower, bar, then the box 0.6 s after.
    engine.Seconds(view->flowerDelay + view->flowerFlyParam.Duration + view->progressAnimParam.Duration +
                   0.05f);
    // The score text and the bar catch up only when the flower has landed, although the chain
    // moved on at the press.
    EXPECT_EQ(view->txtScore->GetText(), "3");
    EXPECT_NEAR(view->progress1->GetFillAmount(), 0.3f, 0.001f);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    // The box is claimed and its 30 coins are paid before its window appears, so closing early
    // cannot lose them.
    EXPECT_TRUE(craze->IsStageRewardClaimed(3));
    EXPECT_EQ(user->Coins(), coins + 30); // paid with the claim
    engine.Seconds(FlowerCrazeView::BOX_REWARD_DELAY);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 30); // shown, not paid again
    EXPECT_TRUE(view->tick[0]->ActiveSelf());
    // The box window's close moves the cards up; the next card unlocks.
    FlowerCrazeItem* taken = &Card(*view, 0);
    ui().CloseUIWindow(ui().GetUI<ChapRewardUI>(), false);
    engine.Seconds(2.5f);
    EXPECT_EQ(Card(*view, 0).Id(), 4);
    EXPECT_TRUE(Card(*view, 0).Active());
    EXPECT_FLOAT_EQ(SlotOf(Card(*view, 0).GetGameObject()), view->mTargetPosYList[1]);
    EXPECT_EQ(&Card(*view, 3), taken);
    // The taken card is used again at the bottom: with 4, 5 and 6 above it, it now shows task 7.
    EXPECT_EQ(taken->Id(), 7);
    EXPECT_EQ(view->TouchLocksHeld(), 0);
    EXPECT_FALSE(ui().IsTouchLocked());
}

// Leaves in the gap between the claim and the box window. The coins must have grown by exactly the
// box's 30, and the lock held for the wait must be given back.
TEST_F(FlowerCrazeWindowTest, TheBackKeyWhileABoxWaitsToShowStillLeavesItPaid) {
    At(3);
    auto* view = Open();
    const int32_t coins = user->Coins();
    Press(Card(*view, 0).btnPurchased.Get());
    engine.Seconds(view->flowerDelay + view->flowerFlyParam.Duration + view->progressAnimParam.Duration +
                   0.05f);
    ASSERT_TRUE(craze->IsStageRewardClaimed(3));
    view->Back();
    engine.Seconds(FlowerCrazeView::BOX_REWARD_DELAY + 0.5f);
    EXPECT_EQ(ui().GetUI<FlowerCrazeView>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 30);
    EXPECT_FALSE(ui().IsTouchLocked());
}

// The test does not open the window itself; the trigger alone has to bring it up while the round
// is running.
TEST_F(FlowerCrazeWindowTest, ItsPopUpOpensTheWindowWhileTheRoundRuns) {
    At(1);
    UIOrderedPopupHelper& popups = UIOrderedPopupHelper::Instance();
    popups.Init();
    ASSERT_TRUE(craze->IsRunning());
    EXPECT_TRUE(popups.FireTrigger(30301));
    EXPECT_NE(ui().GetUI<FlowerCrazeView>(), nullptr);
}

TEST_F(FlowerCrazeWindowTest, OnlyTheCurrentCardCanBeTaken) {
    At(1);
    auto* view = Open();
    // The third card is task 3, which is free, so the press is refused because of the order and
    // not because of a price.
    Press(Card(*view, 2).btnPurchased.Get());
    EXPECT_EQ(craze->GetCurrentTaskId(), 1);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(FlowerCrazeWindowTest, ThePurchaseOfTheLastTaskPaysItsBoxAndTheWindowClosesInsteadOfMoving) {
    At(8);
    auto* view = Open();
    Press(Card(*view, 0).btnPurchased.Get());
    // For a bought task the press only starts the purchase; the chain waits for the store's
    // result.
    EXPECT_EQ(craze->GetCurrentTaskId(), 8);
    // The store's result: the task's items in the reward window, the task completed, the message.
    ChapRewardUI::Show(RewardDataWrapper(*FlowerCrazeProxy::GetTaskRewards(8), false),
                       FlowerCrazeView::PURCHASE_POS);
    craze->SettlePurchase(8);
    GameFacade::Instance().SendNotification(NotiName::PURCHASE_SUCCEED, int32_t{1030031111});
    EXPECT_EQ(craze->GetCurrentTaskId(), -1);
    EXPECT_TRUE(craze->IsClosed());
    // The flower and the bar are waited for only after this close, as the reward window stands in
    // front of them.
    ui().CloseUIWindow(ui().GetUI<ChapRewardUI>(), false);
    engine.Seconds(view->flowerDelay + view->flowerFlyParam.Duration + view->progressAnimParam.Duration +
                   FlowerCrazeView::BOX_REWARD_DELAY + 0.1f);
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_TRUE(craze->IsStageRewardClaimed(8));
    // With no task left there is nothing to move up, so closing the box window closes the event's
    // window too.
    ui().CloseUIWindow(ui().GetUI<ChapRewardUI>(), false);
    engine.Seconds(1.0f);
    EXPECT_EQ(ui().GetUI<FlowerCrazeView>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(FlowerCrazeWindowTest, AResultArrivingAfterAReopeningRefreshesAndPaysTheBoxDue) {
    At(6);
    Record().stageClaimList = {3};
    auto* view = Open();
    // Closing and reopening leaves a window in which no card is waiting for a purchase, so the
    // result cannot be matched to a press.
    ui().CloseUIWindow(view, false);
    view = Open();
    // Task 6 bought elsewhere while no card of this opening was being bought.
    craze->SettlePurchase(6);
    GameFacade::Instance().SendNotification(NotiName::PURCHASE_SUCCEED, int32_t{1030031111});
    // No frame has run since the message: without a pressed card the view redraws at once instead
    // of playing the flower and the move.
    EXPECT_EQ(Card(*view, 0).Id(), 7);
    EXPECT_TRUE(craze->IsStageRewardClaimed(6));
    engine.Seconds(FlowerCrazeView::BOX_REWARD_DELAY + 0.05f);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(FlowerCrazeWindowTest, AFinishedChainShowsNoCardAndTheWindowClosesAfterItsEntry) {
    // Set by hand, since At(-1) would work out a last task and a score of -2.
    Record().currentTaskId = -1;
    Record().lastCompletedTaskId = 8;
    Record().scores = 8;
    Record().stageClaimList = {3, 6, 8};
    // Open() would run the entry to its end, after which this window closes itself, so the cards
    // are checked straight after the opening.
    auto* view = ui().OpenUIWindow<FlowerCrazeView>({}, true);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Shown(Card(*view, i))) << i;
    engine.Seconds(1.5f);
    EXPECT_EQ(ui().GetUI<FlowerCrazeView>(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(FlowerCrazeWindowTest, ClosingMidAnimationGivesEveryLockBack) {
    At(1);
    auto* view = Open();
    Press(Card(*view, 0).btnPurchased.Get());
    // Just past the flower's delay, so the flight has begun and the view holds at least one lock.
    engine.Seconds(view->flowerDelay + 0.05f);
    ASSERT_GT(view->TouchLocksHeld(), 0);
    ui().CloseUIWindow(view, false);
    EXPECT_EQ(view->TouchLocksHeld(), 0);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Gives steps left over from the animation time to fire; none may lock touch again or open a
    // reward window once the view is closed.
    engine.Seconds(3.0f);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
}

} // namespace
