// The balloon race windows on their shipped layouts, headless on the manual clock.
#include "RaceFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/races/BalloonRaceGallery.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UIBalloonRaceView.h"
#include "framework/PointerClickTrigger.h"
#include "shell/ConstDefine.h"
#include "shell/CustomParam.h"
#include "support/BadItemLists.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"
#include "ui/level/GuideManager.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Runs real windows from the shipped prefabs against a race server and client driven by hand. The
// windows live in the UIManager singleton, which outlasts a test, so whatever a test opens has to
// be closed again by the destructor.
class BalloonRaceWindowsTest : public ShippedAssets, public RaceFixture {
protected:
    // Start comes first, since the lines below it already use user and client. Tests about the
    // first visit clear the two flags again themselves, before they open a window.
    BalloonRaceWindowsTest() {
        Start();
        // A returning player: the first visit's profile and help are done.
        user->SetPopProfile(true);
        client->SetHelpPop();
        GuideManager::Instance().Init();
    }
    // Runs even when a failed ASSERT leaves a test early, so the next test finds none of these
    // windows open. The touch lock goes last: a balloon's rise holds one, and a test that stops in
    // mid-rise could leave it on.
    ~BalloonRaceWindowsTest() override {
        for (const char* name : {UIBalloonRaceView::CLASS_NAME, UIBalloonRaceSignupView::CLASS_NAME,
                                 UIBalloonRaceLoading::CLASS_NAME, UIBalloonRaceHelpView::CLASS_NAME,
                                 ChapRewardUI::CLASS_NAME, ProfileView::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        ui().ForceUnlockTouch();
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // Calls the button's click handler directly, with no pointer position, so a press does not
    // depend on where the button stands or what covers it. The object must carry a
    // PointerClickTrigger: the result is used unchecked.
    static void Press(engine::Image* button) {
        button->GetGameObject().GetComponent<PointerClickTrigger>()->OnPointerClick();
    }
    // Runs whole frames until at least the given time has passed, overshooting by less than one
    // step. With a step of 0.04, Frames(0.1f) runs at 0, 0.04 and 0.08: three frames, 0.12
    // seconds.
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // Completes as many levels as the current stage asks for, three when the goal is 3. The goal
    // is read once, before the first level counts. It does not tick, so callers tick the client
    // afterwards to let it notice the win.
    void PlayerWins() {
        for (int32_t i = 0, goal = server->GetCurRaceMaxProgress(); i < goal; ++i)
            client->CompletedLevel();
    }
    // Puts a robot one level short of the goal with its last update a minute ago, so that the
    // single Tick carries it over. Taking the goal from the server keeps this right for whichever
    // stage is running.
    void RobotWins() {
        BalloonRacePlayer* robot = Robot(2);
        robot->progress = server->GetCurRaceMaxProgress() - 1;
        robot->aiId = CLIMBER;
        robot->lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 60;
        Tick();
    }
    // Every participant's progress as shown already: nothing left to animate.
    void AllShown() {
        // Bound by reference, so the marks land in the record itself. It covers progress made so
        // far: levels completed after this call still count as unseen, which the tests of the rise
        // rely on.
        for (BalloonRacePlayer& p : Record().GetRacePlayers(client->GetSeasonVersion()))
            p.ResetProgressInUI();
    }
    // Opens the race without its entry animation and gives it a few frames to settle. The window
    // stays owned by the UIManager. A test that must act before the first frame opens the window
    // itself instead.
    UIBalloonRaceView* OpenRace() {
        UIBalloonRaceView* view = ui().OpenUIWindow<UIBalloonRaceView>({}, false);
        Frames(0.1f);
        return view;
    }
};

} // namespace

// Nobody has signed up yet, so the button offers to join. The expected texts go through the same
// I18N keys as the window's, which keeps the test independent of the language in use.
TEST_F(BalloonRaceWindowsTest, TheFirstSignUpShowsStageOneCurrentAndTheOthersLocked) {
    auto* view = ui().OpenUIWindow<UIBalloonRaceSignupView>({}, false);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->stage1->IsLocked());
    EXPECT_FALSE(view->stage1->IsCompleted());
    EXPECT_TRUE(view->stage2->IsLocked());
    EXPECT_TRUE(view->stage3->IsLocked());
    EXPECT_EQ(view->stage2->txtStageName->GetText(), I18N::T("UI_ACTIVITY_BALLOON_RACE_STAGE", {{"n", "2"}}));
    EXPECT_EQ(view->stage2->txtLevelNums->GetText(), I18N::T("UI_ACTIVITY_BALLOON_RACE_LEVEL", {{"n", "4"}}));
    EXPECT_EQ(view->txtSignUp->GetText(), I18N::T("UI_ACTIVITY_JOIN"));
}

TEST_F(BalloonRaceWindowsTest, AfterAWonSecondStageTheThirdIsCurrentAndTheFirstTwoCompleted) {
    SignUp();
    // Moves the running season to stage two without playing stage one. It has to happen before
    // PlayerWins, which reads the goal of the current stage.
    Record().seasonRaceId = 102;
    client->Tick();
    PlayerWins();
    // Settlement needs two ticks around it: this one lets the client see the finished race, the
    // one after DoSettlement moves it on to the next sign-up, where the third stage is current.
    client->Tick();
    client->DoSettlement();
    client->Tick();
    auto* view = ui().OpenUIWindow<UIBalloonRaceSignupView>({}, false);
    EXPECT_TRUE(view->stage1->IsCompleted());
    EXPECT_TRUE(view->stage2->IsCompleted());
    EXPECT_FALSE(view->stage3->IsCompleted());
    EXPECT_FALSE(view->stage3->IsLocked());
    EXPECT_EQ(view->stage3->txtStageName->GetText(), I18N::T("UI_ACTIVITY_BALLOON_RACE_STAGE", {{"n", "3"}}));
}

TEST_F(BalloonRaceWindowsTest, SigningUpCompletesTheGuideAndTheSearchLeadsToTheRaceWithinItsBounds) {
    // Opened with its entry animation, because the guide starts once the entry has ended. The
    // second of frames that follows covers both.
    auto* view = ui().OpenUIWindow<UIBalloonRaceSignupView>({}, true);
    Frames(1.0f);
    // The guide answers step 7: the hand on the button, and the mask while the step is open.
    EXPECT_TRUE(GuideManager::Instance().IsGuideHandShown());
    EXPECT_TRUE(view->FirstGuide);
    // One press signs up, completes the guide, takes the hand away and opens the search. No frame
    // runs before the checks, so all of it must happen within the click.
    Press(view->btnSignup.Get());
    EXPECT_TRUE(client->IsSignUp());
    EXPECT_TRUE(user->IsGuideCompletedById(GuideManager::GUIDE_BALLOON));
    EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown());
    auto* search = ui().GetUI<UIBalloonRaceLoading>();
    ASSERT_NE(search, nullptr);
    EXPECT_GE(search->Wait(), 0.8);
    EXPECT_LT(search->Wait(), 1.5);
    // Meanwhile the magnifier circles the centre clockwise at 45 degrees a second, as in the other
    // races' searches.
    const engine::RectTransform& marker = *engine::RectTransform::Of(search->searchGrass->GetTransform());
    const glm::vec2 start = marker.AnchoredPosition();
    // The angle measured below means nothing for a marker at the centre, so it must stand clearly
    // away from it.
    ASSERT_GT(glm::length(start), 1.0f);
    float waited = 0;
    // The small margin keeps a float sum that lands just under 0.5 from adding one more frame.
    while (waited < 0.5f - 1e-4f) {
        engine.Frame();
        waited += engine.FrameStep();
    }
    const glm::vec2 now = marker.AnchoredPosition();
    EXPECT_NEAR(glm::length(now), glm::length(start), 0.01f);
    // With y pointing up, a clockwise turn is negative: half a second at 45 degrees a second gives
    // about -22.5. The expectation uses the time really waited, as whole frames may pass the half
    // second.
    const float turned = glm::degrees(std::atan2(now.y, now.x) - std::atan2(start.y, start.x));
    EXPECT_NEAR(turned, -45.0f * waited, 0.5f);
    // Goes on with the same counter, so waited covers the whole search since the press. The cap of
    // 3 seconds, twice the longest wait, makes a race that does not open fail the test instead of
    // hanging it.
    while (!ui().GetUI<UIBalloonRaceView>() && waited < 3.0f) {
        engine.Frame();
        waited += engine.FrameStep();
    }
    EXPECT_NE(ui().GetUI<UIBalloonRaceView>(), nullptr);
    EXPECT_NEAR(waited, search->Wait(), 0.1);
}

