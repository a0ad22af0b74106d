/*
 * Checks a vehicle's way off the board, into a slot and out of the level: first the static route
 * and timing functions on plain numbers, then whole levels built from cells written by each test,
 * and last the same levels with scene objects that move over frames. Without scene objects a drive
 * finishes inside the tap unless fence switches hold it up, so most results can be read straight
 * away. Levels must be started before anything is tapped, and a vehicle must be parked before it
 * departs. The fixtures change process-wide singletons, such as the asset root, the tuning and the
 * current game, and put them back when a test ends.
 */
#include "../shell/PlayerFixture.h"
#include "engine/assets/AssetBundleManager.h"
#include "features/events/PassengerClubProxy.h"
#include "framework/EventManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/RunToHitCommand.h"
#include "gameplay/RunToPlatformCommand.h"
#include "gameplay/VehicleRunAwayCommand.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardPrefabs.h"
#include "level/LevelCodec.h"
#include "level/VehicleObject.h"
#include "shell/NotiName.h"
#include "support/TempDir.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace merrowin;
using namespace merrowin::test;

namespace {

using Edge = GamePlayVehicle::ExitEdge;

// The exit rectangle of a level whose road lies at z 40.
const PlaneRect EXIT{0.0f, 0.0f, 30.0f, 40.0f};

// Reduces a path to its points so that it can be compared as a whole. The nodes also carry angles
// and callbacks, which the tests look at separately.
std::vector<glm::vec3> Positions(const DrivePath& path) {
    std::vector<glm::vec3> positions;
    for (const PathNode& node : path.Path)
        positions.push_back(node.Pos);
    return positions;
}

// Keys in extra are added to the cell or replace its defaults: {"category", 2} turns the 4-seat
// car into a 6-seat one. The default argument is a null value, not an object, and update would
// throw on it, hence the check.
nlohmann::json Car(int32_t x, int32_t y, float angle, int32_t pathIndex, nlohmann::json extra = {}) {
    nlohmann::json cell = {{"category", 1}, {"x", x}, {"y", y}, {"angle", angle}, {"pathIndex", pathIndex}};
    if (extra.is_object()) cell.update(extra);
    return cell;
}

constexpr float UP = 90.0f; // heading +z, towards the road

// Only the id and the number of slots vary between rows. The weights are strings that contain JSON
// text, not arrays, so their quotes must stay.
nlohmann::json LevelRow(int32_t id, int32_t freeCarPlace) {
    return {{"Id", id},
            {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
            {"CarColorWeights", "[3,4,2,1]"},
            {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
            {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
            {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
            {"FreeCarPlace", freeCarPlace},
            {"LevelSeed", 5417}};
}

// A player on level 1 and levels written per test: level 1 has one slot, level 2 five.
class VehicleDriveTest : public PlayerFixture {
protected:
    TempDir assets;
    // The copy is taken while the members are initialised, before any constructor body of this
    // class or a derived one can change the tuning. The destructor writes it back.
    GamePlayAnimationParam savedTuning = GamePlayAnimationParam::Instance();
    int reached = 0;
    engine::CompositeDisposable subscriptions;

    VehicleDriveTest() {
        nlohmann::json tables = BaseTables();
        tables["globalconfig"][0]["ThemeChangeLevelid"] = {10, 20, 30};
        tables["globalconfig"][0]["ThemeChangeCycle"] = 5;
        tables["globalconfig"][0]["ChallengeThemechangeCycle"] = 3;
        // The row ids are a hundred times the level numbers: row 100 serves level 1 with one slot,
        // row 200 serves level 2 with five.
        tables["levelconfig"] = {LevelRow(100, 1), LevelRow(200, 5)};
        LoadTables(tables);
        StartUser();
        // Level files are now looked for in the temporary folder, which is where Start writes
        // them.
        engine::AssetBundleManager::Instance().SetAssetRoot(assets.Path());
        EventManager::Register<GamePlayEvent::VehicleReachedPlatform>()
            .Subscribe([this](const GamePlayEvent::VehicleReachedPlatform&) { ++reached; })
            .AddTo(subscriptions);
    }
    // Ends the game before the arrival handler goes, then resets the asset root and the tuning.
    // All of these outlive the fixture, so anything left changed would reach the next test.
    ~VehicleDriveTest() override {
        GameManager::Instance().Dispose();
        subscriptions.Dispose();
        engine::AssetBundleManager::Instance().SetAssetRoot({});
        GamePlayAnimationParam::Instance() = savedTuning;
    }

    // Writes the level file, then loads it, then makes the level the current game; Initialize
    // reads the file, so the order is fixed. The caller owns the level and GameManager gets only a
    // raw pointer. Level 2 of the main type ends up as LevelConfigs/2.json, and a bonus level goes
    // to LevelBonus, with the mode staying MainLevel for both.
    std::unique_ptr<GamePlayVehicle> Start(int32_t id, const nlohmann::json& cells,
                                           LevelType type = LevelType::Main) {
        const std::string folder = type == LevelType::Bonus ? "LevelBonus" : "LevelConfigs";
        assets.Write("Assets/Game/GameRes/Texts/" + folder + "/" + std::to_string(id) + ".json",
                     LevelCodec::Encode(nlohmann::json{{"cells", cells}}.dump(), LevelCodec::GetLevelKey()));
        auto param = std::make_shared<GamePlayParam>();
        param->Mode = GamePlayMode::MainLevel;
        param->LevelType = static_cast<int32_t>(type);
        param->LevelId = id;
        auto gamePlay = std::make_unique<GamePlayVehicle>();
        gamePlay->Initialize(param);
        GameManager::Instance().Register(gamePlay.get());
        return gamePlay;
    }

    // What a tap on a free vehicle with a free slot starts.
    static void Tap(GamePlayVehicle& gamePlay, VehicleEntity& vehicle) {
        // The command joins the runner before it executes, since a drive without scene objects can
        // be over by the time Execute returns. A drive across fence switches goes on after this
        // helper has dropped its own pointer.
        auto drive = std::make_shared<RunToPlatformCommand>(gamePlay, vehicle, 0.0f);
        gamePlay.Commands().Enqueue(drive);
        drive->Execute();
    }
    // What the boarding walk does once the vehicle is full.
    static void Depart(GamePlayVehicle& gamePlay, VehicleEntity& vehicle) {
        // The undo history is cut first, so that it holds no move for a vehicle that is about to
        // leave the level for good.
        gamePlay.OpRecordManager().ClearUndoQueueUntilVehicleId(vehicle.Id);
        auto departure = std::make_shared<VehicleRunAwayCommand>(gamePlay, vehicle);
        gamePlay.Commands().Enqueue(departure);
        departure->Execute();
    }
    // Lists the moves from oldest to newest. The cast is unchecked, so this may be used only while
    // the queue holds nothing but vehicle clicks.
    static std::vector<int32_t> UndoIds(const GamePlayVehicle& gamePlay) {
        std::vector<int32_t> ids;
        for (const auto& record : gamePlay.OpRecordManager().GetUndoOperateQueue())
            ids.push_back(static_cast<const ClickVehicleOperate&>(*record).VehicleId);
        return ids;
    }
    // Advances the engine's tweens and timers first and then the level by the same step. Tests
    // that call engine.Seconds alone move timers on without running the level's Update.
    void Frames(GamePlayVehicle& gamePlay, int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frames(1);
            gamePlay.Update(engine::TestEngine::DEFAULT_STEP);
        }
    }
};

// The same with the vehicles' scene objects from the board's templates (no slot objects: a drive
// into a slot completes at once).
class VehicleDriveSceneTest : public VehicleDriveTest {
protected:
    // The base constructor has already saved the tuning, so these values last for one test only. A
    // speed of 10 keeps the timing easy to follow: a distance of 4 takes 0.4 seconds.
    VehicleDriveSceneTest() {
        BoardPrefabs::Register(engine.GetPrefabs());
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        tuning.VehicleSpeed = 10.0f;
        tuning.FastVehicleDelay = 0.5f;
    }
    // Gives an object to each vehicle on the board at this moment. It belongs between Start and
    // the first tap, as a vehicle that has already left the board would go without one.
    static void GiveObjects(GamePlayVehicle& gamePlay) {
        for (const auto& vehicle : gamePlay.GetVehicleMap().VehicleEntities())
            VehicleMap::FillVehicleObj(nullptr, *vehicle);
    }
    // Follows the pointer unchecked, so GiveObjects must have run and the object must not be back
    // in its pool yet.
    static VehicleObject& ObjectOf(const VehicleEntity& vehicle) {
        return *GamePlayVehicle::SceneObjectOf(vehicle);
    }
};

// A car at the front, a fast car behind it that it blocks, a clock car with 3 steps aside.
nlohmann::json StopLineLevel() {
    // The first two share column 4 and head the same way, so the fast car is free only once the
    // front one has gone. The clock car stands clear in column 14, and its 3 steps show how many
    // moves were counted.
    return {Car(4, 8, UP, 1), Car(4, 2, UP, 2, {{"fast", true}}),
            Car(14, 2, UP, 3, {{"clock", true}, {"clockStep", 3}})};
}

// A club that asks for one colour, whatever its round.
class AskingClub final : public PassengerClubProxy {
public:
    // The tests pass a vehicle's own colour to make the club count it, or -1 for a club that asks
    // for no colour.
    explicit AskingClub(int32_t specie) : mSpecie(specie) {}
    int32_t TargetSpecie() const override { return mSpecie; }

private:
    int32_t mSpecie;
};

} // namespace

// Runs the route function on a rectangle from (0, 0) to (30, 40) without any level. Each route
// starts where the heading meets an edge and ends at z 40, the side of the road.
TEST(VehicleExitRoute, FollowsTheEdgeItLeavesByUpToTheRoad) {
    const glm::vec3 downLeft = glm::normalize(glm::vec3(-1.0f, 0.0f, -1.0f));
    struct Case {
        const char* name;
        glm::vec3 pos, forward;
        Edge edge;
        std::vector<glm::vec3> nodes;
    };
    // Leaving by the bottom, the nearer side decides the way round, and a tie goes right: x 15 is
    // half of 30 and turns to x 30. For the slanted case, from (10, 5) the bottom is 5 away and
    // the left side 10, so the route meets z 0 first, at x 5.
    for (const Case& c : std::vector<Case>{
             {"top", {10, 0, 20}, {0, 0, 1}, Edge::Top, {{10, 0, 40}}},
             {"left", {10, 0, 20}, {-1, 0, 0}, Edge::Left, {{0, 0, 20}, {0, 0, 40}}},
             {"right", {10, 0, 20}, {1, 0, 0}, Edge::Right, {{30, 0, 20}, {30, 0, 40}}},
             {"down, nearer the right",
              {20, 0, 20},
              {0, 0, -1},
              Edge::Bottom,
              {{20, 0, 0}, {30, 0, 0}, {30, 0, 40}}},
             {"down, half-way", {15, 0, 20}, {0, 0, -1}, Edge::Bottom, {{15, 0, 0}, {30, 0, 0}, {30, 0, 40}}},
             {"down, nearer the left",
              {10, 0, 20},
              {0, 0, -1},
              Edge::Bottom,
              {{10, 0, 0}, {0, 0, 0}, {0, 0, 40}}},
             {"down and left", {10, 0, 5}, downLeft, Edge::Bottom, {{5, 0, 0}, {0, 0, 0}, {0, 0, 40}}},
         }) {
        SCOPED_TRACE(c.name);
        const GamePlayVehicle::ExitRoute route = GamePlayVehicle::GetExitRoute(EXIT, c.pos, c.forward, 0.0f);
        EXPECT_EQ(route.Edge, c.edge);
        ASSERT_EQ(route.Nodes.size(), c.nodes.size());
        for (size_t i = 0; i < c.nodes.size(); ++i)
            EXPECT_LT(glm::distance(route.Nodes[i], c.nodes[i]), 1e-4f) << "node " << i;
    }

    // The stop line stands short of the road by the given amount.
    const auto stop = GamePlayVehicle::GetExitRoute(EXIT, {10, 0, 20}, {-1, 0, 0}, 1.825f);
    // The amount comes off the last node alone: 40 - 1.825 = 38.175, still on the left edge at x
    // 0.
    EXPECT_EQ(stop.Nodes.back(), glm::vec3(0, 0, 38.175f));
    // From x 50 with a heading of +x the vehicle is already past the right side and moves away
    // from it, so it meets no edge. That is an error rather than an empty route.
    EXPECT_THROW(GamePlayVehicle::GetExitRoute(EXIT, {50, 0, 20}, {1, 0, 0}, 0.0f), std::runtime_error);
}

// The first callback switches to the parked look and the second back to the board look. Counting
// their calls shows which node fires which, both on the way to the slot and on the way back.
TEST(VehicleExitRoute, TheSlotPathChangesTheLookOnlyOnTheRoad) {
    int parked = 0, board = 0;
    const glm::vec3 road{22, 0, 40}, slot{22, 0, 46};
    const DrivePath path = GamePlayVehicle::PlatformPath(
        {10, 0, 20}, GamePlayVehicle::GetExitRoute(EXIT, {10, 0, 20}, {0, 0, 1}, 0.0f), road, slot,
        [&parked] { ++parked; }, [&board] { ++board; });
    EXPECT_EQ(Positions(path), (std::vector<glm::vec3>{{10, 0, 20}, {10, 0, 40}, road, slot}));

    // Plays what a drive does on starting from a node, in either direction. Nodes may have no
    // callback, so an empty one is skipped.
    const auto run = [&path](size_t node, bool reverse) {
        const auto& action = reverse ? path.Path[node].ReserveStartCallback : path.Path[node].StartCallback;
        if (action) action();
    };
    run(1, false);
    EXPECT_EQ(parked + board, 0); // the edge point changes nothing on the way out
    run(2, false);
    EXPECT_EQ(parked, 1);
    run(2, true);
    run(1, true);
    EXPECT_EQ(board, 2); // back from the slot: leaving the road point and the corner restore the board look
    // The slot node changes nothing in either direction, so the sum stays at one parked and two
    // board calls.
    run(3, false);
    run(3, true);
    EXPECT_EQ(parked + board, 3);
}

// Casts a ray backwards from the slot to the road's z. From z 46 to the road at z 40 the way is 6
// deep, so a straight slot keeps its x of 12, while one turned by 45 degrees also moves 6 sideways
// and lands at x 6.
TEST(VehicleExitRoute, ASlotMeetsTheRoadStraightBehindIt) {
    // A slot faces away from the road: its way out is its forward direction turned half round.
    EXPECT_EQ(GamePlayVehicle::PlatformRayRoadIntersect({12, 0, 46}, {0, 0, 1}, 40.0f), glm::vec3(12, 0, 40));
    const glm::vec3 slanted =
        GamePlayVehicle::PlatformRayRoadIntersect({12, 0, 46}, glm::normalize(glm::vec3(1, 0, 1)), 40.0f);
    EXPECT_LT(glm::distance(slanted, glm::vec3(6, 0, 40)), 1e-4f);
    // Written out instead of EXPECT_THROW because the message is checked too. For this slot the
    // way back leads from z 46 towards larger z, away from the road.
    try {
        GamePlayVehicle::PlatformRayRoadIntersect({12, 0, 46}, {0, 0, -1}, 40.0f);
        FAIL() << "a slot facing the road never reaches it";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "platform ray cast to road error");
    }
}

TEST(VehicleBump, AShortBumpRunsAtAQuarterOfTheSpeed) {
    EXPECT_FLOAT_EQ(RunToHitCommand::BumpDuration(4.0f, 10.0f), 0.4f);
    EXPECT_FLOAT_EQ(RunToHitCommand::BumpDuration(1.0f, 10.0f), 0.1f);
    EXPECT_FLOAT_EQ(RunToHitCommand::BumpDuration(0.5f, 10.0f), 0.2f);
}

TEST_F(VehicleDriveTest, ATapCountsTheMoveRecordsItAndParksInTheReservedSlot) {
    auto gamePlay = Start(
        2, {Car(4, 8, UP, 1), Car(14, 2, UP, 2, {{"clock", true}, {"clockStep", 2}}), Car(24, 2, UP, 3)});
    // The drives alone: an arrival finds nobody to board.
    gamePlay->PassengerQueue().Clear();
    VehicleEntity* first = gamePlay->GetVehicleByPathID(1);
    VehicleEntity* third = gamePlay->GetVehicleByPathID(3);
    const VehicleEntity* clock = gamePlay->GetVehicleByPathID(2);
    // Listeners of the removal see the vehicle gone before the board is refreshed.
    std::vector<size_t> boardAtRemoval;
    // The trace runs while the notification is being sent, so the size it notes is what a listener
    // would find. Three cars start on the board, hence 2 and then 1.
    GameFacade::SetNotificationTrace([&](const engine::INotification& n) {
        if (n.GetName() == NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP)
            boardAtRemoval.push_back(gamePlay->GetVehicleMap().VehicleEntities().size());
    });

    Tap(*gamePlay, *first);
    Tap(*gamePlay, *third);

    EXPECT_EQ(boardAtRemoval, (std::vector<size_t>{2, 1}));
    EXPECT_EQ(gamePlay->GetVehicleMap().GetRemainingCount(), 1);
    EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(0), first);
    EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(1), third);
    EXPECT_EQ(first->PlatformIndex, 0);
    EXPECT_TRUE(gamePlay->DrivingToPlatformList().empty());
    EXPECT_EQ(UndoIds(*gamePlay), (std::vector<int32_t>{first->Id, third->Id}));
    // The clock started at 2 and each of the two taps took one step off.
    EXPECT_EQ(clock->ClockStep, 0);
    EXPECT_EQ(reached, 2);
    // Off the board is not out of the level: a parked vehicle can still be found by its id until
    // it departs.
    EXPECT_EQ(gamePlay->GetVehicleById(first->Id), first);
    // The drives are done; with vehicles parked and nobody to board, what the runner holds is only this
    // frame's boarding check, complete at once.
    gamePlay->PassengerQueue().Clear();
    gamePlay->Update(0.016f);
    EXPECT_EQ(gamePlay->Commands().Count(), 1u);
    EXPECT_TRUE(gamePlay->GetPassengerGetOnCommand()->IsCompleted());
}

