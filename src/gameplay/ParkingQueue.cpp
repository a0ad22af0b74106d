/*
 * Tracks which vehicle stands on which platform slot and picks the vehicles a passenger can board.
 * Vehicles, lock flags and platforms are parallel lists addressed by slot index, and a parked
 * vehicle carries its own slot in PlatformIndex, which has to agree with its place here. A slot is
 * reserved by locking it, filled by AddEntity and released by RemoveEntity. Queries by slot index,
 * by id and by position among the parked vehicles are distinct and not interchangeable.
 */
#include "gameplay/ParkingQueue.h"

#include "level/VehicleEntity.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace merrowin {

namespace {

// Checks the sign before the cast, as -1 would otherwise become a huge index. Methods that change
// a slot go through this and throw, while the Get methods return null for a bad index.
size_t Slot(int32_t index, size_t size) {
    if (index < 0 || static_cast<size_t>(index) >= size)
        throw std::out_of_range("error platform index " + std::to_string(index));
    return static_cast<size_t>(index);
}

// Equal keys keep slot order, so a seeded level plays the same everywhere.
template <class Key> void SortBy(std::vector<VehicleEntity*>& vehicles, Key key, bool largestFirst) {
    // The comparisons are strict, as a sort needs; using >= or <= for ties would break the
    // ordering rules.
    std::ranges::stable_sort(vehicles, [&](VehicleEntity* a, VehicleEntity* b) {
        return largestFirst ? key(a) > key(b) : key(a) < key(b);
    });
}

} // namespace

// The capacity must not be negative, since the casts would turn it into an enormous size.
ParkingQueue::ParkingQueue(int32_t capacity, std::vector<GamePlayPorvantaPlatform*> platforms)
    : mCapacity(capacity), mEntities(static_cast<size_t>(capacity), nullptr),
      mPlatforms(std::move(platforms)), mPlatformLocked(static_cast<size_t>(capacity), false) {
    mInternalList.reserve(4);
}

void ParkingQueue::ReSetPlatforms(int32_t newCapacity, std::vector<GamePlayPorvantaPlatform*> platforms) {
    Resize(newCapacity, 0, std::move(platforms));
}

// Makes room for a new slot at the front. Resize moves each vehicle up by one, and the loop raises
// PlatformIndex to match: with vehicles in slots 0 and 2 and a new capacity of 5, they end up in 1
// and 3, and slot 0 is empty and unlocked.
void ParkingQueue::ReSetPlatformsForVip(int32_t newCapacity,
                                        std::vector<GamePlayPorvantaPlatform*> platforms) {
    Resize(newCapacity, 1, std::move(platforms));
    for (VehicleEntity* vehicle : mEntities)
        if (vehicle != nullptr) ++vehicle->PlatformIndex;
}

void ParkingQueue::Resize(int32_t newCapacity, int32_t shift,
                          std::vector<GamePlayPorvantaPlatform*> platforms) {
    std::vector<VehicleEntity*> entities(static_cast<size_t>(newCapacity), nullptr);
    std::vector<bool> locked(static_cast<size_t>(newCapacity), false);
    // Old slots that would land past the new end are not copied. Keeping every slot needs a new
    // capacity of at least the old one plus the shift: three slots shifted by 1 need four.
    for (size_t i = 0; i < mEntities.size() && i + shift < entities.size(); ++i) {
        entities[i + shift] = mEntities[i];
        locked[i + shift] = mPlatformLocked[i];
    }
    mCapacity = newCapacity;
    mEntities = std::move(entities);
    mPlatformLocked = std::move(locked);
    // Platforms are replaced, not shifted, so the caller's list must already be in the new slot
    // order.
    mPlatforms = std::move(platforms);
}

