#pragma once

#include "level/BaseEntity.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace merrowin {

class VehicleEntity;

// A garage or tunnel: the vehicles not yet on the board, head first, as their cells (clones made by
// the flattening, owned by the board's cell list, carrying the container's position and heading) and
// their colours. It never becomes free itself.
class VehicleContainerEntity : public BaseEntity {
public:
    using BaseEntity::BaseEntity;

    // Board building appends at the tail.
    void EnqueueCell(LevelCell& cell) { mCellsQueue.push_back(&cell); }
    void EnqueueSpecie(int32_t specie) { mSpecieQueue.push_back(specie); }
    // Undoing a release puts the vehicle back at the head.
    void Enqueue(LevelCell& levelCell, int32_t specie);

    bool IsEmpty() const { return mSpecieQueue.empty(); }
    const std::deque<LevelCell*>& CellsQueue() const { return mCellsQueue; }
    std::vector<LevelCell*> GetRemainingVehicles() const { return {mCellsQueue.begin(), mCellsQueue.end()}; }
    std::vector<int32_t> GetRemainingSpecies() const { return {mSpecieQueue.begin(), mSpecieQueue.end()}; }
    bool IsHaveFireTruck() const;
    bool IsHaveAmbulance() const;

    // The vehicle at the head, placed at the exit; the caller puts it on the board. Null when the queue
    // is empty.
    virtual std::unique_ptr<VehicleEntity> GeneratorVehicleEntity() = 0;
    void UpdateActive(bool) override {}

protected:
    // The head cell and colour as a new vehicle, taken off the queue; null when nothing is queued.
    std::unique_ptr<VehicleEntity> TakeHead();
    // The label's colour of the next vehicle: its colour - 1, or 0 with nothing queued.
    int32_t NextColor() const { return mSpecieQueue.empty() ? 0 : mSpecieQueue.front() - 1; }
    int32_t RemainingCount() const { return static_cast<int32_t>(mSpecieQueue.size()); }

private:
    std::deque<LevelCell*> mCellsQueue;
    std::deque<int32_t> mSpecieQueue;
};

} // namespace merrowin
