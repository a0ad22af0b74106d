#pragma once

#include "level/BaseEntity.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace merrowin {

class VehiclePassengerEntity;

// A vehicle of the board: its colour, seats and seated passengers, and the flags that shape its play
// (hidden colour, reversing, lock and key, fast, fire truck, ambulance, clock, VIP seats). While it
// stands free it belongs to the board; once it leaves, to the level controller.
class VehicleEntity : public BaseEntity {
public:
    VehicleEntity(LevelCell& cell, int32_t specie);

    // 1-10, or 100 (fire truck) or 200 (ambulance).
    static bool IsValidSpecie(int32_t specie);

    int32_t SeatCount;
    int32_t Specie; // 1-10; 100 fire truck, 200 ambulance
    bool Hide;
    bool SwitchForward;
    bool LockCar;
    bool KeyCar;
    int32_t KeyCarIndex;
    bool Fast;
    bool FireTruck;
    bool Ambulance;
    int32_t AmbulanceStep;
    bool Clock;
    int32_t ClockStep;
    bool VIPSeat;
    int32_t VIPSeatCount;
    int32_t NormalSeatCount;
    bool SwitchForwardSetp = false; // toggles on every reversal
    int32_t PlatformIndex = -1;
    bool IsUndoing = false;
    int32_t SpawnByGarageId = -1;
    int32_t SpawnByTunnelId = -1;

    const std::vector<VehiclePassengerEntity*>& PassengerEntities() const { return mPassengerEntities; }
    int32_t CurrentPassengerCount() const { return mCurrentPassengerCount; }
    int32_t CurrentVIPSeatPassengerCount() const { return mCurrentVIPSeatPassengerCount; }
    int32_t CurrentNormalSeatPassengerCount() const {
        return mCurrentPassengerCount - mCurrentVIPSeatPassengerCount;
    }
    int32_t EmptyCount() const { return SeatCount - mCurrentPassengerCount; }
    int32_t VIPEmptyCount() const { return VIPSeatCount - mCurrentVIPSeatPassengerCount; }
    int32_t NormalEmptyCount() const {
        return (SeatCount - VIPSeatCount) - (mCurrentPassengerCount - mCurrentVIPSeatPassengerCount);
    }
    IVehicleObject* VehicleObj() const { return mObjectLiveness.Gone() ? nullptr : mVehicleObject; }

    // Links entity and scene object both ways.
    void FillObject(IVehicleObject* vehicleObject);
    // The pool path of the vehicle's scene template, by seat count and style.
    std::string GetPrefabPath() const;

    void UpdateActive(bool active) override;
    // For a hidden-colour cell: conceals or reveals the colour (revealing replays the switch effect).
    void UpdateHideAttr(bool hide);
    void UpdateSpecie(int32_t specie);
    void UpdateLockShow();
    void UpdateKeyShow();
    void UpdateSwitchForwardAttr(bool switchForward);
    void UpdateAmbulance(bool active, bool del);
    void UpdateClock(bool active, bool del);
    // Reverses the vehicle: the other front, its heading, three more ray origins, and a queued turn.
    void UpdateSwitchForwardStep();
    void PlaySwitchEffect();

    void DelAmbulanceStep(int32_t del);
    void AddAmbulanceStep(int32_t add) { AmbulanceStep += add; }
    void ReviveAmbulance(int32_t step) { AmbulanceStep += step; }
    void DelClockStep(int32_t del);
    void SetFastToNormal() { Fast = false; }
    void SetSwitchForwardToNormal() { SwitchForward = false; }
    void SetLockToNormal() { LockCar = false; }
    void SetKeyToNormal() { KeyCar = false; }

    void PassengerGetOn(VehiclePassengerEntity& passenger);
    void PassengerGetOff();
    bool IsFull() const { return mCurrentPassengerCount == SeatCount; }
    bool IsVIPSeatFull() const { return mCurrentVIPSeatPassengerCount == VIPSeatCount; }
    bool IsNormalSeatFull() const {
        return mCurrentPassengerCount - mCurrentVIPSeatPassengerCount == SeatCount - VIPSeatCount;
    }
    bool IsPassengerOnById(int32_t id) const;

    // A vehicle from the same cell and colour, with this one's state and passengers, that gives its id
    // back: the next entity made gets the same id. No position, rays or scene object.
    std::unique_ptr<VehicleEntity> Clone() const;
    // The key is used: this vehicle loses it and lockVehicle (when given) is unlocked at once; the key
    // flies over when a scene object is attached.
    void PlayUnlockAnim(VehicleEntity* lockVehicle);
    // Destroys the seated passengers' scene objects and returns this vehicle's to its pool.
    void Destroy() override;

private:
    int32_t mCurrentPassengerCount = 0;
    int32_t mCurrentVIPSeatPassengerCount = 0;
    std::vector<VehiclePassengerEntity*> mPassengerEntities;
    IVehicleObject* mVehicleObject = nullptr;
    LinkLiveness mObjectLiveness;
};

} // namespace merrowin
