#pragma once

// A small level for the boarding tests: five vehicles on the board, lines and parked vehicles set up
// by each test, with or without the level's scene. With it, a parked vehicle shows its seat model
// on its slot.

#include "engine/Transform.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "support/LevelPlayFixture.h"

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

class BoardingLevel : public LevelPlayFixture {
protected:
    std::vector<std::unique_ptr<VehiclePassengerEntity>> riders; // already seated before a test

    explicit BoardingLevel(bool withScene = false) {
        // Two-line levels: six places a line.
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        tuning.PassengerPositionList = {{0, 0}, {-1, 0}, {-2, 0}, {-3, 0}, {-4, 0}, {-5, 0}};
        tuning.PassengerPositionList2 = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
        const nlohmann::json level = nlohmann::json::parse(BOARDING_LEVEL);
        if (withScene)
            StartLevel(1, level);
        else
            StartHeadlessLevel(1, level);
    }
    // The level goes before the passengers seated in its vehicles.
    ~BoardingLevel() override { EndLevel(); }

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
        if (VehicleObject* object = ObjectOf(vehicle)) {
            const engine::Transform& slot =
                gamePlay->GetParkingQueue().GetPlatformByIndex(vehicle.PlatformIndex)->GetTransform();
            object->ChangeState(VehicleState::WithSeat);
            object->GetTransform().SetPosition(slot.Position());
            object->GetTransform().SetLocalRotation(
                engine::Transform::Euler({0.0f, GamePlayAnimationParam::Instance().PlatformRotateAngle - 90.0f, 0.0f}));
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
