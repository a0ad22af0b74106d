#pragma once

#include <cstdint>

namespace merrowin {

enum class GamePlayMode : int32_t { MainLevel = 1, TimerLevel = 2, BonusLevel = 3, DailyChallengeLevel = 4 };

// The record of one level play, made by the start command and kept by the level's controller.
struct GamePlayParam {
    GamePlayMode Mode = GamePlayMode::MainLevel;
    int32_t LevelType = 0;
    int32_t LevelId = 0;
    int32_t DifficultyLevel = 0;
    int32_t ConsumeHeartCount = 0;
    int32_t CollectedCoin = 0;
    int32_t TotalVehicleCount = 0;
    int32_t TotalPeopleCount = 0;
};

} // namespace merrowin
