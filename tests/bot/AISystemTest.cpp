#include "bot/AISystem.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "support/TableContent.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace merrowin;
using engine::LogLevel;
using engine::ScopedLogCapture;

namespace {

constexpr int32_t LEVEL_ID = 7;
constexpr int32_t DIFF = 1;
constexpr int32_t FREE_CAR_PLACE = 6;

class AISystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        nlohmann::json row = {{"Id", LEVEL_ID * 100 + DIFF},
                              {"ColorBaseWeights", "[[3,5],[2,3],[1,2]]"},
                              {"CarColorWeights", "[3,4,2,1]"},
                              {"CarNumShuffle", "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]"},
                              {"QueueSplitWeights", "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]"},
                              {"QueueRearrangeWeights", "[[30,20],[70,50],[100,80]]"},
                              {"FreeCarPlace", FREE_CAR_PLACE}};
        test::LoadTablesFromJson({{"levelconfig", nlohmann::json::array({row})}});
        // A camera that frames the whole 30-wide map, so the checker's playing area holds every vehicle.
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        mSavedCameras = {tuning.Camera, tuning.Camera1, tuning.Camera2};
        for (CameraParam* camera : {&tuning.Camera, &tuning.Camera1, &tuning.Camera2})
            camera->OrthographicSize = 30;
    }
    void TearDown() override {
        GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
        std::tie(tuning.Camera, tuning.Camera1, tuning.Camera2) =
            std::tuple(mSavedCameras[0], mSavedCameras[1], mSavedCameras[2]);
    }

    static Level Fixture(const std::string& name) {
        std::ifstream file(std::string(MERROWIN_FIXTURE_DIR) + "/levels/" + name);
        std::stringstream text;
        text << file.rdbuf();
        return Level::FromJson(text.str(), name);
    }

    static void Init(AISystem& bot, Level level, AIStrategy strategy = AIStrategy::Slow,
                     bool checkPath = false, int32_t seed = 5417) {
        bot.InitLevel(LevelType::Main, strategy, LEVEL_ID, std::move(level), DIFF, 0, 0, 0, seed, checkPath,
                      false);
    }

    // Vehicle cells in a row along x, all heading the same way (towards lower x), colour 1.
    static nlohmann::json Vehicle(int32_t x, int32_t y, int32_t pathIndex, bool fast = false) {
        return {{"category", 1},          {"x", x},          {"y", y},
                {"pathIndex", pathIndex}, {"colorIndex", 1}, {"fast", fast}};
    }
    static Level FromCells(const nlohmann::json& cells) {
        return Level::FromJson(nlohmann::json{{"cells", cells}}.dump(), "test level");
    }
    // One garage holding `count` 4-seat vehicles of colour 1, released one by one into open space.
    static Level Garage(int32_t count) {
        nlohmann::json contents = nlohmann::json::array();
        for (int32_t i = 1; i <= count; ++i)
            contents.push_back({{"Category", 1}, {"PathIndex", i}, {"ColorIndex", 1}});
        return FromCells(
            nlohmann::json::array({{{"category", 4},
                                    {"x", 6},
                                    {"y", 6},
                                    {"angle", 90},
                                    {"pathIndex", 1},
                                    {"garageParam", {{"Count", count}, {"VehicleParam", contents}}}}}));
    }

    std::vector<CameraParam> mSavedCameras;

    static std::vector<std::string> Errors(const ScopedLogCapture& capture) {
        std::vector<std::string> errors;
        for (const auto& line : capture.Lines())
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }
};

using Entities = std::vector<std::tuple<int32_t, int32_t, int32_t>>; // id, path index, colour

Entities EntitiesOf(AISystem& bot) {
    Entities entities;
    for (const auto& vehicle : bot.CurrentMap().VehicleEntities())
        entities.emplace_back(vehicle->Id, vehicle->Cell.pathIndex, vehicle->Specie);
    std::sort(entities.begin(), entities.end());
    return entities;
}

