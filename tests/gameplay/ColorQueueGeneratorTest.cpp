/*
 * Checks how a vehicle count and two weight columns become a queue of vehicle colours. Generate
 * seeds the shared random source, runs a new generator and returns its queue, so each call stands
 * alone. The tests then look at the numbers of colours and vehicles per colour group, replay one
 * queue draw by draw, and compare the error texts of rows that cannot be used. The replay ties the
 * tests to the order of the draws and not only to their results.
 */
#include "gameplay/ColorQueueGenerator.h"

#include "framework/FixedSeedRandom.h"
#include "framework/SubtractiveRandom.h"
#include "gameplay/LevelConfigError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

constexpr int32_t SEED = 20240611;

Tab_Levelconfig Row(std::string colorBaseWeights, std::string carColorWeights) {
    Tab_Levelconfig row;
    // Appears in the expected error texts as "level row 4203".
    row.Id = 4203;
    row.ColorBaseWeights = std::move(colorBaseWeights);
    row.CarColorWeights = std::move(carColorWeights);
    return row;
}

std::vector<int32_t> Generate(int32_t totalCount, const Tab_Levelconfig& row, int32_t seed = SEED) {
    FixedSeedRandom::SetSeed(seed);
    ColorQueueGenerator generator;
    generator.Generator(totalCount, row);
    return generator.ColorQueue;
}

std::map<int32_t, int32_t> CountByColour(const std::vector<int32_t>& queue) {
    std::map<int32_t, int32_t> counts;
    for (int32_t colour : queue)
        ++counts[colour];
    return counts;
}

// Splits the colours into 1 to 4, 5 to 7 and 8 upwards. The first two ranges give the group sizes
// 4 and 3 that the replayed draws below use as their bounds.
int32_t GroupOf(int32_t colour) {
    return colour <= 4 ? 1 : colour <= 7 ? 2 : 3;
}

} // namespace

TEST(ColorQueueGenerator, SharesSplitTheVehiclesBetweenTheGroupsInUse) {
    // 3 colours picked, 7 left: 3 and 3 by share, the missing one to group 1.
    const auto row = Row("[[2,1],[1,1],[0,0]]", "[1,1,1]");
    // The seed may change which colours are picked but not how many, nor how the vehicles are
    // shared out, so the same numbers must hold for each seed.
    for (int32_t seed : {1, 77, SEED}) {
        const std::vector<int32_t> queue = Generate(10, row, seed);
        ASSERT_EQ(queue.size(), 10u);
        std::map<int32_t, std::set<int32_t>> coloursByGroup;
        std::map<int32_t, int32_t> vehiclesByGroup;
        for (const auto& [colour, count] : CountByColour(queue)) {
            coloursByGroup[GroupOf(colour)].insert(colour);
            vehiclesByGroup[GroupOf(colour)] += count;
        }
        EXPECT_EQ(coloursByGroup[1].size(), 2u) << "seed " << seed;
        EXPECT_EQ(coloursByGroup[2].size(), 1u) << "seed " << seed;
        // Group 1 has 2 picked, 3 by share and the 1 left over, which makes 6; group 2 has 1 and
        // 3, which makes 4.
        EXPECT_EQ(vehiclesByGroup, (std::map<int32_t, int32_t>{{1, 6}, {2, 4}})) << "seed " << seed;
    }
}

TEST(ColorQueueGenerator, DrawsInTheirFixedOrder) {
    // One colour from each of groups 1 and 2, one more vehicle each by their random unit, then two
    // blocks of both colours.
    SubtractiveRandom random(SEED);
    const int32_t first = 1 + random.Next(0, 4);
    const int32_t second = 5 + random.Next(0, 3);
    // A draw from a single value can only give 0, but it still moves the random sequence on.
    // Leaving it out would shift the draws that follow.
    random.Next(0, 1); // group 1's unit
    random.Next(0, 1); // group 2's unit
    std::vector<int32_t> expected;
    for (int block = 0; block < 2; ++block) {
        random.Next(0, 1); // block length, before the shuffle
        // Shuffling two colours takes one draw, and 0 swaps them.
        const bool swapped = random.Next(0, 2) == 0;
        expected.push_back(swapped ? second : first);
        expected.push_back(swapped ? first : second);
    }

    // Four vehicles are two picked colours plus one more of each, and [0,1] forces blocks of two,
    // so both blocks hold both colours.
    EXPECT_THAT(Generate(4, Row("[[1,1],[1,1],[0,0]]", "[0,1]")), ElementsAreArray(expected));
}

