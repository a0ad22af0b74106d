// The decoration windows on their shipped layouts, headless on the manual clock: taps on star tips, star
// flights and builds, the reward bar, arrows, the replay, the pop-ups and the scene list.
#include "DecorateFixture.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/ScreenPress.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/EventManager.h"
#include "framework/PointerClickTrigger.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/Commands.h"
#include "shell/CustomParam.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UILayerManager.h"
#include "ui/framework/UIManager.h"
#include "ui/home/DecorateGetMoreStars.h"
#include "ui/home/DecoratePopups.h"
#include "ui/home/DecorateSuitListView.h"
#include "ui/home/DecorateUIView.h"
#include "ui/home/DecorateView.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/icons/GameDecorateIcon.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/home/page/MainBgView.h"
#include "ui/home/widgets/StarBarUI.h"
#include "ui/level/GuideManager.h"

#include <glm/geometric.hpp>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Joins the shipped asset set with the decoration fixture, so each test drives the real window
// layouts through the UIManager singleton. A test usually restores buildings in the player record,
// opens the window, taps or presses something, steps the clock with Frames and then checks three
// places: the window's own fields, the notifications gathered in sent, and the record as saved.
// Because the windows and the touch lock belong to singletons, the destructor has to clear them
// for the next test.
class DecorateWindowTest : public ShippedAssets, public DecorateFixture {
protected:
    ~DecorateWindowTest() override {
        // Closing goes by class name because a test may have opened none, one or several of these.
        // A window missing from this list, such as the home page or the tab bar, has to be closed
        // by the test that opens it.
        for (const char* name : {DecorateUIView::CLASS_NAME, DecorateGetMoreStars::CLASS_NAME,
                                 DecorateSceneCompleted::CLASS_NAME, DecorateEndView::CLASS_NAME,
                                 DecorateSuitListView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        // Comes after the closes, to drop whatever lock is still held, for example when a failed
        // assertion ends a test in the middle of a star flight.
        ui().ForceUnlockTouch();
        // The tutorial's singleton outlives the test: a guide left waiting would hold every back key.
        GuideManager::Instance().SetGuidingFlag();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Calls the click trigger directly, so no screen hit test takes part and a covered button
    // still answers. Tests that care what lies on top use PressIfTakenBy instead. The button's
    // object must carry a PointerClickTrigger, as the result is used without a null check.
    static void Press(engine::Component* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Steps whole frames until the summed steps reach the given time, so a duration that is no
    // multiple of the step is rounded up. Zero runs no frame. Checks near a deadline therefore
    // leave a margin, often 0.1 s or more.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // Opened as the home page opens it, its slide-in played.
    DecorateUIView* Open() {
        auto* window = ui().OpenUIWindow<DecorateUIView>({}, false);
        Frames(0.5f);
        return window;
    }
    // Reads the scene through the window each time. Callers fetch it again after a move to another
    // scene rather than keep the old pointer.
    static DecorateView* Scene(DecorateUIView& window) {
        return window.decorateBgView ? window.decorateBgView->GetDecorateView() : nullptr;
    }
    // Reads the number the player sees, not the model's count, so a counter that was not refreshed
    // shows up as a difference from RemainingStarCount. Text that does not start with a number
    // makes std::stoi throw and fails the test.
    int32_t Stars(const DecorateUIView& window) const { return std::stoi(window.starBar->txtNum->GetText()); }
    // Counts flying stars by looking only at the scene's direct children that are switched on and
    // have "star_sm" in their name. An inactive star is left out, so the count falls back to 0
    // after landing even if the objects are kept.
    static int ActiveStars(const DecorateView& view) {
        int count = 0;
        const engine::Transform& transform = view.GetGameObject().GetTransform();
        for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
            const engine::GameObject& child = transform.GetChild(i)->GetGameObject();
            if (child.ActiveSelf() && child.Name().find("star_sm") != std::string::npos) ++count;
        }
        return count;
    }
    static float AnchoredY(const engine::WeakRef<engine::GameObject>& node) {
        return engine::RectTransform::Of(node->GetTransform())->AnchoredPosition().y;
    }
    // Default values of the flight timing. The tests compute their waits from these fields instead
    // of fixed seconds, which holds as long as the window flies its stars on the same defaults.
    DecorateStarFlyParam fly;
};

} // namespace

TEST_F(DecorateWindowTest, TheSceneShowsTipsOverTheLowestGroupAndRestoredBuildingsOnly) {
    // Building 1002 shares the lowest group with 1001, so restoring it leaves 1001 as the only one
    // that may show a tip. Group 2 stays shut until both are done.
    Restore({1002});
    DecorateUIView* window = Open();
    ASSERT_NE(window, nullptr);
    DecorateView* scene = Scene(*window);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->sceneId, 1);
    EXPECT_TRUE(scene->FindBuilding(1002)->IsShown());
    EXPECT_FALSE(scene->FindBuilding(1001)->IsShown());
    ASSERT_NE(scene->FindBuilding(1001)->Tip(), nullptr);
    EXPECT_EQ(scene->FindBuilding(1003)->Tip(), nullptr) << "group 2 waits for group 1";
    EXPECT_EQ(scene->FindBuilding(1001)->Tip()->txtStarNum->GetText(), "2");
    // One restored building out of the two that the first reward asks for, not out of the four in
    // the scene.
    EXPECT_EQ(window->txtProgress->GetText(), "1/2");
    // Restore marks buildings as done without charging for them, so the four stars of the fixture
    // are still there.
    EXPECT_EQ(Stars(*window), 4);
    EXPECT_EQ(window->txtCurSceneName->GetText(), I18N::T("UI_DECORATE_SUITE_1"));
}

TEST_F(DecorateWindowTest, TheStarCountersInfoButtonOpensTheGetMoreStarsWindow) {
    DecorateUIView* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(ui().GetUI<DecorateGetMoreStars>(), nullptr);
    // Goes through the engine's click dispatch, and the assertion also checks that something
    // accepted the click. A button whose handler was never attached fails here and not at the
    // window check below.
    ASSERT_TRUE(engine::SendPointerClick(window->starBar->btnInfo->GetGameObject()));
    EXPECT_NE(ui().GetUI<DecorateGetMoreStars>(), nullptr);
    EXPECT_EQ(decorate->RemainingStarCount(), 4) << "asking spends nothing";
}

TEST_F(DecorateWindowTest, TooFewStarsOpenTheGetMoreStarsWindowAndSpendNothing) {
    // One star against the cost of 2 on building 1001, the cheaper of the two waiting ones.
    Record().collectedStar = 1;
    DecorateUIView* window = Open();
    DecorateBuilding* building = Scene(*window)->FindBuilding(1001);
    ASSERT_NE(building->Tip(), nullptr);
    building->Tip()->Click();
    EXPECT_NE(ui().GetUI<DecorateGetMoreStars>(), nullptr);
    EXPECT_EQ(decorate->RemainingStarCount(), 1);
    // The refusal has to come before any lock is taken. A lock taken for a flight that never
    // starts would have nothing to release it.
    EXPECT_FALSE(ui().IsTouchLocked());
    // Waits long enough for a flight to have landed, so a restoration started by mistake would be
    // seen and not just missed by checking too early.
    Frames(3.0f);
    EXPECT_FALSE(decorate->IsBuildingCompletedById(1001));
}

TEST_F(DecorateWindowTest, ACostOfThreeFliesThreeStarsThenRecordsAndBuildsOnce) {
    DecorateUIView* window = Open();
    DecorateView* scene = Scene(*window);
    // Drops what opening the window sent, so the counts below belong to this tap alone.
    sent.clear();
    ASSERT_NE(scene->FindBuilding(1002)->Tip(), nullptr);
    scene->FindBuilding(1002)->Tip()->Click(); // 3 stars
    // Four stars less the cost of 3. The count drops at the tap while the building is recorded
    // only at the landing, so in between the stars are gone and the building is not yet done.
    EXPECT_EQ(decorate->RemainingStarCount(), 1) << "spent at once";
    EXPECT_EQ(Stars(*window), 1);
    EXPECT_TRUE(ui().IsTouchLocked());
    EXPECT_EQ(Sent(NotiName::GUIDE_CLOSED_BY_ID).size(), 1u);
    // The other waiting building's tip goes at once; the tapped one keeps its tip for the stars.
    EXPECT_EQ(scene->FindBuilding(1001)->Tip(), nullptr);
    EXPECT_NE(scene->FindBuilding(1002)->Tip(), nullptr);
    // Shifts the samples to 1.5, 2.5 and 3.5 intervals after the tap, halfway between two
    // launches. Rounding to whole frames then cannot change which stars are counted.
    const float half = fly.starInterval * 0.5f;
    Frames(fly.starInterval + half);
    EXPECT_EQ(ActiveStars(*scene), 1);
    Frames(fly.starInterval);
    EXPECT_EQ(ActiveStars(*scene), 2);
    Frames(fly.starInterval);
    EXPECT_EQ(ActiveStars(*scene), 3);
    EXPECT_FALSE(decorate->IsBuildingCompletedById(1002)) << "recorded only after the last star";
    // The third star is already under way, so one full flight plus the delay is enough for it to
    // land.
    Frames(fly.flyParam.Duration + fly.delay);
    EXPECT_TRUE(decorate->IsBuildingCompletedById(1002));
    EXPECT_EQ(Saved().sceneBuildingDoneList.at(1), std::vector<int32_t>{1002});
    EXPECT_EQ(Saved().consumedStar, 3);
    EXPECT_TRUE(Sent(NotiName::DECORATE_COMPLETED_ONE_BUILDING).empty()) << "the build animation is playing";
    // The notification waits for the build animation, which begins at the landing. The extra 0.1 s
    // absorbs frame rounding.
    Frames(DecorateBuilding::BUILD_SECONDS + 0.1f);
    EXPECT_EQ(Sent(NotiName::DECORATE_COMPLETED_ONE_BUILDING).size(), 1u);
    EXPECT_EQ(ActiveStars(*scene), 0);
    // The reward bar fills, then the remaining tip comes back.
    Frames(fly.flyToProgressDelay + fly.decorateFlyToProgress.Duration + DecorateUIView::FILL_SECONDS +
           DecorateUIView::FILL_WAIT_SECONDS + 0.2f);
    EXPECT_EQ(window->txtProgress->GetText(), "1/2");
    // A tip shows that a building is waiting, not that it can be paid for: one star is left and
    // 1001 costs 2.
    EXPECT_NE(scene->FindBuilding(1001)->Tip(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
    // Building 1003 is absent because its group opens only when both 1001 and 1002 are restored.
    EXPECT_EQ(decorate->GetCurrentWaitingBuildingListBySceneId(1), std::vector<int32_t>{1001});
}

TEST_F(DecorateWindowTest, ClosingTheWindowMidFlightGivesTheLocksBackAndLandsNothing) {
    DecorateUIView* window = Open();
    ASSERT_NE(Scene(*window)->FindBuilding(1001)->Tip(), nullptr);
    Scene(*window)->FindBuilding(1001)->Tip()->Click();
    // At one and a half intervals the first of the two stars is in the air and the second has not
    // left, so the close has to stop both a running flight and a pending launch.
    Frames(fly.starInterval * 1.5f);
    ui().CloseUIWindow(window, false);
    // Checked without stepping a frame: the close itself must release the lock, since no later
    // landing will do it.
    EXPECT_FALSE(ui().IsTouchLocked());
    // Runs past the time the stars would have landed. A callback that survived the close would
    // record the building or disturb the lock here.
    Frames(3.0f);
    EXPECT_FALSE(decorate->IsBuildingCompletedById(1001));
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(DecorateWindowTest, TheArrowsMoveOnlyBetweenRestoredScenesAndSayWhyNot) {
    // One arrow press: the buildings restored beforehand, the scene shown, the arrow used and what
    // should follow, either a message or a move. A case with a message expects the scene to stay
    // as it was.
    struct Case {
        std::vector<int32_t> restored;
        int32_t scene;
        bool right;
        const char* toast; // null: the window moves
        int32_t shownAfter;
    };
    const std::vector<int32_t> all1 = {1001, 1002, 1003, 1004};
    // With nothing restored, scene 1 has no earlier scene and its right arrow is refused because
    // the scene is unfinished. With all four of its buildings restored, the same arrow moves to
    // scene 2, and the left arrow moves back.
    for (const Case& c :
         {Case{{}, 1, false, "UI_DECORATE_TIPS1", 1}, Case{{}, 1, true, "UI_DECORATE_TIPS2", 1},
          Case{all1, 1, true, nullptr, 2}, Case{all1, 2, false, nullptr, 1}}) {
        SCOPED_TRACE(std::to_string(c.scene) + (c.right ? " right" : " left"));
        // The record is shared by all the cases, so buildings from the one before must go first.
        Record().sceneBuildingDoneList.clear();
        // The thousands of a building id give its scene: 1003 / 1000 is 1 in integer division, so
        // it goes into the list of scene 1.
        for (const int32_t id : c.restored)
            Record().sceneBuildingDoneList[id / 1000].push_back(id);
        DecorateUIView* window = Open();
        // The window opens on the current scene, which is 2 once scene 1 is restored. This puts it
        // on the scene the case wants to start from.
        window->FreshUI(c.scene, false);
        // Messages of earlier cases stay in the queue, so the check is for one more than before
        // and reads only the newest.
        const std::size_t toasts = ui().FloatMessageQueue().size();
        Press(c.right ? window->btnArrowRight.Get() : window->btnArrowLeft.Get());
        if (c.toast) {
            ASSERT_EQ(ui().FloatMessageQueue().size(), toasts + 1);
            EXPECT_EQ(ui().FloatMessageQueue().back(), I18N::T(c.toast));
        }
        EXPECT_EQ(window->CurSceneId(), c.shownAfter);
        ui().CloseUIWindow(window, false);
    }
    // The last scene restored: nothing beyond it.
    Restore({1001, 1002, 1003, 1004, 2002, 2001});
    DecorateUIView* window = Open();
    window->FreshUI(2, false);
    const std::size_t toasts = ui().FloatMessageQueue().size();
    Press(window->btnArrowRight.Get());
    ASSERT_EQ(ui().FloatMessageQueue().size(), toasts + 1);
    EXPECT_EQ(ui().FloatMessageQueue().back(), I18N::T("UI_DECORATE_TIPS3"));
    // Going back is offered on an earlier scene only. Scene 2 is still the current one when fully
    // restored, so just the replay button shows.
    EXPECT_FALSE(window->btnBack->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->btnReplay->GetGameObject().ActiveSelf());
}

TEST_F(DecorateWindowTest, AThresholdPaysOnceAndTheClosedRewardWindowLeadsToTheSceneCompletedWindow) {
    DecorateUIView* window = Open();
    // Restoring changes the record but not the open window. FreshUI then brings the bar to 1 of 2,
    // so that the next restoration gives DoFill a step to fill.
    Restore({1001});
    window->FreshUI(1, false);
    Restore({1002}); // 2 of 2 for reward 1001
    // Stands in for the end of a star flight: the bar fills towards 2 of 2 and the threshold is
    // paid in this same call. The reward window and the saved claim are checked before any frame
    // runs.
    window->DoFill();
    ChapRewardUI* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(Saved().rewardListClaimed, std::vector<int32_t>{1001});
    EXPECT_EQ(window->CurRewardId(), 1002) << "moved to the next reward";
    Frames(1.0f); // past the fill and its wait
    // Progress counts from the last threshold: two buildings restored, two already paid for, so
    // the next reward starts at 0 of its own 2.
    EXPECT_EQ(window->txtProgress->GetText(), "0/2");
    EXPECT_EQ(window->rewardProgress->Value(), 0.0f) << "the bar says what its text says";
    // Closing the reward window is what triggers the check for a finished scene. Two of four
    // buildings are restored here, so nothing may follow.
    ui().CloseUIWindow(reward, false);
    EXPECT_EQ(ui().GetUI<DecorateSceneCompleted>(), nullptr) << "scene 1 is not restored";
    Frames(1.0f);
    // The last threshold reached with the last building: reward, then the scene-completed window.
    Restore({1003});
    // Three buildings are restored now, which puts the bar at 1 of 2 towards reward 1002. The
    // fourth completes both the reward and the scene.
    window->FreshUI(1, false);
    Restore({1004});
    window->DoFill();
    reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    ui().CloseUIWindow(reward, false);
    auto* completed = ui().GetUI<DecorateSceneCompleted>();
    ASSERT_NE(completed, nullptr);
    // The scene must reach the window through the chain of closes, as nothing in the test passes
    // it on.
    EXPECT_EQ(completed->SceneId, 1);
    EXPECT_EQ(Saved().rewardListClaimed, (std::vector<int32_t>{1001, 1002}));
}

TEST_F(DecorateWindowTest, RestorationsPastTheLastThresholdPayNothingAgain) {
    // Scene 2 pays at 1 restored building of its 2; scene 1's rewards were paid as they were reached.
    Restore({1001, 1002, 1003, 1004});
    // Marks both rewards of scene 1 as paid. An opening pays what is still owed, so without this
    // line a reward window for scene 1 would get in the way of the one expected below.
    Record().rewardListClaimed = {1001, 1002};
    DecorateUIView* window = Open();
    window->FreshUI(2, false);
    Restore({2002});
    // First of the two buildings in scene 2, which already meets the only threshold there.
    window->DoFill();
    ASSERT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    ui().CloseUIWindow<ChapRewardUI>(false);
    Frames(1.0f);
    window->FreshUI(2, false);
    // With no further reward to move to, the bar stays full on the last one instead of starting
    // again from 0.
    EXPECT_EQ(window->txtProgress->GetText(), "1/1");
    Restore({2001});
    // The second building finds the threshold still met, 2 restored against 1 asked for. Only the
    // claimed list keeps it from paying a second time.
    window->DoFill();
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(Saved().rewardListClaimed, (std::vector<int32_t>{1001, 1002, 2001}));
}

// The restoration is saved when its stars land, its reward claimed only when the bar has filled a few
// seconds later. A run that ends in between (the window torn down, the player record read back from the
// save) is paid at the next opening of the decoration, once.
TEST_F(DecorateWindowTest, ARewardAQuitLeftUnpaidIsPaidOnceAtTheNextOpening) {
    Restore({1001}); // one of the two reward 1001 asks for
    DecorateUIView* window = Open();
    ASSERT_NE(Scene(*window)->FindBuilding(1002)->Tip(), nullptr);
    Scene(*window)->FindBuilding(1002)->Tip()->Click();
    // Three launches for the cost of 3, then one flight and its delay. The small margin lets the
    // stars land but ends before the bar has filled, which is the gap this test needs.
    Frames(fly.starInterval * 3 + fly.flyParam.Duration + fly.delay + 0.1f);
    ASSERT_EQ(Saved().sceneBuildingDoneList.at(1), (std::vector<int32_t>{1001, 1002})) << "the stars landed";
    ASSERT_TRUE(Saved().rewardListClaimed.empty()) << "the bar has not filled yet";
    // The kill: nothing of this run goes on, the next one reads the save.
    ui().CloseUIWindow(window, false);
    ui().ForceUnlockTouch();
    // Takes the player record as read back from the save and starts the decoration on it, so only
    // what was really saved can lead to the payment.
    user = &StartUser();
    Start();
    // Taken before the window opens, because the opening itself pays.
    const int32_t coins = user->Coins(), undos = user->GetItemCount(2);

    window = Open();
    ChapRewardUI* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr) << "the reward window shows what is paid";
    // Reward 1001 holds 200 coins and one of item 2. The balance and the item count are both
    // checked, since the claimed list alone would not prove that anything was handed over.
    EXPECT_EQ(user->Coins(), coins + 200);
    EXPECT_EQ(user->GetItemCount(2), undos + 1);
    EXPECT_EQ(Saved().rewardListClaimed, std::vector<int32_t>{1001});
    EXPECT_EQ(window->CurRewardId(), 1002) << "the bar shows the next reward";
    EXPECT_EQ(window->txtProgress->GetText(), "0/2");

    // Never twice: neither at the next opening nor after another start.
    ui().CloseUIWindow(reward, false);
    ui().CloseUIWindow(window, false);
    // Opens again within the same run, where the claim is known from memory. The start further
    // down asks the same of the claim read from the save.
    window = Open();
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    ui().CloseUIWindow(window, false);
    user = &StartUser();
    Start();
    Open();
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 200);
    EXPECT_EQ(Saved().rewardListClaimed, std::vector<int32_t>{1001});
}

TEST_F(DecorateWindowTest, AReplayRebuildsTheSceneOnItsScheduleWithTouchLocked) {
    Restore({1001, 1002, 1003, 1004});
    // Scene 1 is complete, so the window opens on scene 2, which is current but has nothing
    // restored.
    DecorateUIView* window = Open();
    // Back from the current scene 2 to the restored scene 1.
    Press(window->btnArrowLeft.Get());
    DecorateView* scene = Scene(*window);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->sceneId, 1);
    EXPECT_TRUE(window->btnBack->GetGameObject().ActiveSelf());
    sent.clear();
    Press(window->btnReplay.Get());
    EXPECT_TRUE(window->IsReplaying());
    window->OnBackPressed();
    EXPECT_NE(ui().GetUI<DecorateUIView>(), nullptr) << "no back key during a replay";
    // The replay does not begin at the press: the bars slide out first, and only then does the
    // scene reset its buildings.
    Frames(0.4f); // the bars slide out, then the replay starts
    EXPECT_TRUE(scene->IsReplaying());
    EXPECT_TRUE(ui().IsTouchLocked());
    // At this point each building is either hidden, waiting for its turn, or in its build
    // animation. One that is shown without building would mean the scene was not cleared before
    // the replay.
    for (const int32_t id : {1001, 1002, 1003, 1004})
        EXPECT_FALSE(scene->FindBuilding(id)->IsShown() && !scene->FindBuilding(id)->IsBuilding()) << id;
    // Long enough for the whole schedule and the last build to run out. The completion must be
    // sent once for the scene, not once per building.
    Frames(4.0f);
    EXPECT_EQ(Sent(NotiName::DECORATE_REPLAY_COMPLETED).size(), 1u);
    for (const int32_t id : {1001, 1002, 1003, 1004})
        EXPECT_TRUE(scene->FindBuilding(id)->IsShown()) << id;
    EXPECT_FALSE(window->IsReplaying());
    EXPECT_FALSE(ui().IsTouchLocked());
    EXPECT_NE(window->mEffectObj.Get(), nullptr) << "the completion particles";
}

TEST_F(DecorateWindowTest, AnEmptyScheduleEndsTheReplayAtOnce) {
    DecorateUIView* window = Open();
    DecorateView* scene = Scene(*window);
    // With no entry left there is no last step that could end the replay, so Replay has to report
    // the end and release touch by itself. Otherwise the window would wait with touch locked.
    scene->schedule.timeline.clear();
    sent.clear();
    scene->Replay();
    EXPECT_EQ(Sent(NotiName::DECORATE_REPLAY_COMPLETED).size(), 1u);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(DecorateWindowTest, TheSceneCompletedButtonWaitsAndClosingEarlyKeepsTheParticlesAway) {
    Restore({1001, 1002, 1003, 1004});
    auto* completed = ui().OpenUIWindow<DecorateSceneCompleted>({}, true);
    // Refresh takes its arguments as std::any, and std::any_cast matches the stored type exactly.
    // The scene id is therefore spelled as int32_t, not left to a plain literal.
    completed->Refresh({std::any(int32_t{1})});
    EXPECT_FALSE(completed->btnContinue->GetGameObject().ActiveSelf());
    EXPECT_EQ(completed->txtButton->GetText(), I18N::T("UI_DECORATE_NEW"));
    // Together with the next wait this brackets the button's delay: still hidden at 1.7 s, shown
    // by 1.9 s.
    Frames(1.7f);
    EXPECT_FALSE(completed->btnContinue->GetGameObject().ActiveSelf());
    Frames(0.2f);
    EXPECT_TRUE(completed->btnContinue->GetGameObject().ActiveSelf());
    EXPECT_EQ(completed->mEffectObj.Get(), nullptr);
    ui().CloseUIWindow(completed, false);
    // Gives a delayed start of the particles time to fire after the close. The scene copy's own
    // replay is also cut short by it, so its lock must have been returned.
    Frames(1.0f);
    EXPECT_EQ(completed->mEffectObj.Get(), nullptr) << "no particles after the close";
    EXPECT_FALSE(ui().IsTouchLocked()) << "the copy's replay gave its lock back";
}

TEST_F(DecorateWindowTest, AfterTheLastSceneContinueOpensTheEndWindowWhichClearsItsDueFlag) {
    Restore({1001, 1002, 1003, 1004, 2002, 2001});
    // Set by hand as if the last restoration had just made the end window due. Opening that window
    // has to clear the flag and save it, or it would be due again later.
    Record().showEndPopup = true;
    auto* completed = ui().OpenUIWindow<DecorateSceneCompleted>({}, true);
    completed->Refresh({std::any(int32_t{2})});
    // No scene follows the second one, so the button offers to continue instead of naming a new
    // scene.
    EXPECT_EQ(completed->txtButton->GetText(), I18N::T("UI_COMMON_CONTINUE"));
    // Past the delay after which the continue button appears.
    Frames(2.5f);
    Press(completed->btnContinue.Get());
    EXPECT_EQ(ui().GetUI<DecorateSceneCompleted>(), nullptr);
    ASSERT_NE(ui().GetUI<DecorateEndView>(), nullptr);
    EXPECT_FALSE(Saved().showEndPopup);
}

TEST_F(DecorateWindowTest, ContinueAfterAnotherSceneMovesTheWindowToTheNextScene) {
    DecorateUIView* window = Open();
    // Restored after the opening, so the window still shows scene 1 and only the continue button
    // can move it on.
    Restore({1001, 1002, 1003, 1004});
    auto* completed = ui().OpenUIWindow<DecorateSceneCompleted>({}, true);
    completed->Refresh({std::any(int32_t{1})});
    Frames(2.5f);
    Press(completed->btnContinue.Get());
    EXPECT_EQ(window->CurSceneId(), 2);
    EXPECT_EQ(Scene(*window)->sceneId, 2);
    ASSERT_NE(Scene(*window)->FindBuilding(2002), nullptr);
    // The move must also put up the tips of the new scene, not just swap the picture, or the
    // player would have nothing to tap.
    EXPECT_NE(Scene(*window)->FindBuilding(2002)->Tip(), nullptr);
}

TEST_F(DecorateWindowTest, TheGetMoreStarsButtonNamesTheNextLevelOrTheEndlessLevels) {
    struct Case {
        int32_t level;
        std::string label;
    };
    // Level 7 stands for an ordinary level. One past CUR_MAX_LEVEL is the first value with no
    // numbered level left, the edge at which the label changes.
    for (const Case& c : {Case{7, I18N::T("UI_LEVEL_NUMBER", {{"n", "7"}})},
                          Case{ConstDefine::CUR_MAX_LEVEL + 1, I18N::T("UI_ENDLESS_LEVEL")}}) {
        // Set before the window opens, because the label is read straight after the opening with
        // no refresh between.
        user->SetCurLevel(c.level);
        auto* window = ui().OpenUIWindow<DecorateGetMoreStars>({}, true);
        EXPECT_EQ(window->txtConfirm->GetText(), c.label);
        ui().CloseUIWindow(window, false);
    }
}

TEST_F(DecorateWindowTest, TheSceneListShowsEachSceneByItsState) {
    nlohmann::json tables = Tables();
    // Adds a third scene with a single building and a reward, so that the list has a scene which
    // is still locked. Scenes 1 and 2 alone would give only the completed and the decorating
    // state.
    tables["decorate_build_item"].push_back(
        {{"Id", 3001}, {"BuildId", 1}, {"StarNum", 2}, {"Icon", "scene1_gate"}});
    tables["decorate_reward"].push_back({{"Id", 3001}, {"BuildDes", 1}, {"Reward", "[[1,10]]"}});
    // The tables must be loaded before Start, and the buildings restored after it, so that the
    // decoration begins on the three scenes.
    LoadTables(tables);
    Start();
    Restore({1001, 1002, 1003, 1004, 2002});
    auto* list = ui().OpenUIWindow<DecorateSuitListView>({}, true);
    std::vector<DecorateSuitItem*> cards = list->Cards();
    // Three scenes and one closing card for what is still to come.
    ASSERT_EQ(cards.size(), 4u);
    using S = DecorateSuitState;
    // Scene 1 has all four buildings, scene 2 one of two, scene 3 waits for scene 2, and the last
    // card stands for no scene at all.
    const S states[] = {S::Completed, S::Decorating, S::Locked, S::Coming};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(cards[i]->State(), states[i]);
        // The four checks split the cards by index: the view button only on the completed one,
        // progress only on the one in work, the gray picture on the last two, and a live scene
        // view on the first two.
        EXPECT_EQ(cards[i]->btnView->GetGameObject().ActiveSelf(), i == 0);
        EXPECT_EQ(cards[i]->progressRoot->ActiveSelf(), i == 1);
        EXPECT_EQ(cards[i]->grayImage->GetGameObject().ActiveSelf(), i >= 2);
        EXPECT_EQ(cards[i]->mDecorateView.Get() != nullptr, i < 2);
    }
    // Counts the buildings of the scene, one of two. The decoration window shows 1/1 for the same
    // state, because its bar counts towards the reward.
    EXPECT_EQ(cards[1]->txtProgress->GetText(), "1/2");
    EXPECT_TRUE(cards[2]->bigLock->ActiveSelf());
    EXPECT_EQ(cards[2]->grayImage->GetSprite()->Name(), "ui_decorate_house3_bg");
    EXPECT_EQ(cards[3]->grayImage->GetSprite()->Name(), "ui_decorate_house1_bg");
    EXPECT_EQ(cards[3]->txtRoomName->GetText(), I18N::T("UI_DECORATE_COMINGSOON"));
    // Reopening reuses the cards left below the list.
    ui().CloseUIWindow(list, false);
    list = ui().OpenUIWindow<DecorateSuitListView>({}, true);
    const std::vector<DecorateSuitItem*> again = list->Cards();
    // Compares the pointers, not the contents: the second opening must hand out the same four card
    // objects in the same order.
    EXPECT_EQ(again, cards);
}

// Pressed at screen points as a finger presses: the guide's mask covers everything but the star counter and
// the pointed tip, so the guide must point at a tip the player can use, or not start.
TEST_F(DecorateWindowTest, TheBuildingGuidePointsAtATipThePlayerCanPressOrDoesNotStart) {
    // Declared before the drawer that is built on it, so it is destroyed after it.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    // A player state and the building the guide must point at. The stars matter as much as the
    // restored buildings, since a tip that cannot be paid for would leave the player stuck under
    // the mask.
    struct Case {
        const char* name;
        std::vector<int32_t> restored;
        int32_t stars;
        int32_t pointed; // 0: no guide
    };
    // Building 1003 is pointed at once its group is open, otherwise the guide falls back to a
    // waiting building the stars can pay for. With 1001 restored, 3 stars exactly cover the cost
    // of 1002, so an equal amount is enough. One star covers neither 1001 at 2 nor 1002 at 3.
    for (const Case& c : {Case{"its own building waits", {1001, 1002}, 4, 1003},
                          Case{"its own building waits for the first group", {}, 4, 1001},
                          Case{"the first waiting one costs too much", {1001}, 3, 1002},
                          Case{"too few stars for any", {}, 1, 0}}) {
        SCOPED_TRACE(c.name);
        Record().sceneBuildingDoneList.clear();
        Record().guideStepCompleted.clear();
        // What is left to spend is collected minus consumed. An earlier case has spent stars, so
        // this goes back to 0 for c.stars to be the whole balance.
        Record().consumedStar = 0;
        Record().collectedStar = c.stars;
        for (const int32_t id : c.restored)
            Record().sceneBuildingDoneList[1].push_back(id);
        // Reward 1001 was paid as its two buildings were restored.
        Record().rewardListClaimed.clear();
        // An unpaid reward would be paid at the opening, and its window would lie over the tip the
        // guide has to point at.
        if (c.restored.size() >= 2) Record().rewardListClaimed = {1001};
        GuideManager::Instance().HideGuideHandleOnUI();
        DecorateUIView* window = Open();
        sent.clear();
        // Guide 3 is started by hand, with sent cleared just before, so the bubble counted below
        // can only come from this start.
        GameFacade::Instance().SendNotification(NotiName::GUIDE_START_BY_ID, int32_t{3});
        engine.Frame();
        const engine::GameObject* mask = ui().MaskObject();
        if (c.pointed == 0) {
            EXPECT_TRUE(Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN).empty());
            EXPECT_FALSE(mask && mask->ActiveSelf());
            EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown());
            EXPECT_FALSE(decorate->IsGuideStepCompleted(3)) << "left for a later opening";
            // Nothing covers the way out.
            const auto home = engine::ScreenRectOf(engine, window->btnHome->GetGameObject());
            ASSERT_TRUE(home);
            // An empty string means the wanted object took the press. Anything else means that it
            // did not, which is what the masked case below expects for the same button.
            EXPECT_EQ(engine::PressIfTakenBy(engine, home->Center(), window->btnHome->GetGameObject()), "");
            engine.Frame();
            ui().CloseUIWindow(window, false);
            continue;
        }
        const std::vector<std::any> bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN);
        ASSERT_EQ(bubbles.size(), 1u);
        const auto stars = engine::ScreenRectOf(engine, window->starBar->GetGameObject());
        ASSERT_TRUE(stars);
        // Screen y grows upwards, so the y of the rectangle is its lower edge and the bubble hangs
        // down from there. One unit of tolerance covers rounding.
        EXPECT_NEAR(std::any_cast<CommonBubbleItemsVo>(bubbles[0]).screenPos.y, stars->y, 1.0f)
            << "the star counter's bottom edge";
        ASSERT_TRUE(mask && mask->ActiveSelf());
        EXPECT_TRUE(decorate->IsGuideStepCompleted(3));
        ASSERT_TRUE(GuideManager::Instance().IsGuideHandShown());
        DecorateBuilding* building = Scene(*window)->FindBuilding(c.pointed);
        // The hand is placed at the building's attach point, with no offset of its own.
        EXPECT_EQ(GuideManager::Instance().GuideHandPosition(), building->GetAttachPoint());
        // The pointed tip takes a press at its centre; the mask takes one on the way out.
        const auto home = engine::ScreenRectOf(engine, window->btnHome->GetGameObject());
        ASSERT_TRUE(home);
        EXPECT_NE(engine::PressIfTakenBy(engine, home->Center(), window->btnHome->GetGameObject()), "");
        ASSERT_NE(building->Tip(), nullptr);
        const auto tip = engine::ScreenRectOf(engine, building->Tip()->GetGameObject());
        ASSERT_TRUE(tip);
        EXPECT_EQ(engine::PressIfTakenBy(engine, tip->Center(), building->Tip()->GetGameObject()), "");
        // The frame after the press lets its result take effect before the stars are counted.
        engine.Frame();
        EXPECT_LT(decorate->RemainingStarCount(), c.stars) << "the press restores the building";
        EXPECT_EQ(ui().GetUI<DecorateGetMoreStars>(), nullptr);
        // Uses the mask pointer taken before the press, so it is the same mask that has to go. The
        // hand must leave with it, or one of them would stay over the running star flight.
        EXPECT_FALSE(mask->ActiveSelf());
        EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown());
        // The star counter must be left without a Canvas of its own when the guide ends, so that
        // it is drawn with the rest of the window again.
        EXPECT_EQ(window->starBar->GetGameObject().GetComponent<engine::Canvas>(), nullptr);
        // Covers the launches, the flight and the landing of either cost.
        Frames(4.0f);
        EXPECT_TRUE(decorate->IsBuildingCompletedById(c.pointed));
        ui().CloseUIWindow(window, false);
        // Restoring 1002 in the third case completes the first reward, which can open this window.
        // It is closed by name because the other cases may not have one.
        ui().CloseUIWindow(std::string_view(ChapRewardUI::CLASS_NAME), false);
        ui().HideMask();
    }
}

