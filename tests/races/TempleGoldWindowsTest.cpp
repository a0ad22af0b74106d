// The temple gold windows on their shipped layouts, headless on the manual clock.
#include "RaceWindowSupport.h"
#include "TempleGoldFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/races/UITempleGoldSideViews.h"
#include "features/races/UITempleGoldView.h"
#include "framework/AssetLoader.h"
#include "framework/TimeTool.h"
#include "shell/NotiName.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <cmath>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class TempleGoldWindowsTest : public ShippedAssets, public TempleGoldFixture {
protected:
    // The first round ever would open the stage window with its guide in place of tap-to-continue,
    // so most tests here need the flag set by hand.
    TempleGoldWindowsTest() {
        Start();
        temple->SignUp();
        Record().rewardToastShowed = true; // a later round: no guide
    }
    // This body runs before the base classes are torn down, so the windows close while the player,
    // the proxy and the engine they use still exist.
    ~TempleGoldWindowsTest() override {
        CloseWindows({UITempleGoldView::CLASS_NAME, UITempleGoldSignupView::CLASS_NAME,
                      UITempleGoldLoadingView::CLASS_NAME, UITempleGoldStartView::CLASS_NAME,
                      UITempleGoldWinView::CLASS_NAME, UITempleGoldFailView::CLASS_NAME,
                      UITempleGoldHelpView::CLASS_NAME, ChapRewardUI::CLASS_NAME});
    }
    static UIManager& ui() { return UIManager::Instance(); }
    void Frames(float seconds) { test::Frames(engine, seconds); }
    // The stage window plays the way from `last` to `current`, so unequal values set up a gain to
    // animate and equal ones a still opening. Setting the record directly avoids playing levels,
    // which would move both values.
    void Streaks(int32_t last, int32_t current) {
        Record().lastWinStreak = last;
        Record().winStreak = current;
    }
    UITempleGoldView& OpenStage() {
        auto* view = ui().OpenUIWindow<UITempleGoldView>({}, false);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Counts what hangs under the stage, including drop-outs still in flight. These have already
    // left mAvatarObjList, so the two numbers differ while a step plays.
    static size_t OnStage(const UITempleGoldView& view) {
        return view.avatarRoot->GetTransform().ChildCount();
    }
    // Frames until the stage window's chain ends, checking the touch stays locked meanwhile.
    void PlayOut(UITempleGoldView& view, float limit = 10.0f) {
        // The limit keeps a chain that never ends from hanging the run; the check after the loop
        // then reports it. A failed ASSERT leaves only this helper, not the calling test.
        for (float t = 0; t < limit && view.IsAnimating(); t += engine.FrameStep()) {
            ASSERT_TRUE(ui().IsTouchLocked()) << "at " << t << " s";
            engine.Frame();
        }
        EXPECT_FALSE(view.IsAnimating());
    }
};

} // namespace

