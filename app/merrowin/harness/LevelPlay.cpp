/*
 * Takes one level from the home screen to its result, moved on by one AfterFrame call per frame.
 * Until the boot is done it just moves the player; then Start clears the home page and starts the
 * level, and after that either the autoplaying player or Step makes the presses. No method blocks:
 * each does what the current frame allows and returns, and the counters for settling and waiting
 * carry over to the next call. The result arrives from the side, through OnNotification, and the
 * frame calls read it. Every press made here is followed by a short settling time, which also
 * tells the ledger when to check it.
 */
#include "LevelPlay.h"

#include "Ledger.h"
#include "OpenWindows.h"
#include "UiTap.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/input/ScreenPress.h"
#include "engine/ui/Button.h"
#include "features/daily/DailyChallengeProxy.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/Commands.h"
#include "shell/GameFacade.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/home/MainChromeTab.h"
#include "ui/home/MainChromeView.h"
#include "ui/home/page/HomePageUI.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace merrowin::app {

namespace {

// Frames after a press before the next step: the press is handled in the next frame's input phase,
// and what it starts (a drive, a bump) shows one frame later.
constexpr std::int64_t SETTLE_FRAMES = 2;

// The step as the tap file says it.
std::string StepText(const TapStep& step) {
    // The tests follow the kinds of step in turn, and a step with none of the marks is a vehicle.
    // Coordinates lose their fraction: a point at 120.7 is written as 120.
    std::string text = "tap file line " + std::to_string(step.line) + ": ";
    if (!step.uiPath.empty()) return text + std::string(TAP_UI_WORD) + " " + step.uiPath;
    if (step.guide) return text + std::string(TAP_GUIDE_WORD);
    if (step.at)
        return text + std::string(TAP_AT_WORD) + " " + std::to_string(static_cast<int>(step.at->x)) + " " +
               std::to_string(static_cast<int>(step.at->y));
    if (!step.word.empty()) return text + step.word;
    return text + "vehicle " + std::to_string(step.vehicle);
}

} // namespace

// The ledger is kept as a plain pointer and used on later frames, so it must outlive this object.
LevelPlay::LevelPlay(std::int32_t level, std::optional<std::vector<TapStep>> taps,
                     std::optional<AutoPlay> autoplay, OtherLevel other, Ledger* ledger)
    : mLevel(level), mTaps(std::move(taps)), mAutoPlay(std::move(autoplay)), mOther(other), mLedger(ledger) {
    // The autoplaying player makes its own presses, so it has to tell the ledger itself. The
    // member is used because the parameter has already been moved from.
    if (mAutoPlay) mAutoPlay->SetLedger(ledger);
}

// The first result stands: once mResult is set, later notifications are ignored. With neither taps
// nor an autoplaying player no result is recorded, so the play stays unfinished.
void LevelPlay::OnNotification(std::string_view name) {
    if (!mStarted || (!mTaps && !mAutoPlay) || mResult) return;
    // EXIT_WON is 0, so whether the level has ended must be read from the optional having a value,
    // not from the number in it.
    if (name == Commands::LEVEL_COMPLETED) mResult = EXIT_WON;
    if (name == Commands::LEVEL_LOSE) mResult = EXIT_LOST;
}

void LevelPlay::MovePlayer() {
    // The player is moved to the level, so it comes with that player's difficulty and the row's seed.
    UserProxy* user = UserProxy::Instance();
    // Called on each frame before the boot is done and again from Start, so it must do nothing
    // until the user proxy exists and nothing after the move was made.
    if (mMoved || !user) return;
    user->SetCurLevel(mLevel);
    if (mOther.bonus) user->SetCurBonusLevel(*mOther.bonus);
    // Another level than the main one: the boot goes home rather than into the player's first level.
    if (mOther.bonus || mOther.challengeDay) user->SetFirstEnterGame(false);
    mMoved = true;
}

