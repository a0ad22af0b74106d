#pragma once

// The autoplaying player: plays the level in progress as a player would, pressing vehicles at their
// on-screen centres (and the tutorial hand's point while a hand shows) through the same input path as
// the window's mouse.
#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace merrowin {
class GamePlayVehicle;
class VehicleEntity;
} // namespace merrowin

namespace merrowin::engine {
class Engine;
class GameObject;
} // namespace merrowin::engine

namespace merrowin::app {

class Ledger;

// A press the game did not take where a player's finger would have gone: what was meant, the point
// (logical pixels) and what took the press instead.
class AutoPlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Frames a press waits for what covers its target to go (a banner, a tutorial's fade) before the run
// fails: ten seconds of play.
inline constexpr std::int64_t COVERED_WAIT_FRAMES = 600;

// Nothing runs in the level but boarding checks: no drive, bump, departure, walk or booster.
bool IsLevelIdle(GamePlayVehicle& gamePlay);

// A vehicle as a finger finds it: its on-screen centre (engine screen pixels) projected through the
// board camera, and its scene object, on which a press there must land. None without a scene object
// or a board camera.
struct VehicleOnScreen {
    glm::vec2 point{0.0f};
    engine::GameObject* object = nullptr;
};
std::optional<VehicleOnScreen> FindOnScreen(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle);

// Where the tutorial hand points now (engine screen pixels): the board hand's target projected through
// the board camera, or the window-layer hand's point. None while no hand shows.
struct HandPoint {
    glm::vec2 point{0.0f};
    bool onBoard = false; // the board hand: what it points at is on the board, under every window
};
std::optional<HandPoint> GuideHandPoint(engine::Engine& engine);
// Why a press at the hand's point would not reach what the hand points at ("covered by PATH", or
// "nothing takes a press there"); "" when it would.
std::string HandPressProblem(engine::Engine& engine, const HandPoint& hand);

// The vehicles a player's tap would send to a slot now: on the board, free of everything in their way
// (closed lights included), not locked, chained or on their way back. Garages and tunnels are not
// vehicles; what they let out is.
std::vector<VehicleEntity*> TappableVehicles(const GamePlayVehicle& gamePlay);

// "(x, y)" in logical pixels, for messages.
std::string LogicalText(engine::Engine& engine, glm::vec2 screenPoint);

class AutoPlay {
public:
    enum class Mode { Solve, Random };
    AutoPlay(Mode mode, std::uint32_t seed);

    // After each frame. While a level runs and nothing drives and nobody walks, picks the next
    // vehicle from the level as it now stands (following the tutorial hand when one shows, never a
    // vehicle the game still locks) and presses it on screen. Does nothing while no level runs or
    // the level has ended. Throws AutoPlayError when the press is taken by something else.
    void AfterFrame(engine::Engine& engine);

    // Presses made so far in the current level.
    std::int32_t Presses() const { return mPresses; }
    // The ledger told of every press, and of when each has settled; none by default.
    void SetLedger(Ledger* ledger) { mLedger = ledger; }

    // The vehicle the solver would press next on this board; null when none is tappable.
    static VehicleEntity* PickSolve(const GamePlayVehicle& gamePlay);
    // Tapping the vehicle now would lose the level at once (it takes the last slot with nobody to board).
    static bool LosesAtOnce(const GamePlayVehicle& gamePlay, const VehicleEntity& vehicle);

private:
    VehicleEntity* PickRandom(const GamePlayVehicle& gamePlay);
    // Presses the point when `expected` (or nothing in particular, for the hand) takes it; a covered
    // point is tried again each frame until COVERED_WAIT_FRAMES have passed.
    void Press(engine::Engine& engine, glm::vec2 point, const engine::GameObject* expected,
               const std::string& what, bool boardHand);

    // `what` names the press for the ledger.
    void Pressed(const std::string& what);
    // Presses, on screen, a booster slot's button that a player would use before losing: free ones
    // first, then from stock, never one that costs coins. False when none is pressed.
    bool PressBooster();

    Mode mMode;
    Ledger* mLedger = nullptr;
    std::mt19937 mRandom;
    std::int32_t mPresses = 0;
    std::int32_t mVehiclePresses = 0;
    // mVehiclePresses when each rescue booster (shuffle, expansion) was last pressed; -1 not yet.
    std::array<std::int32_t, 2> mBoosterAt{-1, -1};
    const GamePlayVehicle* mPlay = nullptr; // the level the presses count for
    std::int64_t mWait = 0;                 // frames until the last press has been handled
    std::int64_t mCovered = 0;              // frames the current press has waited for its target
};

} // namespace merrowin::app
