/*
 * Pins how SortPathIndex turns a level's nested cells into one ordered list, how levels are cloned
 * and cleared, and how the counters tally vehicles, people and groups. Apart from the seat tables,
 * the tests parse a small JSON level through Parse and compare cells, totals or texts.
 * SortPathIndex writes new path indexes into the level it is given, so the totals test flattens a
 * copy. That test also holds the counters for a nested level and those for a flattened list to the
 * same totals.
 */
#include "level/LevelFlattening.h"

#include "level/LevelCounts.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

Level Parse(std::string_view json) {
    return Level::FromJson(json, "flattening test");
}

std::vector<int32_t> PathIndexes(const std::vector<LevelCell>& cells) {
    std::vector<int32_t> indexes;
    for (const LevelCell& cell : cells)
        indexes.push_back(cell.pathIndex);
    return indexes;
}

// Garages G1 (x 1) and G2 (x 2), tunnels T1 (x 3) and T2 (x 4), interleaved with map vehicles.
const char* CONTAINERS = R"({"cells":[
    {"category":4,"x":1,"pathIndex":50,"garageParam":{"VehicleParam":[{"Category":1,"PathIndex":5},{"Category":2,"PathIndex":2}]}},
    {"category":1,"pathIndex":3},
    {"category":8,"x":3,"pathIndex":60,"tunnelParam":{"Count":1,"VehicleParam":[{"Category":3,"PathIndex":4}]}},
    {"category":4,"x":2,"pathIndex":70},
    {"category":2,"pathIndex":1},
    {"category":8,"x":4,"pathIndex":80}
]})";

} // namespace

// Containers get negative indexes by their place in the file, in steps of 100 for garages and 200
// for tunnels: G1 -100, G2 -200, T1 -200, T2 -400. Listed from lowest to highest within each kind,
// the last container comes first.
TEST(LevelFlattening, ContainersFirstLastOfTheFileFirstThenEverythingByPathIndex) {
    Level level = Parse(CONTAINERS);
    const std::vector<LevelCell> sorted = SortPathIndex(level);

    // G2, G1, T2, T1, then path indexes 1 (map), 2 and 5 (G1), 3 (map), 4 (T1).
    ASSERT_EQ(sorted.size(), 9u);
    EXPECT_EQ(PathIndexes(sorted), (std::vector<int32_t>{-200, -100, -400, -200, 1, 2, 3, 4, 5}));
    const int expectedX[] = {2, 1, 4, 3};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sorted[i].x, expectedX[i]) << i;
    EXPECT_EQ(sorted[2].category, VehicleCategory::Tunnel);

    // A content cell points back to its container through that container's new index. There is one
    // field per kind because a garage and a tunnel can share an index, as G2 and T1 share -200; 0
    // means no container of that kind.
    EXPECT_EQ(sorted[5].refGaragePathIndex, -100);
    EXPECT_EQ(sorted[5].refTunnelPathIndex, 0);
    EXPECT_EQ(sorted[5].category, VehicleCategory::Vehicle6);
    EXPECT_EQ(sorted[7].refTunnelPathIndex, -200);
    EXPECT_EQ(sorted[7].refGaragePathIndex, 0);
    EXPECT_EQ(sorted[6].refGaragePathIndex, 0);

    // The level's own containers keep their new indexes.
    EXPECT_EQ(level.cells[0].pathIndex, -100);
    EXPECT_EQ(level.cells[2].pathIndex, -200);
    EXPECT_EQ(level.cells[3].pathIndex, -200);
    EXPECT_EQ(level.cells[5].pathIndex, -400);

    // Again: the same container indexes, the same list.
    EXPECT_EQ(SortPathIndex(level), sorted);
}

TEST(LevelFlattening, ContentCellsAreTheirContainerWithTheContentsOwnProperties) {
    // Garage and content disagree wherever the content has its own property, so a value from the
    // wrong side shows: ambulance step 9 against 6, key car index 5 against 1, fire truck true
    // against false.
    Level level = Parse(R"({"cells":[{
        "category":4,"x":6,"y":7,"xOffset":0.5,"yOffset":-0.25,"angle":90,"forward":1,"colorIndex":9,
        "hide":true,"switchForward":true,"pathSwitchForward":1,"lockCar":true,"fast":true,"clock":true,
        "clockStep":3,"keyCar":true,"keyCarIndex":5,"fireTruck":true,"ambulanceParam":{"step":9},
        "fenceParam":{"groupId":2},"trafficLightParam":{"step":4},
        "garageParam":{"Count":1,"VehicleParam":[{"Category":3,"PathIndex":7,"ColorIndex":2,"FireTruck":false,
            "Ambulance":true,"AmbuParam":{"step":6},"KeyCar":false,"KeyCarIndex":1,"VIPSeat":true}]}
    }]})");
    const std::vector<LevelCell> sorted = SortPathIndex(level);
    ASSERT_EQ(sorted.size(), 2u);
    const LevelCell& garage = sorted[0];

    LevelCell expected = garage; // the container's position, angle, flags and parameter records ...
    expected.category = VehicleCategory::Vehicle10; // ... with the content's own properties
    expected.pathIndex = 7;
    expected.colorIndex = 2;
    expected.fireTruck = false;
    expected.ambulance = true;
    expected.ambulanceParam.step = 6;
    expected.keyCar = false;
    expected.keyCarIndex = 1;
    expected.VIPSeat = true;
    // The garage was parsed with pathSwitchForward 1, yet its content cell has Up: this field is
    // reset rather than copied.
    expected.pathSwitchForward = VehicleForward::Up;
    expected.refGaragePathIndex = -100;
    EXPECT_EQ(sorted[1], expected);
    // The content cell still carries the garage's own list, so code walking the flattened cells
    // must not descend into garageParam, or it would count the vehicle twice.
    EXPECT_EQ(sorted[1].garageParam.VehicleParam.size(), 1u);
}

