#pragma once

#include "framework/RandomPicks.h"
#include "framework/SubtractiveRandom.h"

#include <cstdint>
#include <ranges>
#include <vector>

namespace merrowin {

// The shared seeded generator. A level sets the seed once at its start; vehicle colours, passenger
// queues and the bot then draw from it in a fixed order, so the same seed gives the same level.
// Main thread only.
class FixedSeedRandom {
public:
    // Restarts the shared generator at seed.
    static void SetSeed(int32_t seed);
    // In [min, max); equal bounds give min and still take a draw.
    static int32_t GetRandom(int32_t min, int32_t max);
    // Index chosen by weights, or -1 (zero total or empty list); always one draw.
    static int32_t GetFixedRandomWithWeight(const std::vector<int32_t>& weights);
    // In [0, count - 1]; throws std::invalid_argument for a count below 1.
    static int32_t GetFixedRandomWithWeightBound(int32_t count, int32_t minWeight, int32_t maxWeight);
    // A fresh seed from Entropy; does not touch the shared generator.
    static int32_t GeneratorSeed();

    // Swaps from the end, at most count of them, one draw each.
    template <std::ranges::random_access_range List> static void FixedShuffle(List&& list, int32_t count) {
        RandomPicks::ShuffleFromEnd(list, count, GetRandom);
    }

private:
    static SubtractiveRandom& Generator();
};

} // namespace merrowin
