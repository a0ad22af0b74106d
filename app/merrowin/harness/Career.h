#pragma once

// A whole career from a new player's first boot: main levels one after the other through the real
// flow, every press a press at a screen point. The home page's level button starts a level, the
// autoplaying player plays it, the win window's Next and Home take turns, every window the game
// opens on the way is closed by its own close, OK, Claim or Continue button, and every tutorial hand
// outside a level is followed.
#include "AutoPlay.h"
#include "OpenWindows.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {
class GamePlayVehicle;
class UIWindowBase;
} // namespace merrowin

namespace merrowin::engine {
class Button;
class Engine;
class GameObject;
} // namespace merrowin::engine

namespace merrowin::app {

class Ledger;

// The career stopped where a player would be stuck or was wronged; the message names the level, why,
// and the windows open at that moment.
class CareerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Career {
public:
    // Frames a level may run, from its start to its end.
    static constexpr std::int64_t LEVEL_FRAMES = 36000;
    // Frames a window may stay open with no button of its own a player could press.
    static constexpr std::int64_t WINDOW_FRAMES = 600;
    // Frames outside a running level with nothing to press (a touch lock held, a screen that never
    // settles) before the career calls itself stuck.
    static constexpr std::int64_t STUCK_FRAMES = 1800;
    // Frames of a running timed level, with nothing over the level screen, by which its timer must
    // have moved.
    static constexpr std::int64_t TIMER_FRAMES = 600;
    // Frames a screen must stay the same before a player's press on it: what is still due to open
    // (the pop-up queue, a reward) opens first.
    static constexpr std::int64_t SETTLE_FRAMES = 30;
    // Frames after a press before the next: the press is handled in the next frame's input.
    static constexpr std::int64_t PRESS_FRAMES = 3;
    // Presses at the same point of a tutorial hand before the career calls the hand a dead end.
    static constexpr std::int32_t HAND_PRESSES = 5;
    // Presses of one window button that leave the same windows open before the career tries the
    // window's next button, and the frames between such presses.
    static constexpr std::int32_t SAME_BUTTON_PRESSES = 5;
    static constexpr std::int64_t REPRESS_FRAMES = 30;

    // `out` gets one line per level as each is done with; `trace` writes every press and every change
    // of the open windows to stderr; `ledger`, when given, is told of every press.
    Career(std::int32_t levels, std::uint32_t seed, std::ostream& out, bool trace = false,
           Ledger* ledger = nullptr);

    // After every frame. `booted`: the main scene has taken over from the loading page. Throws
    // CareerError (and AutoPlayError from the level's player) when the career cannot go on.
    void AfterFrame(bool booted);
    void OnNotification(std::string_view name);

    // Every level was won and the home page shows again.
    bool Finished() const { return mFinished; }
    // Levels won so far.
    std::int32_t Won() const { return mWon; }
    // What the career is doing now, for a run that ran out of frames.
    std::string Where() const;

    // One level's record, printed once the career has moved past it.
    struct LevelRecord {
        std::int32_t level = 0;
        bool bonus = false;
        std::string result = "playing";
        std::int64_t startFrame = 0;
        std::int64_t frames = 0; // start to end of the level
        std::int32_t heartsBefore = 0;
        std::vector<std::string> closed; // windows closed on the way, by their own buttons
    };

private:
    [[noreturn]] void Fail(const std::string& why) const;

    void WatchLevel(GamePlayVehicle* play);
    void BeginLevel(GamePlayVehicle& play);
    void EndRecord();
    bool CloseWindows(const std::vector<OpenWindow>& windows);
    bool FollowUiHand();
    bool PressWinButton();
    bool PressLevelButton(const std::vector<OpenWindow>& windows);
    // Presses `button` at its on-screen centre when it is shown, usable and what a press there takes.
    // Returns "" when pressed, else why not.
    std::string Press(engine::Button* button);
    std::string Press(engine::GameObject& object);
    // After a press of `what`; `windowName`: the window the press is to close.
    void Pressed(std::string what, std::string windowName = {});
    bool Settled(const std::string& screen);
    // A frame outside a running level without a press.
    void Idle();

    std::int32_t mLevels;
    std::ostream& mOut;
    Ledger* mLedger;
    AutoPlay mPlayer;
    std::int64_t mFrame = 0;
    std::int64_t mIdleFrames = 0;   // frames outside a running level since the last press
    std::int64_t mWindowFrames = 0; // frames a window that must be closed found no button
    std::int64_t mScreenFrames = 0; // frames the win window's or the home page's button could not be pressed
    std::string mSettleScreen;      // what the screen showed over the last frames
    std::int64_t mSettleFrames = 0;
    std::int64_t mWaitFrames = 0; // after a press
    std::optional<LevelRecord> mRecord;
    const GamePlayVehicle* mPlay = nullptr; // the level being played, to tell a new one
    std::optional<float> mTimerStart;       // a timed level's remaining time at its highest
    bool mTimerRan = false;
    std::int64_t mTimerWatched = 0; // frames that timer should have been running
    glm::vec2 mHandPoint{-1.0f};    // where the tutorial hand was last followed
    std::int32_t mHandPresses = 0;
    std::string mWindowSet;                    // the open windows' names, to tell a change
    std::map<std::string, int> mButtonPresses; // presses of each button while they stay open
    std::string mPressedWindow;                // a window whose close button was pressed, until it closes
    std::int32_t mWon = 0;
    bool mLastWon = false; // the last level was won and its win window not yet left
    bool mFinished = false;
    bool mTrace;
    std::string mTraced; // the open windows last traced
};

} // namespace merrowin::app