TEST_F(VehicleDriveTest, AParkingKeyOpensItsLockWhileTheLockedVehicleStandsOnTheBoard) {
    for (const bool lockOnBoard : {true, false}) {
        SCOPED_TRACE(lockOnBoard ? "lock on the board" : "no lock left");
        // The array is spelled out because braces around a single object can be read as a copy of
        // that object instead of a list of one.
        nlohmann::json cells =
            nlohmann::json::array({Car(4, 8, UP, 1, {{"keyCar", true}, {"keyCarIndex", 2}})});
        if (lockOnBoard) cells.push_back(Car(14, 8, UP, 2, {{"lockCar", true}, {"keyCarIndex", 2}}));
        auto gamePlay = Start(2, cells);
        VehicleEntity* key = gamePlay->GetVehicleByPathID(1);
        const VehicleEntity* lock = gamePlay->GetVehicleByPathID(2);
        // Both cells carry keyCarIndex 2, which pairs them. Without the locked car, both lookups
        // must agree on null.
        EXPECT_EQ(gamePlay->GetLockVehicle(2), lock);

        Tap(*gamePlay, *key);

        // The key is used up in both cases; having no lock left to open must not stop the drive.
        EXPECT_FALSE(key->KeyCar);
        if (lock) {
            EXPECT_FALSE(lock->LockCar);
        }
    }
}

