#pragma once

// The autoplaying player: plays the level in progress as a player would, pressing vehicles at their
// on-screen centres (and the tutorial hand's point while a hand shows) through the same input path as
// the window's mouse.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace merrowin::engine {
class Engine;
}

namespace merrowin::app {

// A press the game did not take where a player's finger would have gone: what was meant, the point
// (logical pixels) and what took the press instead.
class AutoPlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

private:
    Mode mMode;
    std::uint32_t mSeed;
    std::int32_t mPresses = 0;
};

} // namespace merrowin::app
