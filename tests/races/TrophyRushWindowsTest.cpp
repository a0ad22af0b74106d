// The trophy rush windows on their shipped layouts, headless on the manual clock.
#include "TrophyRushFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/Text.h"
#include "features/races/TrophyRushView.h"
#include "framework/PointerClickTrigger.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// ShippedAssets comes first among the bases, so it is set up before the fixture starts the proxies
// and torn down after them.
class TrophyRushWindowsTest : public ShippedAssets, public TrophyRushFixture {
protected:
    TrophyRushWindowsTest() {
        // A returning player: the first visit's profile and help are done.
        user->SetPopProfile(true);
        // Without these two marks the ranking window would open the profile and then the help, as
        // the first-visit test shows.
        trophy->SetHelpPop();
    }
    // Windows belong to the shared UIManager, so each one a test may leave open is closed here. A
    // test that opens another kind of window needs its name in this list.
    ~TrophyRushWindowsTest() override {
        for (const char* name :
             {TrophyRushView::CLASS_NAME, TrophyRushRewardView::CLASS_NAME, TrophyRushSignUpView::CLASS_NAME,
              TrophyRushHelpView::CLASS_NAME, ChapRewardUI::CLASS_NAME, ProfileView::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Goes through the button's own click trigger, so the wiring from button to handler is tested
    // too. The image's object must carry that trigger.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Runs whole frames until the time is covered, so it rounds up: with a step of 0.04, 0.1
    // seconds take three frames.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // Returns null when the window did not open. The frames run first, so the window has been
    // updated before a test reads its rows.
    template <class W> W* Open() {
        W* view = ui().OpenUIWindow<W>({}, false);
        Frames(0.1f);
        return view;
    }
};

} // namespace

TEST_F(TrophyRushWindowsTest, TheRankingScrollsSoThePlayersRowIsTheFourthFromTheTop) {
    // The top row is the player's index less three, but not below 0: place 30 is index 29 and
    // gives 26, while place 2 is index 1 and gives 0.
    for (const auto& [place, top] : std::vector<std::pair<int32_t, int>>{{2, 0}, {30, 26}}) {
        JoinAt(place);
        auto* view = Open<TrophyRushView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->mSelfIndex, place - 1);
        // At the top edge, within a few units of the canvas scale's rounding (rows are 160 apart).
        EXPECT_NEAR(view->listView->ItemCornerInViewport(top).y, 0.0f, 10.0f) << place;
        // The player's row uses its own template and both pinned rows start hidden.
        TrophyRushPlayerItem* mine = view->ShownRow(place - 1);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->UserId(), user->UserId());
        EXPECT_EQ(mine->Ranking(), place);
        EXPECT_FALSE(view->selfTop->GetGameObject().ActiveSelf());
        EXPECT_FALSE(view->selfBottom->GetGameObject().ActiveSelf());
        ui().CloseUIWindow(view, false);
    }
}

TEST_F(TrophyRushWindowsTest, APinnedRowShowsWhileThePlayersRowLeavesTheViewOnItsSide) {
    using P = TrophyRushListWindow::Pinned;
    struct Case {
        float top;
        P pinned;
    };
    // Rows 150 high in a view 1000 high; y runs up from the view's top edge.
    for (const Case c : {Case{-400, P{false, false}}, Case{20, P{true, false}}, Case{-900, P{false, true}},
                         Case{0, P{false, false}}, Case{-850, P{false, false}}})
        EXPECT_EQ(TrophyRushListWindow::PinnedFor(c.top, 150, 1000), c.pinned) << c.top;
}

TEST_F(TrophyRushWindowsTest, TheStripHighlightsTheStepTheNextWinEarns) {
    JoinAt(1);
    auto* view = Open<TrophyRushView>();
    TrophyRushScoreMul* strip = view->scoreMul.Get();
    ASSERT_NE(strip, nullptr);
    // The index is the streak before the next win, capped at the last step: a held 4 makes the
    // next win the fifth, and 9 stays on that same step.
    for (const auto& [streak, step] : std::vector<std::pair<int32_t, int>>{{0, 0}, {2, 2}, {4, 4}, {9, 4}}) {
        strip->Init(streak);
        EXPECT_EQ(strip->Highlighted(), step) << streak;
        EXPECT_FALSE(strip->scoreStageBlueList[static_cast<size_t>(step)]->GetGameObject().ActiveSelf());
    }
    EXPECT_EQ(
        strip->scoreStageGreenList[4]->GetGameObject().GetComponentInChildren<engine::FontText>()->GetText(),
        "x10");
}

TEST_F(TrophyRushWindowsTest, RowsShowMedalsForTheFirstThreeAndTheNumberBelow) {
    // With the player first, row 1 uses the player's template and the rows below the robots', so
    // both are covered.
    JoinAt(1);
    auto* view = Open<TrophyRushView>();
    for (int32_t rank : {1, 2, 3, 4}) {
        TrophyRushPlayerItem* row = view->ShownRow(rank - 1);
        ASSERT_NE(row, nullptr) << rank;
        EXPECT_EQ(row->rankingImage->GetGameObject().ActiveSelf(), rank <= 3) << rank;
        EXPECT_EQ(row->txtRanking->GetText(), rank <= 3 ? "" : "4");
        EXPECT_EQ(row->firstRankingRewardBoxBottom->ActiveSelf(), rank == 1);
    }
}

