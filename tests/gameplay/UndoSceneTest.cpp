#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/RunToPlatformCommand.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "support/LevelPlayFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

constexpr float UP = 90.0f; // heading +z, towards the road

nlohmann::json Bus(int32_t x, int32_t pathIndex, int32_t color) {
    return {{"category", 3}, {"x", x}, {"y", 8}, {"angle", UP}, {"pathIndex", pathIndex}, {"colorIndex", color}};
}

class UndoSceneTest : public LevelPlayFixture {
protected:
    void Tap(VehicleEntity& vehicle) {
        auto drive = std::make_shared<RunToPlatformCommand>(*gamePlay, vehicle, 0.0f);
        gamePlay->Commands().Enqueue(drive);
        drive->Execute();
    }
    bool InLine(const VehiclePassengerEntity& passenger) const {
        const auto& line = gamePlay->PassengerQueue().Passengers();
        return std::find(line.begin(), line.end(), &passenger) != line.end();
    }
};

} // namespace

// The last moment of a boarding walk: the passenger has reached its seat and is shrinking into it.
// An undo then must cancel the walk, or it would seat the passenger later (into a vehicle back on the
// board) and keep it marked as walking, so that it never boards again and the line sticks.
TEST_F(UndoSceneTest, AnUndoAsAPassengerSitsDownSendsItBackToTheLineFreeToBoardAgain) {
    // Slots facing the board, so that the way out of a slot meets the road.
    GamePlayAnimationParam::Instance().PlatformRotateAngle = 0.0f;
    GamePlayVehicle& level = StartLevel(3, {{"cells", {Bus(4, 1, 1), Bus(16, 2, 2)}}});
    VehiclePassengerEntity& head = *level.PassengerQueue().GetFirstPassenger();
    VehicleEntity& bus = *level.GetVehicleByPathID(head.Specie == 1 ? 1 : 2);
    const int32_t busId = bus.Id;
    Tap(bus);
    ASSERT_TRUE(RunUntil(
        [&] {
            const VehiclePassengerObject* walker = ObjectOf(head);
            const VehicleObject* seats = ObjectOf(bus);
            return head.getingOnVehicleId == busId && walker && seats &&
                   walker->GetTransform().Parent() == &seats->GetTransform();
        },
        20.0f));
    ASSERT_EQ(head.VehicleId, -1) << "not seated yet";
    // Its path is over: the undo cannot count on the finished path reporting a cancel.
    ObjectOf(head)->SetCancelCallback(nullptr);

    EventManager::Send(GamePlayEvent::UnDo{true});
    EXPECT_EQ(head.getingOnVehicleId, 0);
    EXPECT_TRUE(InLine(head));
    EXPECT_TRUE(level.GettingOnPassengerDict().empty());
    ASSERT_TRUE(RunUntil([&] { return !bus.IsUndoing; }, 20.0f));
    StepSeconds(1.0f);
    EXPECT_EQ(head.VehicleId, -1) << "the cancelled walk seats nobody";
    EXPECT_EQ(bus.CurrentPassengerCount(), 0);
    EXPECT_NE(level.GetVehicleMap().GetVehicleEntityById(busId), nullptr);

    Tap(bus);
    EXPECT_TRUE(RunUntil([&] { return head.VehicleId == busId; }, 30.0f)) << "the passenger boards again";
}