TEST(ColorQueueGenerator, EveryPickedColourIsInTheQueue) {
    const std::vector<int32_t> queue = Generate(40, Row("[[3,2],[2,1],[1,1]]", "[1,2,3,2,1,1]"));
    ASSERT_EQ(queue.size(), 40u);
    std::map<int32_t, int32_t> coloursPerGroup;
    // Walks over distinct colours, so this counts colours per group however many vehicles each
    // has. The row asks for 3, 2 and 1.
    for (const auto& [colour, count] : CountByColour(queue))
        ++coloursPerGroup[GroupOf(colour)];
    EXPECT_EQ(coloursPerGroup, (std::map<int32_t, int32_t>{{1, 3}, {2, 2}, {3, 1}}));
}

TEST(ColorQueueGenerator, TheSameSeedGivesTheSameQueue) {
    const auto row = Row("[[3,2],[2,1],[1,1]]", "[1,2,3]");
    EXPECT_EQ(Generate(30, row), Generate(30, row));
}

TEST(ColorQueueGenerator, NoVehiclesGiveAnEmptyQueue) {
    // The row still asks for three colours; with no vehicles to give them to, the result is an
    // empty queue and not an error.
    EXPECT_THAT(Generate(0, Row("[[2,1],[1,1],[0,0]]", "[1]")), IsEmpty());
}

TEST(ColorQueueGenerator, RowsItCannotUseFailWithTheirText) {
    struct Case {
        const char* colorBaseWeights;
        const char* carColorWeights;
        int32_t totalCount;
        const char* message;
    };
    // Each pair in the first column is the number of colours and the share of one group. Texts
    // must match exactly: the first two cases end without the level row, the others name it.
    // Several cases share a text, so the columns printed on failure are what tells them apart.
    const Case cases[] = {
        {"[[2,1],[1,1]]", "[1]", 10, "颜色个数配置不对"},
        {"[[1,1],[1,1],[0,0]]", "[1,1,1]", 10, "配置颜色序列权重是错误的"}, // block of 3 from 2 colours
        {"[[2,1],[1,1],[0,0]]", "[0,0]", 10, "配置颜色序列权重是错误的: level row 4203"},
        {"[[2,1],[1,1],[0,0]]", "[]", 10, "配置颜色序列权重是错误的: level row 4203"},
        {"[[2,0],[1,0],[0,0]]", "[1]", 10, "颜色个数配置不对: level row 4203"}, // shares sum to 0
        {"[[1,1],[1,1],[0,8]]", "[1]", 10, "inter error: level row 4203"},      // share without colours
        {"[[0,1],[0,1],[0,1]]", "[1]", 5, "inter error: level row 4203"},       // no colour at all
        {"[[5,1],[1,1],[0,0]]", "[1]", 10, "颜色个数配置不对: level row 4203"}, // group 1 has 4
        {"[[-1,1],[1,1],[0,0]]", "[1]", 10, "颜色个数配置不对: level row 4203"},
        {"[[2],[1,1],[0,0]]", "[1]", 10, "颜色个数配置不对: level row 4203"},
    };
    for (const Case& c : cases) {
        try {
            Generate(c.totalCount, Row(c.colorBaseWeights, c.carColorWeights));
            ADD_FAILURE() << c.colorBaseWeights << " " << c.carColorWeights << " did not fail";
        } catch (const LevelConfigError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.colorBaseWeights << " " << c.carColorWeights;
        }
    }
}

TEST(ColorQueueGenerator, AMalformedColumnNamesItselfAndTheRow) {
    try {
        // The colour column is valid, so the error must name the one that is cut off after its
        // comma. Only the start and end of the text are fixed here.
        Generate(10, Row("[[2,1],[1,1],[0,0]]", "[1,"));
        ADD_FAILURE() << "did not fail";
    } catch (const LevelConfigError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("CarColorWeights "));
        EXPECT_THAT(error.what(), testing::EndsWith(": level row 4203"));
    }
}
