/*
 * Builds vehicles from hand-made cells and checks what their scene objects show, which taps they
 * pass on and which callbacks they still make after a release. A cell goes through VehicleEntity
 * and VehicleMap::FillVehicleObj to a VehicleObject, which switches between a map look
 * (noSeatVehicle) and a parked look (withSeatVehicle). Results are read from the object itself or
 * from clickedVehicles and notifications, which the base fixture collects and which stay filled
 * until cleared. Time passes only through the engine's frame calls, so anything delayed needs a
 * frame before it can be checked.
 */
#include "level/VehicleObject.h"

#include "engine/tween/Tweens.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardSceneFixture.h"
#include "level/ClockChainShow.h"
#include "level/ClockNumShow.h"
#include "level/VIPSeatShow.h"
#include "level/VehicleEntity.h"
#include "level/VehicleMap.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehicleRunFlowPath.h"
#include "shell/NotiName.h"

#include <deque>
#include <memory>

using namespace merrowin;
using merrowin::testing::BoardSceneTest;

namespace {

// Keeps all cells and entities of a test alive until its end, so tests can hold plain references
// to them, even to a vehicle they have already destroyed in the game's sense.
class VehicleObjectTest : public BoardSceneTest {
protected:
    // A vehicle of the cell and colour with its scene object, placed at the board's origin.
    VehicleEntity& Vehicle(LevelCell cell, int32_t specie = 1) {
        // The cell is copied in, so a caller may change or reuse its own cell afterwards without
        // touching this vehicle.
        cells.push_back(cell);
        vehicles.push_back(std::make_unique<VehicleEntity>(cells.back(), specie));
        VehicleEntity& vehicle = *vehicles.back();
        vehicle.SetWorldPos({4, 0, 6});
        VehicleMap::FillVehicleObj(nullptr, vehicle);
        return vehicle;
    }
    static LevelCell Cell(VehicleCategory category) {
        LevelCell cell;
        cell.category = category;
        return cell;
    }
    // Needs a vehicle that has its scene object, as the cast result is dereferenced at once. Tests
    // that look at an object after Destroy take the reference or pointer before it.
    static VehicleObject& ObjectOf(const VehicleEntity& vehicle) {
        return *dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    }
    // Calls the listener directly, past camera, raycast and touch lock, so a refused tap here is
    // refused by the vehicle itself.
    static void Tap(const VehicleEntity& vehicle) {
        ObjectOf(vehicle).InputEventListener()->OnPointerClick();
    }
    // Brings the x angle into -180 to 180, so that a small backward tilt compares as near zero:
    // 355 becomes -5, while 5 stays 5.
    static float TiltX(const VehicleObject& object) {
        const glm::vec3 euler = object.GetTransform().LocalEulerAngles();
        return euler.x > 180 ? euler.x - 360 : euler.x;
    }

    // A deque, because its push_back leaves references to earlier elements valid, while a growing
    // vector would move the cells. Declared before the vehicles, the cells are also destroyed
    // after them.
    std::deque<LevelCell> cells;
    std::vector<std::unique_ptr<VehicleEntity>> vehicles;
};

} // namespace

// A tap ends in one of three ways: it is raised, it is refused with a shake, or, while undoing, it
// is dropped with neither.
TEST_F(VehicleObjectTest, ALockedVehicleOrARunningClockShakesAndSendsNothingOthersRaiseClickVehicle) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to plain function pointers.
        void (*prepare)(LevelCell&);
        bool undoing;
        bool clicks;
        bool shakes;
    };
    // The two clock rows mark the boundary: a clock with steps left blocks the tap, while one at 0
    // counts as run out and lets it through even though the clock flag is still set.
    const Case cases[] = {
        {"plain", [](LevelCell&) {}, false, true, false},
        {"locked", [](LevelCell& c) { c.lockCar = true; }, false, false, true},
        {"clock at 3", [](LevelCell& c) { c.clock = true, c.clockStep = 3; }, false, false, true},
        {"clock at 0", [](LevelCell& c) { c.clock = true, c.clockStep = 0; }, false, true, false},
        {"undoing", [](LevelCell&) {}, true, false, false},
    };
    for (const Case& c : cases) {
        LevelCell cell = Cell(VehicleCategory::Vehicle4);
        c.prepare(cell);
        VehicleEntity& vehicle = Vehicle(cell);
        // Undoing is state of the entity and not of the cell, so it is set here and not in
        // prepare.
        vehicle.IsUndoing = c.undoing;
        // The list is shared by all cases; without this the click of the plain case would still be
        // in it for the locked one.
        clickedVehicles.clear();
        Tap(vehicle);
        EXPECT_EQ(clickedVehicles,
                  c.clicks ? std::vector<VehicleEntity*>{&vehicle} : std::vector<VehicleEntity*>{})
            << c.name;
        EXPECT_EQ(ObjectOf(vehicle).ShakeSequence().IsActive(), c.shakes) << c.name;
    }
}

