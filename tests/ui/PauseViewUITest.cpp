// The pause window on its shipped layout over a level in play, headless on the manual clock: the
// switches, the ways out per play mode, and the daily challenge's paid replay.
#include "ui/level/PauseViewUI.h"

#include "../gameplay/BoosterLevel.h"
#include "engine/GameObject.h"
#include "engine/input/PointerClickHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "shell/Commands.h"
#include "shell/NotiName.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ChromeType.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/widgets/RvTicketBarUI.h"
#include "ui/level/GameLoseUI.h"
#include "ui/level/GameViewPorvantaUI.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::test;

namespace {

class PauseViewUITest : public BoosterLevel {
protected:
    PauseViewUITest() {
        UserProxy::Instance()->GetUserData().firstSession = false;
        // The level starts belong to the level flow; here only their requests count.
        for (const char* command :
             {Commands::START_MAIN_LEVEL, Commands::START_BONUS_LEVEL, Commands::START_DAILY_CHALLENGE_LEVEL})
            GameFacade::Instance().RemoveCommand(command);
        // Counts how often the level is really left, which tells a direct exit from one that only
        // asks first. The handler captures this, so the subscription is kept in a member beside
        // the counter.
        exits = EventManager::Register<GamePlayEvent::Exit>().Subscribe(
            [this](const GamePlayEvent::Exit&) { ++exitCount; });
    }
    // The UI manager and the events outlive the fixture. Windows are closed without animation, any
    // touch lock still held is released, and the subscribers are cleared, so the next test starts
    // with none of them.
    ~PauseViewUITest() override {
        UIManager& ui = UIManager::Instance();
        for (const char* name : {PauseViewUI::CLASS_NAME, GameLoseUI::CLASS_NAME,
                                 "Vantorel.UI.MainChromeView", "Vantorel.UI.GameViewPorvantaUI"})
            ui.CloseUIWindow(std::string_view(name), false);
        ui.ForceUnlockTouch();
        EventManager::Clear();
    }

    // Starts a level in the given mode, then opens the game view and the pause window over it, as
    // the window stands in play. The sent list is emptied last, so it holds only what happens
    // after the opening.
    PauseViewUI& Pause(GamePlayMode mode) {
        Play({{}, {}}, mode);
        UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>({}, false);
        PauseViewUI* pause = UIManager::Instance().OpenUIWindow<PauseViewUI>({}, false);
        EXPECT_NE(pause, nullptr);
        sent.clear();
        return *pause;
    }
    // Sends a click through the object's handlers, as a press would, instead of calling the
    // window's method. The assertions need a void function and stop only this helper.
    static void Tap(engine::Component* component) {
        ASSERT_NE(component, nullptr);
        ASSERT_TRUE(engine::SendPointerClick(component->GetGameObject()));
    }
    // The manager may still hold a window that is no longer active, so being found is not enough.
    static bool IsOpen(const char* name) {
        UIWindowBase* window = UIManager::Instance().GetUI(name);
        return window && window->GetGameObject().ActiveInHierarchy();
    }
    // A weak reference reads as null once its object is destroyed, which counts as not shown.
    static bool Shown(const engine::WeakRef<engine::GameObject>& object) {
        return object.Get() && object->ActiveInHierarchy();
    }
    // Whether the switch draws as on: its on mark shown and its off background hidden.
    static bool DrawnOn(const engine::Toggle& toggle) {
        // Exactly one of the two graphics may be enabled; both or neither fails here, whatever the
        // switch's value.
        EXPECT_NE(toggle.GetGraphic()->Enabled(), toggle.TargetGraphic()->Enabled());
        return toggle.IsOn() && toggle.GetGraphic()->Enabled();
    }

