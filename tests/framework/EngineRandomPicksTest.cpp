/*
 * Replaces the engine's random source with scripted integers so that picks, shuffles and hit tests
 * have exact expected results. ScopedScriptedRandom supplies the values queued in ints and counts
 * them in draws, which also shows how many numbers an operation consumes. The last test leaves the
 * script out: it checks ranges for the throw-away generators and repeatability for the seeded
 * doubles.
 */
#include "framework/CommonUtilsRandom.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "support/ScriptedRandomSource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace merrowin;
using merrowin::testing::ScopedScriptedRandom;

TEST(EngineRandomPicks, WeightedPickMapsTheDrawToTheFirstRunningSumReachingIt) {
    struct Case {
        std::vector<int32_t> weights;
        int32_t draw; // in [0, total)
        int32_t index;
    };
    // Weights {2, 0, 3} have running sums 2, 2, 5, and the pick is the first sum greater than the
    // draw. Draw 1 gives index 0 and draw 2 gives index 2, so the zero weight at index 1 is passed
    // over.
    const Case cases[] = {
        {{2, 0, 3}, 0, 0}, {{2, 0, 3}, 1, 0}, {{2, 0, 3}, 2, 2}, {{2, 0, 3}, 4, 2},
        {{0, 1}, 0, 1},    {{5}, 4, 0},       {{1, 1, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        ScopedScriptedRandom random;
        random->ints = {c.draw};
        EXPECT_EQ(VantorelAPIExtension::GetRandomWithWeight(c.weights), c.index) << "draw " << c.draw;
        EXPECT_EQ(random->draws, 1);
    }
}

TEST(EngineRandomPicks, WeightedKeyFollowsTheContainerOrder) {
    ScopedScriptedRandom random;
    // Stored out of key order on purpose: draw 0 falls to "b" with weight 1 and draw 1 to "a".
    // Sorting by key would return "a" for both.
    const std::vector<std::pair<std::string, int>> ordered{{"b", 1}, {"a", 3}};
    random->ints = {0, 1};
    EXPECT_EQ(VantorelAPIExtension::GetRandomWithWeight(ordered), "b");
    EXPECT_EQ(VantorelAPIExtension::GetRandomWithWeight(ordered), "a");

    const std::map<int, int> zeros{{1, 0}, {2, 0}};
    EXPECT_THROW(VantorelAPIExtension::GetRandomWithWeight(zeros), std::out_of_range);
}

TEST(EngineRandomPicks, RandomElementAndShuffle) {
    ScopedScriptedRandom random;
    const std::vector<std::string> names{"x", "y", "z"};
    random->ints = {2};
    EXPECT_EQ(VantorelAPIExtension::GetRandom(names), "z");
    EXPECT_THROW(VantorelAPIExtension::GetRandom(std::vector<int>{}), std::out_of_range);

    random->draws = 0;
    random->ints = {0, 0, 0}; // k = 0 each time: the first element walks to the back
    // Swapping the front with the last unsettled place gives {4,2,3,1}, {3,2,4,1}, then {2,3,4,1}.
    // Four elements need three draws, as the final one has nowhere left to go.
    std::vector<int> list{1, 2, 3, 4};
    VantorelAPIExtension::Shuffle(list);
    EXPECT_EQ(list, (std::vector<int>{2, 3, 4, 1}));
    EXPECT_EQ(random->draws, 3);
}

TEST(EngineRandomPicks, HitsAndWeightBounds) {
    ScopedScriptedRandom random;
    // The hit test is strict: of 100 possible draws, 0 to 19 succeed for a chance of 20.
    random->ints = {19, 20};
    EXPECT_TRUE(CommonUtils::RandomHit(100, 20));
    EXPECT_FALSE(CommonUtils::RandomHit(100, 20));

    struct Case {
        int32_t count, minWeight, maxWeight, draw, index;
    };
    // For ranges starting at zero the index is draw * count / maxWeight in whole numbers: 99 * 10
    // / 100 = 9 and 150 * 4 / 200 = 3. A negative draw maps to index 0.
    const Case cases[] = {
        {10, 0, 100, 99, 9}, {10, 0, 100, 0, 0},  {10, 0, 100, 50, 5},
        {1, 0, 100, 99, 0},  {4, 0, 200, 150, 3}, {4, -50, 0, -10, 0},
    };
    for (const Case& c : cases) {
        random->ints = {c.draw};
        EXPECT_EQ(CommonUtils::GetRandomWithWeightBound(c.count, c.minWeight, c.maxWeight), c.index)
            << "draw " << c.draw << " of count " << c.count;
    }
    EXPECT_THROW(CommonUtils::GetRandomWithWeightBound(0, 0, 100), std::invalid_argument);
}

TEST(CommonUtilsRandom, ThrowAwayGeneratorsAndFixedDoubles) {
    for (int i = 0; i < 100; ++i) {
        const double value = CommonUtils::GetRandom(-2.0, 3.0);
        ASSERT_TRUE(value >= -2.0 && value < 3.0) << value;
        const double unit = CommonUtils::GetRandom();
        ASSERT_TRUE(unit >= 0.0 && unit < 1.0) << unit;
    }
    std::set<int32_t> hashes;
    for (int i = 0; i < 8; ++i)
        hashes.insert(CommonUtils::NewGuidHashCode());
    // Asks for two distinct values among eight, since hash codes may legitimately collide.
    EXPECT_GT(hashes.size(), 1u);

    // The sine of -7 is negative, yet the result must stay in [0, 1); the extreme integers check
    // the same bound.
    for (int32_t seed : {0, 1, -7, 2024 * 380 + 3 * 31 + 5, INT32_MIN, INT32_MAX}) {
        const double value = CommonUtils::GetFixedDouble(seed);
        EXPECT_TRUE(value >= 0.0 && value < 1.0) << seed;
        EXPECT_EQ(CommonUtils::GetFixedDouble(seed), value);
    }
    // A date becomes the seed year * 380 + month * 31 + day, here 769218, so one calendar day
    // keeps one value.
    EXPECT_EQ(CommonUtils::GetFixedRandom(TimeTool::Date(2024, 3, 5)),
              CommonUtils::GetFixedDouble(2024 * 380 + 3 * 31 + 5));
    // The result is the fractional part. Scaling by 10000 magnifies tiny differences between math
    // libraries, hence the tolerance.
    EXPECT_NEAR(CommonUtils::GetFixedDouble(1), 0.7098480789645691, 1e-9); // sin(1) * 10000 = 8414.7098...
}
