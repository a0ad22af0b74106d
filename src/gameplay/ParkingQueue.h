#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace merrowin {

class GamePlayPorvantaPlatform;
class VehicleEntity;
class VehiclePassengerEntity;

// A parked vehicle as the bot sees it.
struct VehicleSim {
    int32_t sp;    // colour
    int32_t empty; // free seats
    int32_t seatCount;

    VehicleSim(int32_t sp, int32_t empty, int32_t seatCount) : sp(sp), empty(empty), seatCount(seatCount) {}
};

// The passengers walking to or boarding each parked vehicle.
using GettingOnPassengerDict = std::unordered_map<const VehicleEntity*, std::vector<VehiclePassengerEntity*>>;

// The row of platform slots of one level. A slot is free, reserved (a vehicle is on its way, or waits at
// the stop line with the slot assigned) or occupied; an occupied slot stays reserved until it is freed.
// Slot 0 is the left end of the usable row. The queue borrows the vehicles and the platform objects.
class ParkingQueue {
public:
    explicit ParkingQueue(int32_t capacity, std::vector<GamePlayPorvantaPlatform*> platforms = {});

    int32_t Capacity() const { return mCapacity; }
    const std::vector<VehicleEntity*>& VehicleEntities() const { return mEntities; }

    // One more slot at the end (expansion).
    void ReSetPlatforms(int32_t newCapacity, std::vector<GamePlayPorvantaPlatform*> platforms);
    // The VIP slot in front: every slot moves one up, with its vehicle's PlatformIndex; slot 0 is free.
    void ReSetPlatformsForVip(int32_t newCapacity, std::vector<GamePlayPorvantaPlatform*> platforms);
    // The same slots with copies of the parked vehicles (owned by the copy) and no platform objects.
    std::unique_ptr<ParkingQueue> Clone() const;

    // Reserves the lowest free slot; -1 and nothing reserved when none is free.
    int32_t GetAndLockPlatformIndex();
    // Throws std::out_of_range "error platform index {index}" outside the row, changing nothing.
    void LockPlatformIndex(int32_t index);
    // Parks the vehicle in the slot of its PlatformIndex, which it reserved.
    void AddEntity(VehicleEntity& vehicle);
    // Frees the vehicle's slot; the vehicle has no slot any more.
    bool RemoveEntity(VehicleEntity& entity);
    // Destroys the parked vehicles and empties their slots; reservations stay.
    void Clear();

    int32_t GetEmptyPosCount() const;
    bool IsHaveEmptyPos() const { return GetEmptyPlatformIndex() >= 0; }
    int32_t GetEmptyPlatformIndex() const;
    int32_t GetFirstEmptyIndex() const { return GetEmptyPlatformIndex(); }
    int32_t GetVehicleCount() const;
    int32_t EntitiesCount() const { return GetVehicleCount(); }
    // Every slot holds a parked vehicle.
    bool Overflow() const { return GetVehicleCount() >= mCapacity; }
    bool IsEmpty() const { return GetVehicleCount() == 0; }
    bool IsHaveVehicleFull() const;

    GamePlayPorvantaPlatform* GetPlatformByIndex(int32_t index) const;
    VehicleEntity* GetEntity(int32_t index) const;
    VehicleEntity* GetEntityById(int32_t id) const;
    // The pos-th parked vehicle counting occupied slots only, in slot order.
    VehicleEntity* GetVehicleEntityByPos(int32_t pos) const;
    // The parked vehicle whose PlatformIndex is index, searching from the last slot down.
    VehicleEntity* GetBlockByPlatformIndex(int32_t index) const;
    // Refills and returns one list owned by the queue.
    const std::vector<VehicleSim>& GetVehicleList();

    // The parked vehicles of that colour that can seat the passenger (a VIP passenger only in a free
    // VIP seat, any other in a free normal seat). With passengers aboard or walking to any of them, the
    // fullest first; otherwise the smallest first.
    std::vector<VehicleEntity*> GetIdleVehicles(int32_t specie, const GettingOnPassengerDict& gettingOnDict,
                                                bool VIPSeat) const;
    // Without seat kinds or walking passengers: by passengers aboard, or else by size.
    std::vector<VehicleEntity*> GetIdleVehicles(int32_t specie) const;

private:
    void Resize(int32_t newCapacity, int32_t shift, std::vector<GamePlayPorvantaPlatform*> platforms);
    bool IsFree(size_t slot) const { return mEntities[slot] == nullptr && !mPlatformLocked[slot]; }

    int32_t mCapacity;
    std::vector<VehicleEntity*> mEntities;
    std::vector<GamePlayPorvantaPlatform*> mPlatforms;
    std::vector<bool> mPlatformLocked;
    std::vector<VehicleSim> mInternalList;
    std::vector<std::unique_ptr<VehicleEntity>> mOwnedCopies; // a clone's vehicles
};

} // namespace merrowin
