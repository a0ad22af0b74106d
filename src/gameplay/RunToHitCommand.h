#pragma once

#include "engine/Lifetime.h"
#include "gameplay/ICommand.h"

#include <cstdint>
#include <glm/vec3.hpp>

namespace merrowin {

class RayTestEntity;
class VehicleEntity;

// A tapped vehicle whose way is blocked drives up to the obstacle, bumps into it and drives back. It
// changes nothing of the level; the vehicle ignores taps meanwhile.
class RunToHitCommand final : public ICommand {
public:
    static constexpr const char* HIT_VFX_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_vehicle_hit.prefab";
    static constexpr int HIT_VFX_CAPACITY = 5;

    RunToHitCommand(VehicleEntity& vehicleEntity, glm::vec3 endPos, glm::vec3 hitPoint, float distance,
                    const RayTestEntity& hitVehicle);

    void Execute() override;
    bool IsCompleted() override { return mCompleted; }
    void Update() override {}

    // Seconds for each way: a bump shorter than 1 runs at a quarter of the speed.
    static float BumpDuration(float distance, float speed);
    // The shortest bump, in world units: an obstacle touching the nose would give a bump of no length,
    // and the tap no visible answer, so the vehicle then still nudges this far along its heading.
    static constexpr float MIN_BUMP_DISTANCE = 0.5f;

private:
    void Contact();

    bool mCompleted = false;
    VehicleEntity& mVehicle;
    // The obstacle is found again by id at contact: it may have left the board meanwhile.
    int32_t mHitVehicleId;
    glm::vec3 mEndPos;
    glm::vec3 mHitPoint;
    float mDistance;
    engine::LivenessFlag mAlive;
};

} // namespace merrowin
