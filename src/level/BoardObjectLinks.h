#pragma once

#include "engine/Component.h"
#include "level/LevelCell.h"

#include <cstdint>
#include <functional>

namespace merrowin {

namespace engine {
class GameObject;
}

class VehicleEntity;
class VehiclePassengerEntity;
class GarageEntity;
class TunnelEntity;
class TrafficLightEntity;
class FenceEntity;
class FenceSwitchEntity;

// What the board entities ask of the pooled scene objects that show them. The scene components
// implement these; an entity borrows at most one and checks for it before every refresh, so a board
// without scene objects (the bot's, the tests') plays all the same.

// Whether an entity's scene object still stands. The scene can take a level's objects before the level
// lets go of its entities (a level left while its win was on the way, then the next one started): a
// link to an object that is gone counts as none. A link that is no scene component (a test's) stands.
class LinkLiveness {
public:
    template <class T> void Track(T* object) {
        const auto* component = dynamic_cast<const engine::Component*>(object);
        mTracked = component != nullptr;
        mToken = component ? component->Token() : engine::LivenessToken{};
    }
    bool Gone() const { return mTracked && !mToken.IsAlive(); }

private:
    engine::LivenessToken mToken;
    bool mTracked = false;
};

// The two looks of a vehicle: the closed body on the map, the open model with seats in a slot.
enum class VehicleState : int32_t { NoSeat = 0, WithSeat = 1 };

class IVehicleObject {
public:
    virtual ~IVehicleObject() = default;
    virtual void SetEntity(VehicleEntity* entity) = 0;
    // Refreshes the look of a state from the entity, then the lock and key.
    virtual void UpdateShow(VehicleState state) = 0;
    virtual void UpdateLockKeyShow() = 0;
    // The ambulance counter and the clock counter show the entity's steps; `del` pulses them.
    virtual void UpdateAmbulance(bool active, bool del) = 0;
    virtual void UpdateClock(bool active, bool del) = 0;
    // Replays the direction-switch effect.
    virtual void PlaySwitchEffect() = 0;
    // Queues a turn to the heading on the turn queue, which plays queued turns one at a time, each
    // replaying the direction-switch effect.
    virtual void QueueTurn(float angleY) = 0;
    // Flies the key to the lock vehicle, with touch input locked on the way; at the end the lock
    // vehicle opens and runs PlaySwitchEffect and UpdateLockShow.
    virtual void PlayUnlockAnim(VehicleEntity& lockVehicle) = 0;
    // Back to the vehicle's pool; the object forgets the entity.
    virtual void Destroy() = 0;
};

class IPassengerObject {
public:
    virtual ~IPassengerObject() = default;
    virtual void SetEntityData(VehiclePassengerEntity* passengerEntity) = 0;
    // Back to the passenger's pool, with its effects, icon and label.
    virtual void Destroy() = 0;
};

class IGarageObject {
public:
    virtual ~IGarageObject() = default;
    virtual void SetEntity(GarageEntity* entity) = 0;
    // The label: vehicles left and the next one's colour - 1 (0 when none); hidden at 0 left.
    virtual void UpdateShow(int32_t remainingCount, int32_t nextColor) = 0;
    // The label and the object back to their pools.
    virtual void Destroy() = 0;
};

class ITunnelObject {
public:
    virtual ~ITunnelObject() = default;
    virtual void SetEntity(TunnelEntity* entity) = 0;
    // The lamps: the open exit lit while the shown count is not 0.
    virtual void UpdateShow() = 0;
    virtual void UpdateCount(int32_t count, int32_t nextColor) = 0;
    virtual void Destroy() = 0;
};

class ITrafficLightObject {
public:
    virtual ~ITrafficLightObject() = default;
    virtual void SetEntity(TrafficLightEntity* entity) = 0;
    // The style the object was made with; it names the object's pool.
    virtual TrafficLightStyle GetTrafficLightStyle() const = 0;
    // Shows the count, then the entity's state after the object's delay.
    virtual void UpdateTrafficLight(int32_t vehicleEntityCount, int32_t countDownTime) = 0;
    // The label shows only while more than 5 vehicles are left.
    virtual void UpdateTextNumActive(int32_t vehicleEntityCount) = 0;
    // The label shows the entity's countdown.
    virtual void UpdateCountDownTxt() = 0;
    virtual void HideCountDown() = 0;
    virtual void Destroy() = 0;
};

class IFenceObject {
public:
    virtual ~IFenceObject() = default;
    virtual void SetEntity(FenceEntity* entity) = 0;
    // Sinks to the world height over `duration` seconds, then calls back (when given).
    virtual void Dismiss(float positionY, float duration, std::function<void()> completedCallback) = 0;
    // The pooled scene object itself.
    virtual engine::GameObject& SceneObject() = 0;
};

class IFenceSwitchObject {
public:
    virtual ~IFenceSwitchObject() = default;
    virtual void SetEntity(FenceSwitchEntity* entity) = 0;
    // The marker shows only while the switch is not active.
    virtual void UpdateShow(bool active) = 0;
    virtual engine::GameObject& SceneObject() = 0;
};

} // namespace merrowin
