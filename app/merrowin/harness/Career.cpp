/*
 * Plays the game through from screen to screen until the wanted number of main levels is won,
 * pressing what a player would press and throwing CareerError when play cannot go on as it should.
 * Each call of AfterFrame first checks the level in progress, then makes at most one press of its
 * own, in a fixed order: tutorial hand, open windows, then the running level, which is handed to
 * AutoPlay, or the win window and home page. Level results come from outside through
 * OnNotification, which changes the current record that the frame checks read. Every press made
 * here ends in Pressed, which restarts the frame counters and holds the next press back for a
 * while.
 */
#include "Career.h"

#include "Ledger.h"
#include "OpenWindows.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/home/MainChromeTab.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomePageUI.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>

namespace merrowin::app {

Career::Career(std::int32_t levels, std::uint32_t seed, std::ostream& out, bool trace, Ledger* ledger)
    : mLevels(levels), mOut(out), mLedger(ledger), mPlayer(AutoPlay::Mode::Solve, seed), mTrace(trace) {
    // Shares one ledger between the level's own presses and those made here, so both end up in the
    // same account.
    mPlayer.SetLedger(ledger);
}

// Throws in every case, so callers treat the line after it as unreachable. The message carries the
// level, frame, open windows and touch locks, since the screen state is gone by the time it is
// read.
void Career::Fail(const std::string& why) const {
    const std::string level =
        mRecord ? std::string(mRecord->bonus ? "bonus level " : "level ") + std::to_string(mRecord->level)
                : std::string("before the first level");
    // The UI manager may not exist yet when a failure comes early; the lock count then reads 0.
    const UIManager* ui = UIManager::TryInstance();
    throw CareerError(level + ": " + why + " (frame " + std::to_string(mFrame) +
                      "; open windows: " + OpenWindowNames() +
                      "; touch locks: " + std::to_string(ui ? ui->TouchLockCount() : 0) + ")");
}

std::string Career::Where() const {
    return (mRecord ? "at level " + std::to_string(mRecord->level) + " (" + mRecord->result + ")"
                    : std::string("before the first level")) +
           ", " + std::to_string(mWon) + " of " + std::to_string(mLevels) +
           " won; open windows: " + OpenWindowNames();
}

// Turns the game's commands into the record's result. A record leaves "playing" only once, so a
// second completion notice for the same level finds it already "won" and does not raise mWon
// again.
void Career::OnNotification(std::string_view name) {
    if (name == Commands::START_MAIN_LEVEL || name == Commands::START_BONUS_LEVEL) {
        // Forgetting the pointer matters because WatchLevel tells levels apart by address: a new
        // game play at the old address would otherwise pass for the level already recorded.
        mPlay = nullptr; // the next game play seen is a new level
        return;
    }
    if (!mRecord || mRecord->result != "playing") return;
    if (name == Commands::LEVEL_COMPLETED) {
        mRecord->result = "won";
        mRecord->frames = mFrame - mRecord->startFrame;
        mLastWon = true;
        // The career counts main levels; a bonus level on the way is played and reported too.
        if (!mRecord->bonus) ++mWon;
    } else if (name == Commands::LEVEL_LOSE) {
        mRecord->result = "lost";
        mRecord->frames = mFrame - mRecord->startFrame;
    }
}

// Writes the record's line and drops the record; without one it does nothing, so it may be called
// both at the start of the next level and at the end of the career.
void Career::EndRecord() {
    if (!mRecord) return;
    if (mTrace) {
        // What stays behind level after level shows here first.
        std::size_t objects = 0;
        const engine::Scene& scene = engine::Engine::Current().GetScene();
        std::vector<const engine::Transform*> open;
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            open.push_back(&scene.GetRoot(i)->GetTransform());
        // Walks the scene depth first with a list of its own instead of recursion, counting each
        // object as it is taken off the list.
        while (!open.empty()) {
            const engine::Transform* at = open.back();
            open.pop_back();
            ++objects;
            for (std::size_t child = 0; child < at->ChildCount(); ++child)
                open.push_back(at->GetChild(child));
        }
        std::cerr << "career frame " << mFrame << ": " << objects << " scene objects, "
                  << engine::Engine::Current().GetScene().RootCount() << " roots\n";
    }
    mOut << (mRecord->bonus ? "bonus " : "level ") << mRecord->level << ' ' << mRecord->result << ' '
         << mRecord->frames << " frames; closed: " << Joined(mRecord->closed) << std::endl;
    mRecord.reset();
}

// Starts the record for a game play seen for the first time. The previous record is written out
// only here, so windows closed after a win still count towards the level that was won.
void Career::BeginLevel(GamePlayVehicle& play) {
    EndRecord();
    mPlay = &play;
    LevelRecord record;
    record.level = play.PlayParam().LevelId;
    record.bonus = play.PlayParam().Mode == GamePlayMode::BonusLevel;
    record.startFrame = mFrame;
    const UserProxy* user = UserProxy::Instance();
    // Adds the hearts this level consumes back to the current balance. With 4 hearts now and 1
    // consumed, heartsBefore is 5, and a win that leaves 4 fails in WatchLevel.
    record.heartsBefore = (user ? user->PowerItemNum() : 0) + play.PlayParam().ConsumeHeartCount;
    mRecord = std::move(record);
    mTimerStart.reset();
    mTimerRan = false;
    mTimerWatched = 0;
    mLastWon = false;
}

// Runs on each booted frame, before any press, so a loss, a missing heart, an overlong level or a
// standing timer ends the career even while presses are on hold.
void Career::WatchLevel(GamePlayVehicle* play) {
    // A game play that already has a result never opens a record: after a start command has
    // cleared mPlay, the old level may still be the current one for some frames.
    if (play && play != mPlay && play->Result() == GamePlayResult::None) BeginLevel(*play);
    if (!mRecord) return;
    if (mRecord->result == "lost") Fail("the level was lost");
    if (mRecord->result == "won" && mLastWon) {
        const UserProxy* user = UserProxy::Instance();
        const std::int32_t hearts = user ? user->PowerItemNum() : 0;
        // Repeated on every frame from the win until the next level begins, so a heart taken
        // later, on the way through the windows, is noticed too. More hearts than before are fine.
        if (hearts < mRecord->heartsBefore)
            Fail("a heart was lost on a won level: " + std::to_string(mRecord->heartsBefore) +
                 " before it, " + std::to_string(hearts) + " after it");
        return;
    }
    if (mRecord->result != "playing" || !play || play != mPlay) return;
    if (mFrame - mRecord->startFrame > LEVEL_FRAMES)
        Fail("the level did not end within " + std::to_string(LEVEL_FRAMES) + " frames");
    if (play->PlayParam().Mode != GamePlayMode::TimerLevel || play->Result() != GamePlayResult::None) return;
    if (mTimerRan) return;
    const float remaining = play->TimerRemaining();
    // One drop below the highest time seen proves that the timer runs, and the watch ends for this
    // level. If 60 s was the highest, a reading of 59.9 is enough.
    if (mTimerStart && remaining < *mTimerStart) {
        mTimerRan = true;
        return;
    }
    // Keeps the highest reading, so time added before the first drop raises the mark instead of
    // hiding a later fall.
    mTimerStart = std::max(mTimerStart.value_or(remaining), remaining);
    // The timer stands while another window covers the level screen; with the level screen alone it
    // must run.
    const std::vector<OpenWindow> windows = OpenWindows();
    const bool alone = std::all_of(windows.begin(), windows.end(), [](const OpenWindow& open) {
        return open.name == "GameViewPorvantaUI" || open.name == "MainBgView" ||
               open.name == "MainChromeView";
    });
    // Frames under another window neither count nor clear the count, so mTimerWatched is a total
    // over the level, not an unbroken stretch.
    if (alone && ++mTimerWatched > TIMER_FRAMES)
        Fail("the timer of the timed level does not run (" + std::to_string(remaining) + " s left for " +
             std::to_string(mTimerWatched) + " frames with the level screen alone)");
}

// Returns an empty string when the press was made, otherwise the reason it was not. Callers
// collect these reasons for the message of a later Fail, so a refused press is no error by itself.
std::string Career::Press(engine::Button* button) {
    if (!button) return "no button";
    if (!button->IsInteractable()) return ObjectPath(button->GetGameObject()) + " not usable";
    return Press(button->GetGameObject());
}

std::string Career::Press(engine::GameObject& object) {
    if (!Shown(object)) return ObjectPath(object) + " not shown";
    engine::Engine& engine = engine::Engine::Current();
    // The press goes to the centre of the object's screen rectangle and is made only if this very
    // object would take it there; something lying over the centre gives a reason instead.
    const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, object);
    if (!rect) return ObjectPath(object) + " not on the screen";
    const std::string why = engine::PressIfTakenBy(engine, rect->Center(), object);
    return why.empty() ? why : ObjectPath(object) + ": " + why;
}