TEST_F(TempleGoldWindowsTest, AnOpeningWithoutGainShowsTheFieldOnItsStageAndTapToContinue) {
    UITempleGoldView& view = OpenStage();
    EXPECT_EQ(view.mAvatarObjList.size(), 10u);
    EXPECT_EQ(OnStage(view), 10u);
    EXPECT_FALSE(view.rewardTipNode->ActiveSelf());
    EXPECT_TRUE(view.IsTapToContinueShown());
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(view.txtRemainingPlayer->GetText(), "107/107");
    EXPECT_EQ(view.txtLevelProgress->GetText(), "0/8");
    EXPECT_EQ(view.txtTotalRewardCoins->GetText(), "5000");
    // The player stands on place 0 of stage 0, at full size; the others smaller.
    const auto places = view.GetPlatformSlot(0);
    ASSERT_GE(places.size(), 10u);
    const engine::Transform& player = view.mAvatarObjList[0]->GetGameObject().GetTransform();
    // Index 0 of the list is the player, and the other avatars follow at 0.8 of the size.
    EXPECT_EQ(player.Position(), places[0]->GetGameObject().GetTransform().Position());
    EXPECT_EQ(player.LocalScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(view.mAvatarObjList[1]->GetGameObject().GetTransform().LocalScale().x, 0.8f);
    Press(view.btnTapContinue.Get());
    // The window closes over several frames, so it is looked up only after 0.6 s.
    Frames(0.6f);
    EXPECT_EQ(ui().GetUI<UITempleGoldView>(), nullptr);
    EXPECT_EQ(OnStage(view), 0u) << "the avatars went back to their pool";
}

TEST_F(TempleGoldWindowsTest, SeveralWinsAtOncePlayOneStepEachWithTouchLockedThroughout) {
    // A gain of three: steps 3, 4 and 5 play one after another before touch returns.
    Streaks(2, 5);
    UITempleGoldView& view = OpenStage();
    EXPECT_TRUE(view.IsAnimating());
    EXPECT_FALSE(view.IsTapToContinueShown());
    view.Back(); // ignored while locked
    EXPECT_NE(ui().GetUI<UITempleGoldView>(), nullptr);
    PlayOut(view);
    Frames(1.0f); // the last counters finish
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_TRUE(view.IsTapToContinueShown());
    // Playing the steps moves the last streak up to the current one and saves it, so the same gain
    // is not shown again at the next opening.
    EXPECT_EQ(temple->LastWinStreak(), 5);
    EXPECT_EQ(Saved().lastWinStreak, 5);
    EXPECT_EQ(view.mAvatarObjList.size(), 6u);
    EXPECT_EQ(OnStage(view), 6u);
    EXPECT_EQ(view.txtLevelProgress->GetText(), "5/8");
    // The first five steps lose 39 + 29 + 19 + 9 + 4 = 100 of 107, which leaves 7.
    EXPECT_EQ(view.txtRemainingPlayer->GetText(), "7/107");
    // Passed stages are grey, the one reached is not.
    const auto near = [](const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    };
    EXPECT_TRUE(near(view.stageList[4]->GetColor(), view.grayColor));
    EXPECT_TRUE(near(view.stageList[5]->GetColor(), engine::Color{}));
}

TEST_F(TempleGoldWindowsTest, AStepShowsAtLeastOneDropOutForAnyLossAndNoneWithoutLoss) {
    const struct {
        int32_t lost;
        size_t duringStep; // avatars on the stage while the step plays
    } cases[] = {{300, 12}, {3, 11}, {0, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        // Entry 0 is the loss at step 1, the one step played here.
        Record().stepLostList[0] = c.lost;
        Streaks(0, 1);
        UITempleGoldView& view = OpenStage();
        EXPECT_EQ(view.mAvatarObjList.size(), 8u);
        EXPECT_EQ(OnStage(view), c.duringStep);
        PlayOut(view);
        // The drop-outs have left the stage by the end of the chain, and only the eight that moved
        // on remain.
        EXPECT_EQ(OnStage(view), 8u);
        EXPECT_EQ(temple->LastWinStreak(), 1);
        ui().CloseUIWindow(&view, false);
        engine.Frame(); // avatars beyond the pool's room are destroyed at the frame's end
    }
}

TEST_F(TempleGoldWindowsTest, TheEighthStepOpensTheVictoryUnlessTheRewardIsClaimed) {
    for (const bool claimed : {false, true}) {
        SCOPED_TRACE(claimed);
        // Set again in each pass, since playing the step leaves the last streak at 8 and a second
        // opening would have nothing to animate.
        Streaks(7, 8);
        Record().rewardsClaimed = claimed;
        UITempleGoldView& view = OpenStage();
        PlayOut(view);
        // The two endings exclude each other: an unclaimed reward leads to the victory window, a
        // claimed one to plain tap-to-continue.
        EXPECT_EQ(ui().GetUI<UITempleGoldWinView>() != nullptr, !claimed);
        EXPECT_EQ(view.IsTapToContinueShown(), claimed);
        // The victory window from the first pass must be gone, or the lookup in the second would
        // find it.
        CloseWindows({UITempleGoldWinView::CLASS_NAME, UITempleGoldView::CLASS_NAME});
    }
}

TEST_F(TempleGoldWindowsTest, AFailedRunFliesThePlayerOffThenOpensTheFailure) {
    // A failed run has a current streak of 0, so the last streak of 3 tells the window on which
    // stage the player falls.
    Streaks(3, 0);
    Record().failed = true;
    UITempleGoldView& view = OpenStage();
    EXPECT_TRUE(ui().IsTouchLocked());
    // The list drops the player as soon as the flight begins, while the avatar itself is still
    // under the stage; once the chain is over both counts are 7.
    EXPECT_EQ(view.mAvatarObjList.size(), 7u) << "the player left the list";
    PlayOut(view);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(OnStage(view), 7u);
    auto* fail = ui().GetUI<UITempleGoldFailView>();
    ASSERT_NE(fail, nullptr);
    // Its buttons close it and the stage window under it.
    Press(fail->btnConfirm.Get());
    Frames(0.6f);
    EXPECT_EQ(ui().GetUI<UITempleGoldFailView>(), nullptr);
    EXPECT_EQ(ui().GetUI<UITempleGoldView>(), nullptr);
    // Opened alone (from the home icon), closing it leaves nothing else to close.
    fail = ui().OpenUIWindow<UITempleGoldFailView>({}, false);
    EXPECT_EQ(fail->txtPrize->GetText(), "5000");
    Press(fail->btnClose.Get());
    Frames(0.6f);
    EXPECT_EQ(ui().GetUI<UITempleGoldFailView>(), nullptr);
}

TEST_F(TempleGoldWindowsTest, TheFirstRoundsGuideShowsThreeTipsAndItsFourthCallEndsItForGood) {
    Record().rewardToastShowed = false;
    // Drops what was sent during setup, so the bubble counts below belong to this window alone.
    sent.clear();
    UITempleGoldView& view = OpenStage();
    EXPECT_TRUE(view.rewardTipNode->ActiveSelf());
    EXPECT_FALSE(view.IsTapToContinueShown());
    auto ups = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    // Opening the window is the first guide call. Its tip goes out as an upward bubble and the
    // next two as downward ones.
    ASSERT_EQ(ups.size(), 1u);
    // The cast throws if the notification carries another payload type, so it checks the type as
    // well as the text.
    EXPECT_EQ(std::any_cast<const CommonBubbleItemsVo&>(ups[0]).tipContent,
              I18N::T("UI_EVENT_TEMPLE_GUIDE_DES1", {{"n", "107"}}));
    EXPECT_EQ(view.lightCircle->GetTransform().Position(), view.handleTipPoint[0]->GetTransform().Position());
    Press(view.btnContinue.Get());
    Press(view.btnContinue.Get());
    const auto downs = Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN);
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(std::any_cast<const CommonBubbleItemsVo&>(downs[1]).tipContent,
              I18N::T("UI_EVENT_TEMPLE_GUIDE_DES3"));
    // After the third tip the flag is still unsaved, so a player who leaves at this point gets the
    // guide again. Only the fourth call writes it.
    EXPECT_FALSE(Saved().rewardToastShowed);
    Press(view.btnContinue.Get());
    EXPECT_TRUE(Saved().rewardToastShowed);
    EXPECT_FALSE(view.rewardTipNode->ActiveSelf());
    EXPECT_TRUE(view.IsTapToContinueShown());
    EXPECT_EQ(Sent(NotiName::HIDE_ITEM_BUBBLES_UP).size(), 4u) << "before each of the four calls";
}

TEST_F(TempleGoldWindowsTest, TheVictoryRowsShowEveryOtherFinisherInTheirOrder) {
    const struct {
        int32_t others;
        int row1, row2;
    } cases[] = {{4, 3, 1}, {5, 3, 2}, {1, 1, 0}, {0, 0, 0}, {9, 5, 4}};
    // Nine stored looks cover the largest case, so none has to be drawn at random and the sprites
    // can be compared with the list.
    Record().avatarList = {1, 2, 3, 4, 5, 6, 7, 8, 1};
    Record().avatarFrameList = {1, 2, 3, 1, 2, 3, 1, 2, 3};
    Record().avatarBadgeList = std::vector<int32_t>(9, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.others);
        // The finisher count includes the player, whom the rows leave out.
        Record().claimRewardsCount = c.others + 1;
        auto* win = ui().OpenUIWindow<UITempleGoldWinView>({}, false);
        ASSERT_NE(win, nullptr);
        int shown1 = 0, shown2 = 0;
        for (const auto& place : win->mPlaces1)
            shown1 += place->ActiveSelf();
        for (const auto& place : win->mPlaces2)
            shown2 += place->ActiveSelf();
        EXPECT_EQ(shown1, c.row1);
        EXPECT_EQ(shown2, c.row2);
        EXPECT_EQ(win->txtDesc->GetText(),
                  I18N::T("UI_EVENT_TEMPLE_WIN_DES1", {{"n", std::to_string(c.others)}}));
        // Row 2 goes on in the proxy's lists where row 1 stopped.
        if (c.row2 > 0) {
            EXPECT_EQ(win->otherAvatar[0]->GetSprite(), AssetLoader::GetAvatarSprite(Record().avatarList[0]));
            // With four others the first row uses entries 0 to 2, so the second starts at entry 3.
            // Starting over at 0 would show the same faces twice.
            EXPECT_EQ(win->otherAvatar2[0]->GetSprite(),
                      AssetLoader::GetAvatarSprite(Record().avatarList[static_cast<size_t>(c.row1)]));
        }
        ui().CloseUIWindow(win, false);
    }
}