TEST_F(DecorateWindowTest, PlayingForMoreStarsStartsTheNextLevelOnlyWithAHeart) {
    // The hearts are kept by this proxy. It is registered and initialised before the notification
    // that asks it whether the player may start.
    GameFacade::Instance().RegisterProxy(std::make_unique<PowerProxy>());
    PowerProxy::Instance()->Init();
    // The level start itself is the level flow's; only the request is watched here.
    GameFacade::Instance().RemoveCommand(Commands::START_MAIN_LEVEL);
    DecorateUIView* window = Open();
    // No heart: the request has to end in the power window, with the decoration window left open
    // behind it.
    user->GetUserData().itemCount[PowerProxy::POWER_ITEM_ID] = 0;
    sent.clear();
    GameFacade::Instance().SendNotification(NotiName::START_GAME_FORM_DECORATE_STAR);
    EXPECT_NE(ui().GetUI("Vantorel.UI.PowerInfoView"), nullptr);
    EXPECT_NE(ui().GetUI<DecorateUIView>(), nullptr);
    EXPECT_TRUE(Sent(Commands::START_MAIN_LEVEL).empty());
    ui().CloseUIWindow(std::string_view("Vantorel.UI.PowerInfoView"), false);
    user->GetUserData().itemCount[PowerProxy::POWER_ITEM_ID] = 3;
    GameFacade::Instance().SendNotification(NotiName::START_GAME_FORM_DECORATE_STAR);
    // The decoration window closes only when the start is granted.
    EXPECT_EQ(ui().GetUI<DecorateUIView>(), nullptr);
    // sent was not cleared between the two requests, so a single entry covers both: the refused
    // one sent nothing and the granted one sent exactly one.
    EXPECT_EQ(Sent(Commands::START_MAIN_LEVEL).size(), 1u);
    (void)window;
}

