// The two race icons of the home page on their shipped layouts, headless on the manual clock: the lock
// look and countdown from the race, the window a tap opens, and the collect animation's timeline.
#include "LevelRaceFixture.h"
#include "RaceFixture.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "shell/NotiName.h"
#include "support/HomeIconSupport.h"
#include "support/ShippedAssets.h"
#include "ui/framework/LockViews.h"
#include "ui/framework/UIManager.h"
#include "ui/home/icons/GameLevelRaceIcon.h"
#include "ui/home/icons/GameWinBalloonRaceIcon.h"

using namespace merrowin;
using namespace merrowin::test;

namespace {

class RaceIconsTest : public ShippedAssets, public RaceFixture {
protected:
    // The base constructor has already loaded the race tables. They are loaded again here with the
    // icon texts added.
    RaceIconsTest() {
        LoadTables(IconTables());
        UIManager::Instance().Init();
    }
    // The %n% in the unlock text is replaced by the level, so a race that unlocks at 10 reads
    // "Unlocks at level 10".
    static nlohmann::json IconTables() {
        nlohmann::json tables = Tables({IDLE, IDLE, IDLE, IDLE});
        tables["i18n"] = {{{"Id", "UI_UNLOCKED_LEVEL"}, {"En", "Unlocks at level %n%"}},
                          {{"Id", "UI_ACTIVITY_FINISHED"}, {"En", "Finished"}}};
        return tables;
    }
    // Taps in these tests open real windows in a manager shared between tests. They are closed
    // here, and the touch lock given back, even when a test stopped at an ASSERT.
    ~RaceIconsTest() override {
        for (const char* name : {LockBalloonRiseView::CLASS_NAME, "Vantorel.UI.UIBalloonRaceView",
                                 "Vantorel.UI.UIBalloonRaceSignupView", "Vantorel.UI.ProfileView",
                                 "Vantorel.UI.UIBalloonRaceHelpView"})
            UIManager::Instance().CloseUIWindow(std::string_view(name), false);
        UIManager::Instance().ForceUnlockTouch();
    }
    // The balloon race unlocking at level 10 (the player is below it), its icon shown meanwhile.
    void LockBalloonRace() {
        nlohmann::json tables = IconTables();
        tables["unlock"] = {
            {{"Id", "balloon_race"}, {"UnlockType", 1}, {"UnlockValue", 10}, {"ShowValue", 1}}};
        LoadTables(tables);
    }
    GameWinBalloonRaceIcon& Balloon() { return MakeHomeIcon<GameWinBalloonRaceIcon>(engine, page); }
    // Null counts as hidden. ActiveSelf reads the object's own flag, so an inactive parent makes
    // no difference.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveSelf(); }
    static std::string Text(const engine::WeakRef<engine::TextGraphic>& text) { return text->GetText(); }
    void Frames(float seconds) {
        // t is a sum of floats and may end just below the wanted time. The 1e-4 margin keeps that
        // rounding from adding one more frame.
        for (float t = 0; t < seconds - 1e-4f; t += engine.FrameStep())
            engine.Frame();
    }

    // Made after both bases are built and before the constructor body runs. The icons are created
    // under it, so switching it off takes them along.
    engine::GameObject& page = engine::GameObject::Create("page");
};

} // namespace

TEST_F(RaceIconsTest, ALockedBalloonRaceShowsTheLockAndItsLevelAndATapExplainsTheLock) {
    // The unlock row has to be loaded before Start initialises the proxies.
    LockBalloonRace();
    Start();
    Tick();
    ASSERT_TRUE(client->IsShowIcon()) << "shown while locked, as its unlock row asks";
    GameWinBalloonRaceIcon& icon = Balloon();
    // A marker text: it would be overwritten if Init wrote a countdown for the locked race.
    icon.txtTimer->SetText("kept");
    icon.Init();
    EXPECT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(icon.lockObj.Get()));
    EXPECT_FALSE(Shown(icon.unlockObj.Get()));
    EXPECT_FALSE(Shown(icon.redPoint.Get()));
    EXPECT_EQ(Text(icon.txtUnlockLevel), "Unlocks at level 10");
    EXPECT_EQ(Text(icon.txtTimer), "kept") << "a locked race leaves its countdown alone";
    // Created just before the tap, so the list holds what the tap opened and nothing from the
    // setup.
    OpenedWindows opened;
    TapOn(icon.btnRace.Get());
    EXPECT_EQ(opened.names, (std::vector<std::string>{LockBalloonRiseView::CLASS_NAME}));
}

TEST_F(RaceIconsTest, ATapLeadsToTheSignUpFirstAndToTheRaceOnceSignedUp) {
    Start();
    Tick();
    GameWinBalloonRaceIcon& icon = Balloon();
    icon.Init();
    EXPECT_TRUE(Shown(icon.redPoint.Get()));
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.UIBalloonRaceSignupView");
    SignUp();
    Tick();
    // A second Init is not needed: this update alone must pick up the sign-up.
    icon.UpdateBalloonRaceActivity();
    EXPECT_FALSE(Shown(icon.redPoint.Get()));
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.UIBalloonRaceView");
    OpenedWindows opened;
    TapOn(icon.btnRace.Get());
    ASSERT_FALSE(opened.names.empty());
    // The race view may open further windows of its own, so just the first one is compared.
    EXPECT_EQ(opened.names.front(), "Vantorel.UI.UIBalloonRaceView");
}