// Must follow every successful press made here. It tells the ledger, restarts all the patience
// counters and sets the wait before the next press; a caller that wants another wait has to set
// mWaitFrames afterwards, as CloseWindows does.
void Career::Pressed(std::string what, std::string windowName) {
    if (mTrace) std::cerr << "career frame " << mFrame << ": press " << what << '\n';
    if (mLedger)
        mLedger->BeforePress("career " +
                             (mRecord ? std::string(mRecord->bonus ? "bonus level " : "level ") +
                                            std::to_string(mRecord->level)
                                      : std::string("before the first level")) +
                             ": " + what);
    mIdleFrames = 0;
    mWindowFrames = 0;
    mScreenFrames = 0;
    mSettleFrames = 0;
    mWaitFrames = PRESS_FRAMES;
    // An empty name leaves an earlier window's name in place, so that window is still noted as
    // closed when it goes.
    if (!windowName.empty()) mPressedWindow = std::move(windowName);
}

// Counts calls in a row with the same screen text and is true from call SETTLE_FRAMES + 1 on.
// Another text starts the count again, and so does any press, through Pressed.
bool Career::Settled(const std::string& screen) {
    if (screen != mSettleScreen) {
        mSettleScreen = screen;
        mSettleFrames = 0;
    }
    return ++mSettleFrames > SETTLE_FRAMES;
}

