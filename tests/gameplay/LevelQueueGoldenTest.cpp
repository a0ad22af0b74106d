// Pins the colour and passenger queues of one level for a fixed seed: a change that alters what a
// seeded level generates shows up here. Update the expected values only for a deliberate change.

#include "framework/FixedSeedRandom.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/ColorQueueGenerator.h"
#include "level/Level.h"
#include "level/LevelFlattening.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

constexpr int32_t LEVEL_SEED = 5417;

// The fixture's ordinary vehicles (fire trucks and ambulances take fixed colours), garage and tunnel
// contents included, in board order.
std::vector<LevelCell> OrdinaryVehicles() {
    std::ifstream file(std::string(MERROWIN_FIXTURE_DIR) + "/levels/queues.json");
    std::stringstream text;
    text << file.rdbuf();
    Level level = Level::FromJson(text.str(), "queues.json");
    std::vector<LevelCell> vehicles;
    for (const LevelCell& cell : SortPathIndex(level)) {
        const bool vehicle = cell.category == VehicleCategory::Vehicle4 ||
                             cell.category == VehicleCategory::Vehicle6 ||
                             cell.category == VehicleCategory::Vehicle10;
        if (vehicle && !cell.fireTruck && !cell.ambulance) vehicles.push_back(cell);
    }
    return vehicles;
}

Tab_Levelconfig LevelRow(std::string doubleQueueWeights) {
    Tab_Levelconfig row;
    row.Id = 3801;
    row.ColorBaseWeights = "[[3,5],[2,3],[1,2]]";
    row.CarColorWeights = "[3,4,2,1]";
    row.CarNumShuffle = "[[30,40,30],[2,3,1],[0,2,3,1],[0,0,2,3]]";
    row.QueueSplitWeights = "[[3,2,1],[2,2,2,1,1,1],[1,1,1,1,1,1,1,1,1,1,1,1,1]]";
    row.QueueRearrangeWeights = "[[30,20],[70,50],[100,80]]";
    row.DoubleQueueWeights = std::move(doubleQueueWeights);
    return row;
}

// "5" for a passenger of colour 5, "5v" for one bound for a VIP seat.
std::string Line(const std::vector<ColorPeople>& line) {
    std::string text;
    for (const ColorPeople& p : line)
        text += (text.empty() ? "" : " ") + std::to_string(p.Specie) + (p.VIPSeat ? "v" : "");
    return text;
}

std::string Colours(const std::vector<int32_t>& queue) {
    std::string text;
    for (int32_t colour : queue)
        text += (text.empty() ? "" : " ") + std::to_string(colour);
    return text;
}

struct Generated {
    std::string colours, line1, line2;
};

Generated Generate(const Tab_Levelconfig& row) {
    const std::vector<LevelCell> vehicles = OrdinaryVehicles();
    FixedSeedRandom::SetSeed(LEVEL_SEED);
    ColorQueueGenerator colours;
    colours.Generator(static_cast<int32_t>(vehicles.size()), row);
    ColorPeopleQueueGenerator passengers(vehicles, colours.ColorQueue);
    passengers.Generator(row);
    passengers.DIYColorPeopleQueueGenerator(row);
    return {Colours(colours.ColorQueue), Line(passengers.ColorPeopleQueue),
            Line(passengers.ColorPeopleQueue2)};
}

} // namespace

TEST(LevelQueueGolden, OneLineLevel) {
    const Generated generated = Generate(LevelRow(""));
    EXPECT_EQ(generated.colours, "6 1 3 7 3 6 9 2 9 3 3 9");
    EXPECT_EQ(generated.line1,
              "6 6 6 6 1v 1v 1 1 1 1 3 3 3 3 7 7 7 7 7 7 7 7 7 7 6v 6 9 6 6 3 2 2 3 3 3 3 3 2 2 9 "
              "9 9 9 9 3 3 9v 9v 9v 9v 9 3 3 3 9 9 9 9 9 3 3 9 9 3 3 9 9 3 9 9");
    EXPECT_EQ(generated.line2, "");
}

TEST(LevelQueueGolden, TwoLineLevel) {
    const Generated generated = Generate(LevelRow("[[100],[2,3,1]]"));
    EXPECT_EQ(generated.colours, "6 1 3 7 3 6 9 2 9 3 3 9");
    EXPECT_EQ(generated.line1, "6 6 1 1 3 3 3 3 7 7 7 7 6v 6 2 2 3 3 2 9 9 9 3 3 9 3 9 9 9 9 9 3 9 3 9 9");
    EXPECT_EQ(generated.line2, "6 6 1v 1v 1 1 7 7 7 7 7 7 9 6 6 3 3 3 3 2 9 9 9v 9v 9v 9v 3 3 3 9 9 3 3 9");
}