TEST_F(RaceIconsTest, TheCountdownShowsTheTimeLeftAndTheFinishedTextAtZero) {
    Start();
    SignUp();
    Tick();
    GameWinBalloonRaceIcon& icon = Balloon();
    icon.Init();
    const int64_t left = client->GetRemainingSeconds();
    ASSERT_GT(left, 0);
    EXPECT_EQ(Text(icon.txtTimer), TimeTool::FormatDHorHMorMS(left));
    // Moves the clock by exactly the time left, which puts the race at zero and not past it.
    Advance(left);
    Tick();
    // A race that is over may stop asking for its icon. The text is checked while it still does.
    if (client->IsShowIcon()) {
        icon.UpdateBalloonRaceActivity();
        EXPECT_EQ(Text(icon.txtTimer), "Finished");
    }
}

TEST_F(RaceIconsTest, ARaceWithoutItsProxyOrNotShownIsHidden) {
    GameLevelRaceIcon& level = MakeHomeIcon<GameLevelRaceIcon>(engine, page);
    level.Init();
    EXPECT_FALSE(level.GetGameObject().ActiveSelf()) << "no level race registered";
}

TEST_F(RaceIconsTest, TheCollectHitsAfterTheFlightAndCompletes1Point6SecondsAfterTheCall) {
    Start();
    Tick();
    GameWinBalloonRaceIcon& icon = Balloon();
    icon.Init();
    std::vector<std::pair<std::string, float>> heard;
    float now = 0;
    // Both callbacks note the loop's clock, captured by reference, so the list records their order
    // as well as their times.
    icon.DoAnimation([&] { heard.emplace_back("hit", now); }, [&] { heard.emplace_back("done", now); });
    EXPECT_TRUE(Shown(icon.collectedFlyItem.Get()));
    // The pulse: up to 1.13 in 0.1 s, down to 0.96 in 0.15 s, back to 1 in 0.04 s.
    float peak = 1, low = 1;
    // The clock moves on after the frame, so a callback is stamped with the time at which its
    // frame began. The 0.05 s tolerance allows for that.
    for (; now < 2.0f; now += engine.FrameStep()) {
        engine.Frame();
        const float scale = icon.GetTransform().LocalScale().x;
        // Both extremes start at 1, so an icon that never pulsed would miss the 1.13 and 0.96
        // expected below.
        peak = std::max(peak, scale);
        low = std::min(low, scale);
    }
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "hit");
    EXPECT_NEAR(heard[0].second, 1.1f, 0.05f);
    EXPECT_EQ(heard[1].first, "done");
    EXPECT_NEAR(heard[1].second, 1.6f, 0.05f);
    EXPECT_NEAR(peak, 1.13f, 0.01f);
    EXPECT_NEAR(low, 0.96f, 0.01f);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(icon.collectedFlyItem.Get()));
    EXPECT_TRUE(Shown(icon.collectedVfx.Get())) << "the landing effect stays until the next Init";
    // The flight and the landing together play one sound.
    EXPECT_EQ(Sent(NotiName::PLAY_SOUND).size(), 1u);
    icon.Init();
    EXPECT_FALSE(Shown(icon.collectedVfx.Get()));
}

TEST_F(RaceIconsTest, WithoutCallbacksTheWholeTimelineStillPlays) {
    Start();
    Tick();
    GameWinBalloonRaceIcon& icon = Balloon();
    icon.Init();
    // The icon has to cope with empty callbacks. The 2 s that follow cover the whole 1.6 s
    // timeline.
    icon.DoAnimation(nullptr, nullptr);
    Frames(2.0f);
    EXPECT_FALSE(Shown(icon.collectedFlyItem.Get()));
    EXPECT_TRUE(Shown(icon.collectedVfx.Get()));
}

TEST_F(RaceIconsTest, ClosingThePageMidAnimationEndsItWithoutCallingBack) {
    Start();
    Tick();
    GameWinBalloonRaceIcon& icon = Balloon();
    icon.Init();
    int calls = 0;
    icon.DoAnimation([&] { ++calls; }, [&] { ++calls; });
    // Half a second is before the hit at 1.1 s, so both callbacks are still to come when the page
    // goes inactive.
    Frames(0.5f);
    page.SetActive(false);
    Frames(2.0f);
    EXPECT_EQ(calls, 0);
    // Switching the page on again and waiting longer than the full timeline shows that the
    // animation was dropped and not merely paused.
    page.SetActive(true);
    Frames(2.0f);
    EXPECT_EQ(calls, 0) << "nothing of the cut animation resumes";
}

namespace {

class LevelRaceIconTest : public ShippedAssets, public LevelRaceFixture {
protected:
    // The level race is not started here, so a test can decide when it begins.
    LevelRaceIconTest() { UIManager::Instance().Init(); }
    engine::GameObject& page = engine::GameObject::Create("page");
};

} // namespace

TEST_F(LevelRaceIconTest, ATapLeadsToTheLevelRacesSignUpThenToTheRace) {
    StartLevelRace();
    TickRace();
    GameLevelRaceIcon& icon = MakeHomeIcon<GameLevelRaceIcon>(engine, page);
    icon.Init();
    ASSERT_TRUE(icon.GetGameObject().ActiveSelf());
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.UILevelRaceSignUpView");
    JoinRace();
    TickRace();
    // Refreshes the icon after the join. The clock is manual, so no time passes between this and
    // the check of the countdown below.
    icon.UpdateLevelRaceActivity();
    EXPECT_EQ(icon.TapWindow(), "Vantorel.UI.UILevelRaceView");
    EXPECT_EQ(icon.txtTimer->GetText(), TimeTool::FormatDHorHMorMS(levelRace->GetRemainingSeconds()));
}
