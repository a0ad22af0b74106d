#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Tween.h"
#include "gameplay/DrivePath.h"
#include "level/BoardObjectLinks.h"

#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace merrowin {

class BlockInputEventListener;
class VehicleObjectNoSeat;
class VehicleObjectWithSeat;
class VehicleRunFlowPath;

// The pooled scene object of a vehicle: switches between the map look and the parked look, drives
// along paths with the follower on the same object, turns taps into GamePlayEvent::ClickVehicle, and
// plays the vehicle's own small animations (the refusal shake, the fast wobble, the key bob and flight,
// the drive smoke, the queue of delayed turns of a reversing vehicle).
class VehicleObject final : public engine::Component, public IVehicleObject {
public:
    static constexpr const char* DRIVE_SMOKE_PATH =
        "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_walk_smoke.prefab";
    static constexpr int DRIVE_SMOKE_CAPACITY = 20;
    static constexpr const char* FLYING_KEY_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/Blocks/prefab_block_64.prefab";
    static constexpr int FLYING_KEY_CAPACITY = 3;
    // The pool capacity of every vehicle template.
    static constexpr int POOL_CAPACITY = 25;

    engine::Transform* root = nullptr; // carries the models; the wobble moves it, the smoke hangs under it
    VehicleObjectNoSeat* noSeatVehicle = nullptr;
    VehicleObjectWithSeat* withSeatVehicle = nullptr;
    VehicleRunFlowPath* flowPath = nullptr;
    engine::GameObject* lockObj = nullptr;
    engine::GameObject* lockKeyEndObj = nullptr; // where a flying key ends
    engine::GameObject* keyObj = nullptr;
    engine::Animator* lockAnim = nullptr;

    // Turns queued by a reversing vehicle, played one a second.
    std::deque<std::function<void()>> SwitchTimeQueue;
    float SwitchTimer = 0;

    // Set-up of a freshly taken object for its entity (the board passes NoSeat).
    void Generated(VehicleState state);
    void ChangeState(VehicleState state);
    void UpdateShow(VehicleState state) override;
    void UpdateLockKeyShow() override;
    void UpdateAmbulance(bool active, bool del) override;
    void UpdateClock(bool active, bool del) override;
    void PlaySwitchEffect() override;
    void QueueTurn(float angleY) override;
    void PlayUnlockAnim(VehicleEntity& lockVehicle) override;

    // The tap handler: locked vehicles and running clocks shake; others raise ClickVehicle.
    void OnClickVehicle();
    // Shakes the vehicle about its own x axis, from a rotation without tilt.
    void ShakeOnAxisX();
    void PlayFastAnimation();
    // Stops the wobble where it stands.
    void KillFastAnimation();
    void DisableInput();
    void EnableInput();
    // Back to the entity's heading (after an undo).
    void ResetQuaternion();
    // World position of seat anchor `index` of the parked model; only anchors that exist are asked for.
    glm::vec3 GetSeatPositionByIndex(int32_t index) const;

    void RunPath(DrivePath path, float speed, std::function<void()> walkPathCompletedCallback,
                 std::function<void()> walkPathStartCallback, float delay);
    // Drives the stored path backwards (undo).
    void ReserveRunPath(float speed, std::function<void()> walkPathCompletedCallback,
                        std::function<void()> walkPathStartCallback, float delay);
    void RunPathJumpToIndex(int32_t pathIndex);
    void SetCancelCallback(std::function<void()> cancelCallback);
    void SetCloseDistanceAndCallback(float closedDistanceSqr, std::function<void()> callback);
    bool IsDriving() const;
    const std::optional<DrivePath>& Path() const { return mDrivePath; }

    VehicleEntity* Entity() const { return mEntity; }
    void SetEntity(VehicleEntity* entity) override { mEntity = entity; }
    BlockInputEventListener* InputEventListener() const { return mInputEventListener; }
    engine::GameObject* DriveSmokeVfx() const { return mDriveSmokeVfx.Get(); }
    const engine::Sequence& ShakeSequence() const { return mShakeSequence; }

    // Back to the vehicle's pool with everything it holds; the object forgets the entity. A run under
    // way ends without calling back, and nothing the object started calls back any more.
    void Destroy() override;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override;

protected:
    void OnEnable() override { SwitchTimeQueue.clear(); }
    void Update() override;

private:
    void AttachVfx();

    VehicleEntity* mEntity = nullptr;
    BlockInputEventListener* mInputEventListener = nullptr;
    engine::WeakRef<engine::GameObject> mDriveSmokeVfx;
    engine::Sequence mShakeSequence;
    engine::Sequence mFastAnimSequence;
    std::optional<DrivePath> mDrivePath;
};

} // namespace merrowin
