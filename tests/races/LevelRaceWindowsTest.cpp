// The level race windows on their shipped layouts, headless on the manual clock.
#include "LevelRaceFixture.h"
#include "RaceWindowSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/races/UILevelRaceView.h"
#include "support/BadItemLists.h"
#include "support/ShippedAssets.h"
#include "ui/framework/ChapRewardUI.h"
#include "ui/framework/CommonItem1.h"
#include "ui/framework/CommonTipsDialog.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"
#include "ui/level/GuideManager.h"

#include <algorithm>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// Opens the race windows against a running race. The tests share one pattern: join, place the
// cars, mark their moves as shown or leave them to be driven, then open a window and run frames. A
// car's progress and the progress last shown in the window are separate values, and their
// difference decides whether a car drives on opening.
class LevelRaceWindowsTest : public ShippedAssets, public LevelRaceFixture {
protected:
    LevelRaceWindowsTest() {
        // The race is started first, because the lines below already use its proxy to mark the
        // help as seen. With both first-visit steps marked done, neither the profile nor the help
        // covers the window under test.
        StartLevelRace();
        // A returning player: the first visit's profile and help are done.
        user->SetPopProfile(true);
        levelRace->SetHelpPop();
        GuideManager::Instance().Init();
    }
    ~LevelRaceWindowsTest() override {
        // The UI manager is a singleton and outlives the test, so a window left open would show up
        // in the next one. This body runs before the base destructors, while the assets and the
        // race still exist.
        CloseWindows({UILevelRaceView::CLASS_NAME, UILevelRaceSignUpView::CLASS_NAME,
                      UILevelRaceLoadingView::CLASS_NAME, UILevelRaceHelpView::CLASS_NAME,
                      UILevelRaceWellDoneView::CLASS_NAME, ChapRewardUI::CLASS_NAME,
                      CommonTipsDialog::CLASS_NAME, ProfileView::CLASS_NAME});
    }
    static UIManager& ui() { return UIManager::Instance(); }
    // The qualifier is needed because this member hides the free function of the same name.
    void Frames(float seconds) { test::Frames(engine, seconds); }
    void Join() {
        JoinRace();
        // Lets the player's side take in the new sign-up before a test goes on.
        levelRace->Tick();
    }
    // Every car's progress as shown already: nothing left to drive.
    void AllShown() {
        for (LevelRacePlayer& car : RaceRecord().GetRacePlayers(levelRace->GetVersion()))
            car.ResetProgressInUI();
    }
    // Opponents that reached the goal before the player, so the player finishes at `place`.
    void PlayerFinishesAt(int32_t place) {
        const std::vector<std::string> ids = Opponents();
        // For place 3 two opponents are put at the goal with stamps 100 and 99 seconds old. The
        // player finishes after them and so ranks third; for place 1 the loop does nothing.
        for (int32_t i = 0; i < place - 1; ++i) {
            LevelRacePlayer& car = Car(ids[static_cast<size_t>(i)]);
            car.progress = race->GetCurRaceMaxProgress();
            car.lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 100 + i;
        }
        Advance(1);
        PlayerFinishes();
        TickRace();
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on.
        ASSERT_TRUE(levelRace->WaitingSettlement());
        ASSERT_EQ(levelRace->GetRanking(), place);
    }
    UILevelRaceView* OpenRace() {
        UILevelRaceView* view = ui().OpenUIWindow<UILevelRaceView>({}, false);
        // Gives the window a few frames to settle a finished race. Tests that watch a drive from
        // its start open the window directly, since the cars would already have moved during this
        // time.
        Frames(0.1f);
        return view;
    }
    std::vector<CommonItem1*> ShownItems(UILevelRaceWellDoneView& done) {
        std::vector<CommonItem1*> shown;
        // The window keeps a list of item slots and shows as many as the reward needs, so empty
        // references and inactive slots are passed over.
        for (auto& ref : done.items)
            if (CommonItem1* item = ref.Get(); item && item->GetGameObject().ActiveSelf())
                shown.push_back(item);
        return shown;
    }
};

} // namespace

