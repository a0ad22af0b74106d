// Boarding with the scene: the walk from the line to the seat, the seats of passengers walking at
// the same time, the 0.2 s before a vehicle counts as full, and a level left mid-walk.

#include "engine/Transform.h"
#include "gameplay/BoardingLevel.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "level/VehiclePassengerObject.h"
#include "level/VehicleRunFlowPath.h"
#include "shell/NotiName.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

using namespace merrowin;
using namespace merrowin::test;

namespace {

// The pool counts cached objects by prefab path, so CachedPassengers follows the passengers only
// while this is the path their objects are pooled under.
constexpr const char* PASSENGER_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_1.prefab";

class BoardingSceneTest : public BoardingLevel {
protected:
    // Asks for the level's scene, so that SetLines has a world to place passengers in and Park
    // moves a vehicle object to its slot.
    BoardingSceneTest() : BoardingLevel(true) {}

    // A missing object throws, which GoogleTest reports as a failure of the running test, where a
    // null dereference would end the whole run.
    static VehiclePassengerObject& Object(const VehiclePassengerEntity& passenger) {
        VehiclePassengerObject* object = ObjectOf(passenger);
        if (!object) throw std::logic_error("no scene object");
        return *object;
    }
    static VehicleObject& Object(const VehicleEntity& vehicle) {
        VehicleObject* object = ObjectOf(vehicle);
        if (!object) throw std::logic_error("no scene object");
        return *object;
    }
    // Frames until the passenger sits under the vehicle's object, at most `seconds`.
    bool WalkUntilSeated(const VehiclePassengerEntity& passenger, const VehicleEntity& vehicle, float seconds) {
        // Seated here means that the object hangs under the vehicle's transform. That comes before
        // the entity counts as aboard: getingOnVehicleId still holds the vehicle at this moment
        // and VehicleId follows after the shrink. The check precedes each frame, so a passenger
        // already seated costs no frame.
        for (float t = 0; t < seconds; t += engine.FrameStep()) {
            if (Object(passenger).GetTransform().Parent() == &Object(vehicle).GetTransform()) return true;
            engine.Frame();
        }
        return false;
    }
    static int CachedPassengers() { return PoolManager::Instance()->GetCachedItemCount(PASSENGER_PATH); }
};

// Compares each component within 0.001 and stays a macro so that a failure shows the line of the
// test. The arguments are evaluated again for the message, so pass expressions without side
// effects.
#define EXPECT_NEAR_VEC(a, b)                                                                                  \
    EXPECT_TRUE(glm::all(glm::epsilonEqual((a), (b), 1e-3f))) << "(" << (a).x << ", " << (a).y << ", "       \
                                                              << (a).z << ") vs (" << (b).x << ", " << (b).y \
                                                              << ", " << (b).z << ")"

} // namespace

// Three of four seats are taken, so the head gets seat index 3, the last one, and its boarding is
// what fills the vehicle. The queued click record shows the moment of filling from outside: it
// stays while the passenger shrinks and goes once the vehicle is full.
TEST_F(BoardingSceneTest, TheHeadWalksOutOfItsLineToItsSeatAndTheVehicleIsFullOnlyOnceItHasShrunk) {
    SetLines(Line({RED, BLUE}));
    VehicleEntity& red = Park(FOUR_SEATS, RED, 3);
    OperateRecordManager& records = gamePlay->OpRecordManager();
    records.Enqueue(std::make_unique<ClickVehicleOperate>(red.Id));
    VehiclePassengerEntity& head = *Lines().GetFirstPassenger();
    // Read before the check sends the head off, since the walk moves the object and the path is
    // compared with where it began.
    const glm::vec3 start = Object(head).GetTransform().Position();

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(head.getingOnVehicleId, red.Id);
    EXPECT_EQ(head.seatIndex, 3);
    EXPECT_TRUE(gamePlay->IsVehicleWaitForPassengers(red));
    EXPECT_EQ(Sent(NotiName::GAMEPLAY_PASSENGER_GET_ON), 1);
    const auto& path = Object(head).FlowPath()->Path();
    ASSERT_TRUE(path.has_value());
    ASSERT_EQ(path->Path.size(), 4u);
    EXPECT_NEAR_VEC(path->Path[0].Pos, start);
    // The path has four points: the start, a step out of the line by OffsetZ, a walk along x at
    // that same z to the slot's x, and then the seat.
    const float walkZ = start.z + GamePlayAnimationParam::Instance().GetOnParam.OffsetZ;
    EXPECT_NEAR_VEC(path->Path[1].Pos, glm::vec3(start.x, start.y, walkZ));
    const glm::vec3 slot = gamePlay->GetParkingQueue().GetPlatformByIndex(red.PlatformIndex)->GetTransform().Position();
    EXPECT_NEAR_VEC(path->Path[2].Pos, glm::vec3(slot.x, 0.0f, walkZ)) << "straight out of the slot";
    EXPECT_NEAR_VEC(path->Path[3].Pos, Object(red).GetSeatPositionByIndex(3));

    ASSERT_TRUE(WalkUntilSeated(head, red, 10.0f));
    EXPECT_EQ(Sent(NotiName::PLAY_SOUND), 1);
    EXPECT_FALSE(red.IsFull());
    // 0.15 s stays below the 0.2 s of shrinking; the further 0.1 s below brings it to 0.25 s, past
    // the end.
    engine.Seconds(0.15f);
    EXPECT_FALSE(red.IsFull()) << "still shrinking";
    EXPECT_EQ(records.GetUndoOperateQueue().size(), 1u);
    EXPECT_EQ(head.getingOnVehicleId, red.Id);

    engine.Seconds(0.1f);
    EXPECT_TRUE(red.IsFull());
    EXPECT_EQ(head.VehicleId, red.Id);
    EXPECT_EQ(head.getingOnVehicleId, 0);
    EXPECT_FALSE(gamePlay->IsVehicleWaitForPassengers(red));
    EXPECT_TRUE(records.GetUndoOperateQueue().empty());
    EXPECT_NEAR(Object(head).GetTransform().LocalScale().x,
                GamePlayAnimationParam::Instance().GetOnParam.PassengerSizeOnVehicle, 1e-4f);
}