TEST_F(VehicleObjectTest, AHiddenSixSeaterShowsTheBlackTextureTheMarkAndNoArrows) {
    // Both textures exist, so the check on the black one proves a choice: were the colour texture
    // picked, its path would show up instead.
    ProvideAsset(VehicleObjectNoSeat::BlackTexturePath(6));
    ProvideAsset(VehicleObjectNoSeat::TexturePath(6, 4));
    LevelCell cell = Cell(VehicleCategory::Vehicle6);
    cell.hide = true;
    const VehicleEntity& vehicle = Vehicle(cell, 4);
    const VehicleObjectNoSeat& model = *ObjectOf(vehicle).noSeatVehicle;
    EXPECT_EQ(TexturePathOf(model.meshRenderer), VehicleObjectNoSeat::BlackTexturePath(6));
    EXPECT_TRUE(model.askObject->ActiveSelf());
    EXPECT_FALSE(model.directionArrow->GetGameObject().ActiveSelf());
}

// The arrow depends on the kind of vehicle and not on the texture: a missing texture leaves the
// ordinary arrow on, and a key vehicle has its texture but no arrow.
TEST_F(VehicleObjectTest, TheMapLookShowsTheArrowAndTextureOfTheVehiclesKind) {
    ProvideAsset(VehicleObjectNoSeat::TexturePath(4, 3));
    // Provided although no case expects it. The fire truck's "(none)" therefore means that the
    // texture was not applied, not that it could not be found.
    ProvideAsset(VehicleObjectNoSeat::TexturePath(10, 100));
    struct Case {
        const char* name;
        VehicleCategory category;
        void (*prepare)(LevelCell&);
        int32_t specie;
        std::string texture;
        bool normal, fast, reversing;
    };
    // Colour 9 is never provided, which makes the last row the missing asset case.
    const Case cases[] = {
        {"ordinary", VehicleCategory::Vehicle4, [](LevelCell&) {}, 3, VehicleObjectNoSeat::TexturePath(4, 3),
         true, false, false},
        {"fast", VehicleCategory::Vehicle4, [](LevelCell& c) { c.fast = true; }, 3,
         VehicleObjectNoSeat::TexturePath(4, 3), false, true, false},
        {"reversing", VehicleCategory::Vehicle4, [](LevelCell& c) { c.switchForward = true; }, 3,
         VehicleObjectNoSeat::TexturePath(4, 3), false, false, true},
        {"key", VehicleCategory::Vehicle4, [](LevelCell& c) { c.keyCar = true; }, 3,
         VehicleObjectNoSeat::TexturePath(4, 3), false, false, false},
        {"fire truck", VehicleCategory::Vehicle10, [](LevelCell& c) { c.fireTruck = true; }, 100, "(none)",
         false, false, false},
        {"missing texture", VehicleCategory::Vehicle4, [](LevelCell&) {}, 9, "(none)", true, false, false},
    };
    for (const Case& c : cases) {
        LevelCell cell = Cell(c.category);
        c.prepare(cell);
        // The temporary look of this chain is harmless: Vehicle returns a reference to an entity
        // the fixture owns, so the model outlives the statement.
        const VehicleObjectNoSeat& model = *ObjectOf(Vehicle(cell, c.specie)).noSeatVehicle;
        EXPECT_EQ(TexturePathOf(model.meshRenderer), c.texture) << c.name;
        EXPECT_EQ(model.directionNormalObj->ActiveSelf(), c.normal) << c.name;
        EXPECT_EQ(model.directionFastObj->ActiveSelf(), c.fast) << c.name;
        EXPECT_EQ(model.directionSwitchForwardObj->ActiveSelf(), c.reversing) << c.name;
    }
}