TEST_F(AISystemTest, SameLevelAndSeedSetUpAlike) {
    AISystem first, second;
    Init(first, Fixture("large.json"));
    Init(second, Fixture("large.json"));
    EXPECT_FALSE(first.ColorQueue().empty());
    EXPECT_EQ(first.ColorQueue(), second.ColorQueue());
    EXPECT_FALSE(first.PeopleQueue().empty());
    EXPECT_EQ(first.PeopleQueue(), second.PeopleQueue());
    EXPECT_EQ(first.PeopleQueue2(), second.PeopleQueue2());
    EXPECT_EQ(EntitiesOf(first), EntitiesOf(second));
    EXPECT_EQ(first.TotalVehicleCount, second.TotalVehicleCount);
}

TEST_F(AISystemTest, CheckingGivesFiftySlotsWhateverTheRow) {
    for (const bool checkPath : {false, true}) {
        AISystem bot;
        Init(bot, Fixture("large.json"), AIStrategy::Slow, checkPath);
        EXPECT_EQ(bot.GetParkingQueue().Capacity(), checkPath ? 50 : FREE_CAR_PLACE);
    }
}

// As a real play's level start, so the entities made at set-up get the ids a play gives them: free
// garages fill their exits, tunnels stay shut until the first departure.
TEST_F(AISystemTest, SetUpFillsGarageExitsAndTheFirstDepartureOpensTheTunnels) {
    const nlohmann::json two = {{{"Category", 1}, {"PathIndex", 1}, {"ColorIndex", 1}},
                                {{"Category", 1}, {"PathIndex", 2}, {"ColorIndex", 1}}};
    AISystem bot;
    Init(bot,
         FromCells(nlohmann::json::array(
             {{{"category", 4},
               {"x", 6},
               {"y", 6},
               {"angle", 90},
               {"garageParam", {{"Count", 2}, {"VehicleParam", two}}}},
              {{"category", 8},
               {"x", 20},
               {"y", 6},
               {"angle", 90},
               {"tunnelParam", {{"Count", 2}, {"VehicleParam", two}, {"Light1On", true}}}}})),
         AIStrategy::Path);
    const auto released = [&bot] {
        std::pair<int32_t, int32_t> counts{0, 0};
        for (const auto& vehicle : bot.CurrentMap().VehicleEntities()) {
            counts.first += vehicle->SpawnByGarageId != -1;
            counts.second += vehicle->SpawnByTunnelId != -1;
        }
        return counts;
    };
    ASSERT_EQ(bot.CurrentMap().VehicleEntities().size(), 1u);
    EXPECT_EQ(released(), std::pair(1, 0));

    bot.PlayPick(*bot.CurrentMap().VehicleEntities().front());
    EXPECT_EQ(released(), std::pair(1, 1)); // the garage's next one, and the tunnel's first
}

// The game's board query: a garage is blocked by a hit nearer than a 10-seat vehicle's length plus
// 0.1, a tunnel by one nearer than that plus half its own length; anything else by any hit.
TEST_F(AISystemTest, ContainersAreBlockedOnlyByNearHitsAtTheGamesDistances) {
    const nlohmann::json one = {{{"Category", 1}, {"PathIndex", 1}, {"ColorIndex", 1}}};
    AISystem bot;
    Init(bot, FromCells(nlohmann::json::array(
                  {{{"category", 4},
                    {"x", 6},
                    {"y", 6},
                    {"angle", 90},
                    {"garageParam", {{"Count", 1}, {"VehicleParam", one}}}},
                   {{"category", 8},
                    {"x", 20},
                    {"y", 6},
                    {"angle", 90},
                    {"tunnelParam", {{"Count", 1}, {"VehicleParam", one}, {"Light1On", true}}}},
                   Vehicle(2, 14, 2)})));
    const BaseEntity& garage = *bot.CurrentMap().GarageEntities().front();
    const BaseEntity& tunnel = *bot.CurrentMap().TunnelEntities().front();
    const BaseEntity& vehicle = *bot.CurrentMap().GetVehicleEntityByPathIndex(2);
    const float halfTunnel = tunnel.GetSize().x * 0.5f;
    struct Case {
        const BaseEntity* entity;
        float distance;
        bool blocked;
    };
    for (const Case& c : std::vector<Case>{{&garage, 6.25f, true},
                                           {&garage, 6.31f, false},
                                           {&tunnel, 6.29f + halfTunnel, true},
                                           {&tunnel, 6.31f + halfTunnel, false},
                                           {&vehicle, 40.0f, true}})
        EXPECT_EQ(AISystem::IsBlockingHit(*c.entity, c.distance), c.blocked)
            << c.entity->Id << " at " << c.distance;
}

