/*
 * Answers counting questions about a level: vehicles, seats, flags, fence groups and the index
 * texts of a cell. Most functions hand a predicate to CountCells, which looks at a list of cells
 * only, or to CountWithContents, which also visits the vehicles listed in garages and tunnels.
 * Which of the two a function uses decides its result, since a listed vehicle is not a cell of the
 * level until the level is flattened. Nothing here changes the level.
 */
#include "level/LevelCounts.h"

#include "level/LevelContents.h"

namespace merrowin {

namespace {

template <class Cells, class Predicate> int32_t CountCells(const Cells& cells, Predicate&& predicate) {
    int32_t count = 0;
    for (const LevelCell& cell : cells)
        count += predicate(cell) ? 1 : 0;
    return count;
}

// Cells matching one predicate plus contents (garages and tunnels) matching another.
template <class CellPredicate, class ContentPredicate>
int32_t CountWithContents(const Level& level, CellPredicate&& cellPredicate,
                          ContentPredicate&& contentPredicate) {
    // Cells and contents are different types with differently spelled fields, hence two
    // predicates. A garage cell is tested itself, and its contents are then tested one by one.
    int32_t count = CountCells(level.cells, cellPredicate);
    ForEachContent(level,
                   [&](const VehicleInGarage& content) { count += contentPredicate(content) ? 1 : 0; });
    return count;
}

// Expects Garage or Tunnel: any container other than Garage reads the tunnel list. A container
// that lists nothing still adds a 0, so the k-th number belongs to the k-th such cell.
std::vector<int32_t> ContentCounts(const Level& level, VehicleCategory container) {
    std::vector<int32_t> counts;
    for (const LevelCell& cell : level.cells) {
        if (cell.category != container) continue;
        const auto& contents = container == VehicleCategory::Garage ? cell.garageParam.VehicleParam
                                                                    : cell.tunnelParam.VehicleParam;
        counts.push_back(static_cast<int32_t>(contents.size()));
    }
    return counts;
}

// The member pointer selects which index is read from each content, so one function serves both
// path and colour. Contents with 3 and 5 give "3,5"; an empty garage or tunnel gives an empty
// string, not its own index.
template <class Field> std::string IndexText(const LevelCell& cell, int32_t own, Field field) {
    const std::vector<VehicleInGarage>* contents = nullptr;
    if (cell.category == VehicleCategory::Garage) contents = &cell.garageParam.VehicleParam;
    if (cell.category == VehicleCategory::Tunnel) contents = &cell.tunnelParam.VehicleParam;
    if (!contents) return std::to_string(own);
    std::string text;
    for (const VehicleInGarage& content : *contents) {
        // A number's text is never empty, so only the first content goes without a comma.
        if (!text.empty()) text += ",";
        text += std::to_string(content.*field);
    }
    return text;
}

} // namespace

int32_t GetSeatCount(VehicleCategory category) {
    switch (category) {
    case VehicleCategory::Vehicle4:
        return 4;
    case VehicleCategory::Vehicle6:
        return 6;
    case VehicleCategory::Vehicle10:
        return 10;
    // Zero for garages, fences and the like lets GetTotalPeopleCount add up every cell without
    // filtering.
    default:
        return 0;
    }
}

int32_t GetVIPSeatCount(VehicleCategory category) {
    switch (category) {
    case VehicleCategory::Vehicle4:
        return 1;
    case VehicleCategory::Vehicle6:
        return 2;
    case VehicleCategory::Vehicle10:
        return 4;
    default:
        return 0;
    }
}

// Looks at cells only. In a list from SortPathIndex the garage and tunnel contents are already
// cells of their own, so visiting the lists as well would count them twice.
int32_t GetVehicleCount(const std::vector<LevelCell>& sortedCells) {
    return CountCells(sortedCells, [](const LevelCell& c) { return IsVehicle(c.category); });
}
int32_t GetFireTruckCount(const std::vector<LevelCell>& sortedCells) {
    return CountCells(sortedCells, [](const LevelCell& c) { return c.fireTruck; });
}
int32_t GetAmbulanceCount(const std::vector<LevelCell>& sortedCells) {
    return CountCells(sortedCells, [](const LevelCell& c) { return c.ambulance; });
}
int32_t GetClockCount(const std::vector<LevelCell>& sortedCells) {
    return CountCells(sortedCells, [](const LevelCell& c) { return c.clock; });
}

int32_t GetTotalVehicleCount(const Level& level) {
    return CountWithContents(
        level, [](const LevelCell& c) { return IsVehicle(c.category); },
        [](const VehicleInGarage& c) { return IsVehicle(c.Category); });
}

int32_t GetTotalVehicleByCategory(const Level& level, VehicleCategory category) {
    int32_t count = CountCells(level.cells, [&](const LevelCell& c) { return c.category == category; });
    // The final true leaves out tunnel contents. With one matching vehicle on the map, two in
    // garages and three in tunnels the result is 3, so these counts need not add up to
    // GetTotalVehicleCount.
    ForEachContent(
        level, [&](const VehicleInGarage& c) { count += c.Category == category ? 1 : 0; }, true);
    return count;
}

// A Vehicle4 on the map and a garage listing a Vehicle6 and a Vehicle10 give 4 + 0 + 6 + 10 = 20;
// the garage cell itself adds nothing.
int32_t GetTotalPeopleCount(const Level& level) {
    int32_t seats = 0;
    for (const LevelCell& cell : level.cells)
        seats += GetSeatCount(cell.category);
    ForEachContent(level, [&](const VehicleInGarage& content) { seats += GetSeatCount(content.Category); });
    return seats;
}

int32_t GetFireTruckVehicleCount(const Level& level) {
    return CountWithContents(
        level, [](const LevelCell& c) { return c.fireTruck; },
        [](const VehicleInGarage& c) { return c.FireTruck; });
}
int32_t GetAmbulanceVehicleCount(const Level& level) {
    return CountWithContents(
        level, [](const LevelCell& c) { return c.ambulance; },
        [](const VehicleInGarage& c) { return c.Ambulance; });
}
// Counts flagged vehicles, including those in garages and tunnels, whereas GetVIPSeatCount for a
// level looks at the same flag on cells only.
int32_t GetVIPVehicleCount(const Level& level) {
    return CountWithContents(
        level, [](const LevelCell& c) { return c.VIPSeat; },
        [](const VehicleInGarage& c) { return c.VIPSeat; });
}

// From here to GetTrafficLightCount the contents of garages and tunnels are not looked at, so a
// listed vehicle with keyCar set, for example, is missing from GetKeyVehicleCount.
int32_t GetBlackVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.hide; });
}
int32_t GetLockVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.lockCar; });
}
int32_t GetKeyVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.keyCar; });
}
// Despite sharing its name with the category overload, this gives the number of flagged cells, not
// of seats: one flagged Vehicle10 counts 1, not 4.
int32_t GetVIPSeatCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.VIPSeat; });
}
int32_t GetSwitchForwardVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.switchForward; });
}
int32_t GetFastVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.fast; });
}
int32_t GetClockVehicleCount(const Level& level) {
    return CountCells(level.cells, [](const LevelCell& c) { return c.clock; });
}
int32_t GetTrafficLightCount(const Level& level) {
    return CountCells(level.cells,
                      [](const LevelCell& c) { return c.category == VehicleCategory::TrafficLight; });
}

