#pragma once

#include "TapScript.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin {
class GamePlayVehicle;
}

namespace merrowin::app {

// Exit statuses of a headless level play with a tap file.
inline constexpr int EXIT_WON = 0;
inline constexpr int EXIT_LOST = 3;
inline constexpr int EXIT_UNFINISHED = 4;

// Frames a "ui PATH" step of a tap file waits for its widget: ten seconds of play.
inline constexpr std::int64_t UI_WAIT_FRAMES = 600;

// Moves the player to main level N as soon as the player's record is loaded, and starts that level
// once the game has booted (unless the boot started it, as it does for a new player), and,
// with a tap file, replays its steps: each one as soon as the level is idle (no vehicle driving to a
// slot or bumping, no passenger walking), then waits for the level's end. A "ui PATH" step presses
// its widget as soon as it is shown and interactable, whatever the level does, also after the
// level's end (a window of the result); it fails after UI_WAIT_FRAMES frames.
class LevelPlay {
public:
    LevelPlay(std::int32_t level, std::optional<std::vector<TapStep>> taps);

    // After every frame. `booted`: the main scene has taken over from the loading page. Throws
    // std::runtime_error when the level cannot start or a step names no vehicle on the board.
    void AfterFrame(bool booted);
    // Every notification the game sends.
    void OnNotification(std::string_view name);

    // The level has ended and no widget is left to press.
    bool Finished() const { return mResult.has_value() && !UiStepNext(); }
    // EXIT_WON, EXIT_LOST, or EXIT_UNFINISHED while the level has not ended.
    int ExitStatus() const { return mResult.value_or(EXIT_UNFINISHED); }
    // Why an unfinished level stands where it does: steps left, vehicles and passengers left.
    std::string Unfinished() const;

private:
    void MovePlayer();
    void Start();
    static bool IsIdle(const GamePlayVehicle& gamePlay);
    void Play(GamePlayVehicle& gamePlay, const TapStep& step);
    bool UiStepNext() const { return mTaps && mNext < mTaps->size() && !(*mTaps)[mNext].uiPath.empty(); }
    void PressUi(const TapStep& step);

    std::int32_t mLevel;
    std::optional<std::vector<TapStep>> mTaps;
    std::size_t mNext = 0;
    std::int64_t mUiWaited = 0; // frames the current ui step has waited
    bool mMoved = false;
    bool mStarted = false;
    std::optional<int> mResult;
};

} // namespace merrowin::app
