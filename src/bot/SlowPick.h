#pragma once

// The slow strategy's choice of the next vehicle, on any board: the bot's own simulated board or a
// level in play. It sees the slots, the passenger lines and the free vehicles, each with the
// vehicles its departure would free.
#include "gameplay/ParkingQueue.h"
#include "gameplay/VehiclePassengerQueue.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace merrowin {

class VehicleEntity;

struct FreedEntry {
    VehicleEntity* vehicle;
    std::vector<VehicleEntity*> freed; // free once `vehicle` has left
    int32_t waiting;                   // garages that would then let a vehicle out
};

struct SlowPickBoard {
    ParkingQueue& parking;
    const VehiclePassengerQueue& passengers;
    const std::vector<VehicleEntity*>& active; // the free vehicles, in the order the board met them
};

using PassengerCounts = VehiclePassengerQueue::SpecieCounts;

// The colours the lines want next with their passengers (the second list: the second line's).
std::pair<PassengerCounts, PassengerCounts> ColourLists(const VehiclePassengerQueue& passengers,
                                                        int32_t emptySlots);
// How many parked vehicles would fill and leave once `vehicles` parked too.
int32_t DriveAwayCount(SlowPickBoard board, const std::vector<VehicleEntity*>& vehicles);
// The pick for the wanted colours `list` (its first entry first), by ever looser rules; at the last a
// random free vehicle (the engine's random source). Null when no vehicle is free.
VehicleEntity* Cascade(SlowPickBoard board, const PassengerCounts& list,
                       const std::vector<FreedEntry>& freedMap, bool secondLine);

} // namespace merrowin
