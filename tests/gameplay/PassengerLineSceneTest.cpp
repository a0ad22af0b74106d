// The passenger lines with their scene objects: places on the L-shaped grid, the line moving up,
// the walks in and out, the undo re-layout, the pool, and a level left while passengers move.

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Animator.h"
#include "framework/PoolManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/VehiclePassengerQueue.h"
#include "level/BlockAnimationController.h"
#include "level/BoardPrefabs.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "level/VehicleRunFlowPath.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace merrowin;

namespace {

constexpr const char* PASSENGER_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_1.prefab";
// World position of place 0, the head of the line. It is away from the origin, so a place computed
// without its start would show up as wrong.
const glm::vec3 START{10.0f, 0.0f, 30.0f};
constexpr float STEP = 1.5f; // PassengerSize 1 + PassengerOffset 0.5
// Places 0 to 5 run along x and later ones turn along z, so place 5 is cell (5, 0) and place 6 is
// cell (5, 1).
constexpr int32_t CORNER = 5;

// Colours cycle through 1, 2, 3, and the last field numbers the people in line order, so that
// individuals can be told apart after a line has been rearranged.
std::vector<ColorPeople> Line(size_t count) {
    std::vector<ColorPeople> line;
    for (size_t i = 0; i < count; ++i)
        line.push_back({static_cast<int32_t>(i % 3) + 1, false, static_cast<int32_t>(i)});
    return line;
}

class PassengerLineSceneTest : public ::testing::Test {
protected:
    PassengerLineSceneTest() {
        VehiclePassengerEntity::IdIndex = 1;
        // The prefabs have to be registered before a test fills a line with objects, because the
        // passengers' objects are made from them.
        BoardPrefabs::Register(engine.GetPrefabs());
        tuning.PassengerSize = 1.0f;
        tuning.PassengerOffset = 0.5f;
        tuning.PassengerCountOnX = CORNER;
        tuning.PassengerEuler = {0.0f, 90.0f, 0.0f};
        tuning.PassengerMoveForwardStepDuration = 3.0f;
        // The first number is a walking speed, the second a wait in seconds between two
        // passengers. Tests that need other values change them before calling Lines.
        tuning.passengerMoveParam = {10.0f, 0.05f};
        tuning.passengerUndoParam = {6.0f, 0.0f};
        // The two lists give the cells used when there are two lines. A single line stands on the
        // L-shaped grid instead.
        tuning.PassengerPositionList = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        tuning.PassengerPositionList2 = {{0, 2}, {1, 2}, {2, 2}, {3, 2}};
        world = &engine::GameObject::Create("world").GetTransform();
    }
    ~PassengerLineSceneTest() override {
        // The destructor body runs before the members are destroyed, so passengers go back to the
        // pool while the engine still exists. The pointer is null when a test has dropped its
        // queue itself.
        if (queue) queue->Clear();
    }

    // A second call replaces the queue and destroys the earlier one, so references from the first
    // call must not be used afterwards. Up to 18 people of a line get a place, and the rest wait
    // in the colour queue.
    VehiclePassengerQueue& Lines(size_t count, size_t count2 = 0) {
        queue = std::make_unique<VehiclePassengerQueue>(tuning);
        queue->Fill(Line(count), Line(count2));
        return *queue;
    }
    static VehiclePassengerObject& ObjectOf(const VehiclePassengerEntity* passenger) {
        VehiclePassengerObject* object = VehiclePassengerQueue::ObjectOf(*passenger);
        // Throwing ends the test with a clear message where a null object would otherwise be
        // dereferenced.
        if (!object) throw std::logic_error("no scene object");
        return *object;
    }
    static glm::vec3 PositionOf(const VehiclePassengerEntity* passenger) {
        return ObjectOf(passenger).GetTransform().Position();
    }
    // Turns a grid cell into a world position. Place(5, 12), the last of 18 places, is (10 + 7.5,
    // 0, 30 + 18) = (17.5, 0, 48).
    static glm::vec3 Place(int32_t x, int32_t z) { return START + glm::vec3(STEP * x, 0.0f, STEP * z); }
    static bool Walking(const VehiclePassengerEntity* passenger) {
        return ObjectOf(passenger).AnimationController()->GetAnimator()->GetBool("walk");
    }
    static int CachedPassengers() { return PoolManager::Instance()->GetCachedItemCount(PASSENGER_PATH); }
    // Steps frames until the flag is set, at most `seconds`; the time it took.
    float Until(const bool& flag, float seconds) {
        float elapsed = 0;
        // The flag is a reference, so a completion callback that sets the caller's variable during
        // a frame ends the loop. Running out of time does not fail by itself; the caller has to
        // check the flag or its effects.
        while (!flag && elapsed < seconds) {
            engine.Frame();
            elapsed += engine.FrameStep();
        }
        return elapsed;
    }