TEST_F(LevelRaceWindowsTest, SettlementWithNothingToDriveOpensWellDoneForTheTopThreeScaledByRewardCount) {
    const struct {
        int32_t place;
        size_t items;
        float scale;
    } cases[] = {{1, 1, 1.5f}, {3, 2, 1.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Join();
        PlayerFinishesAt(c.place);
        AllShown();
        // Drops the sounds of the race itself; the check below is about what opening the window
        // plays.
        sent.clear();
        UILevelRaceView* view = OpenRace();
        // The player's car is the first row whatever its lane.
        EXPECT_EQ(view->uiPlayers[0]->mUserId, user->UserId());
        EXPECT_FALSE(view->IsEndEffectShown());
        EXPECT_TRUE(Sent(NotiName::PLAY_SOUND).empty());
        // The reward counts as claimed as soon as the settlement opens the well done window, while
        // the coins arrive only on collecting. That is why leaving that window must also collect.
        EXPECT_TRUE(PlayerRecord().rewardsClaimed);
        auto* done = ui().GetUI<UILevelRaceWellDoneView>();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->RankIndex, c.place);
        EXPECT_EQ(done->rank1Obj->ActiveSelf(), c.place == 1);
        EXPECT_EQ(done->rank3Obj->ActiveSelf(), c.place == 3);
        const std::vector<CommonItem1*> items = ShownItems(*done);
        ASSERT_EQ(items.size(), c.items);
        EXPECT_FLOAT_EQ(items[0]->GetGameObject().GetTransform().LocalScale().x, c.scale);
        // Collecting pays through the reward window.
        const int32_t coins = user->Coins();
        // Places 1 and 3 pay 300 and 100 coins. The second item of place 3 is not coins, so it
        // does not show in this sum.
        Press(done->btnCollect.Get());
        auto* reward = ui().GetUI<ChapRewardUI>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->rewardPos, UILevelRaceWellDoneView::REWARD_POS);
        EXPECT_EQ(user->Coins(), coins + (c.place == 1 ? 300 : 100));
        for (const char* name : {UILevelRaceView::CLASS_NAME, ChapRewardUI::CLASS_NAME})
            ui().CloseUIWindow(std::string_view(name), false);
        Frames(0.5f);
        // The loop's second case joins again, so the clock is moved past the gap and ticked until
        // a new round waits for a sign-up.
        Advance(LEVEL_RACE_GAP + 1);
        TickRace();
        TickRace();
        ASSERT_TRUE(levelRace->WaitingSignUp());
    }
}

TEST_F(LevelRaceWindowsTest, TheBackKeyOnWellDoneCollectsSoTheRewardIsNotLost) {
    Join();
    PlayerFinishesAt(2);
    AllShown();
    OpenRace();
    auto* done = ui().GetUI<UILevelRaceWellDoneView>();
    ASSERT_NE(done, nullptr);
    const int32_t coins = user->Coins();
    done->OnBackPressed();
    // Second place pays 200 coins, the same as pressing the collect button would.
    EXPECT_EQ(user->Coins(), coins + 200);
    EXPECT_NE(ui().GetUI<ChapRewardUI>(), nullptr);
    done->OnBackPressed(); // once only
    EXPECT_EQ(user->Coins(), coins + 200);
}

