// Shipped main levels played through on their scene with the shipped tuning, a free vehicle tapped whenever
// nothing moves, the board watched at every frame: a vehicle on the board stays drawn until it is sent off,
// and when nothing moves no passenger at a line's head waits for a parked vehicle of its colour with a
// free seat (it would stand there until the next tap).

#include "framework/EventManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayTuningFile.h"
#include "gameplay/ParallelCommand.h"
#include "gameplay/ParkingQueue.h"
#include "gameplay/VehiclePassengerQueue.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "support/LevelPlayFixture.h"
#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

std::string ReadLevel(int32_t id) {
    return ReadFile(std::filesystem::path(MERROWIN_SOURCE_DIR "/content/levels/LevelConfigs") /
                    (std::to_string(id) + ".json"));
}

class ShippedLevelsPlayTest : public LevelPlayFixture {
protected:
    ShippedLevelsPlayTest() {
        GamePlayAnimationParam::Instance() = ParseGamePlayTuning(
            ReadFile(MERROWIN_SOURCE_DIR "/content/configs/GamePlayAnimationConfig.json"));
        // The shipped rows, so that colours, lines and slots are the game's: a new player's
        // difficulty (1) under the row id the fixture starts levels with.
        const nlohmann::json shipped =
            nlohmann::json::parse(ReadFile(MERROWIN_SOURCE_DIR "/content/tables/levelconfig.json"));
        tables["levelconfig"] = nlohmann::json::array();
        for (const nlohmann::json& row : shipped)
            if (row.at("Id").get<int32_t>() % 100 == 1) {
                nlohmann::json copy = row;
                copy["Id"] = row.at("Id").get<int32_t>() - 1;
                tables["levelconfig"].push_back(copy);
            }
        LoadTables(tables);
    }
    // Nothing runs but boarding checks: no drive, bump, departure, walk or booster.
    bool Idle() const {
        const ParallelCommand& commands = gamePlay->Commands();
        return commands.Count() == commands.CountOf<CheckPassengerGetOnCommand>() &&
               gamePlay->DrivingToPlatformList().empty() && gamePlay->GettingOnPassengerDict().empty();
    }
    // A vehicle on the board that a tap sends to a slot.
    VehicleEntity* FreeVehicle() const {
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities()) {
            const VehicleObject* object = ObjectOf(*vehicle);
            if (!vehicle->Active || vehicle->LockCar || !object ||
                !object->GetGameObject().ActiveInHierarchy())
                continue;
            if (!gamePlay->FindObstacle(*vehicle).hit) return vehicle.get();
        }
        return nullptr;
    }
    // One frame, then the board check: every vehicle seen on the board is still drawn.
    void WatchedFrame(int32_t level) {
        Step();
        std::set<const VehicleEntity*> now;
        for (const auto& vehicle : gamePlay->GetVehicleMap().VehicleEntities()) {
            const VehicleObject* object = ObjectOf(*vehicle);
            const bool drawn = object && object->GetGameObject().ActiveInHierarchy();
            const auto before = mOnBoard.find(vehicle.get());
            if (before != mOnBoard.end()) {
                EXPECT_TRUE(drawn) << "level " << level << ": vehicle " << vehicle->Id
                                   << " vanished from the board at frame " << mFrame;
            }
            if (drawn) now.insert(vehicle.get());
        }
        // And every vehicle standing in a slot stays drawn there until it drives off.
        for (VehicleEntity* vehicle : gamePlay->GetParkingQueue().VehicleEntities()) {
            if (!vehicle) continue;
            const VehicleObject* object = ObjectOf(*vehicle);
            const bool drawn = object && object->GetGameObject().ActiveInHierarchy();
            if (mOnBoard.contains(vehicle)) {
                EXPECT_TRUE(drawn) << "level " << level << ": vehicle " << vehicle->Id
                                   << " vanished from its slot at frame " << mFrame;
            }
            if (drawn) now.insert(vehicle);
        }
        mOnBoard = std::move(now);
        ++mFrame;
    }

    std::set<const VehicleEntity*> mOnBoard;
    int mFrame = 0;
};

} // namespace

TEST_F(ShippedLevelsPlayTest, NoVehicleVanishesAndNoPassengerWaitsForAParkedVehicleOfItsColour) {
    for (const int32_t level : {13, 14, 15, 16, 17, 19, 30, 35, 36, 40, 41}) {
        SCOPED_TRACE("level " + std::to_string(level));
        UserProxy::Instance()->SetCurLevel(30); // past the tutorials
        StartLevel(level, nlohmann::json::parse(ReadLevel(level)));
        mOnBoard.clear();
        mFrame = 0;
        int taps = 0;
        while (gamePlay->Result() == GamePlayResult::None && mFrame < 60 * 600 && taps < 200) {
            WatchedFrame(level);
            if (!Idle()) continue;
            // Give the per-frame boarding check its frames, then nobody may be left waiting.
            for (int settle = 0; settle < 5 && Idle(); ++settle)
                WatchedFrame(level);
            if (!Idle()) continue;
            ASSERT_FALSE(gamePlay->IsBoardingPending())
                << "level " << level << ": a passenger at a line's head waits beside a parked vehicle of its "
                << "colour with a free seat, at frame " << mFrame << " after " << taps << " taps";
            VehicleEntity* vehicle = FreeVehicle();
            if (!vehicle) break;
            EventManager::Send(GamePlayEvent::ClickVehicle{vehicle});
            ++taps;
        }
        EXPECT_GT(taps, 3);
        if (HasFailure()) return;
    }
}