TEST_F(VehicleDriveTest, ADriveStopsOnEachFenceSwitchOnItsWayHalfASecondApart) {
    // The groupId ties a switch to its fences: driving over the switch removes the fences of the
    // same group.
    const auto fenceSwitch = [](int32_t y, int32_t group) {
        return nlohmann::json{
            {"category", 6}, {"x", 4}, {"y", y}, {"fenceSwitchParam", {{"groupId", group}}}};
    };
    const auto fence = [](int32_t x, int32_t group) {
        return nlohmann::json{{"category", 5}, {"x", x}, {"y", 8}, {"fenceParam", {{"groupId", group}}}};
    };
    // The first car drives over both switches; each group's fence holds back one car.
    const nlohmann::json cells = {Car(4, 2, UP, 1), fenceSwitch(10, 2), fenceSwitch(6, 1), fence(9, 1),
                                  fence(14, 2),     Car(9, 2, UP, 2),   Car(14, 2, UP, 3)};
    auto gamePlay = Start(2, cells);
    VehicleEntity* driving = gamePlay->GetVehicleByPathID(1);
    const VehicleEntity* behindFirst = gamePlay->GetVehicleByPathID(2);
    const VehicleEntity* behindSecond = gamePlay->GetVehicleByPathID(3);
    // A car behind a standing fence is inactive. This is checked first so that the later change to
    // active can be put down to the switch.
    ASSERT_FALSE(behindFirst->Active);
    ASSERT_FALSE(behindSecond->Active);

    // The first stop happens inside the tap, with no time passing. The switch at y 6 comes before
    // the one at y 10 although the cells list them the other way round, so the distance along the
    // drive sets the order.
    Tap(*gamePlay, *driving);
    // On the nearer switch: its group's fence is gone.
    EXPECT_EQ(gamePlay->GetVehicleMap().FenceSwitchEntities().size(), 1u);
    EXPECT_TRUE(behindFirst->Active);
    EXPECT_FALSE(behindSecond->Active);
    EXPECT_EQ(gamePlay->DrivingToPlatformList(), std::vector<VehicleEntity*>{driving});

    // Just over the half second spent on the first switch. The second is now pressed, but it holds
    // the car for another half second, so nothing has arrived yet.
    engine.Seconds(0.52f);
    EXPECT_TRUE(gamePlay->GetVehicleMap().FenceSwitchEntities().empty());
    EXPECT_FALSE(gamePlay->IsHaveFence());
    EXPECT_TRUE(behindSecond->Active);
    EXPECT_EQ(reached, 0);

    engine.Seconds(0.5f);
    EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(0), driving);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(UndoIds(*gamePlay), std::vector<int32_t>{driving->Id}); // one move, however many switches

    // Leaving the level on a switch: the crossing goes no further.
    reached = 0;
    auto left = Start(2, cells);
    Tap(*left, *left->GetVehicleByPathID(1));
    left->Dispose();
    GameManager::Instance().Dispose();
    // A full crossing takes about one second, so a crossing that survived the dispose would have
    // arrived by now.
    engine.Seconds(1.5f);
    EXPECT_EQ(reached, 0);
}