TEST_F(VehicleObjectTest, AnAmbulanceBreathesOnlyWithOneOrTwoMovesLeft) {
    LevelCell cell = Cell(VehicleCategory::Vehicle6);
    cell.ambulance = true;
    cell.ambulanceParam.step = 3;
    VehicleEntity& ambulance = Vehicle(cell, 200);
    const VehicleObjectNoSeat& model = *ObjectOf(ambulance).noSeatVehicle;
    // One ambulance runs through the steps in falling order, so step 0 also proves that the effect
    // shown at 2 and 1 is taken away again, not merely never started.
    for (const auto& [step, breathes] : {std::pair{3, false}, {2, true}, {1, true}, {0, false}}) {
        ambulance.AmbulanceStep = step;
        // Writing the step alone is followed by this call to bring the effect and the label up to
        // date; the label shows the number at every step, 0 included.
        ambulance.UpdateAmbulance(true, true);
        EXPECT_EQ(model.AmbulanceBreathVfx() != nullptr, breathes) << "step " << step;
        EXPECT_EQ(model.txtAmbulanceStep->GetText(), std::to_string(step));
    }
}

// Turns are queued and played one by one. Without the wait between them the two would cancel out,
// 90 to 270 and back to 90, and the player would see nothing.
TEST_F(VehicleObjectTest, TwoReversalsQueuedInOneFrameTurnOnTheNextFrameAndOneSecondLater) {
    LevelCell cell = Cell(VehicleCategory::Vehicle4);
    cell.switchForward = true;
    cell.angle = 90;
    cell.forward = VehicleForward::Down;
    VehicleEntity& vehicle = Vehicle(cell);
    engine.Frame(); // the enable of the fresh object has emptied its queue
    const engine::Transform& transform = ObjectOf(vehicle).GetTransform();
    const glm::quat start = transform.LocalRotation();
    vehicle.UpdateSwitchForwardStep(); // to 270
    vehicle.UpdateSwitchForwardStep(); // back to 90
    // Queuing turns nothing by itself; the rotation is still exactly the one before both calls.
    EXPECT_EQ(transform.LocalRotation(), start);
    engine.Frame();
    EXPECT_NEAR(transform.LocalEulerAngles().y, 270, 1e-3);
    // The two checks close in on the one second gap: 0.95 s after the first turn the vehicle still
    // stands at 270, and at about 1.05 s it is back at 90.
    engine.Seconds(0.95f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 270, 1e-3);
    engine.Seconds(0.1f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 1e-3);
}

TEST_F(VehicleObjectTest, AParkedTenSeatVipVehicleShowsFourMarksOverItsVipSeats) {
    StartLevel();
    LevelCell cell = Cell(VehicleCategory::Vehicle10);
    cell.VIPSeat = true;
    VehicleEntity& vehicle = Vehicle(cell);
    VehicleObject& object = ObjectOf(vehicle);
    object.ChangeState(VehicleState::WithSeat);
    const VehicleObjectWithSeat& parked = *object.withSeatVehicle;
    // Stops the test on a wrong count, as the loops below index marks and seats 0 to 3.
    ASSERT_EQ(parked.VipSeatCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(parked.VipSeatShow(i)->GetGameObject().ActiveSelf());
        // Mark i follows the object of seat i, so the order of the marks is the order of the seat
        // list.
        EXPECT_EQ(parked.VipSeatShow(i)->followVehicle.Get(), &parked.SeatList()[i]->GetGameObject());
    }
    EXPECT_FALSE(object.noSeatVehicle->VipSeatShow()->GetGameObject().ActiveSelf()) << "the map mark hides";
    // With four marks, index 7 is out of range and must change nothing. Index 2 hides that one
    // mark and leaves 0, 1 and 3 showing.
    object.withSeatVehicle->HideVIPSeatByIndex(7);
    object.withSeatVehicle->HideVIPSeatByIndex(2);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(parked.VipSeatShow(i)->GetGameObject().ActiveSelf(), i != 2);

    EXPECT_TRUE(NotificationNames().empty()) << "handed over one frame later";
    engine.Frame();
    engine.Frame();
    // Five names, although mark 2 was hidden before the first frame: hiding a mark does not
    // withdraw its handover. The four parked marks come after the single CREATE_VIP_SEAT, which is
    // why the body of mark 0 is read from index 1 below.
    EXPECT_EQ(NotificationNames(),
              (std::vector<std::string>{NotiName::CREATE_VIP_SEAT, NotiName::CREATE_VEHICLE_VIP_SEAT,
                                        NotiName::CREATE_VEHICLE_VIP_SEAT, NotiName::CREATE_VEHICLE_VIP_SEAT,
                                        NotiName::CREATE_VEHICLE_VIP_SEAT}));
    // The pointer form of any_cast gives null on a wrong body type, which the assertion reports,
    // where the reference form would throw.
    const auto* body = std::any_cast<BoardOverlay::LabelOverObject>(&notifications[1].body);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->first, &parked.VipSeatShow(0)->GetGameObject());
    EXPECT_EQ(body->second, &parked.SeatList()[0]->GetGameObject());
}