// The six-seat vehicle has VIP seats 0 and 1, so a normal passenger starts at seat 2. The second
// passenger is sent while the first still walks, so both count as getting on before either has sat
// down.
TEST_F(BoardingSceneTest, APassengerSentWhileAnotherStillWalksTakesTheNextSeatOfItsKind) {
    SetLines(Line({RED, RED}, {true, false}));
    VehicleEntity& vip = Park(SIX_SEATS_VIP, RED);
    VehiclePassengerEntity& first = *Lines().Passengers()[0];
    VehiclePassengerEntity& second = *Lines().Passengers()[1];

    gamePlay->CheckPassengerGetOn();
    EXPECT_EQ(first.seatIndex, 0);
    EXPECT_EQ(second.getingOnVehicleId, 0) << "the next head goes once the line has moved up";

    engine.Seconds(0.3f);
    EXPECT_EQ(first.getingOnVehicleId, vip.Id) << "still walking";
    EXPECT_EQ(second.getingOnVehicleId, vip.Id);
    EXPECT_EQ(second.seatIndex, 2) << "after the two VIP seats";
    EXPECT_EQ(gamePlay->GetOnPassengerCount(), 2);
    EXPECT_EQ(gamePlay->GetGettingOnVehicleCount(vip), 2);

    // Waits for the passenger sent last, then lets 0.3 s pass to cover the 0.2 s shrink, after
    // which both count as seated.
    ASSERT_TRUE(WalkUntilSeated(second, vip, 10.0f));
    engine.Seconds(0.3f);
    EXPECT_EQ(vip.CurrentVIPSeatPassengerCount(), 1);
    EXPECT_EQ(vip.CurrentPassengerCount(), 2);
}

// Two of the three passengers have been sent when the level ends and one still stands in line, so
// the return to the pool is tried for both states.
TEST_F(BoardingSceneTest, LeavingTheLevelMidWalkCallsNothingBackAndReturnsEveryPassengerObject) {
    SetLines(Line({RED, RED, BLUE}));
    Park(FOUR_SEATS, RED);
    // Counted after SetLines has given the three passengers their objects, so their return shows
    // as exactly three more.
    const int cached = CachedPassengers();
    ASSERT_GE(VehiclePassengerObject::POOL_CAPACITY - cached, 3) << "room in the pool for all three";
    gamePlay->CheckPassengerGetOn();
    engine.Seconds(0.3f); // the first walks, the second has just been sent
    ASSERT_EQ(gamePlay->GetOnPassengerCount(), 2);
    ASSERT_EQ(Sent(NotiName::PLAY_SOUND), 0);
    const size_t sounds = Sent(NotiName::PLAY_SOUND);

    // The fixture's destructor calls EndLevel again, so a second call on a level already ended has
    // to be harmless.
    EndLevel();
    EXPECT_EQ(CachedPassengers(), cached + 3);
    // Frames go on without the level; a walk that still called back would show as a boarding sound
    // or a changed pool count.
    engine.Seconds(5.0f);
    EXPECT_EQ(static_cast<size_t>(Sent(NotiName::PLAY_SOUND)), sounds);
    EXPECT_EQ(CachedPassengers(), cached + 3);
}