TEST_F(VehicleDriveTest, AFastVehicleWithNoFreeSlotWaitsAtTheStopLineAndTakesTheNextFreedSlot) {
    struct Case {
        const char* name;
        std::function<void(GamePlayVehicle&, VehicleEntity& parked)> freeSlot;
        int32_t slot;
        bool revival = false;
    };
    // Each frees or adds a slot the way the level does it; without its hand-over the vehicle would
    // stand at the stop line for good.
    for (const Case& c : std::vector<Case>{
             {"a departure", [](GamePlayVehicle& g, VehicleEntity& parked) { Depart(g, parked); }, 0},
             {"an undo of the parked vehicle",
              [](GamePlayVehicle& g, VehicleEntity& parked) { g.UndoClickVehicle(parked.Id); }, 0},
             {"the expansion booster",
              [](GamePlayVehicle&, VehicleEntity&) { EventManager::Send(GamePlayEvent::Expansion{true}); }, 1},
             {"a revival of the lost level",
              [this](GamePlayVehicle& g, VehicleEntity&) {
                  // The frame lets the level find itself lost, which the revival depends on. A
                  // failing ASSERT in here leaves only this lambda, not the whole test.
                  Frames(g, 1); // every slot taken, nobody to board: lost
                  ASSERT_EQ(g.Result(), GamePlayResult::Fail);
                  EventManager::Send(GamePlayEvent::Revival{LevelLoseType::Normal, false});
              },
              1, true},
             // The VIP slot comes in at the front of the row.
             {"a VIP slot bought in the level",
              [](GamePlayVehicle&, VehicleEntity&) { EventManager::Send(GamePlayEvent::ActivePrivilege{}); }, 0},
         }) {
        SCOPED_TRACE(c.name);
        auto gamePlay = Start(1, StopLineLevel());
        gamePlay->PassengerQueue().Clear(); // nobody boards: the slot frees only as the case says
        VehicleEntity* front = gamePlay->GetVehicleByPathID(1);
        VehicleEntity* fast = gamePlay->GetVehicleByPathID(2);
        const VehicleEntity* clock = gamePlay->GetVehicleByPathID(3);
        // Kept as a number because the departure case removes the front car from the level, and
        // its entity with it.
        const int32_t frontId = front->Id;

        EventManager::Send(GamePlayEvent::ClickVehicle{front});

        // The front car took the only slot; the fast car it freed left the board for the stop line.
        EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(0), front);
        // With no slot to reserve, the fast car joins the waiting list and keeps PlatformIndex -1.
        // Its move is already recorded for undo, though, and its Fast flag is cleared as it sets
        // off.
        EXPECT_EQ(gamePlay->WaitingToPlatformList(), std::vector<VehicleEntity*>{fast});
        EXPECT_FALSE(fast->Fast);
        EXPECT_EQ(fast->PlatformIndex, -1);
        EXPECT_EQ(gamePlay->GetVehicleMap().GetRemainingCount(), 1);
        EXPECT_EQ(UndoIds(*gamePlay), (std::vector<int32_t>{frontId, fast->Id}));
        // Only the front car has counted so far, 3 to 2. The fast car's step comes when it gets a
        // slot, 2 to 1, so its move is counted once although it drives in two stages.
        EXPECT_EQ(clock->ClockStep, 2); // the drive to the stop line counts nothing
        EXPECT_EQ(reached, 1);

        c.freeSlot(*gamePlay, *front);
        // Leaves time for a departure to release its slot, which takes a tenth of a second, and
        // for the waiting car to be handed over.
        Frames(*gamePlay, 10);

        EXPECT_TRUE(gamePlay->WaitingToPlatformList().empty());
        EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(c.slot), fast);
        EXPECT_EQ(fast->PlatformIndex, c.slot);
        EXPECT_EQ(clock->ClockStep, 1); // counted as it leaves the stop line
        const std::vector<int32_t> undo = UndoIds(*gamePlay);
        if (c.revival)
            EXPECT_TRUE(undo.empty()); // a revival starts the undo history afresh
        else
            EXPECT_EQ(undo.back(), fast->Id);
        // The front car and the fast car have one arrival each. Stopping at the stop line was not
        // reported as one.
        EXPECT_EQ(reached, 2);
        reached = 0;
    }
}