// The copy holds its own clones of the vehicles, so changes to them leave the real ones alone.
// Lock flags are copied, but the platforms are not handed over.
std::unique_ptr<ParkingQueue> ParkingQueue::Clone() const {
    auto copy = std::make_unique<ParkingQueue>(mCapacity);
    copy->mPlatformLocked = mPlatformLocked;
    for (size_t i = 0; i < mEntities.size(); ++i) {
        if (mEntities[i] == nullptr) continue;
        copy->mOwnedCopies.push_back(mEntities[i]->Clone());
        // The raw pointer stays valid while mOwnedCopies grows, because only the unique_ptr moves
        // and not the vehicle it owns.
        copy->mEntities[i] = copy->mOwnedCopies.back().get();
    }
    return copy;
}

// Finding and locking happen in one call, so the caller need not lock the slot itself. With no
// free slot it returns -1 and locks nothing.
int32_t ParkingQueue::GetAndLockPlatformIndex() {
    const int32_t index = GetEmptyPlatformIndex();
    if (index >= 0) mPlatformLocked[static_cast<size_t>(index)] = true;
    return index;
}

void ParkingQueue::LockPlatformIndex(int32_t index) {
    mPlatformLocked[Slot(index, mPlatformLocked.size())] = true;
}

// The caller sets PlatformIndex first. Whatever pointer was in that slot is overwritten, and the
// lock flag is left as it is.
void ParkingQueue::AddEntity(VehicleEntity& vehicle) {
    mEntities[Slot(vehicle.PlatformIndex, mEntities.size())] = &vehicle;
}

bool ParkingQueue::RemoveEntity(VehicleEntity& entity) {
    // The slot is read before PlatformIndex is reset to -1 below. Because of that reset, removing
    // the same vehicle twice throws instead of freeing a slot that may have a new occupant.
    const size_t slot = Slot(entity.PlatformIndex, mEntities.size());
    mPlatformLocked[slot] = false;
    mEntities[slot] = nullptr;
    entity.PlatformIndex = -1;
    return true;
}

void ParkingQueue::Clear() {
    // Taken by reference so that the null is stored in the list itself and later queries do not
    // reach a destroyed vehicle.
    for (VehicleEntity*& vehicle : mEntities) {
        if (vehicle != nullptr) vehicle->Destroy();
        vehicle = nullptr;
    }
}

int32_t ParkingQueue::GetEmptyPosCount() const {
    int32_t count = 0;
    for (size_t i = 0; i < mEntities.size(); ++i)
        count += IsFree(i);
    return count;
}

int32_t ParkingQueue::GetEmptyPlatformIndex() const {
    for (size_t i = 0; i < mEntities.size(); ++i)
        if (IsFree(i)) return static_cast<int32_t>(i);
    return -1;
}

int32_t ParkingQueue::GetVehicleCount() const {
    return static_cast<int32_t>(
        std::ranges::count_if(mEntities, [](const VehicleEntity* v) { return v != nullptr; }));
}

bool ParkingQueue::IsHaveVehicleFull() const {
    return std::ranges::any_of(mEntities, [](const VehicleEntity* v) { return v != nullptr && v->IsFull(); });
}

GamePlayPorvantaPlatform* ParkingQueue::GetPlatformByIndex(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < mPlatforms.size()
               ? mPlatforms[static_cast<size_t>(index)]
               : nullptr;
}

VehicleEntity* ParkingQueue::GetEntity(int32_t index) const {
    return index >= 0 && static_cast<size_t>(index) < mEntities.size() ? mEntities[static_cast<size_t>(index)]
                                                                       : nullptr;
}

VehicleEntity* ParkingQueue::GetEntityById(int32_t id) const {
    const auto found =
        std::ranges::find_if(mEntities, [&](const VehicleEntity* v) { return v != nullptr && v->Id == id; });
    return found == mEntities.end() ? nullptr : *found;
}

// Counts occupied slots only, because the null test stops pos from going down on an empty one.
// With A in slot 0, nothing in slot 1 and B in slot 2, position 1 gives B. A negative or too large
// position gives null.
VehicleEntity* ParkingQueue::GetVehicleEntityByPos(int32_t pos) const {
    for (VehicleEntity* vehicle : mEntities)
        if (vehicle != nullptr && pos-- == 0) return vehicle;
    return nullptr;
}