// Closed by its close button before its entry has ended (a quick finger), the sign-up starts no guide:
// the guide's mask, which only the sign-up button rises above, would be left over the home page.
TEST_F(BalloonRaceWindowsTest, ClosedWhileComingInTheSignUpLeavesNoGuideMaskBehind) {
    auto* view = ui().OpenUIWindow<UIBalloonRaceSignupView>({}, true);
    // A single frame: the entry has begun but is far from its end when the close button is
    // pressed.
    engine.Frame();
    Press(view->btnClose.Get());
    // The same second that is enough for the guide to appear when the window stays open, so a
    // guide started late would be seen here.
    Frames(1.0f);
    EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown());
    // The mask object may not exist at all, and that counts as no mask just as an inactive one
    // does.
    const engine::GameObject* mask = ui().MaskObject();
    EXPECT_FALSE(mask && mask->ActiveInHierarchy()) << "the guide's mask stays over the screen";
    EXPECT_FALSE(user->IsGuideCompletedById(GuideManager::GUIDE_BALLOON)) << "the guide comes next time";
}

TEST_F(BalloonRaceWindowsTest, SignedUpTheButtonContinuesToTheRaceWithoutANewSignUp) {
    SignUp();
    client->Tick();
    // A new sign-up would start another season, so an unchanged version after the press shows that
    // the button only continued the running one.
    const int32_t season = Record().seasonVersion;
    auto* view = ui().OpenUIWindow<UIBalloonRaceSignupView>({}, false);
    EXPECT_EQ(view->txtSignUp->GetText(), I18N::T("UI_COMMON_CONTINUE"));
    Press(view->btnSignup.Get());
    EXPECT_NE(ui().GetUI<UIBalloonRaceView>(), nullptr);
    EXPECT_EQ(Record().seasonVersion, season);
}