// Tries the open windows from the last in the list to the first and makes at most one press per
// call. True means the home page is covered, whether or not a button could be pressed; Start then
// comes back on a later frame.
bool LevelPlay::CloseHomePopUp() {
    const std::vector<OpenWindow> windows = OpenWindows();
    bool covered = false;
    std::vector<std::string> tried;
    for (auto open = windows.rbegin(); open != windows.rend(); ++open) {
        // These windows do not count as covering the home page, so the start is not held up by
        // them here.
        if (IsScreen(open->name) || GoesByItself(open->name)) continue;
        covered = true;
        std::vector<engine::GameObject*> buttons;
        if (open->window->isChromePage) {
            // Another page of the tab bar (a pop-up's button may lead there): home by the bar's Home tab.
            auto* chrome = UIManager::Instance().GetUI<MainChromeView>();
            // Without the bar or its tab the list stays empty, and the window is reported below as
            // having no button that closes it.
            if (MainChromeTab* home = chrome ? chrome->homeTab.Get() : nullptr) buttons.push_back(&home->GetGameObject());
        } else {
            for (engine::Button* button : EndingButtons(open->window->GetGameObject()))
                if (button->IsInteractable()) buttons.push_back(&button->GetGameObject());
        }
        for (engine::GameObject* found : buttons) {
            engine::GameObject& object = *found;
            if (!Shown(object)) continue;
            engine::Engine& engine = engine::Engine::Current();
            const std::optional<engine::Rect> rect = engine::ScreenRectOf(engine, object);
            if (!rect || rect->IsEmpty()) continue;
            // An empty answer means the press was made. Otherwise the reason is kept for the error
            // message and the next button is tried.
            const std::string why = engine::PressIfTakenBy(engine, rect->Center(), object);
            if (!why.empty()) {
                tried.push_back(engine::ObjectPath(object) + ": " + why);
                continue;
            }
            const std::string what = "before level " + std::to_string(mLevel) + ": " + engine::ObjectPath(object);
            engine::Log::Info("level play: " + what);
            if (mLedger) mLedger->BeforePress(what);
            // Start counts this down: with 2, the next frame makes it 1, the one after makes it 0
            // and calls AfterPress, and the third looks at the windows again.
            mSettle = SETTLE_FRAMES;
            return true;
        }
        if (buttons.empty()) tried.push_back(open->name + " shows no button that closes it");
    }
    // Counts frames that are covered with nothing pressed; a frame that makes a press has returned
    // above. The counter is shared with the settling wait in Start and is not reset between
    // pop-ups, so the 1801st counted frame of both together throws.
    if (covered && ++mHomeWaited > HOME_WAIT_FRAMES)
        throw std::runtime_error("level " + std::to_string(mLevel) +
                                 " cannot start: the home page stays covered (" + Joined(tried) +
                                 "; open windows: " + OpenWindowNames() + ")");
    return covered;
}

void LeaveHomeScreen() {
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow(UIManager::MAIN_BG_VIEW, false);
    ui.CloseUIWindow(std::string_view("Vantorel.UI.HomePageUI"), false);
    ui.CloseUIWindow<MainChromeView>(false);
}

