/*
 * Pins down the exact sequences of the seeded generators and how many draws each operation takes,
 * because an extra or missing draw shifts everything after it. SubtractiveRandom is a generator
 * held by its caller, FixedSeedRandom a shared sequence restarted by SetSeed, and Entropy the
 * source of fresh seeds and GUIDs, which can be pinned to repeat. Many tests seed with 42, whose
 * draws below 100 begin 66, 14, 12, 52, 16: the next value read tells how many draws have been
 * used up.
 */
#include "framework/CommonUtilsRandom.h"
#include "framework/Entropy.h"
#include "framework/FixedSeedRandom.h"
#include "framework/SubtractiveRandom.h"
#include "framework/ThreadSafeRandom.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <thread>
#include <vector>

using namespace merrowin;

namespace {

// Takes the generator by reference, so the draws advance the caller's own generator.
std::vector<int32_t> RawDraws(SubtractiveRandom& random, int count) {
    std::vector<int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Next());
    return draws;
}

// Reads from the shared sequence, so call SetSeed first for a known result. The upper bound is
// exclusive.
std::vector<int32_t> FixedDraws(int count, int32_t max = 100) {
    std::vector<int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(FixedSeedRandom::GetRandom(0, max));
    return draws;
}

} // namespace

TEST(SubtractiveRandom, ReproducesKnownSequences) {
    // Large seeds make the seeding arithmetic wrap around in 32 bits; the sequences must still match.
    struct Case {
        int32_t seed;
        std::vector<int32_t> draws;
    };
    // Seeds 0 and INT_MAX agree in their first two draws and part only at the third, 1649316166
    // against 1649316172, so shorter sequences would not tell them apart.
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},       {1, {534011718, 237820880, 1002897798}},
        {42, {1434747710, 302596119, 269548474}},        {2000000000, {224431583, 2141996799, 1553033465}},
        {INT_MAX, {1559595546, 1755192844, 1649316172}},
    };
    for (const Case& c : cases) {
        SubtractiveRandom random(c.seed);
        EXPECT_EQ(RawDraws(random, 3), c.draws) << "seed " << c.seed;
    }
}

TEST(SubtractiveRandom, NegativeSeedsSeedLikeTheirMagnitudeAndTheSmallestLikeMbig) {
    SubtractiveRandom negative(-12345), positive(12345);
    EXPECT_EQ(RawDraws(negative, 20), RawDraws(positive, 20));
    // The magnitude of INT_MIN does not fit into 32 bits, so negating it would overflow; it is
    // seeded as MBIG instead.
    SubtractiveRandom smallest(INT_MIN), mbig(SubtractiveRandom::MBIG);
    EXPECT_EQ(RawDraws(smallest, 20), RawDraws(mbig, 20));
}

TEST(SubtractiveRandom, BoundedDrawsMapSamplesAndCountDraws) {
    SubtractiveRandom random(0);
    // Ranges wider than MBIG take two draws: the second draw's parity signs the first.
    EXPECT_EQ(random.Next(INT_MIN, INT_MAX), -1559595548);
    // The second draw of seed 0, 1755192844, is even and made the first one negative. Both are
    // used up, so this returns the third.
    EXPECT_EQ(random.Next(), 1649316166);

    SubtractiveRandom sample(0);
    EXPECT_DOUBLE_EQ(sample.NextDouble(), 1559595546 * (1.0 / SubtractiveRandom::MBIG));

    SubtractiveRandom equal(0);
    // With equal bounds the result is already known, yet one draw is still taken: the next raw
    // value is the second of seed 0.
    EXPECT_EQ(equal.Next(7, 7), 7);
    EXPECT_EQ(equal.Next(), 1755192844);

    EXPECT_THROW(random.Next(3, 2), std::invalid_argument);
}

