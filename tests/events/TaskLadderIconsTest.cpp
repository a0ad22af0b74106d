// The key-challenge and passenger-club icons of the home page on their shipped layouts, headless on
// the manual clock: the bar at rest, the fill task by task after a win with each task paid once, the
// label under a multiple, the reward box, the locked key challenge, and a fill cut short.
#include "LadderEventsFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/events/UIKeyChallengeFloatItems.h"
#include "shell/NotiName.h"
#include "support/HomeIconSupport.h"
#include "support/ShippedAssets.h"
#include "ui/framework/CommonBubbleItems.h"
#include "ui/framework/CommonFloatItems.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/UIManager.h"
#include "ui/home/icons/GamePassengerClubIcon.h"
#include "ui/home/icons/GameWinKeyChallengeIcon.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

using Segments = std::vector<GameTaskLadderIcon::Segment>;

class TaskLadderIconsTest : public ShippedAssets, public LadderEventsFixture {
protected:
    TaskLadderIconsTest() {
        UIManager::Instance().Init();
        keys = Start<KeyChallengeProxy>();
        club = Start<PassengerClubProxy>();
    }
    ~TaskLadderIconsTest() override {
        UIManager::Instance().CloseUIWindow(std::string_view(LockKeyChallengeView::CLASS_NAME), false);
        UIManager::Instance().ForceUnlockTouch();
    }
    template <class I> I& Icon() {
        I& icon = MakeHomeIcon<I>(engine, page);
        icon.Init();
        return icon;
    }
    void Frames(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }
    // Plays a whole collect with its callbacks counted.
    void Play(GameTaskLadderIcon& icon, float seconds = 6.0f) {
        icon.DoAnimation([this] { ++hits; }, [this] { ++done; });
        Frames(seconds);
    }
    std::vector<ItemList> KeyFloats() const {
        std::vector<ItemList> floats;
        for (const std::any& body : Sent(NotiName::KEY_CHALLENGE_SHOW_ITEM_FLOAT_UP))
            floats.push_back(std::any_cast<KeyChallengeFloatItemsVo>(body).rewards);
        return floats;
    }
    static std::string Text(const engine::WeakRef<engine::TextGraphic>& text) { return text->GetText(); }

    engine::GameObject& page = engine::GameObject::Create("page");
    KeyChallengeProxy* keys = nullptr;
    PassengerClubProxy* club = nullptr;
    int hits = 0, done = 0;
};

} // namespace

TEST_F(TaskLadderIconsTest, TheFillRunsToTheEndOfEachTaskReachedThenIntoTheCurrentOne) {
    struct Case {
        int32_t task0;
        float c;
        int32_t task1;
        float e;
        Segments segments;
    };
    for (const Case& k : {Case{201, 0.2f, 203, 0.25f, {{0.2f, 1}, {0, 1}, {0, 0.25f}}},
                          Case{201, 0.2f, 202, 0.0f, {{0.2f, 1}}}, Case{202, 0.1f, 202, 0.6f, {{0.1f, 0.6f}}},
                          Case{201, 0.0f, 204, 0.5f, {{0, 1}, {0, 1}, {0, 1}, {0, 0.5f}}}})
        EXPECT_EQ(GameTaskLadderIcon::Segments(k.task0, k.c, k.task1, k.e), k.segments)
            << k.task0 << ">" << k.task1;
}

TEST_F(TaskLadderIconsTest, TheEndWaitsForTheRewardFloatsAtLeastAFifthOfASecond) {
    struct Case {
        int32_t toasts;
        float delay, duration;
        int64_t elapsed;
        float wait;
    };
    for (const Case& c :
         {Case{0, 0.15f, 1.0f, 0, 0.0f}, Case{1, 0.15f, 1.0f, 0, 1.0f}, Case{3, 0.15f, 1.0f, 0, 1.3f},
          Case{2, 0.15f, 1.0f, 1, 0.2f}, Case{1, 0.0f, 0.1f, 0, 0.2f}})
        EXPECT_FLOAT_EQ(GameTaskLadderIcon::EndWait(c.toasts, c.delay, c.duration, c.elapsed), c.wait)
            << c.toasts;
}

