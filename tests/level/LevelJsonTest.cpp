/*
 * Checks how Level::FromJson turns level text into cells and what it reports when the text does
 * not fit, then how level types map to folders and files. Parse gives every text the same file
 * label, and ErrorOf turns a LevelLoadError into its message, so a refused text becomes a string
 * to compare. FromJson refuses text that is too large, nested too deep or of the wrong type, but
 * it accepts values that make no sense on a board; LoadLevel is the one that rejects those.
 */
#include <gtest/gtest.h>

#include "level/Level.h"

using namespace merrowin;

namespace {

Level Parse(std::string_view json) { return Level::FromJson(json, "Texts/LevelConfigs/9.json"); }

// A text that parses gives the marker "(no error)", which none of the expected messages contains,
// so a case that is wrongly accepted fails. Exceptions of another type pass through and fail the
// test.
std::string ErrorOf(std::string_view json) {
    try {
        Parse(json);
    } catch (const LevelLoadError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

TEST(LevelJson, ReadsEveryFieldOfACell) {
    // The values differ from the defaults, and the group ids and steps differ from each other (11,
    // 12, 13), so a field that is skipped or read into the wrong record breaks the comparison.
    const Level level = Parse(R"({"cells":[{
        "category":4,"x":3,"y":-2,"xOffset":0.5,"yOffset":-1.25,"angle":90,"forward":1,"pathIndex":7,
        "colorIndex":5,"hide":true,"switchForward":true,"pathSwitchForward":1,"lockCar":true,"keyCar":true,
        "keyCarIndex":2,"fast":true,"fireTruck":true,"ambulance":true,"clock":true,"clockStep":4,"VIPSeat":true,
        "garageParam":{"Count":1,"VehicleParam":[{"Category":2,"PathIndex":8,"ColorIndex":3,"FireTruck":true,
            "Ambulance":true,"AmbuParam":{"step":6},"KeyCar":true,"KeyCarIndex":1,"VIPSeat":true}]},
        "fenceParam":{"groupId":11},"fenceSwitchParam":{"groupId":12},"ambulanceParam":{"step":13},
        "trafficLightParam":{"style":1,"step":3,"state":1},
        "tunnelParam":{"Count":2,"VehicleParam":[{"Category":1},{"Category":3}],"Light1On":true,"Light2On":true}
    }]})");
    ASSERT_EQ(level.cells.size(), 1u);
    LevelCell expected;
    expected.category = VehicleCategory::Garage;
    expected.x = 3, expected.y = -2, expected.xOffset = 0.5f, expected.yOffset = -1.25f, expected.angle = 90;
    expected.forward = VehicleForward::Down, expected.pathIndex = 7, expected.colorIndex = 5;
    expected.hide = expected.switchForward = true;
    expected.pathSwitchForward = VehicleForward::Down;
    expected.lockCar = expected.keyCar = true, expected.keyCarIndex = 2;
    expected.fast = expected.fireTruck = expected.ambulance = expected.clock = true, expected.clockStep = 4;
    expected.VIPSeat = true;
    // Filled by position, in the order of the JSON above: category, path index 8, color 3, fire
    // truck, ambulance, step 6, key car, key index 1, VIP seat. Reordering the struct's members
    // could shift these values without a compile error.
    expected.garageParam = {1, {{VehicleCategory::Vehicle6, 8, 3, true, true, {6}, true, 1, true}}};
    expected.fenceParam.groupId = 11;
    expected.fenceSwitchParam.groupId = 12;
    expected.ambulanceParam.step = 13;
    expected.trafficLightParam = {TrafficLightStyle::Long, 3, TrafficLightState::Closed};
    expected.tunnelParam.Count = 2;
    expected.tunnelParam.VehicleParam.resize(2);
    expected.tunnelParam.VehicleParam[0].Category = VehicleCategory::Vehicle4;
    expected.tunnelParam.VehicleParam[1].Category = VehicleCategory::Vehicle10;
    expected.tunnelParam.Light1On = expected.tunnelParam.Light2On = true;
    EXPECT_EQ(level.cells[0], expected);
}