TEST_F(VehicleObjectTest, TheParkedLookTakesNoTapsUntilTheMapLookComesBack) {
    VehicleEntity& vehicle = Vehicle(Cell(VehicleCategory::Vehicle4));
    VehicleObject& object = ObjectOf(vehicle);
    // Must be set before the state change, which is when the object takes its parked scale from
    // it.
    GamePlayAnimationParam::Instance().ParkingVehicleScale = glm::vec3(0.8f);
    object.ChangeState(VehicleState::WithSeat);
    EXPECT_FALSE(object.noSeatVehicle->GetGameObject().ActiveSelf());
    EXPECT_TRUE(object.withSeatVehicle->GetGameObject().ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale(), glm::vec3(0.8f));
    // The tap reaches the listener even in the parked look, so the empty list shows that the
    // state, not a hidden object, stops it.
    Tap(vehicle);
    EXPECT_TRUE(clickedVehicles.empty());
    // Going back to the map look needs nothing but the state change to make the same listener
    // raise taps again.
    object.ChangeState(VehicleState::NoSeat);
    Tap(vehicle);
    EXPECT_EQ(clickedVehicles.size(), 1u);
}

TEST_F(VehicleObjectTest, AShakeStartedDuringAnotherBeginsWithoutTilt) {
    VehicleEntity& vehicle = Vehicle(Cell(VehicleCategory::Vehicle4));
    VehicleObject& object = ObjectOf(vehicle);
    // A heading other than 0 shows that restarting a shake levels the x axis alone: a reset of the
    // whole rotation would lose the 45 degrees.
    object.GetTransform().SetLocalEulerAngles({0, 45, 0});
    object.ShakeOnAxisX();
    engine.Frames(2);
    // A precondition of the test: if the first shake had not tilted the vehicle yet, the level
    // start of the second would prove nothing.
    ASSERT_GT(std::abs(TiltX(object)), 1.0f) << "the first shake tilts the vehicle";
    object.ShakeOnAxisX();
    // Checked without a frame in between, so the levelling happens inside the call. A tilt left
    // standing would otherwise carry over into the new shake.
    EXPECT_NEAR(TiltX(object), 0, 1e-3);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().y, 45, 1e-3);
    engine.Seconds(1.0f);
    EXPECT_FALSE(object.ShakeSequence().IsActive());
    EXPECT_NEAR(TiltX(object), 0, 1e-2) << "a whole shake ends level";
}

