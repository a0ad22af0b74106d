// The rise-up window on its shipped layout, headless on the manual clock. The fixture's level-2 ladder:
// tasks 201..208 reached at 1, 2, 4, 6, 9, 12, 16 and 20 won levels, each paying 2xx coins.
#include "LadderEventsFixture.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/UIRiseUpView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/NotiName.h"
#include "support/BubblePoint.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/UIManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Ladder d of `n` tasks reached at 1, 2, 3, ... won levels.
nlohmann::json Ladder(int32_t d, int32_t n) {
    // Each task pays as many coins as its own id, so Ladder(2, 8) gives tasks 201 to 208 paying
    // 201 to 208. The coin balance therefore tells which tasks were paid.
    nlohmann::json rows = nlohmann::json::array();
    for (int32_t k = 1; k <= n; ++k)
        rows.push_back({{"Id", d * 100 + k},
                        {"NeedLevel", k},
                        {"RewardList", "[[1," + std::to_string(d * 100 + k) + "]]"},
                        {"RewardControl1", "[[1,1]]"},
                        {"DifficultyTag", 0}});
    return rows;
}

class RiseUpWindowTest : public ShippedAssets, public LadderEventsFixture {
protected:
    // Runs before the fixtures are torn down, so the windows of the singleton manager close while
    // the user and the assets they rely on still exist. The forced unlock covers a test that
    // stopped in the middle of a climb.
    ~RiseUpWindowTest() override {
        for (const char* name :
             {UIRiseUpView::CLASS_NAME, UIRiseUpInfoView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // The tolerance absorbs rounding in the summed frame steps, so a wait does not run a frame
    // longer than asked.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }
    // Frames run until the entry is over, because tests measure the climb from that moment. The
    // limit of 600 frames turns an entry that never ends into a failing test instead of an endless
    // loop.
    UIRiseUpView* Open() {
        auto* view = ui().OpenUIWindow<UIRiseUpView>({}, true);
        for (int i = 0; i < 600 && view->entering; ++i)
            engine.Frame();
        return view;
    }
    // Takes the pointer by reference because the caller's view is closed here and must be replaced
    // by the new one.
    void Reopen(UIRiseUpView*& view) {
        ui().CloseUIWindow(view, false);
        view = Open();
    }
    // A fresh round on `rows` as the level-2 ladder.
    void UseLadder(nlohmann::json rows) {
        // The order matters: the tables are loaded before the proxy starts, and the level is set
        // to 2 before the old round ends, so that the new round is the one that picks up both.
        nlohmann::json tables = EventTables();
        tables["circusquest"] = std::move(rows);
        LoadTables(tables);
        rise = Start<RiseUpProxy>();
        ActivityGroupDiffControllerProxy::Instance()->SyncDiffLevel(RISE_UP_GROUP, 2);
        EndRound(*rise->GetActivityVo());
        rise->Tick();
        // The first tick may only finish the old round, in which case a second one opens the next.
        if (!rise->IsRunning()) rise->Tick();
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // checks the ladder itself.
        ASSERT_TRUE(rise->IsRunning());
    }
    static std::string Text(const engine::WeakRef<engine::FontText>& text) { return text->GetText(); }
    // Index 0 is the start point, so task 201 is at index 1 and a ladder of n tasks has n + 1
    // points.
    static glm::vec2 PointAt(const UIRiseUpView& view, size_t index) {
        return engine::RectTransform::Of(view.ActivePoints()[index]->GetGameObject().GetTransform())
            ->AnchoredPosition();
    }

    RiseUpProxy* rise = nullptr;
};

// The layout knows ladders of 8, 9 and 10 tasks. The two bottom items come in as the ladder grows,
// while each of the shorter lengths has an empty piece of its own.
TEST_F(RiseUpWindowTest, EachLadderLengthHasItsOwnStartLinesAndDecorations) {
    struct Case {
        int32_t tasks;
        size_t lines;
        bool bottom1, bottom2, empty8, empty9;
    };
    for (const Case c : {Case{8, 8, false, false, true, false}, Case{9, 9, true, false, false, true},
                         Case{10, 10, true, true, false, false}}) {
        SCOPED_TRACE(c.tasks);
        UseLadder(Ladder(2, c.tasks));
        ASSERT_EQ(rise->MaxTaskId(), 200 + c.tasks);
        auto* view = Open();
        EXPECT_EQ(view->ActivePoints().size(), static_cast<size_t>(c.tasks) + 1);
        EXPECT_EQ(view->ActiveLines().size(), c.lines);
        EXPECT_EQ(view->bottomItem1->ActiveSelf(), c.bottom1);
        EXPECT_EQ(view->bottomItem2->ActiveSelf(), c.bottom2);
        EXPECT_EQ(view->empty8->ActiveSelf(), c.empty8);
        EXPECT_EQ(view->empty9->ActiveSelf(), c.empty9);
        EXPECT_TRUE(view->ActivePoints()[0]->startFlag->ActiveSelf());
        EXPECT_EQ(view->PointOf(201)->txtNeedLevel->GetText(), "1");
        // Boxes from the last backwards: the top task's box is the last one.
        EXPECT_EQ(view->rewardBoxes.back()->mTaskId, 200 + c.tasks);
        // The layout has ten boxes, filled from the end. With 8 tasks the first one used is index
        // 10 - 8 = 2, and indexes 0 and 1 stay hidden.
        EXPECT_EQ(view->rewardBoxes[static_cast<size_t>(10 - c.tasks)]->mTaskId, 201);
        if (c.tasks < 10) {
            EXPECT_FALSE(view->rewardBoxes[0]->GetGameObject().ActiveSelf());
        }
        ui().CloseUIWindow(view, false);
    }
    // Any other length is a fault of the table: the opening stops with it.
    UseLadder(Ladder(2, 7));
    auto* view = ui().OpenUIWindow<UIRiseUpView>({}, false);
    // OnOpen is called directly here, and a length the layout has no path for must end in an
    // exception instead of a half-built ladder.
    EXPECT_THROW(view->OnOpen(), std::runtime_error);
}

TEST_F(RiseUpWindowTest, ThreeWinsClimbThreeStepsToHalfwayInsideTheThirdTask) {
    nlohmann::json tables = EventTables();
    nlohmann::json rows = Ladder(2, 8);
    // The needs become 1, 2, 4 and then 5 to 9. The gap between 2 and 4 is what lets a count of 3
    // stop inside task 203.
    for (int32_t k : {0, 1, 2})
        rows[k]["NeedLevel"] = std::vector<int32_t>{1, 2, 4}[k];
    for (int32_t k = 3; k < 8; ++k)
        rows[k]["NeedLevel"] = k + 2;
    tables["circusquest"] = rows;
    LoadTables(tables);
    rise = Start<RiseUpProxy>();
    auto* view = Open();
    // This first opening leaves 0 as the last count shown, so the three wins collected next are
    // climbed from the start point.
    ASSERT_EQ(view->LastWinLevels(), 0);
    EXPECT_EQ(view->RoleAt(), PointAt(*view, 0));
    rise->Collect(3);
    Reopen(view);
    ASSERT_TRUE(view->IsClimbing());
    EXPECT_TRUE(ui().IsTouchLocked());
    EXPECT_EQ(Text(view->txtCurWinLevels), "3");
    // One step is a jump and the pause after it. The first wait ends 0.05 past a landing, and each
    // further wait of one full step keeps that offset, so the role is read at rest on its point.
    const float step = view->jumpDuration + UIRiseUpView::STEP_PAUSE;
    Seconds(view->jumpDuration + 0.05f);
    EXPECT_EQ(view->RoleAt(), PointAt(*view, 1)) << "the first step ends on task 201";
    EXPECT_EQ(view->playRoleAnimator->GetCurrentState()->name, "Jump");
    Seconds(step);
    EXPECT_EQ(view->RoleAt(), PointAt(*view, 2));
    Seconds(step);
    // Task 203 needs 4 and the count is 3, so the last step ends midway between points 2 and 3.
    EXPECT_EQ(view->RoleAt(), (PointAt(*view, 2) + PointAt(*view, 3)) * 0.5f);
    Seconds(0.3f);
    EXPECT_FALSE(view->IsClimbing());
    EXPECT_FALSE(ui().IsTouchLocked());
    // The count is stored as shown, and only now do the role's animation and the touch lock return
    // to normal.
    EXPECT_EQ(view->LastWinLevels(), 3);
    EXPECT_EQ(view->playRoleAnimator->GetCurrentState()->name, "Idle");
    EXPECT_FLOAT_EQ(view->LineOf(201)->Fill(), 1.0f);
    EXPECT_FLOAT_EQ(view->LineOf(202)->Fill(), 1.0f);
    // A line to a task that is begun but not reached gets its fixed normalValue, not a share of
    // the wins. Lines of reached tasks are full and those further on are empty.
    EXPECT_FLOAT_EQ(view->LineOf(203)->Fill(), view->LineOf(203)->normalValue);
    EXPECT_FLOAT_EQ(view->LineOf(204)->Fill(), 0.0f);
    // Both reached tasks are still unclaimed, so their points carry the light flag as well as
    // being lit.
    for (int32_t t : {201, 202}) {
        EXPECT_TRUE(view->PointOf(t)->Lit()) << t;
        EXPECT_TRUE(view->PointOf(t)->lightFlag->ActiveSelf()) << t;
    }
    EXPECT_FALSE(view->PointOf(203)->Lit());
    // Reopening without a new win plays nothing.
    Reopen(view);
    EXPECT_FALSE(view->IsClimbing());
    EXPECT_EQ(view->RoleAt(), (PointAt(*view, 2) + PointAt(*view, 3)) * 0.5f);
}

// Inside a task there is one resting place only. Counts 7 and 8 are one and two thirds of the way
// to 205, yet both give the middle between points 4 and 5.
TEST_F(RiseUpWindowTest, ACountInsideATaskPutsTheCharacterHalfwayWhateverTheShare) {
    rise = Start<RiseUpProxy>();
    auto* view = Open();
    // 204 needs 6, after 4: 5 is one of two, and 205 (after 6, needs 9): 7 is one of three, 8 two of three.
    for (int32_t count : {5, 7, 8}) {
        SCOPED_TRACE(count);
        const int32_t task = rise->GetTaskIdByWinLevels(count);
        // For a count of 5 the task is 204 and the index 204 - 201 + 1 = 4, so the role stands
        // between points 3 and 4.
        const size_t index = static_cast<size_t>(task - rise->MinTaskId() + 1);
        EXPECT_EQ(view->RolePosition(count), (PointAt(*view, index - 1) + PointAt(*view, index)) * 0.5f);
    }
    // A count that exactly meets a need stands on the point itself: 4 wins reach task 203, point
    // 3.
    EXPECT_EQ(view->RolePosition(4), PointAt(*view, 3));
}

// The character stands on the path wherever the path lies in the content, measured from what the
// path spans; an effect that comes with the window, far below the path, does not move it.
TEST_F(RiseUpWindowTest, TheCharacterFollowsThePathsSpanAndEffectsOnThePathAreLeftOut) {
    rise = Start<RiseUpProxy>();
    auto* view = Open();
    // All points share this parent, so moving it moves the path as a whole.
    engine::Transform& path = *view->ActivePoints()[0]->GetGameObject().GetTransform().Parent();
    engine::RectTransform& pathRect = *engine::RectTransform::Of(path);
    const glm::vec2 at = view->RolePosition(4);
    EXPECT_NEAR(at.x, PointAt(*view, 3).x, 0.01f);
    EXPECT_NEAR(at.y, PointAt(*view, 3).y, 0.01f);

    // The role's place must shift by the same 30 and 40; a position worked out without the path's
    // own offset would stay behind.
    pathRect.SetAnchoredPosition(pathRect.AnchoredPosition() + glm::vec2(30, 40));
    EXPECT_NEAR(view->RolePosition(4).x, at.x + 30, 0.01f);
    EXPECT_NEAR(view->RolePosition(4).y, at.y + 40, 0.01f);

    ui().CloseUIWindow(view, false);
    engine::GameObject& spark = path.GetGameObject().CreateChild("spark");
    // The effect lies 2000 below. If it counted towards the path's span, the measured span would
    // grow and the role would land elsewhere.
    spark.AddComponent<engine::RectTransform>().SetAnchoredPosition({0, -2000});
    spark.AddComponent<engine::ParticleSystem>();
    // The window is opened again because the opening is what gives effects under the path the tag
    // that leaves them out.
    view = Open();
    engine.Frame();
    EXPECT_EQ(spark.Tag(), "BoundsIngore");
    // Only the earlier shift of 30 and 40 remains, so the effect has moved nothing.
    EXPECT_NEAR(view->RolePosition(4).x, at.x + 30, 0.01f);
    EXPECT_NEAR(view->RolePosition(4).y, at.y + 40, 0.01f);
}

// The five wins of the old round were never shown. The new count of 1 must not be taken for a
// climb from the old round's state, so it is displayed at once.
TEST_F(RiseUpWindowTest, ANewRoundShowsItsCountWithoutAClimb) {
    rise = Start<RiseUpProxy>();
    auto* view = Open();
    rise->Collect(5);
    ui().CloseUIWindow(view, false);
    EndRound(*rise->GetActivityVo());
    rise->Tick();
    // As in UseLadder, closing the old round and opening the new one may take two ticks.
    if (!rise->IsRunning()) rise->Tick();
    ASSERT_TRUE(rise->IsRunning());
    rise->Collect(1);
    view = Open();
    EXPECT_FALSE(view->IsClimbing());
    EXPECT_EQ(view->LastWinLevels(), 1);
}

TEST_F(RiseUpWindowTest, AReachedBoxPaysAndTicksOnlyItselfAndAnOpenOneShowsItsRewards) {
    // With needs of 1, 2, 3 and so on, two wins reach exactly 201 and 202, leaving one reached box
    // to press and one to compare with.
    UseLadder(Ladder(2, 8));
    rise->Collect(2);
    auto* view = Open();
    Seconds(2.0f);
    const int32_t coins = user->Coins();
    UIRiseUpRewardBox* first = view->BoxOf(201);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->vfxStar->ActiveSelf());
    Press(first->btnBox.Get());
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    // The gain is 201, the id of the pressed task, so nothing of 202 was paid along with it.
    EXPECT_EQ(user->Coins(), coins + 201);
    EXPECT_TRUE(rise->IsTaskClaimedById(201));
    EXPECT_FALSE(rise->IsTaskClaimedById(202));
    EXPECT_TRUE(first->tickImage->ActiveSelf());
    EXPECT_FALSE(view->BoxOf(202)->tickImage->ActiveSelf());
    // The light flag marks a reward that waits; claiming puts it out although the task stays
    // reached.
    EXPECT_FALSE(view->PointOf(201)->lightFlag->ActiveSelf());
    ui().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
    // A claimed box does nothing; a box not reached shows its rewards.
    sent.clear();
    Press(first->btnBox.Get());
    EXPECT_EQ(user->Coins(), coins + 201);
    // Task 208 needs 8 wins, so its box pays nothing and asks for the reward bubble instead.
    Press(view->BoxOf(208)->btnBox.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
    ASSERT_EQ(bubbles.size(), 1u);
    // The cast throws std::bad_any_cast if the message carries another body, which fails the test.
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    EXPECT_EQ(vo.rewards, rise->GetRewardsById(208));
    // The bubble has to point at the top edge of the box that was pressed.
    ExpectBubbleOnTopEdge(engine, vo.screenPos, view->BoxOf(208)->btnBox->GetGameObject());
    EXPECT_FALSE(view->btnClaim->GetGameObject().ActiveSelf()) << "the top is not reached";
}

TEST_F(RiseUpWindowTest, AtTheTopTheClaimButtonPaysEveryUnclaimedTaskInOneWindow) {
    UseLadder(Ladder(2, 8));
    rise->Collect(8);
    // One task is claimed beforehand so that the button has something to leave out.
    rise->ClaimRewardById(203);
    rise->Tick();
    ASSERT_TRUE(rise->IsCompleted());
    // Read after the single claim, so the 203 coins already paid are not part of the difference.
    const int32_t coins = user->Coins();
    auto* view = Open();
    ASSERT_TRUE(view->btnClaim->GetGameObject().ActiveSelf());
    Press(view->btnClaim.Get());
    // The ids 201 to 208 add up to 1636; without 203 the button must pay 1433.
    int32_t paid = 0;
    for (int32_t t = 201; t <= 208; ++t)
        if (t != 203) paid += t;
    EXPECT_EQ(user->Coins(), coins + paid);
    for (int32_t t = 201; t <= 208; ++t)
        EXPECT_TRUE(rise->IsTaskClaimedById(t)) << t;
    EXPECT_FALSE(view->btnClaim->GetGameObject().ActiveSelf());
    // With nothing left, claiming again opens no reward window.
    ui().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
    // Called directly because the button is hidden by now. An empty claim must not bring up an
    // empty reward window.
    view->ClaimAll();
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
}

// A climb that was cut short is not played again: the four wins count as shown, and the next
// opening puts the role straight on the place for 4.
TEST_F(RiseUpWindowTest, ClosingMidClimbReleasesTouchAndTheNextOpeningStandsAtTheCount) {
    rise = Start<RiseUpProxy>();
    auto* view = Open();
    rise->Collect(4);
    Reopen(view);
    ASSERT_TRUE(view->IsClimbing());
    // Stops soon after the start of the climb, while steps are still to come and touch is locked.
    Seconds(0.3f);
    ui().CloseUIWindow(view, false);
    EXPECT_FALSE(ui().IsTouchLocked());
    view = Open();
    EXPECT_FALSE(view->IsClimbing());
    EXPECT_EQ(view->RoleAt(), view->RolePosition(4));
}

} // namespace