TEST_F(BalloonRaceWindowsTest, ContinueAfterAWonSeasonPaysThroughTheRewardWindowAndHoldsThePopUps) {
    SignUp();
    client->Tick();
    PlayerWins();
    client->Tick();
    AllShown();
    const int32_t coins = user->Coins();
    // Everything was marked as shown, so the window has no rise to play and stands at its end at
    // once. Without that, the Continue button would not be due yet.
    UIBalloonRaceView* view = OpenRace();
    ASSERT_TRUE(view->IsEndShown());
    Press(view->btnContinue.Get());
    EXPECT_TRUE(client->IsRwarding);
    auto* reward = ui().GetUI<ChapRewardUI>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewardPos, UIBalloonRaceView::REWARD_POS);
    // The coins are paid on the press, while the reward window is still open, not when it closes.
    // The balance is compared with the one taken before the race was opened.
    EXPECT_EQ(user->Coins(), coins + 150); // the new player's rewards
    EXPECT_TRUE(client->IsRwarding) << "held while the reward window shows";
    ui().CloseUIWindow(reward, true);
    // Leaves time for the reward window's closing animation. After it the hold on the pop-ups is
    // released and the next sign-up opens by itself.
    Frames(2.0f);
    EXPECT_FALSE(client->IsRwarding);
    EXPECT_NE(ui().GetUI<UIBalloonRaceSignupView>(), nullptr);
}