// Nothing is tapped here: the two fast cars have already gone by the time Start returns, and they
// take slots 0 and 1 in the order of the cells.
TEST_F(VehicleDriveTest, FreeFastVehiclesLeaveByThemselvesOneAfterAnotherInBoardOrder) {
    auto gamePlay = Start(
        2, {Car(4, 8, UP, 1, {{"fast", true}}), Car(14, 8, UP, 2, {{"fast", true}}), Car(24, 8, UP, 3)});
    const VehicleEntity* first = gamePlay->GetParkingQueue().GetEntity(0);
    const VehicleEntity* second = gamePlay->GetParkingQueue().GetEntity(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Cell.pathIndex, 1);
    EXPECT_EQ(second->Cell.pathIndex, 2);
    EXPECT_EQ(UndoIds(*gamePlay), (std::vector<int32_t>{first->Id, second->Id}));
    EXPECT_EQ(gamePlay->GetVehicleMap().GetRemainingCount(), 1); // the plain car waits for its tap
}

TEST_F(VehicleDriveTest, ADepartureFreesItsSlotAsItSetsOffAndFeedsTheLevelCounters) {
    struct Case {
        const char* name;
        LevelType type;
        bool clubAsksForItsColour;
        int32_t club;
        size_t flights;
    };
    // The 6-seat car gives one key and six lights in each case. The club counts its six passengers
    // only when the colour matches, and the flights are sent only in a main level, so a bonus
    // level raises the counters without any notification.
    for (const Case& c : std::vector<Case>{
             {"main level, club colour", LevelType::Main, true, 6, 1},
             {"bonus level, club colour", LevelType::Bonus, true, 6, 0},
             {"main level, club icon hidden", LevelType::Main, false, 0, 1},
         }) {
        SCOPED_TRACE(c.name);
        // The recorded notifications would otherwise add up over the cases and spoil the count of
        // flights.
        sent.clear();
        auto gamePlay = Start(2, nlohmann::json::array({Car(4, 8, UP, 1, {{"category", 2}})}), c.type);
        gamePlay->PassengerQueue().Clear(); // the departure below is the only one
        VehicleEntity* six = gamePlay->GetVehicleByPathID(1);
        // Id and position are copied because the entity is gone once the departure sets off. The
        // flights must start from this place on the board, not from the slot.
        const int32_t id = six->Id;
        const glm::vec3 position = six->WorldPos;
        // Registered after Start because the cell names no colour: it is known only once the level
        // has been built.
        GameFacade::Instance().RegisterProxy(
            std::make_unique<AskingClub>(c.clubAsksForItsColour ? six->Specie : -1));
        Tap(*gamePlay, *six);

        Depart(*gamePlay, *six);
        EXPECT_EQ(gamePlay->GetParkingQueue().GetVehicleCount(), 1); // still parked for a tenth of a second
        engine.Seconds(0.12f);

        EXPECT_EQ(gamePlay->GetParkingQueue().GetVehicleCount(), 0);
        EXPECT_EQ(gamePlay->GetParkingQueue().GetEmptyPlatformIndex(), 0);
        EXPECT_EQ(gamePlay->GetVehicleById(id), nullptr);
        const SingleUseData& counters = GameManager::Instance().GetSingleUseData();
        EXPECT_EQ(counters.CollectedPassengerClub(), c.club);
        EXPECT_EQ(counters.CollectedKey(), 1);
        EXPECT_EQ(counters.CollectedLight(), 6);
        const auto keys = Sent(NotiName::PLAY_COLLECT_KEY);
        const auto lights = Sent(NotiName::PLAY_COLLECT_LIGHT);
        ASSERT_EQ(keys.size(), c.flights);
        ASSERT_EQ(lights.size(), c.flights);
        if (c.flights) {
            EXPECT_EQ(std::any_cast<glm::vec3>(keys[0]), position);
            EXPECT_EQ((std::any_cast<std::pair<glm::vec3, int32_t>>(lights[0])), std::make_pair(position, 6));
        }
        // The update drops the finished commands. No vehicle is parked any more, so no boarding
        // check is added either, and the runner ends up empty.
        gamePlay->Update(0.016f);
        EXPECT_EQ(gamePlay->Commands().Count(), 0u);
    }
}

