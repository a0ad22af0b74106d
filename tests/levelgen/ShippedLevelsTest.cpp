// The shipped level set against its plan: every level there, its mechanics introduced one at a time
// where the plan puts them, its configuration rows seeded, and the boards growing.
#include "level-generator/LevelGenerator.h"
#include "level-generator/LevelPlan.h"

#include "bot/AISystem.h"
#include "shell/PathDefine.h"
#include "tables/TableManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace merrowin;
using namespace merrowin::levelgen;

namespace {

namespace fs = std::filesystem;

// Reads a level from the content folder of the source tree. Just the last part of GetLevelDir is
// used, so the folders in front of it do not matter. A missing file throws and so fails the test
// that asked for it, instead of passing as an empty level.
Level ShippedLevel(LevelType type, int32_t id) {
    const fs::path file = fs::path(MERROWIN_SOURCE_DIR) / "content" / "levels" /
                          fs::path(Level::GetLevelDir(type)).filename() / (std::to_string(id) + ".json");
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no shipped level " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return Level::FromJson(text.str(), file.string());
}

class ShippedLevelsTest : public ::testing::Test {
protected:
    // Loaded once and shared by the tests of the suite.
    static void SetUpTestSuite() {
        TableManager::LoadTableInEditor(fs::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                        "MerrowinTable.bytes");
    }
};

TEST_F(ShippedLevelsTest, EveryPlannedLevelShowsExactlyItsMechanics) {
    // Goes from the plan to the files: a planned level without a file fails, while a file that no
    // plan entry names goes unnoticed.
    for (const PlannedLevel& planned : ShippedPlan()) {
        SCOPED_TRACE(std::to_string(static_cast<int>(planned.type)) + "/" + std::to_string(planned.id));
        const auto counts = MechanicCounts(ShippedLevel(planned.type, planned.id));
        for (std::size_t m = 0; m < MECHANIC_COUNT; ++m)
            EXPECT_EQ(counts[m] > 0, planned.recipe.mix[m] > 0) << MechanicName(static_cast<Mechanic>(m));
    }
}

// Main levels bring in one new mechanic at a time, none on the first-level tutorials, and a mechanic
// once met keeps coming back.
TEST_F(ShippedLevelsTest, MainLevelsIntroduceTheMechanicsOneByOne) {
    // Starts as zeros, and 0 can mean "not seen yet" because the ids start at 1.
    std::array<int32_t, MECHANIC_COUNT> firstSeen{};
    for (int32_t id = 1; id <= MAIN_LEVELS; ++id) {
        const auto counts = MechanicCounts(ShippedLevel(LevelType::Main, id));
        int32_t fresh = 0;
        for (std::size_t m = 0; m < MECHANIC_COUNT; ++m)
            if (counts[m] > 0 && firstSeen[m] == 0) {
                // Set at the first meeting alone, so later levels with this mechanic skip the
                // branch and may mix it with others.
                firstSeen[m] = id;
                ++fresh;
                // A new mechanic comes alone.
                EXPECT_EQ(std::count_if(counts.begin(), counts.end(), [](int32_t c) { return c > 0; }), 1)
                    << "level " << id;
            }
        // Zero is fine: a level may bring in nothing new.
        EXPECT_LE(fresh, 1) << "level " << id;
    }
    for (std::size_t m = 0; m < MECHANIC_COUNT; ++m) {
        const auto mechanic = static_cast<Mechanic>(m);
        EXPECT_EQ(firstSeen[m], IntroductionLevel(mechanic)) << MechanicName(mechanic);
        // Also catches a mechanic that no main level shows, since its entry is still 0.
        EXPECT_GT(firstSeen[m], 4) << MechanicName(mechanic);
        // Counts levels, not pieces: the comparison adds 1 for each later level that has the
        // mechanic. As three are needed, nothing can be introduced after level MAIN_LEVELS - 3.
        int32_t later = 0;
        for (int32_t id = firstSeen[m] + 1; id <= MAIN_LEVELS; ++id)
            later += MechanicCounts(ShippedLevel(LevelType::Main, id))[m] > 0;
        EXPECT_GE(later, 3) << MechanicName(mechanic);
    }
}

// Bonus levels open from main level 8 and daily challenges from level 24: neither shows a mechanic
// the main line has not brought in by then.
TEST_F(ShippedLevelsTest, BonusAndChallengeLevelsShowOnlyMechanicsMetBefore) {
    // A mechanic introduced exactly at the level reached counts as already met.
    const auto check = [](LevelType type, int32_t id, int32_t reached) {
        const auto counts = MechanicCounts(ShippedLevel(type, id));
        for (std::size_t m = 0; m < MECHANIC_COUNT; ++m)
            if (counts[m] > 0) {
                EXPECT_LE(IntroductionLevel(static_cast<Mechanic>(m)), reached)
                    << MechanicName(static_cast<Mechanic>(m)) << " in " << static_cast<int>(type) << "/" << id;
            }
    };
    // Indexed by id - 1: bonus level 2 may show what the main line has brought in up to level 16.
    // A sixth bonus level would need a sixth entry.
    constexpr int32_t BONUS_OPENS_AFTER[] = {8, 16, 24, 24, 24};
    for (int32_t id = 1; id <= BONUS_LEVELS; ++id)
        check(LevelType::Bonus, id, BONUS_OPENS_AFTER[id - 1]);
    for (int32_t id = 1; id <= CHALLENGE_LEVELS; ++id)
        check(LevelType::Challenge, id, 24);
}

TEST_F(ShippedLevelsTest, EveryRowAPlayerCanGetHasItsSeed) {
    // Main levels need a row at each of seven difficulties; the challenges below are looked up at
    // difficulty 1 alone.
    for (int32_t id = 1; id <= MAIN_LEVELS; ++id)
        for (int32_t diff = 1; diff <= 7; ++diff) {
            const Tab_Levelconfig* row = AISystem::ConfigRow(LevelType::Main, id, diff);
            // Stops the test on a missing row, because the next line reads through the pointer.
            ASSERT_NE(row, nullptr) << id << "/" << diff;
            EXPECT_NE(row->LevelSeed, 0) << id << "/" << diff;
        }
    for (int32_t id = 1; id <= CHALLENGE_LEVELS; ++id) {
        const Tab_Levelconfig* row = AISystem::ConfigRow(LevelType::Challenge, id, 1);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_NE(row->LevelSeed, 0) << id;
    }
}

TEST_F(ShippedLevelsTest, BoardsGrowAlongTheMainLine) {
    // Both ends count: 21 to 40 is 40 - 21 + 1 = 20 levels. The sum is a double so that the
    // division keeps its fraction.
    const auto average = [](int32_t from, int32_t to) {
        double sum = 0;
        for (int32_t id = from; id <= to; ++id)
            sum += VehicleCount(ShippedLevel(LevelType::Main, id));
        return sum / (to - from + 1);
    };
    EXPECT_EQ(VehicleCount(ShippedLevel(LevelType::Main, 1)), 3); // the first tutorial's three taps
    // Comparing blocks of twenty leaves a single level free to be smaller than the one before it.
    EXPECT_LT(average(1, 20), average(21, 40));
    EXPECT_LT(average(21, 40), average(41, 60));
    EXPECT_GE(average(51, 60), 40);
}

} // namespace
