/*
 * Holds the waiting vehicles of a garage or tunnel as two parallel queues, cells and colours.
 * Entry i of one belongs to entry i of the other, so the two must grow and shrink together. A
 * VehicleEntity comes into being when TakeHead removes a pair.
 */
#include "level/VehicleContainerEntity.h"

#include "level/VehicleEntity.h"

#include <algorithm>

namespace merrowin {

// Pushes to the front of both queues, so the vehicle put back is the next one released.
void VehicleContainerEntity::Enqueue(LevelCell& levelCell, int32_t specie) {
    mCellsQueue.push_front(&levelCell);
    mSpecieQueue.push_front(specie);
}

// Reads the flags of the queued cells, since these vehicles have no entity yet.
bool VehicleContainerEntity::IsHaveFireTruck() const {
    return std::any_of(mCellsQueue.begin(), mCellsQueue.end(),
                       [](const LevelCell* cell) { return cell->fireTruck; });
}

bool VehicleContainerEntity::IsHaveAmbulance() const {
    return std::any_of(mCellsQueue.begin(), mCellsQueue.end(),
                       [](const LevelCell* cell) { return cell->ambulance; });
}

std::unique_ptr<VehicleEntity> VehicleContainerEntity::TakeHead() {
    if (mCellsQueue.empty() || mSpecieQueue.empty()) return nullptr;
    // Popping the queue drops a pointer and not the cell itself, so this reference stays valid for
    // the new vehicle.
    LevelCell& cell = *mCellsQueue.front();
    const int32_t specie = mSpecieQueue.front();
    mCellsQueue.pop_front();
    mSpecieQueue.pop_front();
    return std::make_unique<VehicleEntity>(cell, specie);
}

} // namespace merrowin