TEST_F(LevelRaceWindowsTest, ABadRewardListKeepsAPlaceInTheTopThreeUnsettledUntilTheListIsMended) {
    Join();
    PlayerFinishesAt(2);
    AllShown();
    // Read while the race is still unsettled, to find the table row that its rewards come from.
    const int32_t stage = race->GetRaceId();
    for (const char* bad : BAD_ITEM_LISTS) {
        SCOPED_TRACE(bad);
        nlohmann::json tables = LevelRaceTables(Tables({IDLE, IDLE, IDLE, IDLE}));
        // Only the reward of the player's own place, 2, is spoiled; the other rows and places stay
        // valid.
        for (nlohmann::json& row : tables["level_race"])
            if (row["Id"] == stage) row["Reward2"] = bad;
        LoadTables(tables);
        // Made anew for each bad list and before the window opens, so the message found belongs to
        // this list and not to an earlier one.
        engine::ScopedLogCapture log;
        OpenRace();
        EXPECT_TRUE(log.Contains("level race: stage " + std::to_string(stage) + " Reward2: bad item list"));
        EXPECT_EQ(ui().GetUI<UILevelRaceWellDoneView>(), nullptr);
        // A list that cannot be read leaves the settlement pending and the reward unclaimed, so a
        // later opening can try again.
        EXPECT_TRUE(levelRace->WaitingSettlement());
        EXPECT_FALSE(PlayerRecord().rewardsClaimed);
        EXPECT_TRUE(levelRace->GetRewardsById(stage, 2).empty());
        ui().CloseUIWindow(std::string_view(UILevelRaceView::CLASS_NAME), false);
        // Lets the closing finish, so the next pass opens the window anew and attempts the
        // settlement again.
        Frames(0.5f);
    }
    LoadTables(LevelRaceTables(Tables({IDLE, IDLE, IDLE, IDLE})));
    // The same race, still waiting, settles now that the table is readable, and the full 200 coins
    // are paid.
    OpenRace();
    auto* done = ui().GetUI<UILevelRaceWellDoneView>();
    ASSERT_NE(done, nullptr);
    const int32_t coins = user->Coins();
    Press(done->btnCollect.Get());
    EXPECT_EQ(user->Coins(), coins + 200);
}

TEST_F(LevelRaceWindowsTest, OutsideTheTopThreeTheRaceOverDialogClosesTheRace) {
    Join();
    OpponentsFinish();
    TickRace();
    AllShown();
    UILevelRaceView* view = OpenRace();
    EXPECT_EQ(ui().GetUI<UILevelRaceWellDoneView>(), nullptr);
    auto* dialog = ui().GetUI<CommonTipsDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title->GetText(), I18N::T("UI_EVENT_LEVELRACE_OVER1"));
    // There is nothing to collect outside the top three, yet the settlement is marked done so the
    // dialog does not come back.
    EXPECT_TRUE(PlayerRecord().rewardsClaimed);
    Press(dialog->okBtn.Get());
    Frames(1.0f);
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

TEST_F(LevelRaceWindowsTest, CarsThatMovedWhileClosedDriveAtConstantSpeedAndAreRemembered) {
    Join();
    const std::string rival = Opponents()[0];
    Car(rival).progress = 2; // progressInUI stays 0
    UILevelRaceView* view = ui().OpenUIWindow<UILevelRaceView>({}, false);
    UILevelRacePlayer* row = view->RowOf(rival);
    ASSERT_NE(row, nullptr);
    // Checked before any frame has run: the drive is set up during the opening itself.
    EXPECT_TRUE(view->mPlayingProgress);
    EXPECT_TRUE(row->IsDriving());
    const float from = row->CarX(0, 3), to = row->CarX(2, 3);
    // Duration is used as a speed here: distance divided by it gives the seconds of the drive, so
    // a longer way takes proportionally longer.
    const float seconds = (to - from) / GameAnimationParam().levelRaceForward.Duration;
    Frames(seconds * 0.5f);
    EXPECT_GT(row->CarPosX(), from);
    EXPECT_LT(row->CarPosX(), to);
    // The second half of the drive, with 0.2 seconds to spare for frame steps that do not land
    // exactly on the end.
    Frames(seconds * 0.5f + 0.2f);
    EXPECT_FLOAT_EQ(row->CarPosX(), to);
    EXPECT_EQ(row->txtProgress->GetText(), "2");
    EXPECT_FALSE(view->mPlayingProgress);
    // The shown progress catches up with the real one when the drive is over, so the next opening
    // has nothing to replay.
    EXPECT_EQ(Car(rival).progressInUI, 2);
}