// Runs once per frame until mStarted is set. Each wait returns early, in a fixed order: the last
// press settles, pop-ups are closed, then the home page stands unchanged for long enough.
void LevelPlay::Start() {
    MovePlayer();
    // A new player's boot has already started the level the player was moved to: once is enough, or
    // a second heart would be taken.
    if (!GameManager::Instance().CurrentGamePlay()) {
        // A player reaches the start button once the home page stands alone: what the home page opens
        // over itself (its pop-ups, a feature's introduction) is closed first, by its own buttons.
        if (mSettle > 0) {
            if (--mSettle == 0 && mLedger) mLedger->AfterPress();
            return;
        }
        if (CloseHomePopUp()) {
            // The quiet frames must follow one another, so a covered frame starts the count again.
            mHomeFrames = 0;
            return;
        }
        const std::string windows = OpenWindowNames();
        // The home page itself must show: the start button is on it.
        const auto* home = UIManager::Instance().GetUI<HomePageUI>();
        if (!home || !home->GetGameObject().ActiveInHierarchy()) mHomeFrames = 0;
        // A window that opens or closes restarts the count even if it does not cover the home
        // page.
        if (windows != mHomeWindows) {
            mHomeWindows = windows;
            mHomeFrames = 0;
        }
        // Counts 1 to 30 return here and the 31st goes on to start the level. A reset to 0 above
        // becomes 1 here, so a home page that is not showing cannot reach the limit.
        if (++mHomeFrames <= HOME_SETTLE_FRAMES) {
            if (++mHomeWaited > HOME_WAIT_FRAMES)
                throw std::runtime_error("level " + std::to_string(mLevel) +
                                         " cannot start: the home page never settles (open windows: " +
                                         windows + ")");
            return;
        }
    }
    // Set before any start command is sent, because OnNotification drops results while it is
    // false. It also keeps AfterFrame from calling Start again.
    mStarted = true;
    // A level the boot has already started is kept: no command is sent, and it goes straight to
    // the checks below.
    if (!GameManager::Instance().CurrentGamePlay()) {
        LeaveHomeScreen();
        GameFacade& facade = GameFacade::Instance();
        if (mOther.bonus) {
            facade.SendNotification(Commands::START_BONUS_LEVEL);
        } else if (mOther.challengeDay) {
            const auto* rows = TableManager::GetLevelconfigChallengeDate();
            // The day is looked up before the command is sent, so a day without a row fails with
            // its own message instead of the general one at the end.
            if (!rows || std::none_of(rows->begin(), rows->end(),
                                      [this](const auto& row) { return row.Date == *mOther.challengeDay; }))
                throw std::runtime_error("no daily challenge level on " +
                                         std::to_string(*mOther.challengeDay));
            if (DailyChallengeProxy* challenge = DailyChallengeProxy::Instance()) {
                // Splits yyyymmdd by whole division: 12340506 gives year 1234, then 123405 % 100 =
                // 5 for the month and 6 for the day. The proxy is filled before the command goes
                // out, so a handler that reads it finds this day.
                challenge->year = *mOther.challengeDay / 10000;
                challenge->month = *mOther.challengeDay / 100 % 100;
                challenge->day = *mOther.challengeDay % 100;
            }
            facade.SendNotification(Commands::START_DAILY_CHALLENGE_LEVEL, GameStartChannel::HomePage);
        } else {
            facade.SendNotification(Commands::START_MAIN_LEVEL, GameStartChannel::HomePage);
        }
    }
    // Read again after the command: the level must exist by the time SendNotification returns, or
    // the check below throws.
    const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    const std::string name = mOther.bonus ? "bonus level " + std::to_string(*mOther.bonus)
                             : mOther.challengeDay
                                 ? "the daily challenge of " + std::to_string(*mOther.challengeDay)
                                 : "main level " + std::to_string(mLevel);
    // A main level takes the mode of the running game as it is, so for it the check below rests on
    // the level id. A daily challenge is checked by mode alone.
    const GamePlayMode mode = mOther.bonus          ? GamePlayMode::BonusLevel
                              : mOther.challengeDay ? GamePlayMode::DailyChallengeLevel
                              : gamePlay            ? gamePlay->Mode()
                                                    : GamePlayMode::MainLevel;
    if (!gamePlay || gamePlay->Mode() != mode ||
        (mOther.bonus && gamePlay->PlayParam().LevelId != *mOther.bonus) ||
        (!mOther.bonus && !mOther.challengeDay && gamePlay->PlayParam().LevelId != mLevel))
        throw std::runtime_error(name + " cannot start (see the log above)");
}

// With 10 steps and mNext at 7 it reports 3 steps not played. The board's figures are added while
// a level still exists.
std::string LevelPlay::Unfinished() const {
    std::string text =
        mAutoPlay ? std::to_string(mAutoPlay->Presses()) + " presses made"
                  : std::to_string(mTaps ? mTaps->size() - mNext : 0) + " steps of the tap file not played";
    if (const GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay())
        text += "; " + std::to_string(gamePlay->GetVehicleMap().GetRemainingCount()) +
                " vehicles on the board, " + std::to_string(gamePlay->GetParkingQueue().GetVehicleCount()) +
                " parked, " + std::to_string(gamePlay->DrivingToPlatformList().size()) + " driving, " +
                std::to_string(gamePlay->PassengerQueue().RemainingCount()) + " passengers waiting";
    return text;
}

