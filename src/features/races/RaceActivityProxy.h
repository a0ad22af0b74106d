#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// Where the player stands in a race: the same six states for every race.
enum class RaceState : int32_t {
    None = 0,
    Locked = 1,
    Running = 2,
    SignUp = 3,
    Settlement = 4,
    Closed = 5
};

// The player's side of a race (balloon race, level race, trophy rush, super mover): its Tick works the
// state out each second from the unlock rule, the server's round and the player's record; the icon, the
// pop-ups and the windows ask it here.
template <class T> class RaceActivityProxy : public GameProxy<T> {
public:
    RaceState State() const { return mState; }
    bool IsRunning() const { return mState == RaceState::Running; }
    bool WaitingSignUp() const { return mState == RaceState::SignUp; }
    bool WaitingSettlement() const { return mState == RaceState::Settlement; }

protected:
    RaceState mState = RaceState::None;
};

} // namespace merrowin