TEST_F(BalloonRaceWindowsTest, ABadRewardListKeepsAWonSeasonUnsettledUntilTheListIsMended) {
    SignUp();
    client->Tick();
    PlayerWins();
    client->Tick();
    AllShown();
    // Stage and coins are read once, before any bad table is loaded, as every pass of the loop
    // must leave both the season and the balance where they were.
    const int32_t stage = server->GetRaceId();
    const int32_t coins = user->Coins();
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        // Fresh tables for each bad list, with the reward of the current stage alone replaced, so
        // a refusal can come from nothing but that cell.
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        for (nlohmann::json& row : tables["balloon_race"])
            if (row["Id"] == stage) row["RewardControl1"] = bad;
        LoadTables(tables);
        // Declared inside the loop and after loading, so each pass sees just the messages of its
        // own opening and press.
        engine::ScopedLogCapture log;
        Press(OpenRace()->btnContinue.Get());
        EXPECT_TRUE(log.Contains("balloon race: stage " + std::to_string(stage) + " RewardControl1: bad item list"));
        // A refused payment must change nothing: the season still waits for settlement, is not
        // marked as claimed and holds no pop-ups. That is what lets the next press try again.
        EXPECT_TRUE(client->WaitingSettlement());
        EXPECT_FALSE(user->GetUserData().balloonRaceVo.rewardsClaimed);
        EXPECT_TRUE(client->IsSignUp());
        EXPECT_FALSE(client->IsRwarding);
        EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
        EXPECT_EQ(user->Coins(), coins);
        EXPECT_TRUE(client->GetRewardsById(stage).empty());
        Frames(0.5f);
    }
    // With a good list back, the very same season pays in full and once: the balance is 150 above
    // the one taken before the failed tries.
    LoadTables(Tables({IDLE, IDLE, IDLE, IDLE}));
    Press(OpenRace()->btnContinue.Get());
    EXPECT_TRUE(user->GetUserData().balloonRaceVo.rewardsClaimed);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_EQ(user->Coins(), coins + 150);
}

TEST_F(BalloonRaceWindowsTest, ARobotWonSeasonWithNothingToAnimateShowsTheEndWithoutEffectOrSound) {
    SignUp();
    client->Tick();
    RobotWins();
    ASSERT_TRUE(client->WaitingSettlement());
    AllShown();
    // Drops what the race itself has sent, so a sound found below can come from opening the window
    // alone.
    sent.clear();
    UIBalloonRaceView* view = OpenRace();
    EXPECT_TRUE(view->IsEndShown());
    // The end state and its effect are separate: the effect belongs to a rise that was played, and
    // here none was.
    EXPECT_FALSE(view->IsEndEffectShown());
    EXPECT_TRUE(Sent(NotiName::PLAY_SOUND).empty());
    EXPECT_EQ(view->txtFinish->GetText(), I18N::T("UI_ACTIVITY_BALLOON_RACE_FAIL"));
    // Continue after the lost season: no reward window, the queue moves on.
    const int32_t coins = user->Coins();
    Press(view->btnContinue.Get());
    EXPECT_EQ(ui().GetUI<ChapRewardUI>(), nullptr);
    EXPECT_FALSE(client->IsRwarding);
    EXPECT_EQ(user->Coins(), coins);
    client->Tick();
    EXPECT_TRUE(client->WaitingSignUp());
}

TEST_F(BalloonRaceWindowsTest, ThePlayersOwnWinningRiseEndsWithTheEffectAndTheSound) {
    SignUp();
    client->Tick();
    // Marks zero progress as shown before the win. The window then opens with the whole way from 0
    // to 3 still to animate; called after PlayerWins it would leave no rise at all.
    AllShown();
    PlayerWins(); // seen from the level: the window opens afterwards
    client->Tick();
    sent.clear();
    UIBalloonRaceView* view = OpenRace();
    // The balloon climbs on its way, not at the end alone.
    const auto height = [&] {
        return engine::RectTransform::Of(view->uiPlayers[0]->balloonRoot->GetTransform())
            ->AnchoredPosition()
            .y;
    };
    const float from = height();
    // Checked in mid-rise, about 0.6 seconds after opening, so a balloon that stood still and then
    // jumped to the top would fail. The 2.5 seconds after it let the rise and the end effect
    // finish.
    Frames(0.5f);
    ASSERT_TRUE(view->uiPlayers[0]->IsRising());
    EXPECT_GT(height(), from);
    Frames(2.5f);
    EXPECT_TRUE(view->IsEndShown());
    EXPECT_TRUE(view->IsEndEffectShown());
    // Exactly one sound: a repeated end would send it twice.
    ASSERT_EQ(Sent(NotiName::PLAY_SOUND).size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(Sent(NotiName::PLAY_SOUND)[0]), UIBalloonRaceView::WIN_SOUND);
    EXPECT_FALSE(ui().IsTouchLocked());
    // What was shown is remembered.
    EXPECT_EQ(server->GetRacePlayer(client->GetSeasonVersion(), user->UserId())->progressInUI, 3);
}