VehicleEntity* ParkingQueue::GetBlockByPlatformIndex(int32_t index) const {
    // Compares the index each vehicle carries, not its place in the list. If two carried the same
    // one, the vehicle in the higher slot would win.
    for (auto it = mEntities.rbegin(); it != mEntities.rend(); ++it)
        if (*it != nullptr && (*it)->PlatformIndex == index) return *it;
    return nullptr;
}

// Entries skip empty slots, so their positions match GetVehicleEntityByPos and not slot indices.
// The returned list is a reused buffer that the next call overwrites; copy it to keep it.
const std::vector<VehicleSim>& ParkingQueue::GetVehicleList() {
    mInternalList.clear();
    for (const VehicleEntity* vehicle : mEntities)
        if (vehicle != nullptr)
            mInternalList.emplace_back(vehicle->Specie, vehicle->EmptyCount(), vehicle->SeatCount);
    return mInternalList;
}

std::vector<VehicleEntity*> ParkingQueue::GetIdleVehicles(int32_t specie,
                                                          const GettingOnPassengerDict& gettingOnDict,
                                                          bool VIPSeat) const {
    const auto walking = [&](const VehicleEntity* vehicle) {
        // Passengers still walking to a vehicle count as much as seated ones when choosing the
        // order. A vehicle missing from the map has none.
        const auto found = gettingOnDict.find(vehicle);
        return found == gettingOnDict.end() ? 0 : static_cast<int32_t>(found->second.size());
    };
    std::vector<VehicleEntity*> result;
    result.reserve(3);
    bool aboard = false;
    for (VehicleEntity* vehicle : mEntities) {
        if (vehicle == nullptr || vehicle->Specie != specie || vehicle->IsFull()) continue;
        // A VIP passenger needs a vehicle with a free VIP seat. Others may take any vehicle
        // without a VIP seat, or one that has it as long as a normal seat is left.
        const bool seat = VIPSeat ? vehicle->VIPSeat && !vehicle->IsVIPSeatFull()
                                  : !vehicle->VIPSeat || !vehicle->IsNormalSeatFull();
        if (!seat) continue;
        aboard = aboard || vehicle->CurrentPassengerCount() > 0 || walking(vehicle) > 0;
        result.push_back(vehicle);
    }
    // A vehicle already in use is filled up first; if none is, the smallest goes first. Take a
    // 4-seater with nobody and a 6-seater with 2 seated and 1 walking: the keys are 0 and 3, so
    // the 6-seater leads. With both unused, the 4-seater leads.
    if (aboard)
        SortBy(
            result, [&](const VehicleEntity* v) { return v->CurrentPassengerCount() + walking(v); }, true);
    else
        SortBy(
            result, [](const VehicleEntity* v) { return v->SeatCount; }, false);
    return result;
}

// The simpler choice by colour and free seats alone: it looks at neither VIP seats nor walking
// passengers, so its order can differ from the overload above.
std::vector<VehicleEntity*> ParkingQueue::GetIdleVehicles(int32_t specie) const {
    std::vector<VehicleEntity*> result;
    for (VehicleEntity* vehicle : mEntities)
        if (vehicle != nullptr && vehicle->Specie == specie && !vehicle->IsFull()) result.push_back(vehicle);
    // Checked over the matching vehicles only, so passengers in a vehicle of another specie do not
    // switch the order.
    const bool aboard =
        std::ranges::any_of(result, [](const VehicleEntity* v) { return v->CurrentPassengerCount() > 0; });
    if (aboard)
        SortBy(
            result, [](const VehicleEntity* v) { return v->CurrentPassengerCount(); }, true);
    else
        SortBy(
            result, [](const VehicleEntity* v) { return v->SeatCount; }, false);
    return result;
}

} // namespace merrowin
