#pragma once

// A small level for the boarding tests: five vehicles on the board, lines and parked vehicles set up
// by each test. With a scene it also has its scene root, passenger objects, five platform slots in
// a row at z = 10 facing the lines, and parked vehicles in their seat model on their slots.

#include "../shell/PlayerFixture.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BoardPools.h"
#include "level/BoardPrefabs.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/LevelCodec.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "support/TempDir.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace merrowin::test {

// Two plain 4-seat vehicles, a 6-seat one with two VIP seats and two more 4-seat ones.
inline const char* BOARDING_LEVEL = R"({"cells": [
    {"category": 1, "x": 0, "y": 0, "angle": 0, "pathIndex": 1, "colorIndex": 1},
    {"category": 1, "x": 4, "y": 0, "angle": 0, "pathIndex": 2, "colorIndex": 2},
    {"category": 2, "x": 8, "y": 0, "angle": 0, "pathIndex": 3, "colorIndex": 3, "VIPSeat": true},
    {"category": 1, "x": 0, "y": 5, "angle": 0, "pathIndex": 4, "colorIndex": 4},
    {"category": 1, "x": 4, "y": 5, "angle": 0, "pathIndex": 5, "colorIndex": 5}
]})";

constexpr int32_t RED = 1;
constexpr int32_t BLUE = 2;
constexpr int32_t GREEN = 3;

inline std::vector<ColorPeople> Line(const std::vector<int32_t>& species, const std::vector<bool>& vip = {}) {
    std::vector<ColorPeople> line;
    for (size_t i = 0; i < species.size(); ++i)
        line.push_back({species[i], i < vip.size() && vip[i], static_cast<int32_t>(i)});
    return line;
}

class BoardingLevel : public PlayerFixture {
protected:
    TempDir assets;
    GamePlayAnimationParam savedTuning = GamePlayAnimationParam::Instance();
    GamePlayVehicleObj* sceneRoot = nullptr;
    std::vector<GamePlayPorvantaPlatform*> slots;
    std::unique_ptr<GamePlayVehicle> gamePlay;
    std::vector<std::unique_ptr<VehiclePassengerEntity>> riders; // already seated before a test

