/*
 * Checks the static Random: seeding repeats a sequence, integer ranges leave out their upper
 * bound, float ranges may include it, and reversed bounds throw. The generator is shared by all
 * callers, so tests that draw from it seed it first. The last test swaps the source behind it and
 * puts the old one back.
 */
#include "engine/Random.h"

#include "support/ScriptedRandomSource.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

using namespace merrowin::engine;

namespace {
std::vector<int32_t> Draws(int count, int32_t min, int32_t max) {
    std::vector<int32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random::Range(min, max));
    return values;
}
} // namespace

TEST(EngineRandom, InitStatePinsTheSequence) {
    Random::InitState(7);
    const auto first = Draws(20, 0, 1000);
    Random::InitState(7);
    EXPECT_EQ(Draws(20, 0, 1000), first);
    Random::InitState(8);
    EXPECT_NE(Draws(20, 0, 1000), first);
}

TEST(EngineRandom, IntegersStayInsideHalfOpenRanges) {
    Random::InitState(1);
    struct Case {
        int32_t min, max;
    };
    // The edges: {0, 1} and {INT_MAX - 1, INT_MAX} allow a single value, and INT_MIN to INT_MAX
    // has a width that does not fit in int32_t.
    for (const Case c : {Case{0, 1}, Case{-5, 5}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 1, INT_MAX}}) {
        for (int32_t value : Draws(500, c.min, c.max)) {
            ASSERT_TRUE(value >= c.min && value < c.max) << value << " in [" << c.min << ", " << c.max << ")";
        }
    }
    // Staying inside the range is not enough: both ends, 0 and 2, must also turn up. With three
    // values, 500 draws make a miss practically impossible.
    bool sawLow = false, sawHigh = false;
    for (int32_t value : Draws(500, 0, 3)) {
        sawLow |= value == 0;
        sawHigh |= value == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(EngineRandom, FloatsStayInsideClosedRanges) {
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        // Float arguments select the float overload.
        const float value = Random::Range(-1.5f, 2.5f);
        ASSERT_TRUE(value >= -1.5f && value <= 2.5f) << value;
    }
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(EngineRandom, BoundsAreChecked) {
    // Equal bounds return that value, although a half-open range from 5 to 5 is empty; only min
    // above max is an error.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_THROW(Random::Range(2, 1), std::invalid_argument);
    EXPECT_THROW(Random::Range(2.0f, 1.0f), std::invalid_argument);
}

TEST(EngineRandom, InstalledSourceServesUntilRestored) {
    {
        merrowin::testing::ScopedScriptedRandom scripted;
        scripted->ints = {3, 1};
        EXPECT_EQ(Random::Range(0, 10), 3);
        EXPECT_EQ(Random::Range(0, 10), 1);
        EXPECT_EQ(scripted->draws, 2);
    }
    Random::InitState(11);
    // The wide range, 0 to 1048575, makes five equal draws by chance practically impossible.
    const auto pinned = Draws(5, 0, 1 << 20);
    auto previous = Random::SetSource(nullptr); // back to a fresh, unpredictable engine generator
    EXPECT_NE(previous, nullptr);
    // SetSource handed over ownership of the old source, so it is moved back in. Seeding it again
    // must give the pinned values.
    Random::SetSource(std::move(previous));
    Random::InitState(11);
    EXPECT_EQ(Draws(5, 0, 1 << 20), pinned);
}
