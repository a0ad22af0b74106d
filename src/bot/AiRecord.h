#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

// One pick of a bot run: the vehicle's entity id and its colour when it was picked.
struct AiStep {
    int32_t BlockId = 0;
    int32_t Specie = 0; // 1-10, 100 fire truck, 200 ambulance

    AiStep() = default;
    AiStep(int32_t blockId, int32_t specie) : BlockId(blockId), Specie(specie) {}
    bool operator==(const AiStep&) const = default;
};

// The stored result of one bot run.
struct AiRecord {
    int32_t LevelId = 0;
    int32_t DiffLevel = 0;
    int32_t StageIndex = 0;
    int32_t Index = 0;
    bool Win = false;
    std::string FailReason;
    int32_t RemainingVehicleCount = 0;
    std::vector<AiStep> Steps;
    int32_t Seed = 0;

    AiRecord() = default;
    AiRecord(bool win, int32_t levelId, int32_t seed, int32_t diffLevel, int32_t stageIndex, int32_t index,
             std::vector<AiStep> steps, int32_t remainingVehicleCount, std::string failReason)
        : LevelId(levelId), DiffLevel(diffLevel), StageIndex(stageIndex), Index(index), Win(win),
          FailReason(std::move(failReason)), RemainingVehicleCount(remainingVehicleCount),
          Steps(std::move(steps)), Seed(seed) {}
};

} // namespace merrowin