    // The engine is declared first and so destroyed last, after the queue and the tuning the queue
    // was built with.
    engine::TestEngine engine;
    GamePlayAnimationParam tuning;
    engine::Transform* world = nullptr;
    std::unique_ptr<VehiclePassengerQueue> queue;
};

// Compares each component within 0.001. The message leaves out y because the lines stand on flat
// ground. Both arguments are evaluated several times, so pass expressions without side effects.
#define EXPECT_NEAR_VEC(a, b)                                                                                  \
    EXPECT_TRUE(glm::all(glm::epsilonEqual((a), (b), 1e-3f))) << "(" << (a).x << ", " << (a).z << ") vs ("   \
                                                              << (b).x << ", " << (b).z << ")"

} // namespace

TEST_F(PassengerLineSceneTest, PassengersStandOnTheLShapedGridTurnedAndScaledAlike) {
    VehiclePassengerQueue& lines = Lines(18);
    lines.FillObjects(world, START, START);
    struct Case {
        int32_t index, x, z;
    };
    // The indices cover the head, both sides of the corner and the last place. Past the corner z
    // is the index less 5, so place 17 is at z = 12.
    for (const Case& c : {Case{0, 0, 0}, Case{4, 4, 0}, Case{5, 5, 0}, Case{6, 5, 1}, Case{17, 5, 12}}) {
        const VehiclePassengerEntity* passenger = lines.Passengers()[static_cast<size_t>(c.index)];
        const engine::Transform& t = ObjectOf(passenger).GetTransform();
        EXPECT_NEAR_VEC(t.Position(), Place(c.x, c.z));
        EXPECT_EQ(t.Parent(), world);
        EXPECT_EQ(t.LocalScale(), glm::vec3(1.0f));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Rotation(), engine::Transform::Euler({0, 90, 0}), 1e-4f)));
    }
}

TEST_F(PassengerLineSceneTest, TwoLinesStandOnTheirOwnLayouts) {
    VehiclePassengerQueue& lines = Lines(4, 3);
    const glm::vec3 start2 = START + glm::vec3(20.0f, 0.0f, 0.0f);
    lines.FillObjects(world, START, start2);
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[3]), Place(3, 0));
    // The third passenger of the second line takes cell (2, 2) of the second list, counted from
    // its own start: (30, 0, 30) plus 3 along x and 3 along z.
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers2()[2]), start2 + glm::vec3(STEP * 2, 0.0f, STEP * 2));
}