TEST(LevelFlattening, EqualPathIndexesKeepFileOrderWithContentsAfterTheMap) {
    Level level = Parse(R"({"cells":[
        {"category":4,"garageParam":{"VehicleParam":[{"Category":1,"PathIndex":2,"ColorIndex":1}]}},
        {"category":1,"pathIndex":2,"colorIndex":2},
        {"category":5,"pathIndex":2,"colorIndex":3}
    ]})");
    // The garage stands first in the file, yet its content (color 1) lands behind both map cells
    // with the same path index 2. A sort that did not keep ties in order could swap these three.
    const std::vector<LevelCell> sorted = SortPathIndex(level);
    ASSERT_EQ(sorted.size(), 4u);
    EXPECT_EQ(sorted[1].colorIndex, 2);
    EXPECT_EQ(sorted[2].colorIndex, 3);
    EXPECT_EQ(sorted[3].colorIndex, 1);
}

TEST(LevelFlattening, ClonesAndClears) {
    Level level = Parse(CONTAINERS);
    // Clone resets these three fields, so each gets another value first; colorIndex is ordinary
    // level data and has to survive.
    level.cells[1].pathSwitchForward = VehicleForward::Down;
    level.cells[1].refGaragePathIndex = -100;
    level.cells[1].refTunnelPathIndex = -200;
    level.cells[1].colorIndex = 4;
    const Level copy = Clone(level);
    ASSERT_EQ(copy.cells.size(), level.cells.size());
    EXPECT_EQ(copy.cells[1].pathSwitchForward, VehicleForward::Up);
    EXPECT_EQ(copy.cells[1].refGaragePathIndex, 0);
    EXPECT_EQ(copy.cells[1].refTunnelPathIndex, 0);
    EXPECT_EQ(copy.cells[1].colorIndex, 4);
    EXPECT_EQ(copy.cells[0], level.cells[0]);

    // CONTAINERS gives its contents no ColorIndex, so without this 8 the check on content colors
    // would pass with nothing to clear.
    level.cells[0].garageParam.VehicleParam[0].ColorIndex = 8;
    ClearPathIndex(level);
    ClearColorIndex(level);
    for (const LevelCell& cell : level.cells) {
        EXPECT_EQ(cell.pathIndex, 0);
        EXPECT_EQ(cell.colorIndex, 0);
        for (const auto* contents : {&cell.garageParam.VehicleParam, &cell.tunnelParam.VehicleParam}) {
            for (const VehicleInGarage& content : *contents) {
                EXPECT_EQ(content.PathIndex, 0);
                EXPECT_EQ(content.ColorIndex, 0);
            }
        }
    }
    EXPECT_EQ(copy.cells[0].garageParam.VehicleParam[0].PathIndex, 5) << "the clone's contents are its own";
}

TEST(LevelCounts, SeatTables) {
    struct Case {
        VehicleCategory category;
        int32_t seats, vipSeats;
    };
    const Case cases[] = {{VehicleCategory::Vehicle4, 4, 1},   {VehicleCategory::Vehicle6, 6, 2},
                          {VehicleCategory::Vehicle10, 10, 4}, {VehicleCategory::Garage, 0, 0},
                          {VehicleCategory::Empty, 0, 0},      {static_cast<VehicleCategory>(-1), 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetSeatCount(c.category), c.seats);
        EXPECT_EQ(GetVIPSeatCount(c.category), c.vipSeats);
    }
}