// Finished() asks this too, so a screen step that is next keeps the run going after the result. A
// vehicle or booster step that is next ends it, even if screen steps follow.
bool LevelPlay::ScreenStepNext() const {
    if (!mTaps || mNext >= mTaps->size()) return false;
    const TapStep& step = (*mTaps)[mNext];
    return !step.uiPath.empty() || step.guide || step.at;
}

// The common end of every successful step. Clearing mWaited gives the next step its full waiting
// time. The ledger is told now because the tap is handled in a later input phase, before which its
// counting must begin.
void LevelPlay::Pressed(const TapStep& step, const std::string& taken) {
    ++mNext;
    mWaited = 0;
    mSettle = SETTLE_FRAMES;
    if (mLedger) mLedger->BeforePress(StepText(step) + taken);
}

// `point` is a screen point as PushTap takes it, not the logical point a tap file line gives.
void LevelPlay::Fail(const TapStep& step, const std::string& what, glm::vec2 point,
                     const std::string& why) const {
    engine::Engine& engine = engine::Engine::Current();
    throw std::runtime_error("tap file line " + std::to_string(step.line) + ": " + what + " at " +
                             LogicalText(engine, point) + ": " + why + " at frame " +
                             std::to_string(engine.GetTime().FrameCount()));
}

void LevelPlay::PressVehicle(GamePlayVehicle& gamePlay, const TapStep& step) {
    const VehicleEntity* vehicle = gamePlay.GetVehicleEntityOnMapById(step.vehicle);
    // Fails at once without waiting: vehicle steps are played on an idle level, so the board is
    // not about to change by itself.
    if (!vehicle)
        throw std::runtime_error("tap file line " + std::to_string(step.line) + ": no vehicle " +
                                 std::to_string(step.vehicle) + " on the board");
    const std::optional<VehicleOnScreen> onScreen = FindOnScreen(gamePlay, *vehicle);
    const std::string what = "vehicle " + std::to_string(step.vehicle);
    if (!onScreen)
        throw std::runtime_error("tap file line " + std::to_string(step.line) + ": " + what +
                                 " is not on the screen (the board has no camera or no scene object)");
    engine::Engine& engine = engine::Engine::Current();
    const engine::PressTarget target = engine::WhatTakesPress(engine, onScreen->point);
    // The press goes out only if the vehicle's own object, or one below it, would take it.
    // Otherwise the tap could move another vehicle and the remaining steps would play on a
    // different board.
    if (engine::IsSelfOrUnder(target.Taker(), *onScreen->object)) {
        engine::PushTap(engine, onScreen->point);
        return Pressed(step);
    }
    // A panel or banner may lie over the board for a moment; another vehicle in front stays.
    if (target.ui && ++mWaited < UI_WAIT_FRAMES) return;
    Fail(step, what, onScreen->point,
         target.Taker()
             ? std::string(target.ui ? "covered by " : "taken by ") + engine::ObjectPath(*target.Taker())
             : "nothing takes a press there");
}

// PressWidget makes the press itself and returns an empty text, or says why it could not. The
// message therefore gives the reason seen on the last frame of the wait.
void LevelPlay::PressUi(const TapStep& step) {
    const std::string why = PressWidget(step.uiPath);
    if (why.empty()) return Pressed(step);
    if (++mWaited < UI_WAIT_FRAMES) return;
    throw std::runtime_error("tap file line " + std::to_string(step.line) + ": ui " + step.uiPath + ": " +
                             why + " at frame " +
                             std::to_string(engine::Engine::Current().GetTime().FrameCount()) + " (waited " +
                             std::to_string(UI_WAIT_FRAMES) + " frames)");
}

void LevelPlay::PressBooster(const TapStep& step) {
    // The word must be a key of TapWords(), since the entry found is used directly.
    const std::string why = PressBoosterSlot(TapWords().find(step.word)->second);
    if (why.empty()) return Pressed(step);
    if (++mWaited < UI_WAIT_FRAMES) return;
    throw std::runtime_error("tap file line " + std::to_string(step.line) + ": " + step.word + ": " + why +
                             " at frame " + std::to_string(engine::Engine::Current().GetTime().FrameCount()) +
                             " (waited " + std::to_string(UI_WAIT_FRAMES) + " frames)");
}

