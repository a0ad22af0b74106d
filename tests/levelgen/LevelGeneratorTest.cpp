/*
 * Generates levels from recipe text and a seed in memory and holds them against the recipe, the
 * checker and the bot. The fixture loads the configuration tables for the suite; Recipe turns mix
 * text into a LevelRecipe, Generate turns that into a Level, and the tests read the level's cells
 * or hand it to CheckerFaults and PlayBot. The two LevelRecipe tests at the end use no fixture and
 * no level: they cover parsing a mix and refusing a recipe out of range.
 */
#include "level-generator/LevelGenerator.h"
#include "level-generator/LevelVerifier.h"

#include "engine/assets/AssetBundleManager.h"
#include "shell/PathDefine.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace merrowin;
using namespace merrowin::levelgen;

namespace {

constexpr int32_t LEVEL_ID = 30; // a main level whose shipped rows exist at every difficulty

// The shipped configuration tables from the built asset tree: the board sets its colours up from them.
class LevelGeneratorTest : public ::testing::Test {
protected:
    // Runs once for the suite, not before each test, so the tests share one loaded set of tables.
    static void SetUpTestSuite() {
        TableManager::LoadTableInEditor(std::filesystem::path(MERROWIN_ASSET_DIR) / PathDefine::TABLE_PATH_PRE /
                                        "MerrowinTable.bytes");
    }