TEST(LevelCounts, TotalsWithAndWithoutContents) {
    // Neither container states a Count, so the totals have to come from the VehicleParam lists.
    // The garage also holds a category 4 entry, which is no vehicle but still shows up in some of
    // the results below.
    const Level level = Parse(R"({"cells":[
        {"category":2,"VIPSeat":true,"hide":true},
        {"category":4,"fireTruck":true,"garageParam":{"VehicleParam":[
            {"Category":3,"FireTruck":true},{"Category":1,"Ambulance":true,"VIPSeat":true},{"Category":4}]}},
        {"category":8,"tunnelParam":{"VehicleParam":[{"Category":3,"VIPSeat":true},{"Category":2,"FireTruck":true}]}},
        {"category":7,"clock":true,"lockCar":true},
        {"category":1,"keyCar":true,"fast":true,"switchForward":true,"clock":true}
    ]})");
    EXPECT_EQ(GetTotalVehicleCount(level), 6); // 2 on the map, 2 in the garage, 2 in the tunnel
    EXPECT_EQ(GetTotalPeopleCount(level), 6 + 10 + 4 + 10 + 6 + 4);
    EXPECT_EQ(GetTotalVehicleByCategory(level, VehicleCategory::Vehicle10), 1); // tunnel contents not counted
    EXPECT_EQ(GetTotalVehicleByCategory(level, VehicleCategory::Garage), 2);    // the garage and its content
    EXPECT_EQ(GetFireTruckVehicleCount(level), 3); // a garage cell's flag counts too
    EXPECT_EQ(GetAmbulanceVehicleCount(level), 1);
    EXPECT_EQ(GetVIPVehicleCount(level), 3);
    // Three vehicles carry the VIPSeat flag but this total is 1, so it leaves out flags that
    // GetVIPVehicleCount takes in.
    EXPECT_EQ(GetVIPSeatCount(level), 1);
    EXPECT_EQ(GetBlackVehicleCount(level), 1);
    EXPECT_EQ(GetLockVehicleCount(level), 1);
    EXPECT_EQ(GetKeyVehicleCount(level), 1);
    EXPECT_EQ(GetSwitchForwardVehicleCount(level), 1);
    EXPECT_EQ(GetFastVehicleCount(level), 1);
    EXPECT_EQ(GetClockVehicleCount(level), 2);
    EXPECT_EQ(GetTrafficLightCount(level), 1);
    // 3 is the length of the garage's list with the category 4 entry, not the 2 vehicles in it.
    EXPECT_EQ(GetGarageInfo(level), (std::vector<int32_t>{3}));
    EXPECT_EQ(GetTunnelInfo(level), (std::vector<int32_t>{2}));

    Level flattened = level;
    const std::vector<LevelCell> sorted = SortPathIndex(flattened);
    // Contents are cells of their own here, so the list is counted without opening containers and
    // still reaches the 6 found above.
    EXPECT_EQ(GetVehicleCount(sorted), 6);
    EXPECT_EQ(GetFireTruckCount(sorted),
              3); // the garage cell and two contents: contents bring their own flag
    EXPECT_EQ(GetAmbulanceCount(sorted), 1);
    EXPECT_EQ(GetClockCount(sorted), 2);
}

TEST(LevelCounts, TheWorkedPeopleCount) {
    const Level level = Parse(R"({"cells":[{"category":2},
        {"category":4,"garageParam":{"VehicleParam":[{"Category":3},{"Category":1}]}}]})");
    EXPECT_EQ(GetTotalPeopleCount(level), 20);
}

TEST(LevelCounts, FenceGroups) {
    // Fence groups come from category 5 cells and switch groups from category 6 cells; groupId 9
    // sits on a vehicle and is ignored. Two fences may share group 3, which is listed once.
    const Level level = Parse(R"({"cells":[{"category":5,"fenceParam":{"groupId":3}},
        {"category":5,"fenceParam":{"groupId":3}},{"category":6,"fenceSwitchParam":{"groupId":3}},
        {"category":6,"fenceSwitchParam":{"groupId":1}},{"category":1,"fenceParam":{"groupId":9}}]})");
    EXPECT_EQ(GetFenceGroupIds(level), (std::set<int32_t>{3}));
    EXPECT_EQ(GetFenceSwitchGroupIds(level), (std::set<int32_t>{1, 3}));

    // Unlike fences, two switches may not share a group, so the repeated id throws instead of
    // folding into the set.
    const Level twice = Parse(R"({"cells":[{"category":6,"fenceSwitchParam":{"groupId":3}},
        {"category":6,"fenceSwitchParam":{"groupId":3}}]})");
    try {
        GetFenceSwitchGroupIds(twice);
        FAIL() << "two switches of one group accepted";
    } catch (const LevelDataError& e) {
        EXPECT_STREQ(e.what(), "围栏开关groupId 3重复");
    }
}

TEST(LevelCounts, IndexTexts) {
    const Level level = Parse(R"({"cells":[
        {"category":8,"tunnelParam":{"VehicleParam":[{"PathIndex":4,"ColorIndex":1},{"PathIndex":7,"ColorIndex":-2}]}},
        {"category":1,"pathIndex":12,"colorIndex":3},
        {"category":4}
    ]})");
    // A container is described by its contents' indexes joined with commas, a vehicle by its own
    // index.
    EXPECT_EQ(GetPathIndexStr(level.cells[0]), "4,7");
    EXPECT_EQ(GetColorIndexStr(level.cells[0]), "1,-2");
    EXPECT_EQ(GetPathIndexStr(level.cells[1]), "12");
    EXPECT_EQ(GetColorIndexStr(level.cells[1]), "3");
    EXPECT_EQ(GetPathIndexStr(level.cells[2]), "");
}