TEST(LevelJson, KeysMatchInAnyCaseAndUnknownKeysAreIgnored) {
    const Level level = Parse(R"({"CELLS":[
        {"Category":2,"X":4,"vipseat":true,"GARAGEPARAM":{"count":3,"vehicleparam":[{"category":1}]}},
        {"category":1,"color":"red","comment":{"nested":[1,2]},"y":5}
    ],"version":3})");
    ASSERT_EQ(level.cells.size(), 2u);
    EXPECT_EQ(level.cells[0].category, VehicleCategory::Vehicle6);
    EXPECT_EQ(level.cells[0].x, 4);
    EXPECT_TRUE(level.cells[0].VIPSeat);
    // Count says 3 while the list holds one vehicle; both are kept as read and neither is adjusted
    // to the other.
    EXPECT_EQ(level.cells[0].garageParam.Count, 3);
    ASSERT_EQ(level.cells[0].garageParam.VehicleParam.size(), 1u);
    EXPECT_EQ(level.cells[0].garageParam.VehicleParam[0].Category, VehicleCategory::Vehicle4);

    LevelCell plain;
    plain.category = VehicleCategory::Vehicle4;
    plain.y = 5;
    EXPECT_EQ(level.cells[1], plain);
}

// The last key in the text decides, whatever its case: in the second line the exact spelling comes
// first with 3, but CATEGORY after it gives 1 and so Vehicle4.
TEST(LevelJson, LaterKeyWinsAmongCaseVariants) {
    EXPECT_EQ(Parse(R"({"cells":[{"Category":1,"category":3}]})").cells[0].category, VehicleCategory::Vehicle10);
    EXPECT_EQ(Parse(R"({"cells":[{"category":3,"CATEGORY":1}]})").cells[0].category, VehicleCategory::Vehicle4);
}

TEST(LevelJson, AbsentRecordsAreEmptyAndDerivedFieldsStayZero) {
    // SortPathIndex fills the two ref fields, so the reader ignores them in the text, in either
    // spelling.
    const Level level = Parse(R"({"cells":[{"category":4,"refGaragePathIndex":9,"RefTunnelPathIndex":4}]})");
    const LevelCell& cell = level.cells.at(0);
    EXPECT_EQ(cell.garageParam.Count, 0);
    EXPECT_TRUE(cell.garageParam.VehicleParam.empty());
    EXPECT_TRUE(cell.tunnelParam.VehicleParam.empty());
    EXPECT_EQ(cell.refGaragePathIndex, 0);
    EXPECT_EQ(cell.refTunnelPathIndex, 0);

    // A missing or empty cells array is a valid empty level here; LoadLevel refuses it because it
    // holds no vehicle.
    EXPECT_TRUE(Parse("{}").cells.empty());
    EXPECT_TRUE(Parse(R"({"cells":[]})").cells.empty());
}

TEST(LevelJson, ValuesAreTakenAsWritten) {
    // Categories, positions and references are not checked here.
    const Level level = Parse(R"({"cells":[{"category":42,"x":-7,"colorIndex":99,"angle":1e3}]})");
    EXPECT_EQ(static_cast<int32_t>(level.cells[0].category), 42);
    EXPECT_EQ(level.cells[0].x, -7);
    EXPECT_EQ(level.cells[0].angle, 1000.0f);
}

TEST(LevelJson, MisfitsNameTheFileAndTheCell) {
    // The messages give the path down to the misfit. 2147483648 is one above the largest 32-bit
    // integer and -1e39 lies beyond the float range of about 3.4e38, so both are refused instead
    // of wrapping or becoming infinite.
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"cells":[{},{"x":"left"}]})", "Texts/LevelConfigs/9.json: cells[1].x: expected a 32-bit integer, got \"left\""},
        {R"({"cells":[{"x":2147483648}]})", "cells[0].x: expected a 32-bit integer, got 2147483648"},
        {R"({"cells":[{"y":1.5}]})", "cells[0].y: expected a 32-bit integer, got 1.5"},
        {R"({"cells":[{"hide":1}]})", "cells[0].hide: expected true or false, got 1"},
        {R"({"cells":[{"angle":"90"}]})", "cells[0].angle: expected a number"},
        {R"({"cells":[{"xOffset":-1e39}]})", "cells[0].xOffset: expected a number in the float range, got -1e+39"},
        {R"({"cells":[{"category":null}]})", "cells[0].category: expected a 32-bit integer, got null"},
        {R"({"cells":[{},{},{"garageParam":{"VehicleParam":[{},{"AmbuParam":{"step":true}}]}}]})",
         "cells[2].garageParam.VehicleParam[1].AmbuParam.step: expected a 32-bit integer, got true"},
        {R"({"cells":[{"tunnelParam":[]}]})", "cells[0].tunnelParam: expected an object, got []"},
        {R"({"cells":{"x":1}})", "cells: expected an array"},
        {R"({"cells":[3]})", "cells[0]: expected an object, got 3"},
        {R"([])", "Texts/LevelConfigs/9.json: expected an object with \"cells\", got []"},
        {R"({"cells":[{"x":1})", "Texts/LevelConfigs/9.json: not valid JSON"},
        {"", "Texts/LevelConfigs/9.json: not valid JSON"},
    };
    for (const auto& c : cases) EXPECT_NE(ErrorOf(c.json).find(c.message), std::string::npos) << ErrorOf(c.json);
}