TEST(FixedSeedRandom, SeedFortyTwoGivesItsLevelSequence) {
    FixedSeedRandom::SetSeed(42);
    // A bounded draw scales the raw one: the first raw value of seed 42 is 1434747710, about 0.668
    // of MBIG, which gives 66 below 100.
    EXPECT_EQ(FixedDraws(5), (std::vector<int32_t>{66, 14, 12, 52, 16}));
    FixedSeedRandom::SetSeed(42);
    EXPECT_EQ(FixedDraws(5), (std::vector<int32_t>{66, 14, 12, 52, 16}));
}

TEST(FixedSeedRandom, PinnedGeneratorSeedsRepeatAndLeaveTheLevelSequenceAlone) {
    const auto seeds = [] {
        std::vector<int32_t> drawn;
        for (int i = 0; i < 3; ++i)
            drawn.push_back(FixedSeedRandom::GeneratorSeed());
        return drawn;
    };
    FixedSeedRandom::SetSeed(42);
    Entropy::Pin(7);
    const std::vector<int32_t> first = seeds();
    Entropy::Pin(7);
    EXPECT_EQ(seeds(), first);
    // Six generator seeds were drawn since SetSeed, and the shared sequence still starts at its
    // first value.
    EXPECT_EQ(FixedDraws(5), (std::vector<int32_t>{66, 14, 12, 52, 16}));
    Entropy::Unpin();
    EXPECT_NE(seeds(), first) << "unpinned, the seeds come from the cryptographic source";
}

TEST(FixedSeedRandom, SmallestSeedEqualsMbig) {
    FixedSeedRandom::SetSeed(INT_MIN);
    // The widest bound keeps nearly the full resolution of each draw; below 100, two different
    // sequences could look alike.
    const auto smallest = FixedDraws(10, INT_MAX);
    FixedSeedRandom::SetSeed(SubtractiveRandom::MBIG);
    EXPECT_EQ(FixedDraws(10, INT_MAX), smallest);
}

TEST(FixedSeedRandom, EqualBoundsReturnTheBoundAndStillDraw) {
    FixedSeedRandom::SetSeed(42);
    EXPECT_EQ(FixedSeedRandom::GetRandom(5, 5), 5);
    // 14 is the second value of seed 42, so the call with equal bounds used up the 66.
    EXPECT_EQ(FixedSeedRandom::GetRandom(0, 100), 14);
    EXPECT_THROW(FixedSeedRandom::GetRandom(1, 0), std::invalid_argument);
}

TEST(FixedSeedRandom, WeightedPickTakesOneDrawWhateverTheWeights) {
    // Only index 2 carries weight, so each seed must end there. A low draw must not fall on one of
    // the leading zero weights.
    for (int32_t seed = 0; seed < 50; ++seed) {
        FixedSeedRandom::SetSeed(seed);
        EXPECT_EQ(FixedSeedRandom::GetFixedRandomWithWeight({0, 0, 5}), 2);
    }
    // With no weights, or only zeros, nothing can be picked and the result is -1. The draw is
    // still taken, so the values that follow do not depend on the weights.
    for (const std::vector<int32_t>& weights : {std::vector<int32_t>{}, std::vector<int32_t>{0, 0}}) {
        FixedSeedRandom::SetSeed(42);
        EXPECT_EQ(FixedSeedRandom::GetFixedRandomWithWeight(weights), -1);
        EXPECT_EQ(FixedSeedRandom::GetRandom(0, 100), 14) << "the pick did not take exactly one draw";
    }
    EXPECT_THROW(FixedSeedRandom::GetFixedRandomWithWeight({3, -5}), std::invalid_argument);
}

TEST(FixedSeedRandom, WeightBoundPickStaysInsideTheCount) {
    // Many seeds spread the picks over the range; an index for 10 entries must lie in 0 to 9. A
    // count of 0 has no valid index and is refused.
    for (int32_t seed = 0; seed < 200; ++seed) {
        FixedSeedRandom::SetSeed(seed);
        const int32_t index = FixedSeedRandom::GetFixedRandomWithWeightBound(10, 0, 100);
        EXPECT_GE(index, 0);
        EXPECT_LE(index, 9);
    }
    EXPECT_THROW(FixedSeedRandom::GetFixedRandomWithWeightBound(0, 0, 100), std::invalid_argument);
}