// The slow strategy's first rule: of the free ambulances, the first whose counter equals their number
// goes before anything the passengers want.
TEST_F(AISystemTest, TheSlowPickTakesTheFreeAmbulanceWhoseCounterEqualsTheFreeAmbulances) {
    struct Case {
        std::vector<int32_t> steps; // of the free ambulances, in cell order
        int32_t picked;             // which of them; -1: the first the board meets
    };
    // Each pair both ways round, so the pick never rests on which one the board meets first.
    for (const Case& c : {Case{{1}, 0}, Case{{1, 2}, 1}, Case{{2, 1}, 0}, Case{{3, 2}, 1}, Case{{2, 3}, 0},
                          Case{{2, 2}, -1}}) {
        SCOPED_TRACE(nlohmann::json(c.steps).dump());
        nlohmann::json cells = nlohmann::json::array({Vehicle(2, 2, 1), Vehicle(2, 6, 2)});
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            nlohmann::json ambulance =
                Vehicle(2, 10 + 4 * static_cast<int32_t>(i), 10 + static_cast<int32_t>(i));
            ambulance["category"] = 2;
            ambulance["ambulance"] = true;
            ambulance["ambulanceParam"] = {{"Step", c.steps[i]}};
            cells.push_back(ambulance);
        }
        AISystem bot;
        engine::Random::InitState(7); // the same board order in every case
        Init(bot, FromCells(cells));
        ASSERT_EQ(bot.ActiveVehicles().size(), cells.size()) << "every vehicle is free";
        const VehicleEntity* picked = bot.SelectOneVehicle();
        ASSERT_NE(picked, nullptr);
        // The board meets its vehicles in an order of its own.
        int32_t firstAmbulance = 0;
        for (const VehicleEntity* vehicle : bot.ActiveVehicles())
            if (vehicle->Ambulance && firstAmbulance == 0) firstAmbulance = vehicle->Cell.pathIndex;
        EXPECT_EQ(picked->Cell.pathIndex, c.picked >= 0 ? 10 + c.picked : firstAmbulance);
    }
}

TEST_F(AISystemTest, PickLimitAllowsTwoHundredAndOnePicks) {
    {
        AISystem bot;
        Init(bot, Garage(201), AIStrategy::Path);
        bot.Run();
        EXPECT_EQ(bot.Result(), GamePlayResult::Win);
        EXPECT_EQ(bot.Steps().size(), 201u);
    }
    AISystem bot;
    Init(bot, Garage(202), AIStrategy::Path);
    try {
        bot.Run();
        FAIL() << "a 202nd pick was allowed";
    } catch (const AIRunError& e) {
        EXPECT_STREQ(e.what(), "run fail for level 7, overflow limit count 200");
    }
    EXPECT_EQ(bot.Steps().size(), 201u);
}

