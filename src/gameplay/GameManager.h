#pragma once

#include "engine/Lifetime.h"
#include "framework/Singleton.h"
#include "shell/SingleUseData.h"

#include <cstdint>
#include <memory>

namespace merrowin {

class GamePlayVehicle;

enum class GameState : int32_t { None = 0, Init = 1, Running = 2, Lose = 3, Win = 4, Pause = 5 };

enum class GameType : int32_t { None = 0, Normal = 1, Calendar = 2 };

// Holds the controller of the level in play and the per-level counters for the whole run. Between
// levels CurrentGamePlay is null; the counters keep describing the level just played until the next
// level registers.
class GameManager : public Singleton<GameManager> {
public:
    ~GameManager() override;
    void Init() override {}

    // The level-start commands call this once they have built the controller, which they own; it
    // stays registered until the controller's exit handler calls Dispose.
    void Register(GamePlayVehicle* gamePlay) {
        mCurrentGamePlay = gamePlay;
        mSingleUseData.Reset();
    }
    // Takes the controller of a new level and registers it. A controller of an earlier level that was
    // never left is released first; one already left is dropped now. The controller belongs to the
    // running engine as well: when that engine shuts down, its level is released and the controller
    // dropped, since its scene objects go with the engine.
    GamePlayVehicle& Register(std::unique_ptr<GamePlayVehicle> gamePlay);
    // The level was left: no controller is current. The controller itself lives on until the next
    // level registers, so its exit handler can finish.
    void Dispose() { mCurrentGamePlay = nullptr; }
    void ResetGameState() { mGameState = GameState::None; }

    GamePlayVehicle* CurrentGamePlay() const { return mCurrentGamePlay; }
    GameState GetGameState() const { return mGameState; }
    SingleUseData& GetSingleUseData() { return mSingleUseData; }
    GameType GetGameType() const { return mGameType; }
    void SetGameType(GameType gameType) { mGameType = gameType; }

private:
    friend class Singleton<GameManager>;
    GameManager();

    GameState mGameState = GameState::None;
    SingleUseData mSingleUseData;
    GameType mGameType = GameType::None;
    void ReleaseOwnedGamePlay();

    GamePlayVehicle* mCurrentGamePlay = nullptr;
    std::unique_ptr<GamePlayVehicle> mOwnedGamePlay; // the last controller a start command handed over
    engine::LivenessToken mOwnerEngine;              // the engine mOwnedGamePlay's scene objects live in
};

} // namespace merrowin