std::vector<int32_t> GetGarageInfo(const Level& level) {
    return ContentCounts(level, VehicleCategory::Garage);
}
std::vector<int32_t> GetTunnelInfo(const Level& level) {
    return ContentCounts(level, VehicleCategory::Tunnel);
}

// Several fences may belong to one group; the set keeps each id once.
std::set<int32_t> GetFenceGroupIds(const Level& level) {
    std::set<int32_t> ids;
    for (const LevelCell& cell : level.cells) {
        if (cell.category == VehicleCategory::Fence) ids.insert(cell.fenceParam.groupId);
    }
    return ids;
}

std::set<int32_t> GetFenceSwitchGroupIds(const Level& level) {
    std::set<int32_t> ids;
    for (const LevelCell& cell : level.cells) {
        if (cell.category != VehicleCategory::FenceSwitch) continue;
        // insert reports false in second when the id is already there. Switches with groups 1, 2,
        // 1 throw at the third, and no partial set is returned.
        if (!ids.insert(cell.fenceSwitchParam.groupId).second) {
            throw LevelDataError("围栏开关groupId " + std::to_string(cell.fenceSwitchParam.groupId) + "重复");
        }
    }
    return ids;
}

std::string GetPathIndexStr(const LevelCell& cell) {
    return IndexText(cell, cell.pathIndex, &VehicleInGarage::PathIndex);
}

std::string GetColorIndexStr(const LevelCell& cell) {
    return IndexText(cell, cell.colorIndex, &VehicleInGarage::ColorIndex);
}

} // namespace merrowin
