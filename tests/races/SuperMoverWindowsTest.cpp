// The super mover windows on their shipped layouts, headless on the manual clock.
#include "RaceWindowSupport.h"
#include "SuperMoverFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "features/races/SuperMoverView.h"
#include "support/BubblePoint.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class SuperMoverWindowsTest : public ShippedAssets, public SuperMoverFixture {
protected:
    SuperMoverWindowsTest() {
        StartMover();
        user->SetPopProfile(true);
    }
    // The windows belong to the shared UIManager, so those a test may have left open are closed
    // here, including ones opened by a button and not by the test itself.
    ~SuperMoverWindowsTest() override {
        CloseWindows({SuperMoverView::CLASS_NAME, SuperMoverSignUpView::CLASS_NAME,
                      SuperMoverLoadingView::CLASS_NAME, SuperMoverHelpView::CLASS_NAME,
                      SuperMoverRewardView::CLASS_NAME, ChapRewardUI::CLASS_NAME, ProfileView::CLASS_NAME});
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // The qualifier is needed: inside the class a plain Frames would find this method and not the
    // helper.
    void Frames(float seconds) { test::Frames(engine, seconds); }
    void Join() {
        mover->GetHeart();
        mover->Tick();
    }
    // Null when the list has no item shown at that index, so a caller has to check the result
    // before using it.
    static SuperMoverPlayerItem* Row(engine::LoopListView& list, int index) {
        engine::GameObject* item = list.GetShownItemByIndex(index);
        return item ? item->GetComponent<SuperMoverPlayerItem>() : nullptr;
    }
};

} // namespace

TEST_F(SuperMoverWindowsTest, TheRewardWindowShowsWinOrLoseAndItsButtonSettles) {
    const struct {
        int32_t place;
        bool win;
        const char* button;
    } cases[] = {{1, true, "UI_COMMON_CLAIM"}, {3, false, "UI_COMMON_CONTINUE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Join();
        // Places count from 1 and the window's index from 0, so third place is expected as index 2
        // below.
        FinishAt(c.place);
        ASSERT_TRUE(mover->WaitingSettlement());
        auto* view = ui().OpenUIWindow<SuperMoverRewardView>({}, false);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mSelfIndex, c.place - 1);
        EXPECT_EQ(view->winShow->ActiveSelf(), c.win);
        EXPECT_EQ(view->loseShow->ActiveSelf(), !c.win);
        EXPECT_EQ(view->txtButton->GetText(), I18N::T(c.button));
        EXPECT_EQ(view->txtTimer->GetText(), I18N::T("UI_ACTIVITY_FINISHED"));
        // Closing leaves the round waiting.
        Press(view->btnClose.Get());
        Frames(0.5f);
        EXPECT_TRUE(mover->WaitingSettlement());
        // Opened again after the close button, and the pointer taken anew, because the button
        // pressed next has to belong to the window now open.
        view = ui().OpenUIWindow<SuperMoverRewardView>({}, false);
        Press(view->btnRewards.Get());
        EXPECT_TRUE(PlayerMover().rewardsClaimed);
        // Both buttons settle the round, but only a win brings up the reward window.
        EXPECT_EQ(ui().GetUI<ChapRewardUI>() != nullptr, c.win);
        ui().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
        Frames(0.5f);
        // Lets the gap pass so that the second case can join a new round.
        Advance(MOVER_GAP + 1);
        TickMover();
        TickMover();
    }
}

TEST_F(SuperMoverWindowsTest, AFieldWithoutThePlayersEntryShowsTheLosePanelAndPaysNothing) {
    Join();
    FinishAt(1);
    // Erased after FinishAt, which needs the entry. The player had won until then, so the lose
    // panel comes from the missing entry and not from the place.
    std::erase_if(MoverRecord().players,
                  [&](const SuperMoverPlayer& p) { return p.userId == user->UserId(); });
    auto* view = ui().OpenUIWindow<SuperMoverRewardView>({}, false);
    ASSERT_NE(view, nullptr);
    // -1 stands for a player who is not in the field, and the window must treat it as a loss.
    EXPECT_EQ(view->mSelfIndex, -1);
    EXPECT_FALSE(view->winShow->ActiveSelf());
    EXPECT_TRUE(view->loseShow->ActiveSelf());
    EXPECT_EQ(view->txtButton->GetText(), I18N::T("UI_COMMON_CONTINUE"));
    Press(view->btnRewards.Get());
    EXPECT_TRUE(PlayerMover().rewardsClaimed);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
}