TEST(FixedSeedRandom, PartialShuffleSwapsFromTheEndOneDrawEach) {
    // Seed 42 draws 0.66.. then 0.14..: k = 3 of 5, then k = 0 of 4.
    FixedSeedRandom::SetSeed(42);
    // The first step swaps places 4 and 3, giving 0 1 2 4 3; the second swaps places 3 and 0,
    // giving 4 1 2 0 3. The value 12 read afterwards is the third of the seed, so two swaps took
    // two draws.
    std::vector<int> list{0, 1, 2, 3, 4};
    FixedSeedRandom::FixedShuffle(list, 2);
    EXPECT_EQ(list, (std::vector<int>{4, 1, 2, 0, 3}));
    EXPECT_EQ(FixedSeedRandom::GetRandom(0, 100), 12);

    FixedSeedRandom::SetSeed(42);
    std::vector<int> untouched{0, 1, 2};
    FixedSeedRandom::FixedShuffle(untouched, 0);
    FixedSeedRandom::FixedShuffle(untouched, -3);
    EXPECT_EQ(untouched, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(FixedSeedRandom::GetRandom(0, 100), 66) << "a shuffle without swaps drew";

    std::vector<int> full{0, 1, 2, 3, 4, 5, 6, 7};
    // A count above the list's size must stop at the list's end. Sorting the result shows that no
    // element was lost or doubled.
    FixedSeedRandom::FixedShuffle(full, 100);
    std::vector<int> sorted = full;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(FixedSeedRandom, GeneratorSeedLeavesTheSharedSequenceAlone) {
    FixedSeedRandom::SetSeed(42);
    std::set<int32_t> seeds;
    for (int i = 0; i < 8; ++i)
        seeds.insert(FixedSeedRandom::GeneratorSeed());
    // Seeds taken right after a fixed SetSeed still differ from each other, and the shared
    // sequence has not moved from its first value.
    EXPECT_GT(seeds.size(), 1u);
    EXPECT_EQ(FixedSeedRandom::GetRandom(0, 100), 66);
}

// A pinned run's fresh GUIDs and seeds repeat from the same seed; unpinned they are unforeseeable again.
TEST(Entropy, APinnedStreamRepeatsItsGuidsAndSeeds) {
    const auto draws = [] {
        // A braced list is evaluated from left to right, so the calls reach the pinned stream in
        // the same order each time.
        return std::vector<int32_t>{CommonUtils::NewGuidHashCode(), FixedSeedRandom::GeneratorSeed(),
                                    SubtractiveRandom::UnpredictableSeed(), CommonUtils::NewGuidHashCode()};
    };
    Entropy::Pin(7);
    const std::vector<int32_t> first = draws();
    Entropy::Pin(7);
    EXPECT_EQ(draws(), first);
    Entropy::Pin(8);
    EXPECT_NE(draws(), first);
    // Unpinning at once must drop the pinned stream completely; it also leaves the source unpinned
    // for later tests.
    Entropy::Pin(7);
    Entropy::Unpin();
    EXPECT_NE(draws(), first);
}

TEST(ThreadSafeRandom, EachThreadKeepsItsOwnGenerator) {
    SubtractiveRandom* mine = &ThreadSafeRandom::Instance();
    EXPECT_EQ(&ThreadSafeRandom::Instance(), mine);
    // The first thread's generator is still alive here, so a different address does mean a
    // different generator. The join comes before the captured locals go out of scope.
    std::thread([&] {
        EXPECT_NE(&ThreadSafeRandom::Instance(), mine);
        const int32_t value = ThreadSafeRandom::Next(-3, 3);
        EXPECT_TRUE(value >= -3 && value < 3);
    }).join();
}
