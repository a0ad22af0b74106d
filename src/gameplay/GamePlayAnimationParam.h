#pragma once

#include "engine/Color.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace merrowin {

// A position of the tuning asset.
struct PosParam {
    float x = 0;
    float y = 0;
    float z = 0;

    glm::vec3 ParseToVector3() const { return {x, y, z}; }
};

// The shake of a vehicle that bumps into something.
struct VehicleHitParam {
    int32_t LoopCount = 2;
    float RotateAngle = 30; // degrees
    float Duration = 0.1f;  // seconds
};

// The sideways wobble of a fast vehicle.
struct VehicleFastParam {
    float Duration = 0.1f; // seconds
    float DistanceX = 0.25f;
};

// Ground colours of one board theme, at the two ends of its gradient.
struct GamePlayTheme {
    int32_t id = 0;
    engine::Color groundColor;
    engine::Color groundColor2;
};

// The body colour of each vehicle colour number (element colour - 1).
struct CarColorList {
    std::vector<engine::Color> colorList;
};

// The gameplay tuning values: the designers' positions, scales and durations of the board. Until the
// tuning asset is loaded the board reads the built-in values below, chosen to fit the 30 by 40 board.
class GamePlayAnimationParam {
public:
    // The one shared set of values.
    static GamePlayAnimationParam& Instance();

    // Share of an entity's width between its outer ray start points (and of its length to the front
    // point).
    float VehicleRayCastPointScale = 0.9f;
    // The road; its z is the depth of the map area (the board's 20 rows of 2).
    PosParam RoadPos{0.0f, 0.0f, 40.0f};
    PosParam PlatformPos;          // y and z of the platform row
    glm::vec2 PlatformSize{0.0f};  // x the width of a slot, y the gap between slots
    glm::vec3 PlatformScale{1.0f}; // local scale of a slot after layout
    float PlatformRotateAngle = 0; // degrees about the vertical axis
    glm::vec3 PlatformBoundOffset{0.0f};
    std::vector<GamePlayTheme> Themes;
    glm::vec3 VehicleScale{1.0f};        // a vehicle on the map
    glm::vec3 ParkingVehicleScale{1.0f}; // a vehicle in a platform slot
    merrowin::VehicleHitParam VehicleHitParam;
    VehicleFastParam fastVehicleParam;
    float RotateDuration = 0; // seconds of one turn of a path follower
    float PassengerSize = 0;  // scale of a passenger figure
    CarColorList carColorList;
};

} // namespace merrowin
