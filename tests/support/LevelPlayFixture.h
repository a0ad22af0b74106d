#pragma once

// A level in play for the gameplay tests, as the game runs it: the player fixture's pinned world (engine,
// data folder, clock, random source, tables, player on level 1), an asset tree holding the level files a
// test writes, the board templates and the user-interface camera, and the level's controller built on
// a scene root from its pool, set up and registered as the running level. The tuning is the built-in
// one (tests may change it; it is put back afterwards). The engine is stepped frame by frame; the
// scene root runs the controller's per-frame step in each frame, as in the game.
//
//   GamePlayVehicle& level = StartLevel(3, nlohmann::json::parse(R"({"cells": [...]})"));
//   ASSERT_TRUE(RunUntil([&] { return level.GetParkingQueue().GetVehicleCount() == 1; }, 5));
//
// StartHeadlessLevel builds the controller without a scene root (the board of the bot and of the
// rule tests); the fixture then runs its per-frame step in each frame instead.

#include "../shell/PlayerFixture.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/LevelType.h"
#include "support/TempDir.h"

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace merrowin {
class GamePlayVehicleObj;
class VehicleObject;
class VehiclePassengerObject;
} // namespace merrowin

namespace merrowin::test {

class LevelPlayFixture : public PlayerFixture {
protected:
    LevelPlayFixture();
    ~LevelPlayFixture() override;

    // The configuration row the fixture gives main level `levelId` at difficulty 0 (row id levelId × 100):
    // five free slots, a fixed seed, four colours.
    static nlohmann::json LevelRow(int32_t levelId);
    // Replaces the row of the same Id (or adds it) and reloads the tables.
    void SetLevelRow(const nlohmann::json& row);
    // The screen size in pixels, also as the measured ratio the camera reads. Call before StartLevel.
    void SetScreen(int width, int height);

    // Writes the level file of level `levelId` of that type into the asset tree.
    void WriteLevel(int32_t levelId, const nlohmann::json& level, LevelType type = LevelType::Main);
    // Ends any level in play, writes the level file, then builds the controller on a scene root from
    // its pool, registers it as the running level and sets it up (exceptions of the set-up pass
    // through, leaving the level registered for EndLevel to clear). In the daily-challenge mode the
    // level is a challenge level, as the game starts one: its file in the challenge folder, its row
    // the `levelconfig_challenge` row of that id.
    GamePlayVehicle& StartLevel(int32_t levelId, const nlohmann::json& level,
                                GamePlayMode mode = GamePlayMode::MainLevel);
    // The same with no scene root: nothing is placed or animated.
    GamePlayVehicle& StartHeadlessLevel(int32_t levelId, const nlohmann::json& level,
                                        GamePlayMode mode = GamePlayMode::MainLevel);
    // Leaves the level as its exit does: the controller is disposed and destroyed, the scene root
    // cleared and returned to its pool, the running level unregistered. The destructor does it too.
    void EndLevel();

    // Whole frames of the engine's fixed step.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps frame by frame until `done` holds (checked before each frame) or `maxSeconds` have
    // passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);

    // The vehicle with that id wherever it is (board, slots, driving or waiting), or null.
    VehicleEntity* FindVehicle(int32_t id) const;
    // The scene objects showing an entity, or null.
    static VehicleObject* ObjectOf(const VehicleEntity& vehicle);
    static VehiclePassengerObject* ObjectOf(const VehiclePassengerEntity& passenger);
    // Where the entity's scene object stands (a vehicle without one: its board position; a passenger
    // without one: none), and where the map camera shows it on the screen (none without a scene root).
    glm::vec3 WorldPosOf(const VehicleEntity& vehicle) const;
    std::optional<glm::vec3> WorldPosOf(const VehiclePassengerEntity& passenger) const;
    std::optional<glm::vec3> ScreenPosOf(const VehicleEntity& vehicle) const;

    TempDir assets;
    nlohmann::json tables;                     // the loaded tables, for SetLevelRow
    GamePlayVehicleObj* sceneRoot = nullptr;   // the level's scene root; null headless
    std::unique_ptr<GamePlayVehicle> gamePlay; // the level in play

private:
    GamePlayVehicle& Start(int32_t levelId, const nlohmann::json& level, GamePlayMode mode, bool withScene);

    GamePlayAnimationParam mSavedTuning = GamePlayAnimationParam::Instance();
    engine::Subscription mHeadlessStep;
};

} // namespace merrowin::test
