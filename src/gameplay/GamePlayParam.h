#pragma once

#include <cstdint>

namespace merrowin {

enum class GamePlayMode : int32_t {
    MainLevel = 1,
    TimerLevel = 2,
    BonusLevel = 3,
    DailyChallengeLevel = 4,
};

// The record of one level play. The start command makes one per play; the controller, the body of
// "level_completed" and the lose record all share that one object, so what the level changes (coins
// collected, a heart taken late) is what the completion and the result windows see.
struct GamePlayParam {
    GamePlayMode Mode = GamePlayMode::MainLevel;
    int32_t LevelType = 0; // the level file's LevelType
    int32_t LevelId = 0;
    int32_t DifficultyLevel = 0;
    int32_t ConsumeHeartCount = 0; // 1 once the play has taken a heart
    int32_t CollectedCoin = 0;
    int32_t TotalVehicleCount = 0;
    int32_t TotalPeopleCount = 0;
};

} // namespace merrowin