// The home page's hand on the decoration icon waits for the unlock window, which the pop-up queue opens
// over the page after its slide: pointed at at once, it would point behind that window.
TEST_F(DecorateWindowTest, TheHomePagesDecorationHandWaitsForTheUnlockWindowToClose) {
    GuideManager::Instance().Init();
    GuideManager::Instance().HideGuideHandleOnUI();
    auto* page = ui().OpenUIWindow<HomePageUI>({}, false);
    ASSERT_NE(page, nullptr);
    // Plays the entry by hand, as the page was opened without its animation.
    page->DoOpenAnimation();
    // Longer than the slide takes, so the missing hand is a real wait for the unlock window and
    // not a check made too early.
    Frames(2.0f);
    EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown()) << "before the unlock window";
    EXPECT_FALSE(decorate->IsGuideStepCompleted(2));
    auto* unlock = ui().OpenUIWindow<DecorateUnlockView>({}, true);
    ASSERT_NE(unlock, nullptr);
    Frames(1.0f);
    // Guide 1 belongs to the unlock window and guide 2 to the page. The page's step may complete
    // only after this window has closed.
    EXPECT_TRUE(decorate->IsGuideStepCompleted(1)) << "its own hand on its continue button";
    ui().CloseUIWindow(unlock, false);
    engine.Frame();
    EXPECT_TRUE(decorate->IsGuideStepCompleted(2));
    ASSERT_TRUE(GuideManager::Instance().IsGuideHandShown());
    ASSERT_TRUE(page->decorateIcon);
    // Compares with the icon's position after the slide. A hand placed earlier would point at
    // where the icon was on its way in.
    EXPECT_EQ(GuideManager::Instance().GuideHandPosition(),
              page->decorateIcon->GetGameObject().GetTransform().Position());
    ui().CloseUIWindow(page, false);
    // The guide was never answered, so its mask is still up and has to be removed for the next
    // test.
    ui().HideMask();
}