    // The board is fixed at 12 by 14 so that tests differ in mix, vehicles and seed alone. A test
    // that needs more vehicles to carry its mechanics passes its own number, as the clearing order
    // test does with 26.
    static LevelRecipe Recipe(std::string_view mix, int32_t vehicles = 22) {
        LevelRecipe recipe;
        recipe.vehicles = vehicles;
        recipe.columns = 12;
        recipe.rows = 14;
        ParseMix(mix, recipe);
        return recipe;
    }
    // The type, the level id and the last 1 are the ones the tests give CheckerFaults and PlayBot,
    // so a level is judged under the same settings it was generated for.
    static Level Generate(const LevelRecipe& recipe, uint32_t seed) {
        return GenerateLevel(recipe, seed, LevelType::Main, LEVEL_ID, 1);
    }
};

// Gathers the numbers of the vehicles on the board and of those waiting in garages and tunnels.
// Duplicates stay in the list, which is how the caller finds them: 1, 2, 2, 4 fails at the third
// place, where 3 is expected.
std::vector<int32_t> PathIndices(const Level& level) {
    std::vector<int32_t> indices;
    for (const LevelCell& cell : level.cells) {
        // A cell's own index counts for the three vehicle categories alone, while the queues below
        // are read on every cell whatever its category.
        if (cell.category == VehicleCategory::Vehicle4 || cell.category == VehicleCategory::Vehicle6 ||
            cell.category == VehicleCategory::Vehicle10)
            indices.push_back(cell.pathIndex);
        for (const auto* queue : {&cell.garageParam.VehicleParam, &cell.tunnelParam.VehicleParam})
            for (const VehicleInGarage& queued : *queue)
                indices.push_back(queued.PathIndex);
    }
    // The caller compares place i with i + 1, so the order in which cells and queues are stored
    // must not matter.
    std::sort(indices.begin(), indices.end());
    return indices;
}

TEST_F(LevelGeneratorTest, TheSameRecipeAndSeedGiveTheSameLevelAndFile) {
    const LevelRecipe recipe = Recipe("garage,tunnel,light,switch,fast=2");
    const Level first = Generate(recipe, 11);
    EXPECT_EQ(Generate(recipe, 11), first);
    // Equal levels could still be written out differently, so the text is compared on its own.
    EXPECT_EQ(LevelFileText(Generate(recipe, 11)), LevelFileText(first));
    // Without this, a generator that ignored its seed would pass the two checks above.
    EXPECT_NE(Generate(recipe, 12), first);
}

// Every mechanic alone and a mix of several: the level carries what was asked, reads back from its
// file unchanged, numbers its vehicles 1 to N and passes the checker.
TEST_F(LevelGeneratorTest, EachMechanicComesOutAsAskedAndPassesTheChecker) {
    // The empty mix is the plain board, where each count must be zero. A name without a number,
    // such as "switch", asks for one.
    const std::vector<std::string> mixes = {
        "",          "garage=2", "tunnel=2",   "fence=2", "light=2", "firetruck=2",     "ambulance=2", "key=2",
        "clock=3",   "vip=3",    "hidden=3",   "switch",  "fast=3",  "garage,tunnel,light,fence,key,clock,vip",
    };
    for (const std::string& mix : mixes) {
        SCOPED_TRACE(mix);
        const LevelRecipe recipe = Recipe(mix);
        const Level level = Generate(recipe, 5);
        const auto counts = MechanicCounts(level);
        // Checked both ways: a mechanic asked for must appear and one not asked for must not. The
        // amount is not compared, so "fence=2" passes with a single fence.
        for (std::size_t m = 0; m < MECHANIC_COUNT; ++m)
            EXPECT_EQ(counts[m] > 0, recipe.mix[m] > 0) << MechanicName(static_cast<Mechanic>(m));

        EXPECT_EQ(Level::FromJson(LevelFileText(level), "generated"), level);
        const std::vector<int32_t> indices = PathIndices(level);
        // An empty list would go through the loop below without checking anything.
        ASSERT_FALSE(indices.empty());
        for (std::size_t i = 0; i < indices.size(); ++i)
            ASSERT_EQ(indices[i], static_cast<int32_t>(i + 1));
        // The layout may hold fewer vehicles than asked, down to three quarters: for 22 that is 22
        // * 3 / 4 = 16 in whole numbers.
        EXPECT_GE(VehicleCount(level), recipe.vehicles * 3 / 4);
        // Compared with an empty list, not just tested for being empty, so that a failure prints
        // the faults.
        EXPECT_EQ(CheckerFaults(LevelType::Main, LEVEL_ID, level, 1), std::vector<std::string>{});
    }
}

// The flags the checker pins down follow the clearing order: a lock comes after its key, a clock's
// counter has run out by its turn, an ambulance's steps reach its turn.
TEST_F(LevelGeneratorTest, KeysClocksAndAmbulancesFitTheClearingOrder) {
    const Level level = Generate(Recipe("key=3,clock=3,ambulance=2", 26), 9);
    // Both maps go by keyCarIndex, the number a key shares with its lock; the values are the two
    // places in the clearing order.
    std::map<int32_t, int32_t> keys, locks;
    int32_t clocks = 0, ambulances = 0;
    for (const LevelCell& cell : level.cells) {
        if (cell.keyCar) keys[cell.keyCarIndex] = cell.pathIndex;
        if (cell.lockCar) locks[cell.keyCarIndex] = cell.pathIndex;
        if (cell.clock) {
            ++clocks;
            EXPECT_GE(cell.clockStep, 2);
            // Strictly below: a clock vehicle numbered 7 may have a step from 2 to 6.
            EXPECT_LT(cell.clockStep, cell.pathIndex);
        }
        if (cell.ambulance) {
            ++ambulances;
            EXPECT_EQ(cell.category, VehicleCategory::Vehicle6);
            EXPECT_GE(cell.ambulanceParam.step, 2);
        }
    }
    // With no pair at all the loop below would pass unseen. Equal sizes, together with keys.at
    // throwing for a missing index, mean that each lock has its key and no key is left over.
    ASSERT_FALSE(locks.empty());
    EXPECT_EQ(keys.size(), locks.size());
    for (const auto& [index, lockPath] : locks)
        EXPECT_LT(keys.at(index), lockPath) << "pair " << index;
    // The checks inside the cell loop prove nothing unless a clock and an ambulance turned up; the
    // full 3 and 2 of the recipe are not demanded.
    EXPECT_GT(clocks, 0);
    EXPECT_GT(ambulances, 0);
}

// A level the generator wrote is played by the bot the way merrowin-bot plays it, repeatably.
TEST_F(LevelGeneratorTest, TheBotPlaysAGeneratedLevelTheSameWayTwice) {
    const Level level = Generate(Recipe("garage,light"), 3);
    const BotRun first = PlayBot(LevelType::Main, LEVEL_ID, level, 1, 1234, 1234);
    const BotRun again = PlayBot(LevelType::Main, LEVEL_ID, level, 1, 1234, 1234);
    ASSERT_FALSE(first.steps.empty());
    // Must hold before the loop, which indexes both lists up to the length of the first.
    ASSERT_EQ(again.steps.size(), first.steps.size());
    for (std::size_t i = 0; i < first.steps.size(); ++i)
        EXPECT_EQ(std::pair(again.steps[i].BlockId, again.steps[i].Specie),
                  std::pair(first.steps[i].BlockId, first.steps[i].Specie));
    EXPECT_EQ(again.won, first.won);
}

// Repeated names add up and the text has an order of its own: garage=2 and a bare garage make 3,
// and fast, typed before light, is written after it.
TEST(LevelRecipe, MixTextReadsBackAndBadMixesAreRefused) {
    LevelRecipe recipe;
    ParseMix("garage=2,fast,light=1,garage", recipe);
    EXPECT_EQ(MixText(recipe), "garage=3,light=1,fast=1");
    LevelRecipe again;
    ParseMix(MixText(recipe), again);
    EXPECT_EQ(again.mix, recipe.mix);

    const std::vector<std::pair<std::string, std::string>> bad = {
        {"bridge=1", "unknown mechanic \"bridge\""},
        {"garage=two", "the count must be a whole number"},
        {"fast=-1", "the count must be a whole number"},
    };
    for (const auto& [mix, message] : bad) {
        LevelRecipe r;
        try {
            ParseMix(mix, r);
            // Reached when nothing was thrown. An exception of another type is not caught here and
            // fails the test as well.
            ADD_FAILURE() << mix << " was accepted";
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

TEST(LevelRecipe, OutOfRangeRecipesAreRefusedBeforeAnyLayout) {
    // Each case breaks one thing in a default recipe, so the message has to name that field. This
    // relies on the defaults passing Validate themselves.
    const auto with = [](auto change) {
        LevelRecipe recipe;
        change(recipe);
        return recipe;
    };
    const std::vector<std::pair<LevelRecipe, std::string>> bad = {
        {with([](LevelRecipe& r) { r.columns = 3; }), "columns and rows"},
        {with([](LevelRecipe& r) { r.rows = 65; }), "columns and rows"},
        {with([](LevelRecipe& r) { r.vehicles = 0; }), "vehicles"},
        {with([](LevelRecipe& r) { r.vehicles = 61; }), "vehicles"},
        {with([](LevelRecipe& r) { r.sizeWeights = {0, 0, 0}; }), "size weights"},
        {with([](LevelRecipe& r) { r[Mechanic::Clock] = 9; }), "clock"},
    };
    for (const auto& [recipe, message] : bad) {
        try {
            // Called directly, without GenerateLevel, so the refusal does not depend on a layout
            // being tried.
            recipe.Validate();
            ADD_FAILURE() << message << ": accepted";
        } catch (const RecipeError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

} // namespace