// Tries to end one window, going from the end of the list to its start. True means that something
// still has to be closed, even if no press succeeded this frame, and it keeps AfterFrame from
// playing the level or pressing the screens beneath; false means only screens and windows to be
// left alone are open.
bool Career::CloseWindows(const std::vector<OpenWindow>& windows) {
    std::vector<std::string> tried;
    bool any = false;
    for (auto open = windows.rbegin(); open != windows.rend(); ++open) {
        std::vector<engine::Button*> buttons;
        if (open->name == "GameViewPorvantaUI") {
            // The level screen's own one-time panels (the hard-level tip) end by their continue or OK
            // buttons; its other buttons play the level.
            for (engine::Button* button : EndingButtons(open->window->GetGameObject()))
                if (EndingKind(button->GetGameObject().Name()) <= 2 && Shown(button->GetGameObject()))
                    buttons.push_back(button);
            if (buttons.empty()) continue;
        } else if (open->name == "GuideInfoView") {
            // The text panel is part of its level's tutorial; only its got-it button ends it.
            const auto* panel = dynamic_cast<const GuideInfoView*>(open->window);
            if (!panel) continue;
            for (engine::Button* button :
                 {panel->gotItBtn.Get(), panel->gotItBtnMiddle.Get(), panel->gotItBtnBottom.Get()})
                if (button && Shown(button->GetGameObject())) buttons.push_back(button);
            if (buttons.empty()) continue;
        } else if (IsScreen(open->name) || GoesByItself(open->name)) {
            // The background opened with a tab page carries the page's mark: it is still a screen.
            continue;
        } else if (open->window->isChromePage) {
            // Another page of the tab bar: a player goes home by the bar's Home tab.
            auto* chrome = UIManager::Instance().GetUI<MainChromeView>();
            MainChromeTab* home = chrome ? chrome->homeTab.Get() : nullptr;
            const std::string why = home ? Press(home->GetGameObject()) : "no tab bar";
            any = true;
            if (why.empty()) {
                Pressed(ObjectPath(home->GetGameObject()), open->name);
                return true;
            }
            tried.push_back(why);
            continue;
        } else {
            buttons = EndingButtons(open->window->GetGameObject());
        }
        any = true;
        // The first button that takes a press wins. Refused and given-up ones add their reason to
        // `tried`, and the loop then moves on to the windows further down the list.
        for (engine::Button* button : buttons) {
            // A button pressed again and again to no effect (a sold-out offer, a claimed day) is
            // given up for the window's next one.
            int& presses = mButtonPresses[ObjectPath(button->GetGameObject())];
            if (presses >= SAME_BUTTON_PRESSES) {
                tried.push_back(ObjectPath(button->GetGameObject()) + " pressed " + std::to_string(presses) +
                                " times to no effect");
                continue;
            }
            const std::string why = Press(button);
            if (why.empty()) {
                ++presses;
                // A panel of the level screen is done with at once; a window once it has closed.
                const bool panel = open->name == "GameViewPorvantaUI";
                Pressed(ObjectPath(button->GetGameObject()), panel ? std::string() : open->name);
                // A window's button may wait for its entry; the next try comes a little later.
                if (presses > 1) mWaitFrames = REPRESS_FRAMES;
                if (panel && mRecord)
                    mRecord->closed.push_back(open->name + " " + button->GetGameObject().Name());
                return true;
            }
            tried.push_back(why);
        }
        if (buttons.empty()) tried.push_back(open->name + " has no close, OK, claim or continue button");
    }
    if (!any) return false;
    // The count goes back to 0 with every press and whenever nothing needs closing, so it measures
    // one unbroken stretch without a successful press.
    if (UIManager::Instance().TouchLockCount() == 0 && ++mWindowFrames > WINDOW_FRAMES)
        Fail("a window stays open with no button a player could press (" + Joined(tried) + ")");
    return true;
}