TEST_F(LevelRaceWindowsTest, ClosingMidDriveCancelsItAndTheNextOpeningDrivesAgain) {
    Join();
    const std::string rival = Opponents()[0];
    Car(rival).progress = 2;
    UILevelRaceView* view = ui().OpenUIWindow<UILevelRaceView>({}, false);
    Frames(0.05f);
    ASSERT_TRUE(view->RowOf(rival)->IsDriving());
    ui().CloseUIWindow(view, false);
    // Far longer than the drive would take, to show that a closed window does not finish it in the
    // background. The shown progress stays 0, which is what makes the next opening drive again.
    Frames(2.0f);
    EXPECT_EQ(Car(rival).progressInUI, 0);
    view = ui().OpenUIWindow<UILevelRaceView>({}, false);
    EXPECT_TRUE(view->RowOf(rival)->IsDriving());
    Frames(2.0f);
    EXPECT_EQ(Car(rival).progressInUI, 2);
}

TEST_F(LevelRaceWindowsTest, TheSettlementWaitsForTheDriveAndTheEffectSitsOnTheWinnersRow) {
    Join();
    std::vector<std::string> ids = Opponents();
    std::sort(ids.begin(), ids.end(),
              [&](const std::string& a, const std::string& b) { return Car(a).position > Car(b).position; });
    // The rivals of the highest lanes win, the highest first: the winner's row is the last opponent row,
    // not a row picked by its lane.
    for (size_t i = 0; i < 3; ++i) {
        LevelRacePlayer& car = Car(ids[i]);
        car.progress = race->GetCurRaceMaxProgress();
        car.lastUpdateTimeStamp = TimeTool::GetCurTimeStamp() - 10 + static_cast<int64_t>(i);
    }
    levelRace->CompletedLevel();
    UILevelRaceView* view = ui().OpenUIWindow<UILevelRaceView>({}, false);
    ASSERT_TRUE(view->mPlayingProgress);
    TickRace(); // Settlement starts while the cars drive: held back
    EXPECT_TRUE(levelRace->WaitingSettlement());
    EXPECT_FALSE(PlayerRecord().rewardsClaimed);
    sent.clear();
    // Long enough for the drives to end; the settlement held back above then runs without another
    // tick.
    Frames(3.0f);
    EXPECT_TRUE(PlayerRecord().rewardsClaimed);
    EXPECT_NE(ui().GetUI<CommonTipsDialog>(), nullptr);
    ASSERT_TRUE(view->IsEndEffectShown());
    // After a drive the finish is celebrated once, with the effect and a single sound. The first
    // test shows the opposite case, where nothing was driven and neither appears.
    ASSERT_EQ(Sent(NotiName::PLAY_SOUND).size(), 1u);
    const LevelRacePlayer* winner = race->GetRacePlayerByRanking(levelRace->GetVersion(), 1);
    ASSERT_EQ(winner->userId, ids[0]);
    UILevelRacePlayer* row = view->RowOf(winner->userId);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(view->endEffect->GetTransform().Position().y,
                    row->GetGameObject().GetTransform().Position().y);
    // Every row's progress is hidden once decided, and a finish already shown stays open.
    EXPECT_FALSE(row->progressObj->ActiveSelf());
    EXPECT_TRUE(row->rewardBox->IsOpened());
}

TEST_F(LevelRaceWindowsTest, ABoxAtTheGoalAlreadyShownIsDrawnOpenedNotPlayedAgain) {
    Join();
    PlayerFinishesAt(1);
    AllShown();
    UILevelRaceView* view = OpenRace();
    UILevelRaceRewardBox* box = view->uiPlayers[0]->rewardBox.Get();
    ASSERT_TRUE(box->IsOpened());
    // A normalized time of 1 is the end of the clip: the box is put straight into its last frame
    // instead of playing the opening again.
    EXPECT_FLOAT_EQ(box->animator->GetCurrentState(0)->normalizedTime, 1.0f);
    // An opponent's box of place 2-3 idles.
    EXPECT_FALSE(view->uiPlayers[1]->rewardObj->ActiveSelf() && view->uiPlayers[1]->rewardBox->IsOpened());
}

