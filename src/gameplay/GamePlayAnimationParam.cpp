#include "gameplay/GamePlayAnimationParam.h"

#include "engine/Log.h"
#include "framework/Res.h"
#include "framework/ScriptableObjectManager.h"
#include "gameplay/GamePlayTuningFile.h"
#include "shell/ConstDefine.h"

#include <memory>
#include <string>

namespace merrowin {

// One shared set of values for the whole run, so references the board keeps stay valid: the tuning
// asset's values are copied into it once, the first time the asset is found.
GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam shared = BuiltIn();
    return shared;
}

namespace {

// Fast at first, settling at the end.
engine::AnimationCurve EaseOut() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

engine::Color Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

// A line of two-line levels: nine places outwards from the head along x (`side` -1 to the left, +1 to
// the right), then five up the screen; the last is the entry cell.
std::vector<glm::ivec2> SideLine(int side) {
    std::vector<glm::ivec2> cells;
    for (int x = 0; x <= 8; ++x)
        cells.emplace_back(side * x, 0);
    for (int y = 1; y <= 5; ++y)
        cells.emplace_back(side * 8, y);
    return cells;
}

} // namespace

GamePlayAnimationParam GamePlayAnimationParam::BuiltIn() {
    GamePlayAnimationParam p;
    // The map camera looks straight down. A small map is not always in the middle of the board: one
    // lying on one side of the middle moves only half-way towards it, so a map of any size can stand
    // from the bottom of the board area (z 0) to its top (z 40). Each placement therefore sees the
    // whole area and the lines above it (to about z 60), with 1.5 units to spare below the board and 2
    // above the lines.
    p.Camera = {{15.0f, 60.0f, 30.25f}, {90.0f, 0.0f, 0.0f}, 31.75f};
    p.Camera1 = p.Camera;
    p.Camera2 = p.Camera;
    p.RoadPos = {0.0f, 0.0f, 40.0f};
    // Eight slots 2.5 wide and 0.5 apart (23.5 in all) just above the road; parked vehicles point up.
    p.PlatformPos = {0.0f, 0.0f, 46.0f};
    p.PlatformSize = {2.5f, 0.5f};
    p.PlatformScale = glm::vec3(1.0f);
    // Slots face up the screen: straight behind each one its way out meets the road, and a vehicle
    // parked at yaw PlatformRotateAngle - 90 points up too.
    p.PlatformRotateAngle = 0.0f;
    p.PlatformBoundOffset = {0.5f, 0.0f, 0.5f};
    p.VehicleScale = glm::vec3(1.0f);
    p.ParkingVehicleScale = glm::vec3(1.0f);
    p.ThemePos1 = {15.0f, -0.3f, 30.0f};
    // Places 1.1 apart. The single line runs right from its head for eleven places, then up; the two
    // lines run outwards from heads on either side of the middle.
    p.PassengerSize = 0.8f;
    p.PassengerOffset = 0.3f;
    p.PassengerStartPos = {0.0f, 0.0f, 51.5f};
    p.passengerStartXOffset = -5.5f;
    p.PassengerStartPosLeft = {0.0f, 0.0f, 51.5f};
    p.passengerStartXOffsetLeft = -1.2f;
    p.PassengerStartPosRight = {0.0f, 0.0f, 51.5f};
    p.passengerStartXOffsetRight = 1.2f;
    p.PassengerPositionList = SideLine(-1);
    p.PassengerPositionList2 = SideLine(1);
    p.PassengerEuler = glm::vec3(0.0f);
    p.PassengerMoveForwardStepDuration = 10.0f;
    p.GetOnParam = {0.1f, 14.0f, 0.7f, -1.0f};
    p.passengerMoveParam = {10.0f, 0.06f};
    p.passengerUndoParam = {14.0f, 0.03f};
    p.VehicleSpeed = 30.0f;
    p.RotateDuration = 0.12f;
    p.FastVehicleDelay = 0.5f;
    p.GarageGenerator = {0.3f, EaseOut(), EaseOut()};
    p.TunnelGenerator = {0.3f, EaseOut(), EaseOut()};
    p.Themes = {{1, Rgb(122, 196, 108), Rgb(92, 168, 86)},
                {2, Rgb(226, 204, 150), Rgb(204, 176, 118)},
                {3, Rgb(176, 206, 226), Rgb(140, 178, 206)},
                {4, Rgb(150, 200, 140), Rgb(118, 176, 120)}};
    for (const ConstDefine::VehicleColor& c : ConstDefine::VehicleUIColor)
        p.carColorList.colorList.push_back(Rgb(c.r, c.g, c.b));
    return p;
}

void GamePlayAnimationParam::Init() {
    static bool loaded = false;
    if (loaded) return;
    std::shared_ptr<GamePlayAnimationParam> asset;
    try {
        asset = ScriptableObjectManager::Instance().GetGamePlayAnimationParam();
    } catch (const TuningAssetError& error) {
        engine::Log::Error("the gameplay tuning asset at " +
                           std::string(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG) + " is malformed (" +
                           error.what() + "); the built-in values stay in force");
        return;
    }
    if (asset) {
        Instance() = *asset;
        loaded = true;
    } else {
        engine::Log::Warning("no gameplay tuning asset at " +
                             std::string(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG) +
                             "; the built-in values stay in force");
    }
}

} // namespace merrowin