// Home and the back key leave alike: the bars slide out with touch locked (a second back meanwhile does
// nothing), then the tab bar opens on Home.
TEST_F(DecorateWindowTest, LeavingSlidesTheBarsOutThenOpensTheTabBarOnHome) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "home button");
        DecorateUIView* window = Open();
        sent.clear();
        if (backKey)
            window->OnBackPressed();
        else
            Press(window->btnHome.Get());
        EXPECT_EQ(Sent(NotiName::DO_DECORATE_SMALL_ANIMATION).size(), 1u);
        EXPECT_TRUE(ui().IsTouchLocked());
        // The second back arrives while the first slide is running. Were it accepted, the slide
        // would be sent again and the window left twice.
        window->OnBackPressed();
        EXPECT_EQ(Sent(NotiName::DO_DECORATE_SMALL_ANIMATION).size(), 1u)
            << "the back key waits for the slide";
        Frames(0.1f);
        EXPECT_NE(ui().GetUI<DecorateUIView>(), nullptr) << "mid-slide";
        // Makes 0.4 s in all, after which the slide has ended and the window has closed itself.
        Frames(0.3f);
        EXPECT_EQ(ui().GetUI<DecorateUIView>(), nullptr);
        // The slide out comes to rest at start.y and not at end.y, as start is the place of a bar
        // that is out of the way.
        EXPECT_FLOAT_EQ(AnchoredY(window->topRoot), window->topOutParam.start.y);
        EXPECT_FLOAT_EQ(AnchoredY(window->bottomRoot), window->bottomOutParam.start.y);
        Frames(0.5f); // the home page's own slide in
        EXPECT_FALSE(ui().IsTouchLocked());
        auto* bar = ui().GetUI<MainChromeView>();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->ShownTab(), ChromeType::Home);
        EXPECT_NE(ui().GetUI<HomePageUI>(), nullptr);
        // Leaving has opened these three, and the destructor does not close them. They must be
        // gone before the second round, which expects them to be opened again.
        for (const char* name : {HomePageUI::CLASS_NAME, MainChromeView::CLASS_NAME, MainBgView::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
}

// The box shows the items of the shown scene's current reward, above its own top edge, for two seconds.
TEST_F(DecorateWindowTest, TheRewardBoxShowsTheCurrentRewardsItemsAboveItselfForTwoSeconds) {
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer{engine, backend};
    drawer.SetSortingLayers(UILayerManager::DrawingOrder());
    using Items = CommonBubbleItemsVo::Items;
    struct Case {
        std::initializer_list<int32_t> restored;
        Items items;
    };
    // With nothing restored the current reward is 1001, with 200 of item 1 and one of item 2. With
    // two buildings restored it is the next one, with 300 of item 1.
    for (const Case& c : {Case{{}, Items{{1, 200}, {2, 1}}}, Case{{1001, 1002}, Items{{1, 300}}}}) {
        SCOPED_TRACE(c.items.size());
        Restore(c.restored);
        DecorateUIView* window = Open();
        // One frame with the window open before the box is measured, so that its rectangle is the
        // one on the screen.
        engine.Frame();
        const auto box = engine::ScreenRectOf(engine, window->btnRewardBox->GetGameObject());
        ASSERT_TRUE(box);
        sent.clear();
        Press(window->btnRewardBox.Get());
        const std::vector<std::any> bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_UP);
        ASSERT_EQ(bubbles.size(), 1u);
        // The pointer form of std::any_cast gives null for a wrong type, which the assertion
        // reports. The other form would throw.
        const auto* vo = std::any_cast<CommonBubbleItemsVo>(&bubbles[0]);
        ASSERT_NE(vo, nullptr);
        ASSERT_TRUE(vo->rewards);
        EXPECT_EQ(*vo->rewards, c.items);
        EXPECT_TRUE(vo->autoDismiss);
        EXPECT_FLOAT_EQ(vo->autoDismissTime, 2.0f);
        EXPECT_NEAR(vo->screenPos.x, box->Center().x, 1.0f);
        // The bubble opens upwards, so it is anchored at the largest y of the box and centred on
        // its x.
        EXPECT_NEAR(vo->screenPos.y, box->YMax(), 1.0f) << "the box's top edge";
        ui().CloseUIWindow(window, false);
    }
}