TEST_F(TempleGoldWindowsTest, ClaimingTheVictoryPaysTheShareOnceAndClosesTheStage) {
    // Three finishers make the share uneven: 5000 / 3 pays 1666, and the label adds the thousands
    // separator.
    Record().claimRewardsCount = 3;
    Streaks(7, 8);
    UITempleGoldView& stage = OpenStage();
    PlayOut(stage);
    auto* win = ui().GetUI<UITempleGoldWinView>();
    ASSERT_NE(win, nullptr);
    sent.clear();
    Frames(2.5f); // the entry, with the touch locked until tap-to-continue is in
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(win->txtRewardCoins->GetText(), "1,666");
    // Read just before the press, so the difference is the payout alone.
    const int32_t coins = user->GetItemCount(1);
    Press(win->btnClose.Get());
    EXPECT_EQ(user->GetItemCount(1), coins + 1666);
    EXPECT_TRUE(Saved().rewardsClaimed);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    Frames(0.6f);
    EXPECT_EQ(ui().GetUI<UITempleGoldView>(), nullptr);
    EXPECT_EQ(ui().GetUI<UITempleGoldWinView>(), nullptr);
}

TEST_F(TempleGoldWindowsTest, SigningUpSavesThenSearchesForTheWaitThenPresentsTheField) {
    // Takes back the sign-up made in the constructor.
    Record().signup = false;
    auto* signup = ui().OpenUIWindow<UITempleGoldSignupView>({}, false);
    ASSERT_NE(signup, nullptr);
    EXPECT_EQ(signup->txtPrize->GetText(), "5000");
    // The manual clock has not moved since the round began, so the full period is still left.
    EXPECT_EQ(signup->txtTimer->GetText(), TimeTool::FormatDHorHMorMS(TEMPLE_PERIOD));
    Press(signup->btnSignup.Get());
    EXPECT_TRUE(Saved().signup);
    auto* loading = ui().GetUI<UITempleGoldLoadingView>();
    ASSERT_NE(loading, nullptr);
    EXPECT_GE(loading->Wait(), 0.8);
    EXPECT_LT(loading->Wait(), 1.5);
    // The two runs of frames bracket the random wait: one stops 0.1 s short of it, the next ends
    // 0.1 s past it. For a wait of 0.8 s the checks fall at 0.7 s and 0.9 s.
    Frames(static_cast<float>(loading->Wait()) - 0.1f);
    EXPECT_EQ(ui().GetUI<UITempleGoldStartView>(), nullptr);
    Frames(0.2f);
    auto* start = ui().GetUI<UITempleGoldStartView>();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->txtTotalPlayer->GetText(), "0/107");
    EXPECT_TRUE(ui().IsTouchLocked());
    // One avatar per mark in the layout, so the expected number follows the asset and is not
    // written down here.
    EXPECT_EQ(start->mAvatarObjects.size(),
              UITempleGoldPlatform::MarkPlaces(*start->avatarTransform.Get()).size());
    Frames(3.0f);
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_EQ(start->txtTotalPlayer->GetText(), "107/107");
    EXPECT_EQ(start->mAvatarObjects[0]->GetGameObject().GetTransform().LocalScale(),
              glm::vec3(1.25f, 1.25f, 1.0f));
    Press(start->btnContinue.Get());
    EXPECT_NE(ui().GetUI<UITempleGoldView>(), nullptr);
    Frames(0.6f);
    EXPECT_EQ(ui().GetUI<UITempleGoldStartView>(), nullptr);
    // The window is read through the old pointer after it has closed, so this relies on the
    // manager keeping the object.
    EXPECT_TRUE(start->mAvatarObjects.empty());
}

