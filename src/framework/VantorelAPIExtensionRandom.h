#pragma once

#include "framework/CommonUtilsRandom.h"
#include "framework/RandomPicks.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

// The engine-random operations of VantorelAPIExtension.
namespace merrowin::VantorelAPIExtension {

// The draw of every operation here: CommonUtils::GetRandom(min, max).
inline constexpr auto EngineDraw = static_cast<int32_t (*)(int32_t, int32_t)>(CommonUtils::GetRandom);

// Index chosen by weights, or -1; the same rule as FixedSeedRandom::GetFixedRandomWithWeight.
inline int32_t GetRandomWithWeight(const std::vector<int32_t>& weights) {
    return RandomPicks::WeightedIndex(weights, EngineDraw);
}

// A key chosen by its weight, keys taken in the container's order (any range of key-weight pairs).
// Throws std::out_of_range when no weight is positive.
template <std::ranges::input_range WeightDict>
requires requires(std::ranges::range_reference_t<const WeightDict> entry) {
    entry.first;
    { entry.second } -> std::convertible_to<int32_t>;
}
auto GetRandomWithWeight(const WeightDict& weightDict) {
    std::vector<int32_t> weights;
    for (const auto& entry : weightDict)
        weights.push_back(static_cast<int32_t>(entry.second));
    const int32_t index = GetRandomWithWeight(weights);
    if (index < 0) throw std::out_of_range("no key of the weight table has a positive weight");
    return std::ranges::next(std::ranges::begin(weightDict), index)->first;
}

// One element at an engine random index. Throws std::out_of_range for an empty list.
template <std::ranges::random_access_range List> decltype(auto) GetRandom(List&& list) {
    const auto size = static_cast<int32_t>(std::ranges::size(list));
    const int32_t index = EngineDraw(0, size);
    if (index >= size) throw std::out_of_range("random element of an empty list");
    return std::ranges::begin(list)[index];
}

// Full Fisher-Yates shuffle from the end with the engine random.
template <std::ranges::random_access_range List> void Shuffle(List&& list) {
    RandomPicks::ShuffleFromEnd(list, INT64_MAX, EngineDraw);
}

} // namespace merrowin::VantorelAPIExtension