TEST_F(TrophyRushWindowsTest, TheFirstVisitOpensTheProfileThenTheHelpOnceAndLaterVisitsNeither) {
    // Takes back the marks set in the constructor, so that this counts as a first visit.
    user->SetPopProfile(false);
    Vo().helpPop = false;
    JoinAt(3);
    auto* view = Open<TrophyRushView>();
    auto* profile = ui().GetUI<ProfileView>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(ui().GetUI<TrophyRushHelpView>(), nullptr);
    ui().CloseUIWindow(profile, false);
    // No frame runs after the profile closes, so the help has to open within that close.
    auto* help = ui().GetUI<TrophyRushHelpView>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(trophy->IsHelpPop());
    Press(help->btnClose.Get());
    Frames(1.0f);
    ui().CloseUIWindow(view, false);
    Open<TrophyRushView>();
    EXPECT_EQ(ui().GetUI<ProfileView>(), nullptr);
    EXPECT_EQ(ui().GetUI<TrophyRushHelpView>(), nullptr);
}

TEST_F(TrophyRushWindowsTest, TheRewardWindowClaimsTheClosedRoundsRankEvenWhileANewerRoundRuns) {
    // One robot gets 100 trophies and the others none, which puts the player's single trophy
    // second. The new round opened by EndRound keeps the old field until the next sign-up, so the
    // place can still be read.
    JoinAt(2);
    EndRound(true);
    ASSERT_TRUE(trophy->WaitingSettlement());
    auto* view = Open<TrophyRushRewardView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->txtSelfRanking->GetText(), "2");
    EXPECT_EQ(view->txtTimer->GetText(), I18N::T("UI_ACTIVITY_FINISHED"));
    const int32_t coins = user->Coins();
    Press(view->btnRewards.Get());
    auto* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, TrophyRushActivityProxy::REWARD_POS);
    // Place 2 pays 100 × 49 = 4900, and half as much again makes 7350.
    EXPECT_EQ(user->Coins(), coins + 4900 * 3 / 2); // place 2 for the new player's group
    ui().CloseUIWindow(reward, false);
    // A second press while the window closes, or on the window opened again, pays nothing more.
    view->OnRewardsButton();
    Frames(1.0f);
    auto* again = Open<TrophyRushRewardView>();
    ASSERT_NE(again, nullptr);
    // Calls the handler itself, so the refusal has to come from behind the button and not from the
    // button being out of reach.
    again->OnRewardsButton();
    EXPECT_EQ(user->Coins(), coins + 4900 * 3 / 2);
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    trophy->Tick();
    EXPECT_TRUE(trophy->WaitingSignUp());
}

TEST_F(TrophyRushWindowsTest, ARoundWithoutThePlayersEntryIsClaimedWithoutARewardWindow) {
    JoinAt(2);
    EndRound(false);
    // Removed after the round has closed, so the window finds a round to claim but no place to
    // show.
    std::erase_if(Round().players, [&](const TrophyRushPlayer& p) { return p.userId == user->UserId(); });
    auto* view = Open<TrophyRushRewardView>();
    EXPECT_EQ(view->txtSelfRanking->GetText(), "-");
    Press(view->btnRewards.Get());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_TRUE(Vo().rewardsClaimed);
}

TEST_F(TrophyRushWindowsTest, BothSignUpButtonsCloseWithoutJoining) {
    // Each button gets a freshly opened window, because pressing the first one closes it. No level
    // is won here, so a sign-up could come only from the press.
    for (auto button : {&TrophyRushSignUpView::btnClose, &TrophyRushSignUpView::btnContinue}) {
        auto* view = Open<TrophyRushSignUpView>();
        ASSERT_NE(view, nullptr);
        Press((view->*button).Get());
        Frames(1.0f);
        EXPECT_EQ(ui().GetUI<TrophyRushSignUpView>(), nullptr);
        EXPECT_FALSE(trophy->IsSignedUp());
    }
}

TEST_F(TrophyRushWindowsTest, BothListsStayWhereTheyWerePlacedOnceOpen) {
    JoinAt(2);
    EndRound(true);
    TrophyRushRewardView* reward = ui().OpenUIWindow<TrophyRushRewardView>({}, true);
    ASSERT_NE(reward, nullptr);
    // Runs well past the opening, so a list that is moved again after its first placing would be
    // caught.
    Frames(1.5f);
    EXPECT_NEAR(reward->listView->ItemCornerInViewport(0).y, 0.0f, 0.01f) << "first place stays whole";
    ui().CloseUIWindow(reward, false);
    // JoinAt gives 29 robots 128 down to 100 trophies and the rest none, so the player's row is
    // index 29 and row 26 belongs at the top.
    JoinAt(30);
    TrophyRushView* ranking = Open<TrophyRushView>();
    ASSERT_NE(ranking, nullptr);
    Frames(1.5f);
    EXPECT_NEAR(ranking->listView->ItemCornerInViewport(26).y, 0.0f, 10.0f);
}