// Presses where a tutorial hand on the UI points. False when no usable hand is shown, which lets
// AfterFrame go on to the windows and screens.
bool Career::FollowUiHand() {
    GuideManager& guide = GuideManager::Instance();
    engine::GameObject* hand = guide.GuideHandOnUI();
    if (!guide.IsGuideHandShown() || !hand || !hand->ActiveInHierarchy()) return false;
    const engine::Camera* camera = UIManager::Instance().UICamera();
    if (!camera) return false;
    engine::Transform* look = hand->GetTransform().Find("look");
    // The point comes from the hand's "look" child when it has one, else from the hand itself.
    const glm::vec2 point =
        engine::RectTransform::WorldToScreenPoint(*camera, (look ? *look : hand->GetTransform()).Position());
    engine::Engine& engine = engine::Engine::Current();
    const engine::PressTarget target = engine::WhatTakesPress(engine, point);
    // A hand left over a screen that takes no press where it points leads nowhere.
    const engine::Selectable* pressed = nullptr;
    // What takes the press may be a part inside a button, such as its label, so the search climbs
    // the parents to the nearest Selectable.
    for (const engine::GameObject* at = target.ui; at && !pressed; at = at->Parent())
        pressed = at->GetComponent<engine::Selectable>();
    if (!pressed || !pressed->IsInteractable()) return false;
    // The first press at a new point leaves mHandPresses at 0, and each further one at the same
    // point adds 1. If HAND_PRESSES were 3, the fourth repeat would fail instead of being pressed.
    if (point == mHandPoint && ++mHandPresses > HAND_PRESSES)
        Fail("the tutorial hand points at " + ObjectPath(pressed->GetGameObject()) +
             ", and pressing it there " + std::to_string(HAND_PRESSES) + " times changed nothing");
    if (point != mHandPoint) mHandPresses = 0;
    mHandPoint = point;
    engine::PushTap(engine, point);
    Pressed("the tutorial hand at " + ObjectPath(pressed->GetGameObject()));
    if (mRecord) mRecord->closed.push_back("hand on " + pressed->GetGameObject().Name());
    return true;
}

// True whenever the win window is up, also while it is only being waited for, so the home page's
// buttons are not tried behind it.
bool Career::PressWinButton() {
    auto* win = UIManager::Instance().GetUI<GameWinPorvantaUI>();
    if (!win || !win->GetGameObject().ActiveInHierarchy()) return false;
    engine::Button* next = win->nextLevelBtn.Get();
    engine::Button* home = win->btnHome.Get();
    engine::Button* proceed = win->btnContinue.Get();
    const bool nextShown = next && Shown(next->GetGameObject());
    const bool continueShown = proceed && Shown(proceed->GetGameObject());
    if (!nextShown && !continueShown) return true; // the content is still to come
    if (!Settled("win")) return true;
    // Next after the odd levels of the career, Home after the even ones; the last goes home.
    const bool wantNext = mWon % 2 == 1 && mWon < mLevels;
    engine::Button* button = continueShown && !nextShown ? proceed : wantNext ? next : home;
    const std::string why = Press(button);
    if (why.empty()) {
        Pressed(ObjectPath(button->GetGameObject()));
        return true;
    }
    if (++mScreenFrames > WINDOW_FRAMES) Fail("the win window's button cannot be pressed: " + why);
    return true;
}