    engine::Subscription exits;
    int exitCount = 0;
};

TEST_F(PauseViewUITest, OpeningDrawsTheStoredSettingsAndEachTapStoresItsSwitch) {
    UserProxy& user = *UserProxy::Instance();
    // The settings are stored before the window opens, because opening is what draws them. One is
    // off and one on, so a switch that ignores the store is noticed.
    user.SetSoundOpened(false);
    user.SetVibrateOpened(true);
    PauseViewUI& pause = Pause(GamePlayMode::MainLevel);
    EXPECT_FALSE(DrawnOn(*pause.soundToggle.Get()));
    EXPECT_TRUE(DrawnOn(*pause.musicToggle.Get()));
    EXPECT_TRUE(DrawnOn(*pause.vibrateToggle.Get()));
    EXPECT_TRUE(DrawnOn(*pause.notiToggle.Get()));
    EXPECT_TRUE(sent.empty()) << "drawing the switches sends nothing";

    struct Case {
        const char* name;
        engine::Toggle* toggle;
        // A pointer to the getter lets one loop read back whichever setting the tapped switch
        // belongs to.
        bool (UserProxy::*stored)() const;
    };
    // Music is left to a test of its own, since its switch also stops and starts the music.
    for (const Case& c : {Case{"sound", pause.soundToggle.Get(), &UserProxy::SoundOpened},
                          Case{"vibrate", pause.vibrateToggle.Get(), &UserProxy::VibrateOpened},
                          Case{"noti", pause.notiToggle.Get(), &UserProxy::NotiOpened}}) {
        // The expected values follow from the value read here, not from a fixed one: sound begins
        // off, so it goes on and then off again, while vibration does the opposite.
        const bool before = (user.*c.stored)();
        Tap(c.toggle);
        EXPECT_EQ((user.*c.stored)(), !before) << c.name << ": the first tap applies";
        EXPECT_EQ(DrawnOn(*c.toggle), !before) << c.name;
        Tap(c.toggle);
        EXPECT_EQ((user.*c.stored)(), before) << c.name;
    }
}

TEST_F(PauseViewUITest, MusicOffThenOnStopsThenStartsTheLevelMusic) {
    PauseViewUI& pause = Pause(GamePlayMode::MainLevel);
    Tap(pause.musicToggle.Get());
    EXPECT_FALSE(UserProxy::Instance()->MusicOpened());
    Tap(pause.musicToggle.Get());
    std::vector<std::string> music;
    // The home music is collected too, although it is not expected: if it were started in place of
    // the level's, the list would differ.
    for (const auto& [name, body] : sent)
        if (name == NotiName::STOP_BG_MUSIC || name == NotiName::PLAY_GAME_BG_MUSIC ||
            name == NotiName::PLAY_HOME_BG_MUSIC)
            music.push_back(name);
    EXPECT_EQ(music, (std::vector<std::string>{NotiName::STOP_BG_MUSIC, NotiName::PLAY_GAME_BG_MUSIC}));
}

TEST_F(PauseViewUITest, ReplayAndHomeAskThroughTheLoseWindowInEveryModeButTheBonusLevel) {
    struct Case {
        GamePlayMode mode;
        bool home;
        std::string_view target;
    };
    // The replay of a daily challenge is absent because it has to be paid for, and the lose window
    // plays no part in it; a separate test covers it.
    for (const Case& c : {Case{GamePlayMode::MainLevel, true, LevelPauseParam::LEAVE},
                          Case{GamePlayMode::MainLevel, false, LevelPauseParam::REPLAY},
                          Case{GamePlayMode::TimerLevel, true, LevelPauseParam::LEAVE},
                          Case{GamePlayMode::TimerLevel, false, LevelPauseParam::REPLAY},
                          Case{GamePlayMode::DailyChallengeLevel, true, LevelPauseParam::LEAVE}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + (c.home ? " home" : " replay"));
        PauseViewUI& pause = Pause(c.mode);
        // The counter is shared by all cases, so it starts again from zero in each.
        exitCount = 0;
        Tap(c.home ? pause.homeButton.Get() : pause.replayButton.Get());
        EXPECT_FALSE(IsOpen(PauseViewUI::CLASS_NAME));
        ASSERT_TRUE(IsOpen(GameLoseUI::CLASS_NAME));
        const auto& shown = UIManager::Instance().GetUI<GameLoseUI>()->Shown();
        // The optional is checked first and the variant's type second, because std::get throws
        // when another type is held.
        ASSERT_TRUE(shown && std::holds_alternative<LevelPauseParam>(*shown));
        EXPECT_EQ(std::get<LevelPauseParam>(*shown).Target, c.target);
        EXPECT_EQ(exitCount, 0) << "the level is not left by itself";
        EXPECT_TRUE(IsOpen("Vantorel.UI.GameViewPorvantaUI"));
        EXPECT_FALSE(IsOpen("Vantorel.UI.MainChromeView"));
        UIManager::Instance().CloseUIWindow<GameLoseUI>(false);
        // Sixty steps of a sixtieth make one second on the manual clock. Without it the next case
        // would open the pause window while the last one is still closing.
        engine.StepFrames(60, 1.0f / 60.0f); // the pause window's exit animation ends
    }
}

TEST_F(PauseViewUITest, HomeInABonusLevelReturnsToTheHomeTabAtOnce) {
    PauseViewUI& pause = Pause(GamePlayMode::BonusLevel);
    // A bonus level asks nothing: the same tap closes the game view, brings up the home tab and
    // leaves the level, with no lose window between.
    Tap(pause.homeButton.Get());
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    EXPECT_FALSE(IsOpen("Vantorel.UI.GameViewPorvantaUI"));
    auto* chrome = UIManager::Instance().GetUI<MainChromeView>();
    ASSERT_NE(chrome, nullptr);
    EXPECT_EQ(chrome->ShownTab(), ChromeType::Home);
    EXPECT_EQ(exitCount, 1);
}

TEST_F(PauseViewUITest, ReplayInABonusLevelEndsThePlayAndStartsTheNextBonusLevel) {
    PauseViewUI& pause = Pause(GamePlayMode::BonusLevel);
    Tap(pause.replayButton.Get());
    EXPECT_FALSE(IsOpen(GameLoseUI::CLASS_NAME));
    EXPECT_FALSE(IsOpen(PauseViewUI::CLASS_NAME));
    EXPECT_EQ(exitCount, 1);
    // The command was removed in the constructor, so the request is recorded once and no level
    // actually starts.
    EXPECT_EQ(Sent(Commands::START_BONUS_LEVEL).size(), 1u);
}

TEST_F(PauseViewUITest, ADailyChallengeReplayCostsATicketOrAVideoAndWithNeitherKeepsTheWindow) {
    PauseViewUI& pause = Pause(GamePlayMode::DailyChallengeLevel);
    EXPECT_TRUE(pause.rvTicketBar->GetGameObject().ActiveInHierarchy());
    // Without a ticket the button carries the video mark; with one it carries the ticket mark. The
    // two are not shown together.
    EXPECT_TRUE(Shown(pause.rvIcon));
    EXPECT_FALSE(Shown(pause.rvTicket));

    // With nothing to pay with, the tap must have no effect at all: the window stays, the level is
    // not left and no start is requested.
    Tap(pause.replayButton.Get());
    EXPECT_TRUE(IsOpen(PauseViewUI::CLASS_NAME)) << "no ad ready, no ticket";
    EXPECT_EQ(exitCount, 0);
    EXPECT_TRUE(Sent(Commands::START_DAILY_CHALLENGE_LEVEL).empty());

    // A ticket bought meanwhile shows on the replay button within a second.
    UserProxy::Instance()->UpdateItemCount(6, 1);
    // The window redraws its marks on this notification, sent by hand here so the test need not
    // wait a second.
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_TRUE(Shown(pause.rvTicket));
    EXPECT_FALSE(Shown(pause.rvIcon));

    // The same button now succeeds: the one ticket is spent, leaving 0, and the level is left once
    // before a single new start is requested.
    Tap(pause.replayButton.Get());
    EXPECT_EQ(UserProxy::Instance()->RvTicketItemNum(), 0);
    EXPECT_FALSE(IsOpen(PauseViewUI::CLASS_NAME));
    EXPECT_EQ(exitCount, 1);
    EXPECT_EQ(Sent(Commands::START_DAILY_CHALLENGE_LEVEL).size(), 1u);
}

TEST_F(PauseViewUITest, OutsideADailyChallengeTheTicketCounterAndTheReplayMarksStayHidden) {
    PauseViewUI& pause = Pause(GamePlayMode::MainLevel);
    // Tickets are held and a refresh is forced, so the marks would appear if the window looked
    // only at the count and not at the play mode.
    UserProxy::Instance()->UpdateItemCount(6, 2);
    GameFacade::Instance().SendNotification(NotiName::ONE_SECOND_INTERVAL);
    EXPECT_FALSE(pause.rvTicketBar->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Shown(pause.rvTicket));
    EXPECT_FALSE(Shown(pause.rvIcon));
}

} // namespace
