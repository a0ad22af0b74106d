#pragma once

#include "framework/Singleton.h"
#include "shell/SingleUseData.h"

#include <cstdint>

namespace merrowin {

class GamePlayVehicle;

enum class GameState : int32_t { None = 0, Init = 1, Running = 2, Lose = 3, Win = 4, Pause = 5 };
enum class GameType : int32_t { None = 0, Normal = 1, Calendar = 2 };

// The game state: the controller of the level in play and the per-level counters.
class GameManager : public Singleton<GameManager> {
public:
    // The new level play (borrowed from its start command); resets the per-level counters.
    void Register(GamePlayVehicle* gamePlay);
    // No level in play any more.
    void Dispose() { mCurrentGamePlay = nullptr; }
    void ResetGameState() { mGameState = GameState::None; }

    // Null between levels.
    GamePlayVehicle* CurrentGamePlay() const { return mCurrentGamePlay; }
    GameState GetGameState() const { return mGameState; }

    SingleUseData mSingleUseData;
    GameType mGameType = GameType::None;

private:
    friend class Singleton<GameManager>;
    GameManager() = default;

    GameState mGameState = GameState::None;
    GamePlayVehicle* mCurrentGamePlay = nullptr;
};

} // namespace merrowin