TEST_F(VehicleObjectTest, TheClockLabelIsHandedToTheDisplayOneFrameLaterOnlyWhileALevelRuns) {
    // The running round comes first and stops its level at the end, so the second round has none
    // running.
    for (const bool running : {true, false}) {
        notifications.clear();
        if (running) StartLevel();
        LevelCell cell = Cell(VehicleCategory::Vehicle4);
        cell.clock = true;
        cell.clockStep = 2;
        VehicleEntity& vehicle = Vehicle(cell);
        const VehicleObjectNoSeat& model = *ObjectOf(vehicle).noSeatVehicle;
        // The label exists in both rounds with its text and chains; the running level decides only
        // about handing it over.
        ASSERT_NE(model.ClockNum(), nullptr);
        EXPECT_EQ(model.ClockNum()->txtNum->GetText(), "2");
        EXPECT_EQ(model.clockChainRoot->left->GetCurrentState()->name, "normal");
        engine.Frames(2);
        if (!running) {
            EXPECT_TRUE(notifications.empty());
            continue;
        }
        ASSERT_EQ(NotificationNames(), std::vector<std::string>{NotiName::CREATE_CLOCK_NUM});
        const auto* body = std::any_cast<BoardOverlay::LabelAtPoint>(&notifications[0].body);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->first, &model.ClockNum()->GetGameObject());
        // The body carries a point on the screen, the clock's place seen through the map camera,
        // and not the clock's world position.
        EXPECT_EQ(body->second,
                  sceneRoot->mapCamera->WorldToScreenPoint(model.clockRoot->GetTransform().Position()));
        StopLevel();
    }
}

TEST_F(VehicleObjectTest, TheClockAtZeroBreaksItsChainsAndHidesThemAfterwards) {
    LevelCell cell = Cell(VehicleCategory::Vehicle4);
    cell.clock = true;
    cell.clockStep = 1;
    VehicleEntity& vehicle = Vehicle(cell);
    const VehicleObjectNoSeat& model = *ObjectOf(vehicle).noSeatVehicle;
    // Lowers the count from 1 to 0 in the entity; the UpdateClock call after it is what makes the
    // object show it.
    vehicle.DelClockStep(1);
    vehicle.UpdateClock(true, true);
    EXPECT_FALSE(model.ClockNum()->GetGameObject().ActiveSelf());
    EXPECT_EQ(model.clockChainRoot->right->GetCurrentState()->name, "chain");
    // The number goes at once, but the chains have to stay visible while their breaking plays, so
    // their root is hidden later, within 0.65 s.
    EXPECT_TRUE(model.clockChainRoot->GetGameObject().ActiveSelf());
    engine.Seconds(0.65f);
    EXPECT_FALSE(model.clockChainRoot->GetGameObject().ActiveSelf());
}

// Starts everything that could call back late, namely path, near-end, cancel, chain and wobble,
// then releases the vehicle and waits beyond all of it. A late call would act on an object that
// may already show another vehicle.
TEST_F(VehicleObjectTest, ReleasedMidTweenAndMidPathTheVehicleCallsNothingBack) {
    LevelCell cell = Cell(VehicleCategory::Vehicle4);
    cell.fast = true;
    cell.clock = true;
    cell.clockStep = 1;
    StartLevel();
    VehicleEntity& vehicle = Vehicle(cell);
    VehicleObject& object = ObjectOf(vehicle);
    int callbacks = 0;
    const auto count = [&callbacks] { ++callbacks; };
    // The way from z 6 to z 30 is 24 units, 4.8 s at speed 5, so the 6 seconds waited below would
    // reach the last node if the run went on.
    object.RunPath(DrivePath({PathNode({4, 0, 6}, 0), PathNode({4, 0, 30}, 0, count, count)}), 5, count,
                   count, 0);
    object.SetCloseDistanceAndCallback(4, count);
    object.SetCancelCallback(count);
    const int before = callbacks;    // node 1 became the target inside RunPath
    vehicle.UpdateClock(true, true); // starts the chains' delayed hiding
    object.PlayFastAnimation();      // its second stage waits for the first move
    engine.Frame();
    ASSERT_TRUE(object.IsDriving());

    // Releases the object without destroying it, so the reference taken above can still be read
    // below. The drive ends right here, not on the next frame.
    vehicle.Destroy();
    EXPECT_FALSE(object.IsDriving());
    engine.Seconds(6);
    EXPECT_EQ(callbacks, before + 1) << "only the start callback of the first frame, before the release";
    // Without a release the chains would have been hidden long before these 6 seconds were over.
    EXPECT_TRUE(object.noSeatVehicle->clockChainRoot->GetGameObject().ActiveSelf())
        << "the chains' hiding belonged to the released use";
    EXPECT_FALSE(engine::Tweens::IsTweening(object.root)) << "no wobble started after the release";
}

