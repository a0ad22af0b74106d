#pragma once

#include "gameplay/ICommand.h"
#include "ui/framework/UIManager.h"
#include "level/VehicleMap.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace merrowin {

class GamePlayVehicle;
class VehicleEntity;

// The exchange booster's show: four passes of colour changes, each with a scale pulse on every
// vehicle taking part. Within each size the colours end as a random permutation of their own, VIP-seat
// vehicles keeping theirs; the tutorial variant instead ends with fixed colours on the vehicles at path
// indices 1 and 2. Touch input is locked from the first pass to the end of the last.
class ExChangeCommand final : public ICommand {
public:
    static constexpr int32_t PASSES = 4;

    ExChangeCommand(GamePlayVehicle& gamePlayVehicle, VehicleMap::VehicleGroups dict, bool guide);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

private:
    void DoShuffleAnimation(bool reset);
    // Without a scene object the pulse is over at once.
    void DoScaleAnimation(VehicleEntity& vehicle, std::function<void()> completion);
    void AnimationCompleted();
    int32_t PassColor(const VehicleEntity& vehicle, std::vector<int32_t>& colors, bool reset) const;
    void PointTutorialAtFirstVehicle();

    GamePlayVehicle& mGamePlay;
    VehicleMap::VehicleGroups mVehicleDict;
    std::vector<std::vector<int32_t>> mColorList; // per group of mVehicleDict
    std::unordered_map<const VehicleEntity*, int32_t> mRecordOriginDict;
    bool mCompleted = false;
    std::optional<ScopedTouchLock> mTouchLock;
    int32_t mAnimationCount = 0;
    int32_t mAnimationCountDt = 0;
    int32_t mLoop = 0;
    bool mGuide;
};

} // namespace merrowin