TEST_F(PassengerLineSceneTest, AfterTheHeadLeavesTheLineWalksUpRoundTheCornerAndTheNewcomerStandsLast) {
    // One more than the 18 places, so one person waits in the colour queue and can move in when
    // the head leaves.
    VehiclePassengerQueue& lines = Lines(19);
    lines.FillObjects(world, START, START);
    const VehiclePassengerEntity* round = lines.Passengers()[6]; // on (5, 1), moves to the corner
    const VehiclePassengerEntity* along = lines.Passengers()[3];
    lines.PopPassenger(true);
    // The newcomer has to be in the line before UpdatePassengerPos, which gives it an object and
    // puts it straight on the last place without a walk.
    lines.AutoFill();
    int completed = 0;
    lines.UpdatePassengerPos(world, START, [&] { ++completed; });

    const VehiclePassengerEntity* newcomer = lines.Passengers().back();
    EXPECT_NEAR_VEC(PositionOf(newcomer), Place(5, 12));
    EXPECT_EQ(round->QueueIndex, 5);
    EXPECT_TRUE(Walking(round));

    engine.Seconds(0.25f); // 1.5 units at 3 units a second take half a second
    EXPECT_EQ(completed, 0);
    // The passenger is halfway between cells (5, 1) and (5, 0), which shows that the move is
    // spread over time and is no jump.
    EXPECT_GT(glm::distance(PositionOf(round), Place(5, 0)), 0.1f);
    // 0.25 + 0.3 = 0.55 s, just over the half second the step takes.
    engine.Seconds(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR_VEC(PositionOf(round), Place(5, 0));
    EXPECT_NEAR_VEC(PositionOf(along), Place(2, 0));
    EXPECT_NEAR_VEC(PositionOf(newcomer), Place(5, 12));
    EXPECT_FALSE(Walking(round));
    EXPECT_FALSE(ObjectOf(round).moveHandle.IsActive());
}

TEST_F(PassengerLineSceneTest, ANewShiftStopsTheOneStillRunningWhoseCompletionNeverComes) {
    VehiclePassengerQueue& lines = Lines(10);
    lines.FillObjects(world, START, START);
    int first = 0;
    int second = 0;
    lines.PopPassenger(true);
    lines.UpdatePassengerPos(world, START, [&] { ++first; });
    // A step takes 0.5 s, so the first shift is still under way when the second starts.
    engine.Seconds(0.2f);
    lines.PopPassenger(true);
    lines.UpdatePassengerPos(world, START, [&] { ++second; });
    engine.Seconds(2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The new head was stopped between two places. It still ends exactly on place 0, so the second
    // shift aims at the place itself and not at one step from where it stood.
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[0]), Place(0, 0));
}

TEST_F(PassengerLineSceneTest, ScenelessLinesMoveTheirPlacesAtOnce) {
    VehiclePassengerQueue& lines = Lines(5);
    lines.PopPassenger(true);
    int completed = 0;
    // Without a world there is nothing to animate, so the completion runs inside the call and no
    // frame is needed.
    lines.UpdatePassengerPos(nullptr, START, [&] { ++completed; });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(lines.Passengers()[3]->QueueIndex, 3);
    EXPECT_EQ(lines.Passengers()[3]->PassengerObject, nullptr);

    // One of five has left already, so these four pops empty the line.
    lines.PopPassenger(true);
    lines.PopPassenger(true);
    lines.PopPassenger(true);
    lines.PopPassenger(true);
    lines.UpdatePassengerPos(nullptr, START, [&] { ++completed; });
    EXPECT_EQ(completed, 2) << "an empty line completes at once";
}

TEST_F(PassengerLineSceneTest, PassengerObjectsGoBackToAPoolThatKeeps68) {
    VehiclePassengerQueue& lines = Lines(18);
    lines.FillObjects(world, START, START);
    EXPECT_EQ(CachedPassengers(), 0);
    lines.Clear();
    EXPECT_EQ(CachedPassengers(), 18);
    for (const VehiclePassengerEntity* passenger : lines.Passengers())
        EXPECT_EQ(passenger->PassengerObject, nullptr);

    // The queue made the pool: later takers cannot change its cap.
    std::vector<engine::GameObject*> taken;
    // The 18 cached objects are handed out again and 62 more are made. Of the 80 returned the pool
    // keeps 68, although these calls ask for 1000.
    for (int i = 0; i < 80; ++i)
        taken.push_back(PoolManager::Instance()->Take(PASSENGER_PATH, 1000));
    for (engine::GameObject* object : taken)
        PoolManager::Instance()->Return(PASSENGER_PATH, *object);
    EXPECT_EQ(CachedPassengers(), VehiclePassengerObject::POOL_CAPACITY);
    EXPECT_EQ(VehiclePassengerObject::POOL_CAPACITY, 68);
}