// The unlock window names the stars to spend and points at its continue button once its entry has ended;
// both its buttons leave the finished level alike.
TEST_F(DecorateWindowTest, TheUnlockWindowPointsAtContinueAndBothButtonsLeaveTheLevelAlike) {
    GuideManager& guide = GuideManager::Instance();
    guide.Init();
    int exits = 0;
    // The handler keeps a reference to exits, so the subscription must be given up before that
    // variable goes out of scope. The Dispose at the end does this.
    engine::Subscription listen = EventManager::Register<GamePlayEvent::Exit>().Subscribe(
        [&exits](const GamePlayEvent::Exit&) { ++exits; });
    Record().collectedStar = 7;
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home ? "home" : "continue");
        // A completed guide step does not run again. Without this the second round would see no
        // hand at all.
        Record().guideStepCompleted.clear();
        guide.HideGuideHandleOnUI();
        auto* unlock = ui().OpenUIWindow<DecorateUnlockView>({}, true);
        ASSERT_NE(unlock, nullptr);
        EXPECT_EQ(unlock->txtStarNum->GetText(), "7");
        EXPECT_FALSE(guide.IsGuideHandShown()) << "not before the entry ends";
        Frames(1.0f);
        ASSERT_TRUE(guide.IsGuideHandShown());
        // Pointed at as the entry's fade ends, while the zoom's last frames still move the button a
        // little: inside the button, near its middle (the button is pinned by its corner, so its
        // position is not where a finger goes).
        const auto* rect = engine::RectTransform::Of(unlock->btnContinue->GetGameObject().GetTransform());
        ASSERT_NE(rect, nullptr);
        // Corners 0 and 2 are opposite: lower left and upper right. Half their sum is the middle
        // of the button, whatever its pivot is.
        const auto corners = rect->WorldCorners();
        const glm::vec3 hand = guide.GuideHandPosition();
        EXPECT_GT(hand.x, corners[0].x);
        EXPECT_LT(hand.x, corners[2].x);
        EXPECT_GT(hand.y, corners[0].y);
        EXPECT_LT(hand.y, corners[2].y);
        EXPECT_LT(glm::distance(hand, (corners[0] + corners[2]) * 0.5f), 8.0f);
        EXPECT_TRUE(decorate->IsGuideStepCompleted(DecorateUnlockView::GUIDE_UNLOCK));
        // Set by hand so that the check after the press proves the button clears it, and does not
        // just find it false from before.
        guide.mGuiding = true;
        // The counter runs on over both rounds, so each press is measured against the value just
        // before it: one exit per press, not two.
        const int exitsBefore = exits;
        Press(home ? unlock->btnHome.Get() : unlock->btnContinue.Get());
        EXPECT_EQ(exits, exitsBefore + 1);
        EXPECT_FALSE(guide.IsGuideHandShown());
        EXPECT_FALSE(guide.Guiding());
        EXPECT_EQ(ui().GetUI<DecorateUnlockView>(), nullptr);
    }
    listen.Dispose();
}