TEST_F(SuperMoverWindowsTest, OnlyTheFirstRowHasABoxAndItShowsTheFirstPlaceRewardForTwoSeconds) {
    Join();
    // 40 points against robots at 0 keep the player in the first row, whose score is checked
    // below.
    mover->CompletedLevel(1, 1, 40); // the player leads
    auto* view = ui().OpenUIWindow<SuperMoverView>({}, false);
    ASSERT_NE(view, nullptr);
    engine::LoopListView& list = *view->list.Get();
    ASSERT_EQ(list.ItemCount(), 5);
    SuperMoverPlayerItem* first = Row(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->btnRewardBox->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first->rankingImage->GetGameObject().ActiveSelf());
    // First place is shown by an image, so its number stays empty; the rows below show index + 1.
    EXPECT_EQ(first->txtRanking->GetText(), "");
    EXPECT_EQ(first->txtScore->GetText(), "40");
    // Rows that are not shown have no item and are passed over, so this checks just the ones on
    // screen.
    for (int i = 1; i < list.ItemCount(); ++i)
        if (SuperMoverPlayerItem* row = Row(list, i)) {
            EXPECT_FALSE(row->btnRewardBox->GetGameObject().ActiveSelf()) << i;
            EXPECT_EQ(row->txtRanking->GetText(), std::to_string(i + 1));
        }
    // Forgets earlier notifications, so the one bubble counted below is the answer to this press.
    sent.clear();
    Press(first->btnRewardBox.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(bubbles.size(), 1u);
    // A reference into bubbles, which has to outlive it. The cast throws if the notification
    // carries another type.
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    EXPECT_EQ(vo.rewards, (CommonBubbleItemsVo::Items{{1, 500}, {30003, 1}}));
    ExpectBubbleOnTopEdge(engine, vo.screenPos, first->imageBox->GetGameObject());
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
}

TEST_F(SuperMoverWindowsTest, TheRankingKeepsTheScoresOfItsOpeningUntilOpenedAgain) {
    Join();
    auto* view = ui().OpenUIWindow<SuperMoverView>({}, false);
    const int32_t self = view->mSelfIndex;
    EXPECT_EQ(view->mRankingScore[self], 0);
    mover->CompletedLevel(1, 1, 25);
    // The score has grown to 25 on the server, but the window still holds the 0 it took when it
    // opened.
    EXPECT_EQ(view->mRankingScore[self], 0);
    ui().CloseUIWindow(view, false);
    view = ui().OpenUIWindow<SuperMoverView>({}, false);
    // The index is read from the new window, as the ranking it was built from may have another
    // order.
    EXPECT_EQ(view->mRankingScore[view->mSelfIndex], 25);
}

TEST_F(SuperMoverWindowsTest, SigningUpInTheFirstRoundOpensTheHelpWithTheRanking) {
    auto* signUp = ui().OpenUIWindow<SuperMoverSignUpView>({}, false);
    ASSERT_NE(signUp, nullptr);
    EXPECT_NE(signUp->txtTimer->GetText(), I18N::T("UI_ACTIVITY_FINISHED"));
    Press(signUp->btnContinue.Get());
    EXPECT_TRUE(mover->IsSignedUp());
    auto* search = ui().GetUI<SuperMoverLoadingView>();
    ASSERT_NE(search, nullptr);
    // Runs past the search's own waiting time with 0.6 s to spare, so that the windows that follow
    // it have opened.
    Frames(static_cast<float>(search->Wait()) + 0.6f);
    EXPECT_NE(ui().GetUI<SuperMoverView>(), nullptr);
    EXPECT_NE(ui().GetUI<SuperMoverHelpView>(), nullptr);
    // The closed search window still exists as an object, so its active state is checked and not
    // its absence.
    EXPECT_FALSE(search->GetGameObject().ActiveSelf());
}

TEST_F(SuperMoverWindowsTest, ClosingTheSearchEarlyCancelsItsWait) {
    Join();
    auto* search = ui().OpenUIWindow<SuperMoverLoadingView>({}, false);
    // Closed before any frame has run, so the wait is still pending. If it went on, it would open
    // the ranking during the two seconds below.
    ui().CloseUIWindow(search, false);
    Frames(2.0f);
    EXPECT_EQ(ui().GetUI<SuperMoverView>(), nullptr);
}