TEST_F(BalloonRaceWindowsTest, TheOpenedBoxLooksTheSameAfterItsPopReopenedAndInAFreshWindow) {
    SignUp();
    client->Tick();
    AllShown();
    PlayerWins();
    client->Tick();
    // Whether the player's column shows the opened box, and its badge.
    const auto opened = [](const UIBalloonRaceView& view) {
        // Column 0 is the player's. The pair expected throughout is opened box visible, badge
        // hidden.
        const UIBalloonRacePlayer& column = *view.uiPlayers[0].Get();
        return std::pair(column.reward2->ActiveSelf(), column.claimObj->ActiveSelf());
    };
    UIBalloonRaceView* view = OpenRace();
    Frames(3.0f);
    ASSERT_TRUE(view->IsEndShown());
    EXPECT_EQ(opened(*view), std::pair(true, false)) << "popped";
    // Closing keeps the window for reuse, and the next opening returns the same object. Whatever
    // the pop animation left on it would therefore still be there.
    ui().CloseUIWindow(view, false);
    UIBalloonRaceView* pooled = OpenRace();
    ASSERT_EQ(pooled, view);
    EXPECT_EQ(opened(*pooled), std::pair(true, false)) << "reopened";
    // Destroying it forces a new window, which has not played the pop itself and must get the same
    // look from the record alone.
    ui().DestroyUI(pooled);
    engine.Frame();
    UIBalloonRaceView* fresh = OpenRace();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(opened(*fresh), std::pair(true, false)) << "made anew";
}

TEST_F(BalloonRaceWindowsTest, ClosingTheRaceMidRiseCancelsTheRiseAndItsTouchLock) {
    SignUp();
    client->Tick();
    AllShown();
    UIBalloonRaceView* view = OpenRace();
    // Completed while the window is open, so the balloon starts to rise at once and locks touch
    // for the time it climbs.
    client->CompletedLevel(); // live: the player's balloon rises
    engine.Frame();
    ASSERT_TRUE(view->uiPlayers[0]->IsRising());
    ASSERT_TRUE(ui().IsTouchLocked());
    ui().CloseUIWindow(view, false);
    // Both are checked without a frame in between: closing itself must end the rise and free the
    // lock, as a lock left on would block the screen beneath.
    EXPECT_FALSE(view->uiPlayers[0]->IsRising());
    EXPECT_FALSE(ui().IsTouchLocked());
    // Waits past the time the rise would have taken, so that nothing left of it can lock touch
    // again later.
    Frames(2.0f);
    EXPECT_FALSE(ui().IsTouchLocked());
}

TEST_F(BalloonRaceWindowsTest, FiveFlagsStandEdgeToEdgeAndFewerKeepAGap) {
    SignUp();
    client->Tick();
    AllShown();
    const auto spacing = [](UIBalloonRaceView& view) {
        return view.flagHorizontalLayoutGroup->GetComponent<engine::HorizontalLayoutGroup>()->Spacing();
    };
    UIBalloonRaceView* view = OpenRace();
    ASSERT_EQ(Record().GetRacePlayers(client->GetSeasonVersion()).size(), 5u);
    EXPECT_FLOAT_EQ(spacing(*view), 0.0f);
    ui().CloseUIWindow(view, false);
    // Removes a participant from the record itself, leaving four. The window is closed first and
    // opened again, so that it lays out its flags for the new count.
    Record().GetRacePlayers(client->GetSeasonVersion()).pop_back();
    view = OpenRace();
    // Five flags get a spacing of 0, four get 8.
    EXPECT_FLOAT_EQ(spacing(*view), 8.0f);
}