TEST_F(LevelRaceWindowsTest, SignUpWithoutARunningRoundClosesWithoutJoining) {
    Join();
    levelRace->DoSettlement();
    // Ten seconds past the period the round is over and the next has not begun, which the
    // assertion below confirms.
    Advance(LEVEL_RACE_PERIOD + 10);
    TickRace();
    ASSERT_FALSE(race->IsRunning());
    auto* view = ui().OpenUIWindow<UILevelRaceSignUpView>({}, false);
    EXPECT_EQ(view->txtSignUp->GetText(), I18N::T("UI_ACTIVITY_JOIN"));
    Press(view->btnSignUp.Get());
    Frames(1.0f);
    // Pressing the button outside a running round only closes the window: no sign-up and no
    // search.
    EXPECT_FALSE(levelRace->IsSignUp());
    EXPECT_FALSE(view->GetGameObject().ActiveSelf());
    EXPECT_EQ(ui().GetUI<UILevelRaceLoadingView>(), nullptr);
}

TEST_F(LevelRaceWindowsTest, SigningUpSearchesThenOpensTheRace) {
    auto* view = ui().OpenUIWindow<UILevelRaceSignUpView>({}, true);
    Frames(1.0f);
    EXPECT_TRUE(GuideManager::Instance().IsGuideHandShown());
    Press(view->btnSignUp.Get());
    EXPECT_FALSE(GuideManager::Instance().IsGuideHandShown());
    // The sign-up is complete at the press. The search window that follows is only a wait before
    // the race opens.
    EXPECT_TRUE(levelRace->IsSignUp());
    auto* search = ui().GetUI<UILevelRaceLoadingView>();
    ASSERT_NE(search, nullptr);
    EXPECT_GE(search->Wait(), 0.8);
    EXPECT_LT(search->Wait(), 1.5);
    // The wait differs from run to run between 0.8 and 1.5 seconds, so the test runs frames for
    // the value this window chose, plus 0.6 seconds for the change of windows.
    Frames(static_cast<float>(search->Wait()) + 0.6f);
    EXPECT_NE(ui().GetUI<UILevelRaceView>(), nullptr);
    EXPECT_FALSE(search->GetGameObject().ActiveSelf());
}

TEST_F(LevelRaceWindowsTest, TheFirstVisitShowsTheProfileThenTheHelpOnce) {
    // Undoes the two marks set by the fixture, so this player counts as a first visitor.
    user->SetPopProfile(false);
    PlayerRecord().helpPop = false;
    Join();
    OpenRace();
    auto* profile = ui().GetUI<ProfileView>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(ui().GetUI<UILevelRaceHelpView>(), nullptr);
    // The help waits for the profile to close, so the two do not overlap.
    ui().CloseUIWindow(profile, false);
    Frames(0.2f);
    EXPECT_NE(ui().GetUI<UILevelRaceHelpView>(), nullptr);
    EXPECT_TRUE(levelRace->IsHelpPop());
}

TEST_F(LevelRaceWindowsTest, TheLoseScreenRowShowsTheCarsPlaceAndProgress) {
    Join();
    // One completed level gives the player progress 1 of the goal of 3, hence the text 1/3 below,
    // and the first place shown by the cup.
    levelRace->CompletedLevel();
    auto& assets = engine::AssetBundleManager::Instance();
    engine::AssetRequest* request =
        assets.LoadAsset(UILevelRaceAvatar::PREFAB_PATH, engine::AssetType::Of<engine::PrefabAsset>());
    const auto* prefab = request->GetAsset<engine::PrefabAsset>();
    ASSERT_NE(prefab, nullptr) << request->Error();
    // The instance is made before the request is released, since the prefab pointer comes from
    // that request.
    engine::GameObject& root = prefab->Instantiate(nullptr);
    assets.Release(request);
    auto& row = engine::UIView::AttachTo<UILevelRaceAvatar>(root, UILevelRaceAvatar::PREFAB_PATH);
    const LevelRacePlayer* me = race->GetRacePlayer(levelRace->GetVersion(), user->UserId());
    row.SetData(*me);
    EXPECT_EQ(row.txtProgress->GetText(), "1/3");
    EXPECT_EQ(row.progressImage->GetSprite()->Name(), "ui_levelrace_race_3");
    EXPECT_EQ(row.rankImage->GetSprite()->Name(), "ui_levelrace_cup_1");
    EXPECT_EQ(row.avatarBg->GetSprite()->Name(), "ui_levelrace_race_avatar_bg_1");
}