// Runs a bump frame by frame and follows the vehicle out and back. An obstacle that is itself
// being undone must not shake, while the bump runs the same in both cases.
TEST_F(VehicleDriveSceneTest, ABumpDrivesToTheObstacleShakesItAndReturns) {
    for (const bool obstacleUndoing : {false, true}) {
        SCOPED_TRACE(obstacleUndoing ? "obstacle being undone" : "obstacle standing");
        auto gamePlay = Start(2, {Car(4, 2, UP, 1), Car(4, 8, UP, 2)});
        GiveObjects(*gamePlay);
        VehicleEntity* tapped = gamePlay->GetVehicleByPathID(1);
        VehicleEntity* obstacle = gamePlay->GetVehicleByPathID(2);
        obstacle->IsUndoing = obstacleUndoing;
        ASSERT_TRUE(gamePlay->VehicleObstacle().contains(tapped));
        const ColliderInfo* info = &gamePlay->VehicleObstacle().at(tapped);
        VehicleObject& object = ObjectOf(*tapped);
        const glm::vec3 start = object.GetTransform().Position();
        // The ray starts at StartPoint, not at the object's position. Shifting the position by the
        // ray's vector brings the front to the obstacle instead of the centre: a ray from 2 ahead
        // to 5 ahead moves the vehicle by 3.
        const glm::vec3 end = info->HitPoint - info->StartPoint + start;
        const float leg = RunToHitCommand::BumpDuration(info->Distance, 10.0f);
        auto bump =
            std::make_shared<RunToHitCommand>(*tapped, end, info->HitPoint, info->Distance, *obstacle);
        gamePlay->Commands().Enqueue(bump);
        bump->Execute();

        EXPECT_FALSE(object.InputEventListener()->IsEnabled());
        // Out to the obstacle and back, each way in `leg` seconds.
        float nearest = glm::distance(start, end);
        int frames = 0;
        bool shook = false;
        // The limit of 600 frames turns a bump that never completes into a failed check instead of
        // an endless loop.
        while (!bump->IsCompleted() && frames < 600) {
            engine.Frames(1);
            ++frames;
            nearest = std::min(nearest, glm::distance(object.GetTransform().Position(), end));
            shook = shook || ObjectOf(*obstacle).ShakeSequence().IsActive();
            // The frame that completes the bump also switches input back on, so the check below
            // must not run for it.
            if (bump->IsCompleted()) break;
            EXPECT_FALSE(object.InputEventListener()->IsEnabled());
        }
        // Out and back take one leg each. The margin of three steps covers the rounding to whole
        // frames at the start, the turn and the end.
        EXPECT_NEAR(frames * engine::TestEngine::DEFAULT_STEP, 2 * leg, 3 * engine::TestEngine::DEFAULT_STEP);
        EXPECT_LT(nearest, 1e-3f);
        EXPECT_EQ(shook, !obstacleUndoing);
        EXPECT_TRUE(object.InputEventListener()->IsEnabled());
        EXPECT_LT(glm::distance(object.GetTransform().Position(), start), 1e-4f);
        // Nothing of the level moved.
        EXPECT_EQ(gamePlay->GetVehicleMap().GetRemainingCount(), 2);
        EXPECT_FALSE(gamePlay->OpRecordManager().CanUndo());
    }
}