TEST_F(BalloonRaceWindowsTest, AProgressOfSomebodyOutsideTheSeasonLogsAHashNotTheDeviceId) {
    SignUp();
    client->Tick();
    UIBalloonRaceView* view = OpenRace();
    // Gives a column on screen an id that nobody in the season has, so the column matches while
    // the participant cannot be found.
    view->uiPlayers[1]->mUserId = "device-5678";
    engine::ScopedLogCapture log;
    view->UpdatePlayerProgress("device-5678", 1);
    // The first check proves the message was written; without it the second would also pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("cannot find user"));
    EXPECT_FALSE(log.Contains("device-5678"));
}

TEST_F(BalloonRaceWindowsTest, TheFirstVisitOpensTheProfileAndItsClosingTheHelp) {
    // Undoes the fixture's returning player, so both the profile and the help are due again.
    user->SetPopProfile(false);
    user->GetUserData().balloonRaceVo.helpPop = false;
    SignUp();
    client->Tick();
    ui().OpenUIWindow<UIBalloonRaceView>({}, true);
    Frames(1.0f);
    auto* profile = ui().GetUI<ProfileView>();
    ASSERT_NE(profile, nullptr);
    // The flag is set as soon as the profile is open, not when it closes. The help must wait its
    // turn until then.
    EXPECT_TRUE(user->PopProfile());
    EXPECT_EQ(ui().GetUI<UIBalloonRaceHelpView>(), nullptr);
    ui().CloseUIWindow(profile, false);
    EXPECT_NE(ui().GetUI<UIBalloonRaceHelpView>(), nullptr);
    EXPECT_TRUE(client->IsHelpPop());
}

// The gallery opens the race as the window manager does, then stages its season: the window shows
// alone, without the first visit's profile or help over it.
TEST_F(BalloonRaceWindowsTest, TheGalleryShowsTheRaceWithoutTheFirstVisitsWindows) {
    user->SetPopProfile(false);
    user->GetUserData().balloonRaceVo.helpPop = false;
    // Not through OpenRace, whose frames would run before the season is staged and could already
    // bring up the first visit's windows.
    UIBalloonRaceView* view = ui().OpenUIWindow<UIBalloonRaceView>({}, false);
    ASSERT_NE(view, nullptr);
    BalloonRaceGallery::ShowRace(*view, nlohmann::json::object());
    // The same second within which the profile appears on an ordinary first visit.
    Frames(1.0f);
    EXPECT_EQ(ui().GetUI<ProfileView>(), nullptr);
    EXPECT_EQ(ui().GetUI<UIBalloonRaceHelpView>(), nullptr);
    EXPECT_NE(ui().GetUI<UIBalloonRaceView>(), nullptr);
}

TEST_F(BalloonRaceWindowsTest, PopUpsOpenTheirWindowsOnlyWhenDue) {
    // Show tells by its result whether the window was due. Before a sign-up that is the sign-up
    // window alone; once signed up and ticked, it is the running race, while settlement must wait
    // for an end.
    EXPECT_FALSE(BalloonRacePopups::Show(BalloonRacePopups::RUNNING));
    EXPECT_FALSE(BalloonRacePopups::Show(BalloonRacePopups::AUTO_SIGN_UP));
    EXPECT_TRUE(BalloonRacePopups::Show(BalloonRacePopups::SIGN_UP));
    EXPECT_NE(ui().GetUI<UIBalloonRaceSignupView>(), nullptr);
    SignUp();
    client->Tick();
    EXPECT_TRUE(BalloonRacePopups::Show(BalloonRacePopups::RUNNING));
    EXPECT_FALSE(BalloonRacePopups::Show(BalloonRacePopups::SETTLEMENT));
    EXPECT_NE(ui().GetUI<UIBalloonRaceView>(), nullptr);
}