TEST_F(PassengerLineSceneTest, AWalkOutLeavesTailFirstAndReturnsEveryoneAtTheEntryCell) {
    VehiclePassengerQueue& lines = Lines(18);
    lines.FillObjects(world, START, START);
    const VehiclePassengerEntity* head = lines.Passengers().front();
    const VehiclePassengerEntity* tail = lines.Passengers().back();
    bool done = false;
    int completions = 0;
    // The start delay grows from the tail to the head: place 17 leaves at once and place 0 after
    // 17 waits.
    lines.RecyclePassengersFlowPath(START, START, [&] {
        done = true;
        ++completions;
    });
    // The line is empty while its people still walk. Their entities remain, so head and tail can
    // be read below.
    EXPECT_TRUE(lines.Passengers().empty());

    engine.Frames(3);
    EXPECT_GT(glm::distance(PositionOf(tail), Place(5, 12)), 0.1f) << "the tail leaves at once";
    // The time so far is still under the head's 0.85 s wait, so it has not moved. The next 0.1 s
    // takes it past that.
    engine.Seconds(0.75f);
    EXPECT_NEAR_VEC(PositionOf(head), Place(0, 0));
    engine.Seconds(0.1f); // 17 x 0.05 s = 0.85 s
    EXPECT_GT(glm::distance(PositionOf(head), Place(0, 0)), 0.1f);
    EXPECT_FALSE(done);

    Until(done, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(head->PassengerObject, nullptr);
    EXPECT_EQ(CachedPassengers(), 18);
}

TEST_F(PassengerLineSceneTest, AWalkInLeavesTheEntryCellHeadFirstAtEvenIntervals) {
    // Set before Lines, so that the queue is built with the slower walk.
    tuning.passengerMoveParam = {4.0f, 0.1f}; // 1 / 4 + 0.1 = 0.35 s apart
    VehiclePassengerQueue& lines = Lines(5);
    bool done = false;
    lines.FillObjectsWithPath(world, START, START, [&] { done = true; });
    // One cell beyond the last place, (5, 12), so nobody starts on a place of the line.
    const glm::vec3 entry = Place(5, 13);
    for (const VehiclePassengerEntity* passenger : lines.Passengers())
        EXPECT_NEAR_VEC(PositionOf(passenger), entry);

    // At 0.3 s the second passenger's 0.35 s start has not come. At 0.4 s it has, while the third
    // waits until 0.7 s.
    engine.Seconds(0.3f);
    EXPECT_GT(glm::distance(PositionOf(lines.Passengers()[0]), entry), 0.1f);
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[1]), entry);
    engine.Seconds(0.1f);
    EXPECT_GT(glm::distance(PositionOf(lines.Passengers()[1]), entry), 0.1f);
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[2]), entry);

    Until(done, 20.0f);
    ASSERT_TRUE(done);
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[k]), Place(static_cast<int32_t>(k), 0));
        EXPECT_FALSE(Walking(lines.Passengers()[k]));
    }
}

TEST_F(PassengerLineSceneTest, UndoIntoAFullLineReturnsThePushedOutPassengersToTheFrontOfTheColourQueue) {
    // 18 stand in line and two wait. After two pops AutoFill brings both in, which leaves a full
    // line and an empty colour queue.
    VehiclePassengerQueue& lines = Lines(20);
    lines.FillObjects(world, START, START);
    // The pointers are taken before the pops, since the undo needs these same passengers again.
    std::vector<VehiclePassengerEntity*> boarded{lines.Passengers()[0], lines.Passengers()[1]};
    lines.PopPassenger(true);
    lines.PopPassenger(true);
    lines.AutoFill();
    lines.UpdatePassengerPos(world, START, nullptr);
    engine.Seconds(1.0f);
    ASSERT_EQ(lines.PassengerColorQueue().size(), 0u);
    // Two people coming back to a full line of 18 make 20, so the last two have to leave. Their
    // base indices are noted now to recognise them later.
    const int32_t lastBase = lines.Passengers()[17]->BaseQueueIndex;
    const int32_t beforeLastBase = lines.Passengers()[16]->BaseQueueIndex;

    // Inserting puts a passenger at the front, so the one who left last goes in first and the old
    // order 0, 1 is restored.
    lines.InsertPassenger(*boarded[1]);
    lines.InsertPassenger(*boarded[0]);
    bool done = false;
    lines.UnDoPassengersWithPath(START, START, 2, 0, [&] { done = true; });
    Until(done, 10.0f);
    ASSERT_TRUE(done);
    ASSERT_EQ(lines.Passengers().size(), 18u);
    ASSERT_EQ(lines.PassengerColorQueue().size(), 2u);
    // The pushed-out pair keeps its order in the colour queue, so a later AutoFill would bring
    // them back as they stood.
    EXPECT_EQ(lines.PassengerColorQueue()[0].BaseQueueIndex, beforeLastBase);
    EXPECT_EQ(lines.PassengerColorQueue()[1].BaseQueueIndex, lastBase);
    EXPECT_EQ(CachedPassengers(), 2);
    for (size_t k = 0; k < 18; ++k)
        EXPECT_EQ(lines.Passengers()[k]->QueueIndex, static_cast<int32_t>(k));
    EXPECT_NEAR_VEC(PositionOf(lines.Passengers()[6]), Place(5, 1));
}