TEST(LevelJson, MessagesQuoteAShortPrefixOfAHostileValue) {
    // These 28 arrays inside the root object, the cells array and the cell make 31 levels, just
    // within the limit of 32, so the value reaches the type check. The message describes only the
    // outermost array, which has 1 element.
    const std::string nested = std::string(28, '[') + std::string(28, ']');
    // 1 MiB stays below the 4 MiB limit on the whole text, so it is the quoting of the value that
    // gets tested.
    const std::string longText(1 << 20, 'a');
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {R"({"cells":[{"x":)" + nested + "}]}", "cells[0].x: expected a 32-bit integer, got an array of 1"},
        {R"({"cells":[{"x":{"a":1,"b":[]}}]})",
         "cells[0].x: expected a 32-bit integer, got an object of 2 keys"},
        {R"({"cells":[{"x":{}}]})", "got {}"},
        {R"({"cells":[{"x":")" + longText + "\"}]}",
         "cells[0].x: expected a 32-bit integer, got \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""},
        {R"({"cells":[{"x":"\u0000\u001b[2J"}]})", "got \"\\x00\\x1B[2J\""},
        {R"({"cells":[{"x":)" + longText + "}]}", "not valid JSON"},
        {"{\"cells\":[\"\x01" + longText + "\"]}", "not valid JSON"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.json);
        EXPECT_NE(error.find(c.message), std::string::npos) << error.substr(0, 300);
        EXPECT_LT(error.size(), 400u);
        // Where char is signed, bytes from 0x80 up are negative and fail the first comparison;
        // where it is unsigned, they fail the second.
        for (const char ch : error)
            EXPECT_TRUE(ch >= 0x20 && ch < 0x7F) << "unprintable byte in " << error;
    }
}

TEST(LevelJson, TooDeepOrTooLargeTextIsRefusedBeforeItIsParsed) {
    // These brackets are never closed, which is also invalid JSON; getting the depth message shows
    // that depth is measured before parsing.
    EXPECT_NE(ErrorOf(R"({"cells":[)" + std::string(100000, '[')).find("nest deeper than 32 levels"),
              std::string::npos);
    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(Parse(R"({"cells":[{"note":")" + std::string(100, '[') + R"("}]})").cells.size(), 1u);
    // 4 << 20 is 4194304 spaces, already the full allowance, so the few characters around them
    // take the text over it.
    EXPECT_NE(ErrorOf(R"({"cells":[],"pad":")" + std::string(4 << 20, ' ') + "\"}")
                  .find("bytes; a level has at most 4194304"),
              std::string::npos);
}

TEST(LevelPaths, FolderAndFileByLevelType) {
    const struct {
        LevelType type;
        int32_t id;
        const char* path;
    } cases[] = {
        {LevelType::Main, 7, "Assets/Game/GameRes/Texts/LevelConfigs/7.json"},
        {LevelType::Bonus, 12, "Assets/Game/GameRes/Texts/LevelBonus/12.json"},
        {LevelType::Challenge, 3, "Assets/Game/GameRes/Texts/LevelChallenge/3.json"},
        {LevelType::ABTest0520, 1, "Assets/Game/GameRes/Texts/LevelConfigs_abtest0520/1.json"},
        {LevelType::BLDTest0520, 40, "Assets/Game/GameRes/Texts/LevelConfigs_bldtest0520/40.json"},
        {LevelType::ABTest0624, -5, "Assets/Game/GameRes/Texts/LevelConfigs_abtest0624/-5.json"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level::GetLevelPath(c.type, c.id), c.path);
        const std::string path = c.path;
        // The folder is the path up to its last slash, without that slash, so the two functions
        // have to agree.
        EXPECT_EQ(Level::GetLevelDir(c.type), path.substr(0, path.rfind('/')));
    }
}

TEST(LevelPaths, UnknownLevelTypeFails) {
    for (const int32_t type : {6, -1}) {
        try {
            Level::GetLevelPath(static_cast<LevelType>(type), 1);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining checks.
            ADD_FAILURE() << "no error for type " << type;
        } catch (const LevelLoadError& e) {
            EXPECT_STREQ(e.what(), "cannot get level path");
        }
        try {
            Level::GetLevelDir(static_cast<LevelType>(type));
            ADD_FAILURE() << "no error for type " << type;
        } catch (const LevelLoadError& e) {
            EXPECT_STREQ(e.what(), "cannot get level dir");
        }
    }
}