TEST_F(TaskLadderIconsTest, TwoTasksCompletedInOneWinArePaidOnceEachAndTheBarEndsInTheThird) {
    const int32_t coins = user->Coins();
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    EXPECT_EQ(Text(icon.txtProgress), "0/10");
    keys->Collect(30);
    Play(icon);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    EXPECT_EQ(Saved().keyChallengeVo.claimedIds, (std::vector<int32_t>{201, 202}));
    EXPECT_EQ(KeyFloats(), (std::vector<ItemList>{{{1, 201}}, {{1, 202}}}));
    // The icon registered the key challenge's float mediator, which floats them.
    EXPECT_NE(GameFacade::Instance().RetrieveMediator(UIKeyChallengeFloatItemsMediator::NAME), nullptr);
    EXPECT_FALSE(keys->HasCollected());
    EXPECT_EQ(Text(icon.txtProgress), "5/20");
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), 0.25f);
    EXPECT_TRUE(icon.btnRewardBox->IsInteractable()) << "the third task pays a box";
}

TEST_F(TaskLadderIconsTest, ProgressEndingOnATargetPaysThatTaskAndLeavesTheNextBarEmpty) {
    auto& icon = Icon<GamePassengerClubIcon>();
    club->Collect(4); // the club's round climbs tasks of 4 and 4 more
    Play(icon);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Saved().passengerClubVo.claimedIds, (std::vector<int32_t>{101}));
    EXPECT_EQ(Sent(NotiName::SHOW_ITEM_FLOAT_UP).size(), 1u);
    EXPECT_EQ(Text(icon.txtProgress), "0/4");
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), 0.0f);
}

TEST_F(TaskLadderIconsTest, UnderADoubleTheLabelShowsTheCountBeforeItThenTheDoubledCount) {
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    keys->Collect(10);
    keys->SetRewardMultiple(2);
    icon.DoAnimation({}, {});
    Frames(0.5f);
    EXPECT_EQ(Text(icon.txtCollected), "+5");
    EXPECT_TRUE(icon.rewardMultipleObj->GetGameObject().ActiveSelf());
    Frames(0.45f);
    EXPECT_EQ(Text(icon.txtCollected), "+10");
    EXPECT_FALSE(icon.rewardMultipleObj->GetGameObject().ActiveSelf());
}

TEST_F(TaskLadderIconsTest, AFillCutShortAndPlayedAgainPaysNoTaskTwice) {
    const int32_t coins = user->Coins();
    keys->Collect(30);
    {
        auto& icon = Icon<GameWinKeyChallengeIcon>();
        icon.DoAnimation([this] { ++hits; }, [this] { ++done; });
        // The first task pays when its bar is full, a little after the hit.
        for (int frame = 0; frame < 600 && user->Coins() == coins; ++frame)
            engine.Frame();
        ASSERT_EQ(user->Coins(), coins + 201);
        page.SetActive(false); // the page closes mid-fill
        Frames(3.0f);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(keys->CollectedLast(), 10) << "the shown count moved past the paid task";
        icon.GetGameObject().Destroy();
        page.SetActive(true);
        engine.Frame();
    }
    // Played again from where it stood, then once more from the old start.
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    ASSERT_TRUE(keys->HasCollected());
    Play(icon);
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    user->GetUserData().keyChallengeVo.lastCollected = 0;
    Play(icon);
    EXPECT_EQ(user->Coins(), coins + 201 + 202);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Saved().keyChallengeVo.claimedIds, (std::vector<int32_t>{201, 202}));
}

TEST_F(TaskLadderIconsTest, TheRewardBoxShowsItsContentsOnlyWhileTheCurrentTaskPaysABox) {
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    icon.btnRewardBox->SetInteractable(true); // even if it took touches
    TapOn(icon.btnRewardBox.Get());
    EXPECT_TRUE(Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN).empty()) << "task 201 pays coins";
    keys->Collect(30);
    keys->FetchLastCollected();
    icon.Init();
    TapOn(icon.btnRewardBox.Get());
    const auto bubbles = Sent(NotiName::SHOW_ITEM_BUBBLES_DOWN);
    ASSERT_EQ(bubbles.size(), 1u);
    const auto& vo = std::any_cast<const CommonBubbleItemsVo&>(bubbles[0]);
    EXPECT_EQ(vo.rewards, keys->GetRewardsById(203));
    EXPECT_TRUE(vo.autoDismiss);
    EXPECT_FLOAT_EQ(vo.autoDismissTime, 2.0f);
}