TEST_F(BalloonRaceWindowsTest, TheLoseScreensRowShowsAParticipantAgainstTheGoal) {
    SignUp();
    client->Tick();
    client->CompletedLevel();
    auto& assets = engine::AssetBundleManager::Instance();
    engine::AssetRequest* request =
        assets.LoadAsset(UIBalloonRaceAvatar::PREFAB_PATH, engine::AssetType::Of<engine::PrefabAsset>());
    const auto* prefab = request->GetAsset<engine::PrefabAsset>();
    ASSERT_NE(prefab, nullptr) << request->Error();
    // The row has no parent and belongs to no window, which is why the test destroys it itself at
    // the end.
    engine::GameObject& row = prefab->Instantiate(nullptr);
    // Released only after the instance is made. The prefab pointer came from the request and is
    // not used past this point.
    assets.Release(request);
    auto& widget = row.AddComponent<UIBalloonRaceAvatar>();
    widget.Bind(UIBalloonRaceAvatar::PREFAB_PATH);
    const int32_t season = client->GetSeasonVersion();
    // Position 1 is the player, with the one level completed above: 1/3 and the sprite for
    // oneself.
    widget.SetData(*server->GetRacePlayerByPosition(season, 1));
    EXPECT_EQ(widget.txtName->GetText(), "Me");
    EXPECT_EQ(widget.txtProgress->GetText(), "1/3");
    EXPECT_EQ(widget.progressImage->GetSprite()->Name(), "balloon_progress_bg_self_2");
    EXPECT_EQ(widget.avatarBg->GetSprite()->Name(), "balloon_avatar_bg_1");
    // The same widget is filled again with a robot at 0/3, so texts or sprites left over from the
    // player's row would show.
    widget.SetData(*server->GetRacePlayerByPosition(season, 3));
    EXPECT_EQ(widget.txtProgress->GetText(), "0/3");
    EXPECT_EQ(widget.progressImage->GetSprite()->Name(), "balloon_progress_bg_2");
    EXPECT_EQ(widget.avatarBg->GetSprite()->Name(), "balloon_avatar_bg_2");
    row.Destroy();
}

TEST_F(BalloonRaceWindowsTest, TheBoxShowsTheStagesRewardsInABubbleThatDismissesItself) {
    SignUp();
    client->Tick();
    UIBalloonRaceView* view = OpenRace();
    sent.clear();
    Press(view->btnRewardBox.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN);
    ASSERT_EQ(bubbles.size(), 1u);
    // A reference into bubbles, not a copy, so the list has to stay alive while vo is read.
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    // Pairs of item and amount. The 150 is the same sum that continuing after a win adds to the
    // coins.
    EXPECT_EQ(vo.rewards, (CommonBubbleItemsVo::Items{{1, 150}, {2, 1}}));
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
}

TEST_F(BalloonRaceWindowsTest, OnANotchedScreenEverythingButTheSkyKeepsInsideTheSafeArea) {
    SignUp();
    client->Tick();
    AllShown();
    // 120 pixels of notch above, 61 of bar below, on a screen of the reference height; the window
    // manager measures them when it starts, or has measured them already.
    engine.GetScreen().SetSafeArea({0, 61, 1080, 1920 - 61 - 120});
    // Set by hand because the window manager may have measured an ordinary screen long before.
    // These values are shared by the whole process, so they are put back right after opening,
    // ahead of the ASSERT that could leave the test.
    CustomParam::Instance()->isNotchScreen = true;
    ConstDefine::NOTCH_SCR_TOP_SHIFT = 120;
    ConstDefine::NOTCH_SCR_DOWN_SHIFT = 61;
    UIBalloonRaceView* view = OpenRace();
    CustomParam::Instance()->isNotchScreen = false;
    ConstDefine::NOTCH_SCR_TOP_SHIFT = ConstDefine::NOTCH_SCR_DOWN_SHIFT = 0;
    ASSERT_NE(view, nullptr);
    const auto& area = *engine::RectTransform::Of(view->topRectTrans->GetTransform());
    // The safe panel is stretched over its parent, so its offsets are the insets themselves: 61 up
    // from the bottom and, as a negative, 120 down from the top.
    EXPECT_EQ(area.OffsetMin(), glm::vec2(0.0f, 61.0f));
    EXPECT_EQ(area.OffsetMax(), glm::vec2(0.0f, -120.0f));
    // The top panel hangs from the notch's lower edge, the sky behind still fills the window.
    const auto& root = *engine::RectTransform::Of(view->uiRoot->GetTransform());
    const auto& sky = *engine::RectTransform::Of(*view->stage1TopCloud->GetTransform().Parent());
    const auto& panel = *engine::RectTransform::Of(view->topImage->GetGameObject().GetTransform());
    const float top = root.WorldCorners()[1].y;
    // World units per layout unit, from the window's height measured both ways. It turns the 120
    // of the notch into the world distance that the corners are compared in.
    const float unit = (top - root.WorldCorners()[0].y) / root.GetRect().height;
    EXPECT_NEAR(top - panel.WorldCorners()[1].y, 120.0f * unit, 1e-3f);
    EXPECT_NEAR(sky.WorldCorners()[1].y, top, 1e-3f);
}

