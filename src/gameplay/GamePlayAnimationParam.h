#pragma once

#include "engine/Color.h"
#include "engine/assets/Asset.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

namespace merrowin {

// A position on the tuning asset.
struct PosParam {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// One board theme: the two ends of the ground gradient.
struct GamePlayTheme {
    int32_t id = 0;
    engine::Color groundColor;
    engine::Color groundColor2;
};

// The gameplay tuning asset at "Assets/Game/GameRes/Configs/GamePlayAnimationConfig.asset"; its
// values are set on the asset. One shared instance, loaded by Init before a level is built.
class GamePlayAnimationParam final : public engine::Asset {
public:
    // The bump of a blocked vehicle.
    struct HitParam {
        int32_t LoopCount = 2;
        float RotateAngle = 30.0f; // degrees
        float Duration = 0.1f;     // seconds
    };
    struct FastParam {
        float Duration = 0.1f; // seconds
        float DistanceX = 0.25f;
    };
    struct ColorList {
        std::vector<engine::Color> colorList; // index: vehicle colour - 1
    };

    // The shared instance; null before Init or when the asset is missing.
    static GamePlayAnimationParam* Instance() { return mInstance.get(); }
    // Loads the shared instance unless it is there already.
    static void Init();

    float VehicleRayCastPointScale = 0.9f;
    PosParam RoadPos;             // its z is the depth of the map area
    PosParam PlatformPos;         // y and z of the platform row
    glm::vec2 PlatformSize{0.0f}; // x: width of one platform slot, y: gap between slots
    glm::vec3 PlatformScale{1.0f};
    float PlatformRotateAngle = 0.0f; // degrees about the vertical axis
    glm::vec3 PlatformBoundOffset{0.0f};
    std::vector<GamePlayTheme> Themes;
    glm::vec3 VehicleScale{1.0f};
    glm::vec3 ParkingVehicleScale{1.0f};
    HitParam VehicleHitParam;
    FastParam fastVehicleParam;
    float RotateDuration = 0.0f; // seconds of one turn of a path follower
    float PassengerSize = 1.0f;
    ColorList carColorList;

private:
    static inline std::shared_ptr<GamePlayAnimationParam> mInstance;
};

} // namespace merrowin