    explicit BoardingLevel(bool withScene = false) {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
        tables["levelconfig"] = nlohmann::json::array({{{"Id", 100},
                                                        {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
                                                        {"CarColorWeights", "[3,4,2,1]"},
                                                        {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
                                                        {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1]]"},
                                                        {"QueueRearrangeWeights", "[[30,20],[70,50]]"},
                                                        {"FreeCarPlace", 5},
                                                        {"LevelSeed", 77}}});
        LoadTables(tables);
        StartUser();
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        assets.Write("Assets/Game/GameRes/Texts/LevelConfigs/1.json",
                     LevelCodec::Encode(BOARDING_LEVEL, LevelCodec::GetLevelKey()));
        // Two-line levels: six places a line.
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        tuning.PassengerPositionList = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        tuning.PassengerPositionList2 = {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
        if (withScene) {
            tuning.PassengerSize = 1.0f;
            tuning.PassengerOffset = 0.5f;
            tuning.PassengerStartPos = {0.0f, 0.0f, 30.0f};
            tuning.PassengerMoveForwardStepDuration = 3.0f;
            tuning.GetOnParam = {0.0f, 10.0f, 0.6f, -3.0f};
            tuning.RotateDuration = 0.1f;
            BoardPrefabs::Register(engine.GetPrefabs(), {1});
            sceneRoot = PoolManager::Instance()
                            ->Take(GamePlayVehicleObj::POOL_PATH, 1)
                            ->GetComponent<GamePlayVehicleObj>();
        }

        auto param = std::make_shared<GamePlayParam>();
        param->Mode = GamePlayMode::MainLevel;
        param->LevelId = 1;
        gamePlay = std::make_unique<GamePlayVehicle>(sceneRoot);
        gamePlay->Initialize(param);
        if (!sceneRoot) return;
        sceneRoot->SetGamePlay(gamePlay.get());
        for (int i = 0; i < 5; ++i) {
            auto* slot = BoardPools::TakeComponent<GamePlayPorvantaPlatform>(
                GamePlayPorvantaPlatform::POOL_PATH, GamePlayPorvantaPlatform::POOL_CAPACITY);
            slot->GetTransform().SetParent(World());
            slot->GetTransform().SetPosition({5.0f + 4.0f * static_cast<float>(i), 0.0f, 10.0f});
            slot->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
            slots.push_back(slot);
        }
        gamePlay->GetParkingQueue().ReSetPlatforms(5, slots);
    }
    ~BoardingLevel() override {
        if (sceneRoot) sceneRoot->SetGamePlay(nullptr);
        gamePlay.reset();
        GamePlayAnimationParam::Instance() = savedTuning;
        engine::AssetBundleManager::Instance().SetAssetRoot({});
    }

    VehiclePassengerQueue& Lines() { return gamePlay->PassengerQueue(); }
    engine::Transform* World() const { return sceneRoot ? sceneRoot->worldTransform : nullptr; }
    // New lines, standing on their places in a level with a scene.
    void SetLines(const std::vector<ColorPeople>& line, const std::vector<ColorPeople>& line2 = {}) {
        Lines().Clear();
        Lines().Fill(line, line2);
        Lines().FillObjects(World(), gamePlay->PassengerLineStartPos(true), gamePlay->PassengerLineStartPos(false));
    }
    std::vector<int32_t> Species(bool left) {
        return left ? Lines().GetPassengerSpecieInfo() : Lines().GetPassengerSpecieInfo2();
    }

    // The n-th vehicle of the board (board order), recoloured and parked in the next free slot, with
    // `seatedNormal` and `seatedVip` passengers already on board.
    VehicleEntity& Park(size_t n, int32_t specie, int32_t seatedNormal = 0, int32_t seatedVip = 0) {
        VehicleEntity& vehicle = *gamePlay->GetVehicleMap().VehicleEntities().at(n);
        vehicle.Specie = specie;
        vehicle.PlatformIndex = gamePlay->GetParkingQueue().GetAndLockPlatformIndex();
        gamePlay->GetParkingQueue().AddEntity(vehicle);
        if (sceneRoot) {
            gamePlay->GetVehicleMap().FillVehicleObj(World(), vehicle);
            auto& object = dynamic_cast<VehicleObject&>(*vehicle.VehicleObj());
            object.ChangeState(VehicleState::WithSeat);
            object.GetTransform().SetPosition(slots.at(static_cast<size_t>(vehicle.PlatformIndex))->GetTransform().Position());
        }
        for (int32_t i = 0; i < seatedNormal + seatedVip; ++i) {
            riders.push_back(std::make_unique<VehiclePassengerEntity>(specie, 0, i >= seatedNormal, 0));
            vehicle.PassengerGetOn(*riders.back());
        }
        return vehicle;
    }
    // A passenger on its way to the vehicle, not yet seated.
    void AddWalker(VehicleEntity& vehicle, bool vip) {
        riders.push_back(std::make_unique<VehiclePassengerEntity>(vehicle.Specie, 0, vip, 0));
        riders.back()->getingOnVehicleId = vehicle.Id;
        gamePlay->RecordGettingOnPassenger(vehicle, *riders.back());
    }
    int32_t Sent(const std::string& name) const {
        return static_cast<int32_t>(
            std::count_if(sent.begin(), sent.end(), [&](const auto& entry) { return entry.first == name; }));
    }
};

constexpr size_t FOUR_SEATS = 0;
constexpr size_t FOUR_SEATS_2 = 1;
constexpr size_t SIX_SEATS_VIP = 2;

} // namespace merrowin::test