TEST_F(AISystemTest, FastVehicleFreedByAPickLeavesInTheSameStepUnrecorded) {
    AISystem bot;
    Init(bot, FromCells({Vehicle(2, 2, 1), Vehicle(5, 2, 2, true)}), AIStrategy::Path);
    const VehicleEntity* front = bot.CurrentMap().GetVehicleEntityByPathIndex(1);
    ASSERT_TRUE(front && front->Active);
    ASSERT_FALSE(bot.CurrentMap().GetVehicleEntityByPathIndex(2)->Active);
    const int32_t frontId = front->Id;
    bot.Run();
    EXPECT_EQ(bot.Result(), GamePlayResult::Win);
    ASSERT_EQ(bot.Steps().size(), 1u);
    EXPECT_EQ(bot.Steps()[0], AiStep(frontId, 1));
}

TEST_F(AISystemTest, CheckerReportsPathIndexFaultsAndStops) {
    struct Case {
        std::vector<int32_t> pathIndices;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {{1, 2, 4}, {"pathIndex miss 3 in level 7"}},
        {{1, 2, 2, 3}, {"pathIndex miss 3 in level 7"}},
        {{1, 0, 2}, {"path is error which path index = 0 in level 7, minPathIndex = 1"}},
        {{1, 2, 3}, {}},
    };
    for (const Case& c : cases) {
        nlohmann::json cells = nlohmann::json::array();
        for (std::size_t i = 0; i < c.pathIndices.size(); ++i)
            cells.push_back(Vehicle(2, 2 + 3 * static_cast<int32_t>(i), c.pathIndices[i]));
        AISystem bot;
        Init(bot, FromCells(cells), AIStrategy::Path, true);
        ScopedLogCapture capture;
        bot.CheckPathIsRight();
        EXPECT_EQ(Errors(capture), c.errors) << ::testing::PrintToString(c.pathIndices);
    }
}

// A clock vehicle comes up in path order after (path index - 1) moves; the game takes its tap once its
// steps have run down, so the steps must stay below its path index.
TEST_F(AISystemTest, CheckerReportsAClockVehicleThatComesUpBeforeItsClockRunsDown) {
    for (const int32_t steps : {1, 2, 3}) {
        nlohmann::json chained = Vehicle(2, 8, 3);
        chained["clock"] = true;
        chained["clockStep"] = steps;
        AISystem bot;
        Init(bot, FromCells({Vehicle(2, 2, 1), Vehicle(2, 5, 2), chained}), AIStrategy::Path, true);
        ScopedLogCapture capture;
        bot.CheckPathIsRight();
        const std::vector<std::string> expected =
            steps < 3 ? std::vector<std::string>{}
                      : std::vector<std::string>{"时钟车3的路径小于时钟的步数3 in level 7"};
        EXPECT_EQ(Errors(capture), expected) << steps << " steps";
    }
}

// What a simulated removal could disturb: the order of every entity list, flags, blockers.
struct BoardState {
    std::vector<int32_t> vehicles, fences, switches;
    std::vector<std::pair<int32_t, bool>> active;
    std::vector<std::pair<int32_t, bool>> hidden;
    std::vector<std::pair<int32_t, std::vector<int32_t>>> obstacles;
    std::vector<int32_t> crossTraffic;
    bool operator==(const BoardState&) const = default;
};

BoardState StateOf(AISystem& bot) {
    BoardState state;
    VehicleMap& map = bot.CurrentMap();
    for (const auto& v : map.VehicleEntities()) {
        state.vehicles.push_back(v->Id);
        state.hidden.emplace_back(v->Id, v->Hide);
    }
    for (const auto& f : map.FenceEntities())
        state.fences.push_back(f->Id);
    for (const auto& s : map.FenceSwitchEntities())
        state.switches.push_back(s->Id);
    for (BaseEntity* e : map.GetTotalEntities())
        state.active.emplace_back(e->Id, e->Active);
    for (const auto& [id, hits] : bot.VehicleObstacle()) {
        std::vector<int32_t> ids;
        for (const ColliderInfo& hit : hits)
            ids.push_back(hit.HitVehicleId);
        state.obstacles.emplace_back(id, ids);
    }
    for (const VehicleEntity* v : bot.CrossTrafficVehicles())
        state.crossTraffic.push_back(v->Id);
    return state;
}