namespace {

// Every float drawn is the top of its range, or the bottom, in turns.
class AlternatingFloats final : public engine::RandomSource {
public:
    int32_t Range(int32_t min, int32_t) override { return min; }
    // The flag flips before it is read, so the first draw gives max, the second min, the third max
    // again. Neighbouring draws thus differ for certain, which real random numbers could not
    // promise.
    float Range(float min, float max) override { return (mNext = !mNext) ? max : min; }

private:
    bool mNext = false;
};

} // namespace

TEST_F(BalloonRaceWindowsTest, EachBalloonBobsAtARateDrawnOnceAndOnlyWhileTheRaceShows) {
    SignUp();
    client->Tick();
    AllShown();
    // SetSource hands back the source it replaces, so scripted holds the previous one until it is
    // put back two lines below. The scripted draws therefore cover the opening alone.
    std::unique_ptr<engine::RandomSource> scripted =
        engine::Random::SetSource(std::make_unique<AlternatingFloats>());
    // Opened directly, as OpenRace would let the balloons bob for some frames before the timing
    // below begins.
    UIBalloonRaceView* view = ui().OpenUIWindow<UIBalloonRaceView>({}, false);
    engine::Random::SetSource(std::move(scripted));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->uiPlayers.size(), 5u);
    const auto offset = [](const UIBalloonRacePlayer& column) {
        return engine::RectTransform::Of(column.balloonFloat->GetTransform())->AnchoredPosition().y;
    };
    std::vector<float> speeds;
    for (const auto& column : view->uiPlayers) {
        speeds.push_back(column->BobSpeed());
        EXPECT_GE(speeds.back(), UIBalloonRacePlayer::BOB_SPEED_MIN);
        EXPECT_LT(speeds.back(), UIBalloonRacePlayer::BOB_SPEED_MAX);
    }
    // Lowest and highest differ as soon as any two balloons do, so this fails only if all five
    // share one rate.
    EXPECT_NE(*std::min_element(speeds.begin(), speeds.end()),
              *std::max_element(speeds.begin(), speeds.end()))
        << "the balloons do not bob in step";
    // Each balloon is halfway up after a quarter of its own period, and at the top after half of it.
    const float step = engine.FrameStep();
    // -1 means not there yet; each entry keeps the time of the first frame at or above half
    // height.
    std::vector<float> halfway(5, -1.0f);
    float peak = 0.0f;
    // Starts at one step because the heights are read after the frame has run.
    for (float t = step; t < 2.5f; t += step) {
        engine.Frame();
        for (size_t i = 0; i < 5; ++i) {
            const float y = offset(*view->uiPlayers[i].Get());
            peak = std::max(peak, y);
            if (halfway[i] < 0 && y >= UIBalloonRacePlayer::BOB_HEIGHT / 2) halfway[i] = t;
        }
    }
    EXPECT_NEAR(peak, UIBalloonRacePlayer::BOB_HEIGHT, 0.01f);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(halfway[i], UIBalloonRacePlayer::BOB_HALF_PERIOD / (2 * speeds[i]), step) << i;

    // Closed, the balloons stand still; open again, they bob on at the rates they had.
    ui().CloseUIWindow(view, false);
    // Taken after closing and compared exactly: half a second of frames may not move a closed
    // balloon at all.
    const float closedAt = offset(*view->uiPlayers[0].Get());
    Frames(0.5f);
    EXPECT_EQ(offset(*view->uiPlayers[0].Get()), closedAt);
    view = OpenRace();
    EXPECT_NE(offset(*view->uiPlayers[0].Get()), closedAt);
    // The ordinary random source is back by now, so rates drawn again on opening would not match
    // the ones kept here.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(view->uiPlayers[i]->BobSpeed(), speeds[i]) << i;
}