TEST_F(VehicleDriveSceneTest, AnObstacleTouchingTheNoseStillGivesAVisibleNudgeAlongTheHeading) {
    constexpr float NUDGE = RunToHitCommand::MIN_BUMP_DISTANCE;
    // Both gaps are below the minimum bump distance. At a gap of 0 the end equals the start, so
    // the direction cannot be taken from the two points and has to come from the heading.
    for (const float gap : {0.0f, 0.2f}) {
        SCOPED_TRACE(gap);
        auto gamePlay = Start(2, {Car(4, 2, UP, 1), Car(4, 8, UP, 2)});
        GiveObjects(*gamePlay);
        VehicleEntity* tapped = gamePlay->GetVehicleByPathID(1);
        VehicleEntity* obstacle = gamePlay->GetVehicleByPathID(2);
        VehicleObject& object = ObjectOf(*tapped);
        const glm::vec3 start = object.GetTransform().Position();
        // As the tap handling builds it for an obstacle `gap` ahead of the ray's start.
        const glm::vec3 end = start + tapped->WorldForward * gap;
        auto bump = std::make_shared<RunToHitCommand>(*tapped, end, end, gap, *obstacle);
        gamePlay->Commands().Enqueue(bump);
        bump->Execute();

        float farthest = 0.0f;
        int frames = 0;
        bool shook = false;
        while (!bump->IsCompleted() && frames < 600) {
            engine.Frames(1);
            ++frames;
            const glm::vec3 moved = object.GetTransform().Position() - start;
            // Takes the part along the heading out of the movement; what is left is the sideways
            // drift, which must be nil.
            EXPECT_LT(glm::length(moved - tapped->WorldForward * glm::dot(moved, tapped->WorldForward)),
                      1e-4f)
                << "straight along the heading";
            farthest = std::max(farthest, glm::dot(moved, tapped->WorldForward));
            shook = shook || ObjectOf(*obstacle).ShakeSequence().IsActive();
        }
        // The vehicle goes the full minimum distance for both gaps, not 0 or 0.2, and the duration
        // below follows from that same distance.
        EXPECT_NEAR(farthest, NUDGE, 1e-3f);
        EXPECT_NEAR(frames * engine::TestEngine::DEFAULT_STEP,
                    2 * RunToHitCommand::BumpDuration(NUDGE, 10.0f), 3 * engine::TestEngine::DEFAULT_STEP);
        EXPECT_TRUE(shook);
        EXPECT_LT(glm::distance(object.GetTransform().Position(), start), 1e-4f);
        EXPECT_TRUE(object.InputEventListener()->IsEnabled());
    }
}