// Here the scene object itself is destroyed, in the middle of a path and a shake, so it is not
// touched again and the counter is the only evidence.
TEST_F(VehicleObjectTest, AVehicleDestroyedMidPathCallsNothingBack) {
    VehicleEntity& vehicle = Vehicle(Cell(VehicleCategory::Vehicle4));
    VehicleObject& object = ObjectOf(vehicle);
    int callbacks = 0;
    const auto count = [&callbacks] { ++callbacks; };
    object.RunPath(DrivePath({PathNode({4, 0, 6}, 0), PathNode({4, 0, 30}, 0, count)}), 5, count, nullptr, 0);
    // Destroying the object must not count as a cancelled run either: this callback raises the
    // same counter.
    object.SetCancelCallback(count);
    object.ShakeOnAxisX();
    engine.Frame();
    // Taken after the frame, so that the calls made while the run was still alive are not blamed
    // on the destruction.
    const int before = callbacks;
    object.GetGameObject().Destroy();
    engine.Seconds(6);
    EXPECT_EQ(callbacks, before);
}

TEST_F(VehicleObjectTest, TheKeyFliesToItsLockWithTouchLockedAndTheLockOpensAtTheEnd) {
    StartLevel();
    // The second round removes the key in mid-flight. The touch lock must be given back then too,
    // or the board would take no more input.
    for (const bool releasedOnTheWay : {false, true}) {
        LevelCell keyCell = Cell(VehicleCategory::Vehicle4);
        keyCell.keyCar = true;
        LevelCell lockCell = Cell(VehicleCategory::Vehicle6);
        lockCell.lockCar = true;
        VehicleEntity& key = Vehicle(keyCell);
        VehicleEntity& lock = Vehicle(lockCell);
        key.PlayUnlockAnim(&lock);
        // The game state changes before the flight ends: the entity is unlocked while the lock is
        // still drawn.
        EXPECT_FALSE(lock.LockCar) << "unlocked for the game at once";
        EXPECT_EQ(UIManager::Instance().TouchLockCount(), 1);
        engine.Seconds(1.5f);
        if (releasedOnTheWay) key.Destroy();
        engine.Seconds(2.0f);
        EXPECT_EQ(UIManager::Instance().TouchLockCount(), 0);
        const VehicleObject& lockObject = ObjectOf(lock);
        // After a whole flight the lock object is hidden and its animation has played. With the
        // key gone on the way neither happens, so the lock stays visible although the entity is
        // already unlocked.
        EXPECT_EQ(lockObject.lockObj->ActiveSelf(), releasedOnTheWay) << "the lock shows open at the end";
        EXPECT_EQ(lockObject.lockAnim->GetCurrentState() != nullptr, !releasedOnTheWay);
    }
}

TEST_F(VehicleObjectTest, TurnsStillQueuedWhenAVehicleGoesBackDoNotReachTheNextOneShownByItsObject) {
    LevelCell cell = Cell(VehicleCategory::Vehicle4);
    cell.switchForward = true;
    cell.angle = 90;
    cell.forward = VehicleForward::Down;
    VehicleEntity& reversing = Vehicle(cell);
    // Taken before Destroy, to be compared with the object the next vehicle gets.
    const VehicleObject* object = &ObjectOf(reversing);
    reversing.UpdateSwitchForwardStep();
    reversing.UpdateSwitchForwardStep();
    reversing.Destroy();

    // This vehicle does not reverse and stands at 30, so a turn left over from the first one would
    // show as another angle.
    LevelCell still = Cell(VehicleCategory::Vehicle4);
    still.angle = 30;
    still.forward = VehicleForward::Down;
    VehicleEntity& next = Vehicle(still);
    // The test means something only if the same object is reused; a new one could not carry old
    // turns.
    ASSERT_EQ(&ObjectOf(next), object) << "the pooled object comes back";
    // Long enough for both old turns, which would come on the next frame and one second after it.
    engine.Seconds(2);
    EXPECT_NEAR(object->GetTransform().LocalEulerAngles().y, 30, 1e-3);
}
