#pragma once

#include "engine/Lifetime.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <string>

namespace merrowin {

// One passenger: its colour, its place in its line and the vehicle it sits in. The level's passenger
// queue owns the records; a vehicle borrows those seated in it.
class VehiclePassengerEntity {
public:
    // Incremented before each new id: set to 1 when a level is built, the level's first passenger is 2.
    static inline int32_t IdIndex = 1;

    VehiclePassengerEntity(int32_t specie, int32_t index, bool inVIPSeat, int32_t inBaseQueueIndex);
    VehiclePassengerEntity(const VehiclePassengerEntity&) = delete;
    VehiclePassengerEntity& operator=(const VehiclePassengerEntity&) = delete;

    int32_t Id;
    int32_t Specie;     // 1-10, 100 fire-truck passenger, 200 ambulance passenger
    int32_t QueueIndex; // place in its line
    IPassengerObject* PassengerObject = nullptr;
    int32_t VehicleId = -1; // the vehicle it sits in; -1 not seated
    bool VIPSeat;           // boards only into a VIP seat
    int32_t BaseQueueIndex; // index in the generated colour queue it came from
    int32_t seatIndex = -1;
    bool isLeftQueue = true;
    int32_t getingOnVehicleId = 0; // the vehicle it walks to; 0 none

    // The pool path of the passenger template of its colour.
    std::string GetResPath() const;
    void FillObject(IPassengerObject* passengerObject);
    void GetOnVehicle(int32_t vehicleId) { VehicleId = vehicleId; }
    void GetOffVehicle() { VehicleId = -1; }
    void UpdateQueueIndex(int32_t queueIndex) { QueueIndex = queueIndex; }
    // Returns the scene object to its pool, when there is one and it still stands.
    void Destroy();
    // Alive as long as this passenger is.
    engine::LivenessToken Token() const { return mAlive.Token(); }

private:
    engine::LivenessFlag mAlive;
    LinkLiveness mObjectLiveness;
};

} // namespace merrowin