TEST_F(TaskLadderIconsTest, ALockedKeyChallengeShowsItsLockAndOnlyTheLockButtonOpensAWindow) {
    nlohmann::json tables = EventTables();
    tables["i18n"] = {{{"Id", "UI_UNLOCKED_BUTTON2"}, {"En", "Unlocks at level %n%"}}};
    for (auto& row : tables["unlock"])
        if (row["Id"] == "key_challenge") row["UnlockValue"] = 80;
    LoadTables(tables);
    keys = Start<KeyChallengeProxy>();
    ASSERT_FALSE(keys->IsUnlock());
    ASSERT_TRUE(keys->IsShowIcon());
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    EXPECT_TRUE(icon.btnLocked->GetGameObject().ActiveSelf());
    EXPECT_FALSE(icon.unlockedRoot->ActiveSelf());
    EXPECT_EQ(Text(icon.txtLockedDesc), "Unlocks at level 80");
    EXPECT_FLOAT_EQ(icon.progress->GetFillAmount(), 0.0f);
    OpenedWindows opened;
    icon.unlockedRoot->SetActive(true); // a tap that reaches the start button anyway
    TapOn(icon.btnStart.Get());
    EXPECT_TRUE(opened.names.empty());
    TapOn(icon.btnLocked.Get());
    EXPECT_EQ(opened.names, (std::vector<std::string>{LockKeyChallengeView::CLASS_NAME}));
}

TEST_F(TaskLadderIconsTest, AClubIconThatBecomesVisibleDrawsItsBarAndColourOnce) {
    auto& icon = Icon<GamePassengerClubIcon>();
    ASSERT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_TRUE(icon.mActive);
    icon.txtProgress->SetText("stale");
    icon.UpdateShow();
    EXPECT_EQ(Text(icon.txtProgress), "stale") << "already shown: the refresh only ticks the countdown";
    EXPECT_EQ(Text(icon.txtTimer), TimeTool::FormatDHorHMorMS(club->GetRemainingSeconds()));
    icon.mActive = false;
    icon.UpdateShow();
    EXPECT_EQ(Text(icon.txtProgress), "0/4");
}

TEST_F(TaskLadderIconsTest, AParkedCompletionRunsWhenTheCardPackFlowEnds) {
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    int calls = 0;
    icon.waitOpenPack = true;
    icon.packOnCompleted = [&] { ++calls; };
    const int locks = UIManager::Instance().TouchLockCount();
    icon.CollectionCardFinish();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(UIManager::Instance().TouchLockCount(), locks + 1)
        << "locked once more for the host to give back";
    EXPECT_FALSE(icon.waitOpenPack);
    icon.CollectionCardFinish();
    EXPECT_EQ(calls, 1) << "nothing parked any more";
}

// A pack flow that ends before the fill does finds nothing parked and still locks: that lock stands in
// for the home page's own, which the pack window gave back when its first pack landed, and the
// completion that follows gives it back. Nothing is left locked.
TEST_F(TaskLadderIconsTest, APackFlowEndingBeforeTheFillLeavesNoLockBehind) {
    auto& icon = Icon<GameWinKeyChallengeIcon>();
    UIManager& ui = UIManager::Instance();
    const int32_t coins = user->Coins();
    const int locks = ui.TouchLockCount();
    keys->Collect(10);
    ui.LockTouch(); // the home page's lock over the fill, given back by the completion
    icon.DoAnimation({}, [&] {
        ++done;
        ui.UnlockTouch();
    });
    for (int frame = 0; frame < 600 && user->Coins() == coins; ++frame)
        engine.Frame();
    ASSERT_EQ(user->Coins(), coins + 201);
    // The paid task held a pack: its window opened, gave the page's lock back at its first pack and
    // ended at once.
    icon.waitOpenPack = true;
    ui.UnlockTouch();
    icon.CollectionCardFinish();
    EXPECT_EQ(ui.TouchLockCount(), locks + 1);
    EXPECT_EQ(done, 0);
    Frames(3.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ui.TouchLockCount(), locks);
}