// Viewing a restored scene from the list closes the list and replays that scene in the decoration
// window's replay layout, the bars out of the way until the replay has ended.
TEST_F(DecorateWindowTest, TheListsViewButtonReplaysItsSceneInTheReplayLayout) {
    Restore({1001, 1002, 1003, 1004});
    DecorateUIView* window = Open();
    // The window starts on another scene than the one to be viewed, so the change of scene below
    // is a real one.
    ASSERT_EQ(window->CurSceneId(), 2);
    auto* list = ui().OpenUIWindow<DecorateSuitListView>({}, true);
    Frames(0.5f);
    const std::vector<DecorateSuitItem*> cards = list->Cards();
    ASSERT_GE(cards.size(), 2u);
    ASSERT_FALSE(cards[1]->btnView->GetGameObject().ActiveSelf()) << "scene 2 is not restored";
    sent.clear();
    Press(cards[0]->btnView.Get());
    std::vector<std::pair<std::string, int32_t>> told;
    // Keeps only the two names of interest, in the order sent. Other notifications may carry other
    // types, on which the cast to int32_t would throw.
    for (const auto& [name, body] : sent)
        if (name == NotiName::CHANGE_DECORATE_SCENE || name == NotiName::DECORATE_REVIEW_SCENE)
            told.emplace_back(name, std::any_cast<int32_t>(body));
    // The order matters: the window has to show scene 1 before it is told to replay, or it would
    // replay the scene it was on.
    EXPECT_EQ(told, (std::vector<std::pair<std::string, int32_t>>{{NotiName::CHANGE_DECORATE_SCENE, 1},
                                                                  {NotiName::DECORATE_REVIEW_SCENE, 1}}));
    EXPECT_EQ(window->CurSceneId(), 1);
    ASSERT_NE(Scene(*window), nullptr);
    EXPECT_EQ(Scene(*window)->sceneId, 1);
    EXPECT_TRUE(Scene(*window)->IsReplaying());
    EXPECT_TRUE(window->IsReplaying());
    EXPECT_EQ(window->txtCurSceneNameReplay->GetText(), I18N::T("UI_DECORATE_SUITE_1"));
    // The replay layout has a title of its own, so the normal one is emptied and the name does not
    // appear twice.
    EXPECT_EQ(window->txtCurSceneName->GetText(), "");
    EXPECT_FALSE(window->progressRoot->ActiveSelf());
    EXPECT_FALSE(window->starBar->GetGameObject().ActiveSelf());
    // No frame has run since the press, so the bars must have been set to their place outside at
    // once and not started to slide.
    EXPECT_FLOAT_EQ(AnchoredY(window->topRoot), window->topParam.start.y) << "the bars snap out";
    EXPECT_FLOAT_EQ(AnchoredY(window->bottomRoot), window->bottomParam.start.y);
    Frames(0.5f);
    EXPECT_EQ(ui().GetUI<DecorateSuitListView>(), nullptr) << "closed through its exit";
    // Five seconds in all since the press, enough for the replay to finish and the bars to return.
    Frames(4.5f);
    EXPECT_FALSE(window->IsReplaying());
    EXPECT_FLOAT_EQ(AnchoredY(window->topRoot), window->topParam.end.y) << "slid back in";
    EXPECT_NE(window->mEffectObj.Get(), nullptr);
    EXPECT_FALSE(ui().IsTouchLocked());
}