TEST_F(AISystemTest, SimulatedRemovalLeavesTheBoardAsItWas) {
    AISystem bot;
    Init(bot, Fixture("large.json"));
    ASSERT_FALSE(bot.CurrentMap().FenceSwitchEntities().empty());
    const BoardState before = StateOf(bot);
    const std::vector<VehicleEntity*> active = bot.ActiveVehicles();
    ASSERT_FALSE(active.empty());
    for (VehicleEntity* vehicle : active) {
        bot.RefreshStateIfDelete({vehicle});
        EXPECT_EQ(StateOf(bot), before) << "after simulating vehicle " << vehicle->Id;
    }
    bot.RefreshStateIfDelete(active);
    EXPECT_EQ(StateOf(bot), before);
}

// A Fast win only proves something if every pick was free to leave when it was picked. Here the plan
// [front, turner] goes stale: once the front vehicle leaves, the turner reverses into the one behind.
TEST_F(AISystemTest, FastStrategyNeverDrivesOffABlockedVehicle) {
    nlohmann::json turner = Vehicle(5, 2, 2);
    turner["switchForward"] = true;
    turner["colorIndex"] = 2;
    nlohmann::json behind = Vehicle(8, 2, 3);
    behind["colorIndex"] = 3;
    AISystem bot;
    Init(bot, FromCells({Vehicle(2, 2, 1), turner, behind}), AIStrategy::Fast);
    std::vector<int32_t> picked;
    while (bot.Result() == GamePlayResult::None) {
        VehicleEntity* vehicle = bot.SelectNewOneVehicle();
        if (!vehicle) break;
        EXPECT_TRUE(vehicle->Active) << "vehicle " << vehicle->Cell.pathIndex << " was blocked";
        picked.push_back(vehicle->Cell.pathIndex);
        bot.PlayPick(*vehicle);
    }
    EXPECT_EQ(picked, std::vector<int32_t>{1});
}

// The game shakes a locked vehicle until its key has left and a chained one until its clock has run
// down: the bot's picks are a player's taps, so it waits for both too, though their ways are free.
TEST_F(AISystemTest, TheBotPicksALockedVehicleAfterItsKeyAndAChainedOneAfterItsClock) {
    nlohmann::json locked = Vehicle(2, 2, 1);
    locked["lockCar"] = true;
    locked["keyCarIndex"] = 1;
    nlohmann::json key = Vehicle(2, 8, 2);
    key["keyCar"] = true;
    key["keyCarIndex"] = 1;
    nlohmann::json chained = Vehicle(2, 14, 3);
    chained["clock"] = true;
    chained["clockStep"] = 2;
    AISystem bot;
    Init(bot, FromCells({locked, key, chained, Vehicle(2, 20, 4), Vehicle(2, 26, 5)}));
    std::vector<int32_t> ids; // by path index
    for (int32_t pathIndex = 1; pathIndex <= 5; ++pathIndex) {
        const VehicleEntity* vehicle = bot.CurrentMap().GetVehicleEntityByPathIndex(pathIndex);
        ASSERT_TRUE(vehicle && vehicle->Active) << "vehicle " << pathIndex << " has a free way";
        ids.push_back(vehicle->Id);
    }
    bot.Run();
    ASSERT_EQ(bot.Result(), GamePlayResult::Win) << bot.FailReason;
    const auto at = [&](int32_t pathIndex) {
        for (std::size_t i = 0; i < bot.Steps().size(); ++i)
            if (bot.Steps()[i].BlockId == ids[static_cast<std::size_t>(pathIndex - 1)])
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_EQ(bot.Steps().size(), 5u);
    EXPECT_GT(at(1), at(2)) << "the locked vehicle before its key";
    EXPECT_GE(at(3), 2) << "the chained vehicle before its clock ran down";
}

} // namespace