// Follows the fast car's scene object through both stages of its drive. A slot that frees up early
// must wait until the car has reached the stop line, and one that frees up later must set it
// moving again.
TEST_F(VehicleDriveSceneTest, AFastVehicleDrivesToTheStopLineAndOnIntoTheSlotFreedBeforeOrAfterItArrives) {
    for (const bool freedOnTheWay : {false, true}) {
        SCOPED_TRACE(freedOnTheWay ? "slot freed on the way" : "slot freed at the stop line");
        auto gamePlay = Start(1, StopLineLevel());
        GiveObjects(*gamePlay);
        VehicleEntity* front = gamePlay->GetVehicleByPathID(1);
        VehicleEntity* fast = gamePlay->GetVehicleByPathID(2);
        VehicleObject& object = ObjectOf(*fast);
        const glm::vec3 board = fast->WorldPos;
        // Half the vehicle's length short of the road side, so that its front stops there and not
        // its centre. A size.x of 3.65 would give the 1.825 of the route test.
        const float stopLine =
            gamePlay->BoxColliderRect().yMin + gamePlay->BoxColliderRect().height - fast->GetSize().x * 0.5f;

        Tap(*gamePlay, *front);
        // The front car's tap is enough to send the fast one off. Its path has two nodes only, as
        // it ends at the stop line with no road point or slot yet.
        ASSERT_TRUE(object.Path());
        const std::vector<glm::vec3> path = Positions(*object.Path());
        ASSERT_EQ(path.size(), 2u);
        EXPECT_EQ(path[0], board);
        EXPECT_LT(glm::distance(path[1], glm::vec3(board.x, 0.0f, stopLine)), 1e-4f);
        EXPECT_TRUE(object.IsDriving());
        Frames(*gamePlay, 25); // within the fast vehicles' delay it stands
        EXPECT_LT(glm::distance(object.GetTransform().Position(), board), 1e-4f);

        if (freedOnTheWay) {
            // The slot comes free while the fast car still drives. It is neither reserved nor
            // taken until the car has stopped at the line.
            Depart(*gamePlay, *front);
            Frames(*gamePlay, 10);
            // It is still driving: the slot waits for it.
            EXPECT_EQ(fast->PlatformIndex, -1);
            EXPECT_EQ(gamePlay->GetParkingQueue().GetEmptyPlatformIndex(), 0);
        }
        Frames(*gamePlay, 240);
        if (!freedOnTheWay) {
            EXPECT_EQ(gamePlay->WaitingToPlatformList(), std::vector<VehicleEntity*>{fast});
            // As with the parked look, the sign of a quaternion does not matter, so the absolute
            // dot product is compared with 1.
            const glm::quat yaw = engine::Transform::Euler({0.0f, -90.0f, 0.0f});
            EXPECT_GT(std::abs(glm::dot(object.GetTransform().LocalRotation(), yaw)), 0.9999f);
            Depart(*gamePlay, *front);
            Frames(*gamePlay, 10);
        }
        EXPECT_TRUE(gamePlay->WaitingToPlatformList().empty());
        EXPECT_EQ(gamePlay->GetParkingQueue().GetEntity(0), fast);
        EXPECT_EQ(reached, 2);
        reached = 0;
    }
}

// Leaves the level with three things pending at once: a departure that still holds its slot, a
// fast car on its way to the stop line and a bump. No frame runs between starting them and the
// dispose.
TEST_F(VehicleDriveSceneTest, LeavingTheLevelMidDriveOrMidDepartureCallsNothingBack) {
    auto gamePlay = Start(1, StopLineLevel());
    GiveObjects(*gamePlay);
    VehicleEntity* front = gamePlay->GetVehicleByPathID(1);
    VehicleEntity* fast = gamePlay->GetVehicleByPathID(2);
    VehicleEntity* clock = gamePlay->GetVehicleByPathID(3);
    Tap(*gamePlay, *front);
    Depart(*gamePlay, *front);
    // And a bump under way.
    auto bump = std::make_shared<RunToHitCommand>(*clock, clock->WorldPos + glm::vec3(0, 0, 3),
                                                  clock->WorldPos, 3.0f, *front);
    gamePlay->Commands().Enqueue(bump);
    bump->Execute();
    ASSERT_TRUE(ObjectOf(*fast).IsDriving());

    // As the exit does.
    gamePlay->Dispose();
    GameManager::Instance().Dispose();
    engine.Seconds(3.0f);

    // The single arrival is the front car's, made inside its tap. Its departure never got as far
    // as setting off, so no key was counted.
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(GameManager::Instance().GetSingleUseData().CollectedKey(), 0);
    EXPECT_EQ(fast->VehicleObj(), nullptr); // back in its pool, its drive abandoned
    // Disposing ended the level but kept its entities readable for the check above. Now they are
    // destroyed too, and another second passes so that a callback still pointing at them would
    // come to light.
    gamePlay.reset();
    engine.Seconds(1.0f);
}