void LevelPlay::PressGuide(const TapStep& step) {
    engine::Engine& engine = engine::Engine::Current();
    // The hand is looked up anew on each frame, so the press goes where it points now. Frames
    // without a hand and frames with a blocked one share one count: 400 of the first and 200 of
    // the second end the wait.
    if (const std::optional<HandPoint> hand = GuideHandPoint(engine)) {
        const std::string why = HandPressProblem(engine, *hand);
        if (why.empty()) {
            engine::PushTap(engine, hand->point);
            return Pressed(step);
        }
        if (++mWaited < UI_WAIT_FRAMES) return;
        Fail(step, "guide", hand->point, why);
    }
    if (++mWaited < UI_WAIT_FRAMES) return;
    throw std::runtime_error("tap file line " + std::to_string(step.line) +
                             ": guide: no tutorial hand shows (waited " + std::to_string(UI_WAIT_FRAMES) +
                             " frames, to frame " + std::to_string(engine.GetTime().FrameCount()) + ")");
}

void LevelPlay::PressAt(const TapStep& step) {
    engine::Engine& engine = engine::Engine::Current();
    // Converted on each try with the current screen size, so the line keeps its meaning at other
    // resolutions.
    const glm::vec2 point = engine::LogicalToScreen(*step.at, engine.GetScreen().Size());
    const engine::PressTarget target = engine::WhatTakesPress(engine, point);
    // Any taker will do, since the line names a point and no target. What took the press goes to
    // the ledger's message instead.
    if (const engine::GameObject* taker = target.Taker()) {
        engine::PushTap(engine, point);
        return Pressed(step, std::string(target.ui ? " (on " : " (on the board's ") + engine::ObjectPath(*taker) + ")");
    }
    // A window may be on its way there; a point nothing ever takes is a line that does nothing.
    if (++mWaited < UI_WAIT_FRAMES) return;
    Fail(step, "a press", point, "nothing takes it (waited " + std::to_string(UI_WAIT_FRAMES) + " frames)");
}

void LevelPlay::Step(GamePlayVehicle* gamePlay) {
    // Settling comes before everything else, so two steps are never pressed within the same
    // settling time and the ledger can tell their effects apart.
    if (mSettle > 0) {
        // The press is handled in this frame's input phase: the ledger checks it once it has settled.
        if (--mSettle == 0 && mLedger) mLedger->AfterPress();
        return;
    }
    if (!mTaps || mNext >= mTaps->size()) return;
    const TapStep& step = (*mTaps)[mNext];
    if (!step.uiPath.empty()) return PressUi(step);
    // The other steps wait while the level moves; after its end only the screen's steps are left.
    const bool running = gamePlay && !mResult && gamePlay->Result() == GamePlayResult::None;
    if (running && !IsLevelIdle(*gamePlay)) return;
    // Past this line without a running level, the step can only be "guide" or "at". Booster and
    // vehicle steps below are thus reached with a running level, which is why gamePlay can be
    // dereferenced there.
    if (!running && !ScreenStepNext()) return;
    if (step.guide) return PressGuide(step);
    if (step.at) return PressAt(step);
    if (!step.word.empty()) return PressBooster(step);
    PressVehicle(*gamePlay, step);
}

void LevelPlay::AfterFrame(bool booted) {
    if (Finished()) return;
    // Before the main scene loads, so that a new player's boot starts this level rather than level 1.
    if (!booted) return MovePlayer();
    // The frame that starts the level makes no step; playing begins on the next one.
    if (!mStarted) return Start();
    GamePlayVehicle* gamePlay = GameManager::Instance().CurrentGamePlay();
    // Without its scene root (no scene templates) nothing else steps the level.
    if (gamePlay && !mResult && !gamePlay->GamePlayObj())
        gamePlay->Update(engine::Engine::Current().GetTime().DeltaTime());
    if (mAutoPlay) {
        // No more calls after the result, so the autoplaying player adds no press to a level that
        // has ended.
        if (!mResult) mAutoPlay->AfterFrame(engine::Engine::Current());
        return;
    }
    Step(gamePlay);
}

} // namespace merrowin::app
