#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

// What a cell of a level file holds.
enum class VehicleCategory : int32_t {
    Empty = 0,
    Vehicle4 = 1,
    Vehicle6 = 2,
    Vehicle10 = 3,
    Garage = 4,
    Fence = 5,
    FenceSwitch = 6,
    TrafficLight = 7,
    Tunnel = 8,
};

// A vehicle of 4, 6 or 10 seats, as opposed to the other objects of a map.
inline bool IsVehicle(VehicleCategory category) {
    return category == VehicleCategory::Vehicle4 || category == VehicleCategory::Vehicle6 ||
           category == VehicleCategory::Vehicle10;
}

enum class VehicleForward : int32_t { Up = 0, Down = 1 };

enum class TrafficLightStyle : int32_t { Short = 0, Long = 1 };

enum class TrafficLightState : int32_t { Opened = 0, Closed = 1 };

struct AmbulanceParam {
    int32_t step = 0;

    bool operator==(const AmbulanceParam&) const = default;
};

// One vehicle waiting inside a garage; the rest of its properties come from the garage cell.
struct VehicleInGarage {
    VehicleCategory Category = VehicleCategory::Empty;
    int32_t PathIndex = 0;
    int32_t ColorIndex = 0;
    bool FireTruck = false;
    bool Ambulance = false;
    AmbulanceParam AmbuParam;
    bool KeyCar = false;
    int32_t KeyCarIndex = 0;
    bool VIPSeat = false;

    bool operator==(const VehicleInGarage&) const = default;
};

// Tunnel contents are written exactly like garage contents.
using VehicleInTunnel = VehicleInGarage;

struct GarageParam {
    int32_t Count = 0;
    std::vector<VehicleInGarage> VehicleParam;

    bool operator==(const GarageParam&) const = default;
};

struct TunnelParam {
    int32_t Count = 0;
    std::vector<VehicleInTunnel> VehicleParam;
    bool Light1On = false;
    bool Light2On = false;

    bool operator==(const TunnelParam&) const = default;
};

struct FenceParam {
    int32_t groupId = 0;

    bool operator==(const FenceParam&) const = default;
};

struct FenceSwitchParam {
    int32_t groupId = 0;

    bool operator==(const FenceSwitchParam&) const = default;
};

struct TrafficLightParam {
    TrafficLightStyle style = TrafficLightStyle::Short;
    int32_t step = 0;
    TrafficLightState state = TrafficLightState::Opened;

    bool operator==(const TrafficLightParam&) const = default;
};

// One object of a parking map as the level file writes it. Every cell carries all six parameter
// records; only the one matching `category` means anything.
struct LevelCell {
    VehicleCategory category = VehicleCategory::Empty;
    int32_t x = 0;
    int32_t y = 0;
    float xOffset = 0;
    float yOffset = 0;
    float angle = 0;
    VehicleForward forward = VehicleForward::Up;
    int32_t pathIndex = 0;
    int32_t colorIndex = 0;
    bool hide = false;
    bool switchForward = false;
    VehicleForward pathSwitchForward = VehicleForward::Up;
    bool lockCar = false;
    bool keyCar = false;
    int32_t keyCarIndex = 0;
    bool fast = false;
    bool fireTruck = false;
    bool ambulance = false;
    bool clock = false;
    int32_t clockStep = 0;
    bool VIPSeat = false;
    GarageParam garageParam;
    FenceParam fenceParam;
    FenceSwitchParam fenceSwitchParam;
    AmbulanceParam ambulanceParam;
    TrafficLightParam trafficLightParam;
    TunnelParam tunnelParam;
    // Derived when the level is flattened; a level file never sets them.
    int32_t refGaragePathIndex = 0;
    int32_t refTunnelPathIndex = 0;

    bool operator==(const LevelCell&) const = default;
};

} // namespace merrowin
