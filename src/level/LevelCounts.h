#pragma once

#include "level/Level.h"

#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace merrowin {

// Level content that breaks a rule of the board, such as two fence switches of one group.
class LevelDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Seats of a vehicle category: 4, 6 or 10; 0 for anything else.
int32_t GetSeatCount(VehicleCategory category);
// VIP seats of a vehicle category: 1, 2 or 4; 0 for anything else.
int32_t GetVIPSeatCount(VehicleCategory category);

// Counts over a list of cells, normally the flattened one.
int32_t GetVehicleCount(const std::vector<LevelCell>& sortedCells);
int32_t GetFireTruckCount(const std::vector<LevelCell>& sortedCells);
int32_t GetAmbulanceCount(const std::vector<LevelCell>& sortedCells);
int32_t GetClockCount(const std::vector<LevelCell>& sortedCells);

// Counts over the level's own cells. Flags count on a cell of any category. Where noted, the vehicles
// listed in garages and tunnels count too.
int32_t GetTotalVehicleCount(const Level& level);                                // with contents
int32_t GetTotalVehicleByCategory(const Level& level, VehicleCategory category); // with garage contents only
int32_t GetTotalPeopleCount(const Level& level);                                 // seats, with contents
int32_t GetFireTruckVehicleCount(const Level& level);                            // with contents
int32_t GetAmbulanceVehicleCount(const Level& level);                            // with contents
int32_t GetVIPVehicleCount(const Level& level);                                  // with contents
int32_t GetBlackVehicleCount(const Level& level);
int32_t GetLockVehicleCount(const Level& level);
int32_t GetKeyVehicleCount(const Level& level);
int32_t GetVIPSeatCount(const Level& level);
int32_t GetSwitchForwardVehicleCount(const Level& level);
int32_t GetFastVehicleCount(const Level& level);
int32_t GetClockVehicleCount(const Level& level);
int32_t GetTrafficLightCount(const Level& level);

// For every garage (or tunnel) cell in file order, the number of vehicles it lists.
std::vector<int32_t> GetGarageInfo(const Level& level);
std::vector<int32_t> GetTunnelInfo(const Level& level);
std::set<int32_t> GetFenceGroupIds(const Level& level);
// Throws LevelDataError when two fence switches share a group id.
std::set<int32_t> GetFenceSwitchGroupIds(const Level& level);

// A garage's or tunnel's contents' PathIndex (ColorIndex) joined with ","; any other cell's own.
std::string GetPathIndexStr(const LevelCell& cell);
std::string GetColorIndexStr(const LevelCell& cell);

} // namespace merrowin
