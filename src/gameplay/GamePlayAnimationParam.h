#pragma once

#include "engine/Color.h"
#include "engine/assets/Asset.h"
#include "engine/tween/AnimationCurve.h"
#include "framework/AnimationParam.h"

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

// A placement of the map camera.
struct CameraParam {
    glm::vec3 Position{0.0f};
    glm::vec3 Euler{0.0f}; // degrees
    float OrthographicSize = 0;
};

// The walk of a passenger into a vehicle.
struct PassengerGetOnParam {
    float GetOnDelay = 0;
    float PassengerGetOnSpeed = 0;
    float PassengerSizeOnVehicle = 0;
    float OffsetZ = 0;
};

// Passengers walking a path: units per second, seconds between two of them.
struct PassengerMoveParam {
    float speed = 0;
    float delay = 0;
};

// A garage or a tunnel letting its next vehicle out.
struct GarageGeneratorParam {
    float Duration = 0;
    engine::AnimationCurve MoveCurve;
    engine::AnimationCurve ScaleCurve;
};

using TunnelGeneratorParam = GarageGeneratorParam;

// The coin fly of bonus levels.
struct CollectGoldAnimationParam {
    float delay = 0;
    float scale = 0;
    float animationSpeed = 0;
    AnimationParamXY cureParam;
};

// The key and light fly of the in-level events.
struct CollectKeyAnimationParam {
    engine::AnimationCurve move;
    engine::AnimationCurve fadeout;
    float delayFadeOut = 0;
    float fadeOutTarget = 0;
    float duration = 0;
};

// The card fly of the winning streak's free boosters.
struct WinningStreakAnimationParam {
    float delay = 0;
    float PositionY = 0;
    glm::vec2 FlyOffsetPos{0.0f};
    glm::vec2 FlyOffsetPos2{0.0f};
    engine::AnimationCurve AnimationSpeedCurve;
    float Duration = 0;
    float EffectDuration = 0;
    float SecondCardDelay = 0;
    glm::vec2 FlyEndOffsetPos{0.0f};
    glm::vec2 FlyEndOffsetPos2{0.0f};
    engine::AnimationCurve AnimationScaleCurve;
    float CardEffectDelay = 0;
    float CardChangeDelay = 0;
};

// The gameplay tuning values: the designers' positions, scales, speeds and durations of the level, a
// configuration asset at "Assets/Game/GameRes/Configs/GamePlayAnimationConfig.asset". A default-made
// record holds the record's own defaults; until the asset is loaded the game reads BuiltIn().
class GamePlayAnimationParam : public engine::Asset {
public:
    // The one shared set of values: BuiltIn() until the tuning asset is loaded, then the asset's.
    static GamePlayAnimationParam& Instance();
    // The game's own tuning, laid out for the 30 by 40 board seen from above (+z up the screen): the
    // board at the bottom, the road along its top edge, the row of slots above the road and the
    // passenger lines above the slots.
    static GamePlayAnimationParam BuiltIn();
    // Loads the tuning asset unless one is loaded already; without one the built-in values stay in
    // force (with a warning).
    static void Init();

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

    CameraParam Camera;
    CameraParam Camera1;
    CameraParam Camera2;
    PosParam ThemePos1;
    PosParam PassengerStartPos;
    float passengerStartXOffset = 0;
    PosParam PassengerStartPosLeft;
    float passengerStartXOffsetLeft = 0;
    PosParam PassengerStartPosRight;
    float passengerStartXOffsetRight = 0;
    float VehicleSpeed = 0;
    // The corner of the single passenger line: places 0 to PassengerCountOnX run along x, the rest
    // along z (18 places in all).
    int32_t PassengerCountOnX = 10;
    // The places of the left and the right line of two-line levels; the last is the entry cell.
    std::vector<glm::ivec2> PassengerPositionList;
    std::vector<glm::ivec2> PassengerPositionList2;
    // Added to PassengerSize: the distance between two places of a line.
    float PassengerOffset = 0;
    PassengerGetOnParam GetOnParam;
    float PassengerMoveForwardStepDuration = 0; // a speed: units per second of a line moving up
    glm::vec3 PassengerEuler{0.0f};             // degrees
    PassengerMoveParam passengerMoveParam;
    PassengerMoveParam passengerUndoParam;
    AnimationParam CameraMove;
    GarageGeneratorParam GarageGenerator;
    float FastVehicleDelay = 0;
    engine::Color blockWarningColor;
    CollectGoldAnimationParam collectGoldParam;
    CollectKeyAnimationParam collectKeyParam;
    TunnelGeneratorParam TunnelGenerator;
    WinningStreakAnimationParam winningStreakParam;
};

} // namespace merrowin
