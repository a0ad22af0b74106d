/*
 * Keeps a vehicle's play state and passes changes on to its scene object. The constructor copies
 * the cell's flags into members that can change during play, while the cell goes on telling what
 * the level gave the vehicle. Most updates change the state first and then ask the object to
 * redraw. The vehicle works without an object too: state changes still count and the drawing is
 * skipped. Passengers are listed by pointer and are not owned here.
 */
#include "level/VehicleEntity.h"

#include "level/GamePlayConstant.h"
#include "level/LevelCellGeometry.h"
#include "level/LevelCounts.h"
#include "level/VehiclePassengerEntity.h"

#include <algorithm>

namespace merrowin {

// NormalSeatCount is computed from two other members, so SeatCount and VIPSeatCount must stay
// declared before it. With 10 seats, 2 of them VIP, it is 8.
VehicleEntity::VehicleEntity(LevelCell& cell, int32_t specie)
    : BaseEntity(cell), SeatCount(GetSeatCount(cell.category)), Specie(specie), Hide(cell.hide),
      SwitchForward(cell.switchForward), LockCar(cell.lockCar), KeyCar(cell.keyCar),
      KeyCarIndex(cell.keyCarIndex), Fast(cell.fast), FireTruck(cell.fireTruck), Ambulance(cell.ambulance),
      AmbulanceStep(cell.ambulanceParam.step), Clock(cell.clock), ClockStep(cell.clockStep),
      VIPSeat(cell.VIPSeat), VIPSeatCount(cell.VIPSeat ? GetVIPSeatCount(cell.category) : 0),
      NormalSeatCount(SeatCount - VIPSeatCount) {}

bool VehicleEntity::IsValidSpecie(int32_t specie) {
    using V = GamePlayConstant::VehicleConst;
    return (specie >= 1 && specie <= 10) || specie == V::FireStruckSpecie || specie == V::AmbulanceSpecie;
}

// The liveness tracker lets VehicleObj() return null once the object has gone, so the rest of the
// class goes through that getter instead of the raw pointer.
void VehicleEntity::FillObject(IVehicleObject* vehicleObject) {
    mVehicleObject = vehicleObject;
    mObjectLiveness.Track(vehicleObject);
    if (vehicleObject) vehicleObject->SetEntity(this);
}

// Six seats and style 2 give a name ending in prefab_vehicle_6_2.prefab.
std::string VehicleEntity::GetPrefabPath() const {
    return "Assets/Game/GameRes/Prefabs/GamePlay/Vehicles/prefab_vehicle_" + std::to_string(SeatCount) + "_" +
           std::to_string(static_cast<int32_t>(GetStyle())) + ".prefab";
}

// A vehicle that becomes active reveals its hidden colour, and one that stops being active
// conceals it again.
void VehicleEntity::UpdateActive(bool active) {
    Active = active;
    UpdateHideAttr(!active);
    UpdateAmbulance(active, true);
}

void VehicleEntity::UpdateHideAttr(bool hide) {
    // The cell's flag tells whether the vehicle belongs to the hidden kind at all; Hide tells
    // whether it is concealed now.
    if (!Cell.hide) return;
    // Tested before Hide is overwritten, so the effect plays on the change from hidden to shown
    // and not on a repeated reveal.
    if (VehicleObj() && Hide && !hide) VehicleObj()->PlaySwitchEffect();
    Hide = hide;
    if (VehicleObj()) VehicleObj()->UpdateShow(VehicleState::NoSeat);
}

void VehicleEntity::UpdateSpecie(int32_t specie) {
    Specie = specie;
    if (VehicleObj()) VehicleObj()->UpdateShow(VehicleState::NoSeat);
}

void VehicleEntity::UpdateLockShow() {
    if (!VehicleObj()) return;
    VehicleObj()->UpdateLockKeyShow();
    VehicleObj()->UpdateShow(VehicleState::NoSeat);
}

void VehicleEntity::UpdateKeyShow() {
    if (VehicleObj()) VehicleObj()->UpdateLockKeyShow();
}

void VehicleEntity::UpdateSwitchForwardAttr(bool switchForward) {
    if (!Cell.switchForward) return;
    SwitchForward = switchForward;
    if (VehicleObj()) VehicleObj()->UpdateShow(VehicleState::NoSeat);
}

// Goes by the cell's flag, whereas UpdateClock goes by the vehicle's own Clock flag.
void VehicleEntity::UpdateAmbulance(bool active, bool del) {
    if (Cell.ambulance && VehicleObj()) VehicleObj()->UpdateAmbulance(active, del);
}

void VehicleEntity::UpdateClock(bool active, bool del) {
    if (Clock && VehicleObj()) VehicleObj()->UpdateClock(active, del);
}

// The angle is worked out anew from the cell's base angle, so repeated reversals add up no error.
// Position is set again to the same place because the ray origins depend on the heading, which
// therefore has to be updated first.
void VehicleEntity::UpdateSwitchForwardStep() {
    SwitchForwardSetp = !SwitchForwardSetp;
    Forward = Forward == VehicleForward::Down ? VehicleForward::Up : VehicleForward::Down;
    AngleY = GetAngle(Forward, Cell.angle);
    WorldForward = WorldForwardOf(AngleY);
    SetWorldPos(WorldPos);
    if (VehicleObj()) VehicleObj()->QueueTurn(AngleY);
}

void VehicleEntity::PlaySwitchEffect() {
    if (VehicleObj()) VehicleObj()->PlaySwitchEffect();
}

// Stops at 0: 3 steps less 5 leaves 0, not -2.
void VehicleEntity::DelAmbulanceStep(int32_t del) {
    AmbulanceStep = std::max(0, AmbulanceStep - del);
}

void VehicleEntity::DelClockStep(int32_t del) {
    ClockStep = std::max(0, ClockStep - del);
}

// Does not test for a free seat, so the caller has to ask first. A VIP passenger raises both
// counts; the normal-seat count is the difference, so 5 aboard with 2 VIP means 3 on normal seats.
void VehicleEntity::PassengerGetOn(VehiclePassengerEntity& passenger) {
    mPassengerEntities.push_back(&passenger);
    passenger.GetOnVehicle(Id);
    ++mCurrentPassengerCount;
    if (passenger.VIPSeat) ++mCurrentVIPSeatPassengerCount;
}

// Tells the passengers first, while the list still names them, then resets the list and both
// counts together.
void VehicleEntity::PassengerGetOff() {
    for (VehiclePassengerEntity* passenger : mPassengerEntities)
        passenger->GetOffVehicle();
    mPassengerEntities.clear();
    mCurrentPassengerCount = 0;
    mCurrentVIPSeatPassengerCount = 0;
}

bool VehicleEntity::IsPassengerOnById(int32_t id) const {
    return std::any_of(mPassengerEntities.begin(), mPassengerEntities.end(),
                       [id](const VehiclePassengerEntity* passenger) { return passenger->Id == id; });
}

std::unique_ptr<VehicleEntity> VehicleEntity::Clone() const {
    auto clone = std::make_unique<VehicleEntity>(Cell, Specie);
    // Has to follow the construction directly: if another entity were made in between, its id
    // would be handed out a second time.
    --IdIndex;
    clone->Hide = Hide;
    clone->SwitchForward = SwitchForward;
    clone->LockCar = LockCar;
    clone->KeyCar = KeyCar;
    clone->KeyCarIndex = KeyCarIndex;
    clone->PlatformIndex = PlatformIndex;
    clone->SpawnByGarageId = SpawnByGarageId;
    clone->SpawnByTunnelId = SpawnByTunnelId;
    clone->Clock = Clock;
    clone->ClockStep = ClockStep;
    clone->VIPSeat = VIPSeat;
    clone->VIPSeatCount = VIPSeatCount;
    clone->NormalSeatCount = NormalSeatCount;
    // Both vehicles then list the same passenger entities; no passenger is copied. Going through
    // PassengerGetOn rebuilds the clone's counts and calls GetOnVehicle with the clone's id.
    for (VehiclePassengerEntity* passenger : mPassengerEntities)
        clone->PassengerGetOn(*passenger);
    return clone;
}

// The flags of both vehicles change at once, ahead of any animation, so the rules see the lock as
// open while the key may still be flying. With no lock vehicle given, the key simply disappears.
void VehicleEntity::PlayUnlockAnim(VehicleEntity* lockVehicle) {
    KeyCar = false;
    UpdateKeyShow();
    if (!lockVehicle) return;
    lockVehicle->LockCar = false;
    if (VehicleObj()) {
        VehicleObj()->PlayUnlockAnim(*lockVehicle);
        return;
    }
    // No key to fly: the lock vehicle shows itself unlocked at once.
    lockVehicle->PlaySwitchEffect();
    lockVehicle->UpdateLockShow();
}

void VehicleEntity::Destroy() {
    for (VehiclePassengerEntity* passenger : mPassengerEntities)
        passenger->Destroy();
    mPassengerEntities.clear();
    // The object is fetched through the getter, which gives null if it has already gone. The
    // member is cleared before the object's Destroy runs, so nothing called from there can reach
    // the object through this vehicle.
    IVehicleObject* object = VehicleObj();
    mVehicleObject = nullptr;
    if (object) object->Destroy();
}

} // namespace merrowin