// The scene-completed window zooms and fades in as the other pop-ups do but over a darker mask, and its
// scene copy grows from its start scale meanwhile.
TEST_F(DecorateWindowTest, TheSceneCompletedWindowZoomsAndFadesInOverADarkerMask) {
    // These parameters are shared by all the pop-ups, so the test keeps copies and puts them back
    // at its end.
    CustomParam& param = *CustomParam::Instance();
    const WindowZoomInParam zoomBefore = param.windowZoomInParamNew;
    const WindowFadeToParam fadeBefore = param.windowFadeToParamNew;
    // The zoom takes 0.3 s and the fade 0.6 s, far enough apart to tell which of the two ends the
    // entry.
    param.windowZoomInParamNew.initSize = 0.5f;
    param.windowZoomInParamNew.animParam.Duration = 0.3f;
    param.windowFadeToParamNew.initAlpha = 0.2f;
    param.windowFadeToParamNew.animParam.Duration = 0.6f;
    Restore({1001, 1002, 1003, 1004});
    auto* completed = ui().OpenUIWindow<DecorateSceneCompleted>({}, true);
    completed->Refresh({std::any(int32_t{1})});
    engine::Transform& root = completed->uiRoot->GetTransform();
    // Read before the first frame: the start values must be set at the opening, or the window
    // would flash at full size once.
    EXPECT_FLOAT_EQ(root.LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(completed->GetRootCanvasGroup().Alpha(), 0.2f);
    EXPECT_EQ(completed->windowStatus, UIWindowBase::WindowStatus::OpenAnim);
    DecorateView* copy = completed->mDecorateView.Get();
    ASSERT_NE(copy, nullptr);
    engine::Transform& copyRoot = copy->root->GetTransform();
    EXPECT_FLOAT_EQ(copyRoot.LocalScale().x, completed->initScale);
    // Between the two ends: at 0.35 s the zoom is finished and the fade is not.
    Frames(0.35f);
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1.0f);
    EXPECT_LT(completed->GetRootCanvasGroup().Alpha(), 1.0f);
    EXPECT_EQ(completed->windowStatus, UIWindowBase::WindowStatus::OpenAnim)
        << "the entry ends with the fade";
    // At 0.65 s the fade is over as well, and so is the growth of the scene copy, which needs 0.45
    // s.
    Frames(0.3f);
    EXPECT_EQ(completed->windowStatus, UIWindowBase::WindowStatus::Open);
    EXPECT_FLOAT_EQ(completed->GetRootCanvasGroup().Alpha(), 1.0f);
    // Compared with a tolerance because a colour channel that was faded may miss its target by a
    // rounding error.
    EXPECT_NEAR(completed->bgMask->GetColor().a, DecorateSceneCompleted::MASK_ALPHA, 1e-4f);
    EXPECT_NEAR(copyRoot.LocalScale().x, completed->targetScale, 1e-4f) << "grown over its 0.45 s";
    param.windowZoomInParamNew = zoomBefore;
    param.windowFadeToParamNew = fadeBefore;
}