// Starts the next level from the home page, or ends the career there once enough levels are won.
bool Career::PressLevelButton(const std::vector<OpenWindow>& windows) {
    auto* page = UIManager::Instance().GetUI<HomePageUI>();
    if (!page || !page->GetGameObject().ActiveInHierarchy()) return false;
    std::string screen = "home";
    // The open windows are part of the screen's text, so one that comes or goes makes the page
    // settle anew before its button is pressed.
    for (const OpenWindow& open : windows)
        screen += " " + open.name;
    if (!Settled(screen)) return true;
    // The career finishes only here, on a settled home page, so the way home after the last win is
    // played as well. The last record is written now, as no later level will do it.
    if (mWon >= mLevels) {
        EndRecord();
        mFinished = true;
        return true;
    }
    std::string why = "no level button shown";
    // Takes the first shown button that accepts the press; `why` keeps the reason of the last one
    // refused.
    for (engine::Button* button : {page->startGameButtonEasy.Get(), page->startGameButtonHard.Get(),
                                   page->startGameButtonTimer.Get(), page->btnBonusLevel.Get()}) {
        if (!button || !Shown(button->GetGameObject())) continue;
        why = Press(button);
        if (why.empty()) {
            Pressed(ObjectPath(button->GetGameObject()));
            return true;
        }
    }
    if (++mScreenFrames > WINDOW_FRAMES) Fail("the home page's level button cannot be pressed: " + why);
    return true;
}

// Called once per frame. The order of the steps matters: checks and bookkeeping come before the
// early returns, and a wait or a touch lock stops all pressing, the level's player included.
void Career::AfterFrame(bool booted) {
    if (mFinished || !booted) return;
    ++mFrame;
    GamePlayVehicle* play = GameManager::Instance().CurrentGamePlay();
    WatchLevel(play);

    const std::vector<OpenWindow> windows = OpenWindows();
    if (mTrace) {
        const std::string now =
            OpenWindowNames() + "; touch locks " + std::to_string(UIManager::Instance().TouchLockCount());
        if (now != mTraced) std::cerr << "career frame " << mFrame << ": " << now << '\n';
        mTraced = now;
    }
    // A new set of windows is pressed afresh.
    std::string names;
    for (const OpenWindow& open : windows)
        names += open.name + ' ';
    // Names and their order are compared, so a window opening, closing or changing place forgives
    // buttons that had been given up.
    if (names != mWindowSet) {
        mWindowSet = std::move(names);
        mButtonPresses.clear();
    }
    // A pressed window is entered in the record only when it has really left the list, not when
    // its button was pressed.
    if (!mPressedWindow.empty() && std::none_of(windows.begin(), windows.end(), [&](const OpenWindow& open) {
            return open.name == mPressedWindow;
        })) {
        if (mRecord) mRecord->closed.push_back(mPressedWindow);
        mPressedWindow.clear();
    }
    // A press is handled in the next frame's input: the screen answers it before the next press.
    if (mWaitFrames > 0) {
        // The ledger hears that the press has settled on the last frame of the wait; pressing
        // resumes one frame later.
        if (--mWaitFrames == 0 && mLedger) mLedger->AfterPress();
        return;
    }
    // Frames under a touch lock share mIdleFrames with frames in which nothing could be pressed,
    // so the two together reach STUCK_FRAMES.
    if (UIManager::Instance().TouchLockCount() > 0) {
        if (++mIdleFrames > STUCK_FRAMES) Fail("the touch lock stays on");
        return;
    }
    const bool levelRunning = play && play == mPlay && play->Result() == GamePlayResult::None;
    // Outside a level a tutorial hand leads: what it points at comes before the windows' own buttons
    // (a guide may hold a mask over them). In a level the autoplaying player follows the hands.
    if (!levelRunning && FollowUiHand()) return Idle();
    if (CloseWindows(windows)) return Idle();
    mWindowFrames = 0;
    if (levelRunning) {
        // While the level is played the idle count stays at 0, since long drives without a press
        // are normal; LEVEL_FRAMES in WatchLevel bounds the level instead.
        mIdleFrames = 0;
        try {
            mPlayer.AfterFrame(engine::Engine::Current());
        } catch (const AutoPlayError& failure) {
            // Rethrows the player's error as a CareerError, so that it too names the level, frame
            // and open windows.
            Fail(failure.what());
        }
        return;
    }
    if (!PressWinButton()) PressLevelButton(windows);
    Idle();
}

// Counts the frames since the last press, that press's own frame included, because Pressed sets
// the count to 0 before AfterFrame comes here.
void Career::Idle() {
    if (++mIdleFrames > STUCK_FRAMES)
        Fail("nothing a player could press for " + std::to_string(STUCK_FRAMES) + " frames");
}

} // namespace merrowin::app