TEST_F(PassengerLineSceneTest, AnUndoMoveFromBeforeTheCornerToPastItTurnsAtTheCorner) {
    struct Case {
        int32_t from, inserted;
        size_t nodes; // the walk's path: its position, [the corner,] its new place
    };
    // From place 3, four insertions lead to place 7 beyond the corner at 5, so the path has three
    // nodes. From 6 to 8 the walker is past the corner already and two nodes are enough.
    for (const Case& c : {Case{3, 4, 3}, Case{6, 2, 2}}) {
        VehiclePassengerQueue& lines = Lines(12);
        lines.FillObjects(world, START, START);
        VehiclePassengerEntity* mover = lines.Passengers()[static_cast<size_t>(c.from)];
        // The test owns the inserted passengers and the queue gets references. They are freed at
        // the end of the pass, so the queue has to be cleared and destroyed before that.
        std::vector<std::unique_ptr<VehiclePassengerEntity>> returned;
        for (int32_t i = 0; i < c.inserted; ++i) {
            returned.push_back(std::make_unique<VehiclePassengerEntity>(1, 0, false, 100 + i));
            lines.InsertPassenger(*returned.back());
        }
        lines.UnDoPassengersWithPath(START, START, c.inserted, 0, nullptr);
        // Read before any frame has run, so the path is still the one the call laid out, starting
        // at the old position.
        const auto& path = ObjectOf(mover).FlowPath()->Path();
        ASSERT_TRUE(path.has_value());
        ASSERT_EQ(path->Path.size(), c.nodes) << "from " << c.from;
        if (c.nodes == 3) {
            EXPECT_NEAR_VEC(path->Path[1].Pos, Place(CORNER, 0));
        }
        EXPECT_EQ(mover->QueueIndex, c.from + c.inserted);
        queue->Clear();
        queue.reset();
    }
}

TEST_F(PassengerLineSceneTest, LinesClearedMidMoveCallNothingBackAndReturnTheirObjects) {
    VehiclePassengerQueue& lines = Lines(18);
    lines.FillObjects(world, START, START);
    int calls = 0;
    lines.PopPassenger(true);
    lines.UpdatePassengerPos(world, START, [&] { ++calls; });
    engine.Seconds(0.1f);
    lines.Clear();
    // 17 were in the line, and the popped head's object is returned as well, which makes 18.
    EXPECT_EQ(CachedPassengers(), 18);
    // Well beyond the half second the shift needed, so a completion still pending would have come
    // by now.
    engine.Seconds(2.0f);
    EXPECT_EQ(calls, 0);

    VehiclePassengerQueue& again = Lines(6);
    again.FillObjects(world, START, START);
    again.RecyclePassengersFlowPath(START, START, [&] { ++calls; });
    engine.Seconds(0.1f);
    again.Clear();
    // The queue is destroyed as well as cleared, in the middle of the walk out. The five seconds
    // that follow show that no later frame calls back on its behalf.
    queue.reset();
    engine.Seconds(5.0f);
    EXPECT_EQ(calls, 0);
}
