#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

// The mappings from bounded draws to picks, shared by the seeded generator and the engine's random
// source. Draw is called as draw(min, max) and returns an int in [min, max). The number and order of
// draws is part of the result: level generation replays them from a seed.
namespace merrowin::RandomPicks {

// Index chosen by integer weights, or -1. Always one draw, also for an empty list or a zero total.
template <class Draw> int32_t WeightedIndex(const std::vector<int32_t>& weights, Draw&& draw) {
    uint32_t sum = 0; // 32-bit wrap-around, as the weight tables have always been summed
    for (int32_t weight : weights)
        sum += static_cast<uint32_t>(weight);
    const int32_t total = static_cast<int32_t>(sum);
    const int32_t r = draw(0, total) + 1;
    int32_t start = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int32_t end =
            static_cast<int32_t>(static_cast<uint32_t>(start) + static_cast<uint32_t>(weights[i]));
        if (start <= r && r <= end) return static_cast<int32_t>(i);
        start = end;
    }
    return -1;
}

// floor(percent drawn in [minWeight, maxWeight) / 100 * count), in 32-bit float, clamped to [0, count - 1].
template <class Draw> int32_t WeightBound(int32_t count, int32_t minWeight, int32_t maxWeight, Draw&& draw) {
    if (count < 1) throw std::invalid_argument("a weight-bound pick needs a count of at least 1");
    const int32_t percent = draw(minWeight, maxWeight);
    const float scaled = static_cast<float>(percent) / 100.0f * static_cast<float>(count);
    const int32_t index = static_cast<int32_t>(std::floor(scaled));
    return index < 0 ? 0 : (index > count - 1 ? count - 1 : index);
}

// Fisher-Yates from the end, at most maxSwaps swaps, one draw per swap.
template <std::ranges::random_access_range List, class Draw>
void ShuffleFromEnd(List& list, int64_t maxSwaps, Draw&& draw) {
    auto first = std::ranges::begin(list);
    auto n = static_cast<int32_t>(std::ranges::size(list));
    while (n > 1 && maxSwaps > 0) {
        const int32_t k = draw(0, n);
        --n;
        std::ranges::iter_swap(first + k, first + n);
        --maxSwaps;
    }
}

} // namespace merrowin::RandomPicks
