#pragma once

#include "AutoPlay.h"
#include "TapScript.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {
class GamePlayVehicle;
}

namespace merrowin::app {

class Ledger;

// Exit statuses of a headless level play with a tap file or the autoplaying player.
inline constexpr int EXIT_WON = 0;
inline constexpr int EXIT_LOST = 3;
inline constexpr int EXIT_UNFINISHED = 4;

// Frames a "ui PATH" step of a tap file waits for its widget, and a "guide" step for the tutorial
// hand: ten seconds of play.
inline constexpr std::int64_t UI_WAIT_FRAMES = 600;

// Moves the player to main level N as soon as the player's record is loaded, and starts that level (or
// the bonus level or challenge day asked for instead) once the game has booted and the home page
// stands alone, as a player reaches its start button: the pop-ups the home page opens are closed
// first by their own buttons (unless the boot started the level, as it does for a new player's main
// level), then plays it:
// with a tap file, its steps, or else with the autoplaying player, and waits for the level's end.
// Every step presses a point of the screen through the game's input path, as a finger would. A
// vehicle step, a booster word, "guide" and "at X Y" are made once the level is idle (no vehicle
// driving to a slot or bumping, no passenger walking); "ui PATH" as soon as its widget is shown and
// interactable, whatever the level does. "ui", "guide" and "at" steps are also made after the level's
// end (a window of the result).
// A level the player of main level N plays instead of N: a bonus level or a day's challenge.
struct OtherLevel {
    std::optional<std::int32_t> bonus;
    std::optional<std::int32_t> challengeDay; // yyyymmdd
};

// Takes the home screen away as the home page's start button does before a level starts, so that the
// level screen is the only window while the level runs (its timer runs only then).
void LeaveHomeScreen();

class LevelPlay {
public:
    // Frames the home page must stand alone, with nothing over it, before the level starts: what the
    // home page still opens (its pop-up queue) opens first.
    static constexpr std::int64_t HOME_SETTLE_FRAMES = 30;
    // Frames the level may wait for the home page to stand alone before the run fails.
    static constexpr std::int64_t HOME_WAIT_FRAMES = 1800;

    // `ledger`, when given, is told of every press and checks what each did.
    LevelPlay(std::int32_t level, std::optional<std::vector<TapStep>> taps,
              std::optional<AutoPlay> autoplay = std::nullopt, OtherLevel other = {},
              Ledger* ledger = nullptr);

    // After every frame. `booted`: the main scene has taken over from the loading page. Throws
    // std::runtime_error when the level cannot start, a step names no vehicle on the board, or a press
    // would not land where it is meant to (with the line, the point and what takes it).
    void AfterFrame(bool booted);
    // Every notification the game sends.
    void OnNotification(std::string_view name);

    // The level has ended, no screen step is left to press and the last press has been handled.
    bool Finished() const { return mResult.has_value() && !ScreenStepNext() && mSettle == 0; }
    // EXIT_WON, EXIT_LOST, or EXIT_UNFINISHED while the level has not ended.
    int ExitStatus() const { return mResult.value_or(EXIT_UNFINISHED); }
    // Why an unfinished level stands where it does: steps left (or presses made), vehicles and
    // passengers left.
    std::string Unfinished() const;

private:
    void MovePlayer();
    // Once the home page stands alone (or the boot has started the level), starts the level; until
    // then presses what stands over the home page.
    void Start();
    // Presses the ending button of a window over the home page; false when none stands over it.
    bool CloseHomePopUp();
    // Plays the next step when it can be played now.
    void Step(GamePlayVehicle* gamePlay);
    void PressVehicle(GamePlayVehicle& gamePlay, const TapStep& step);
    void PressUi(const TapStep& step);
    void PressBooster(const TapStep& step);
    void PressGuide(const TapStep& step);
    void PressAt(const TapStep& step);
    // `taken`: what takes the press, for the ledger's messages.
    void Pressed(const TapStep& step, const std::string& taken = {});
    [[noreturn]] void Fail(const TapStep& step, const std::string& what, glm::vec2 point,
                           const std::string& why) const;
    // The next step is one that is played also after the level's end.
    bool ScreenStepNext() const;

    std::int32_t mLevel;
    std::optional<std::vector<TapStep>> mTaps;
    std::optional<AutoPlay> mAutoPlay;
    OtherLevel mOther;
    Ledger* mLedger;
    std::size_t mNext = 0;
    std::int64_t mWaited = 0; // frames the current step has waited for its widget, hand or target
    std::int64_t mSettle = 0; // frames until the last press has been handled
    std::int64_t mHomeFrames = 0;  // frames the home page has stood alone
    std::int64_t mHomeWaited = 0;  // frames the start has waited for it
    std::string mHomeWindows;      // the windows open over the last frames
    bool mMoved = false;
    bool mStarted = false;
    std::optional<int> mResult;
};

} // namespace merrowin::app