TEST_F(TempleGoldWindowsTest, ClosingAWindowMidAnimationStopsItAndGivesTheTouchBack) {
    Streaks(2, 5);
    UITempleGoldView& stage = OpenStage();
    // Short enough to stop inside the first of the three steps.
    Frames(0.3f);
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(&stage, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Runs long past the point where the chain would have gone on, so a callback that survived the
    // closing would lock touch again or move the streak.
    Frames(3.0f); // no step goes on, no flight ends on a returned avatar
    EXPECT_FALSE(ui().IsTouchLocked());
    // A step is booked only when it has played to its end, so an interrupted one is shown again at
    // the next opening.
    EXPECT_EQ(temple->LastWinStreak(), 2) << "the gain is still to show";
    EXPECT_EQ(OnStage(stage), 0u);

    auto* start = ui().OpenUIWindow<UITempleGoldStartView>({}, false);
    Frames(0.3f);
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(start, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    Frames(3.0f);
    EXPECT_FALSE(ui().IsTouchLocked());

    auto* win = ui().OpenUIWindow<UITempleGoldWinView>({}, false);
    // No frames are needed first, because the victory window locks touch while opening.
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(win, false);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(TempleGoldWindowsTest, JumpsArcUpwardAndDropOutsCountAsTheWindowSays) {
    UITempleGoldView& view = OpenStage();
    const struct {
        glm::vec3 target, control;
    } jumps[] = {
        {{2, 0, 0}, {1, 1, 0}}, {{-2, 0, 0}, {-1, 1, 0}}, {{0, 2, 0}, {-1, 1, 0}}, {{0, 0, 0}, {0, 0, 0}}};
    for (const auto& j : jumps) {
        const auto path = view.GetAvatarJumpPath(glm::vec3(0.0f), j.target);
        ASSERT_EQ(path.size(), 3u);
        EXPECT_EQ(path[1], j.control);
        EXPECT_EQ(path[2], j.target);
    }
    const struct {
        int32_t shown, keep, lost, dropOuts;
    } counts[] = {{10, 8, 0, 0}, {10, 8, 300, 4}, {8, 8, 1, 1}, {8, 6, 2, 2}, {12, 4, 3, 8}};
    for (const auto& c : counts)
        EXPECT_EQ(UITempleGoldView::GetLostAvatarCount(c.shown, c.keep, c.lost), c.dropOuts)
            << c.shown << " " << c.keep << " " << c.lost;
}
