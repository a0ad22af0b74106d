/*
 * Keeps one generator for the whole process and hands GetRandom to the weighted picks, so they
 * advance the same sequence as plain draws.
 */
#include "framework/FixedSeedRandom.h"

#include "framework/Entropy.h"

#include <memory>
#include <stdexcept>

namespace merrowin {

namespace {
std::unique_ptr<SubtractiveRandom>& Shared() {
    static std::unique_ptr<SubtractiveRandom> random = std::make_unique<SubtractiveRandom>();
    return random;
}
} // namespace

SubtractiveRandom& FixedSeedRandom::Generator() {
    return *Shared();
}

void FixedSeedRandom::SetSeed(int32_t seed) {
    // Destroys the previous generator, so a reference from Generator() must not be kept across
    // this call.
    Shared() = std::make_unique<SubtractiveRandom>(seed);
}

int32_t FixedSeedRandom::GetRandom(int32_t min, int32_t max) {
    return Generator().Next(min, max);
}

int32_t FixedSeedRandom::GetFixedRandomWithWeight(const std::vector<int32_t>& weights) {
    return RandomPicks::WeightedIndex(weights, GetRandom);
}

int32_t FixedSeedRandom::GetFixedRandomWithWeightBound(int32_t count, int32_t minWeight, int32_t maxWeight) {
    return RandomPicks::WeightBound(count, minWeight, maxWeight, GetRandom);
}

// Half of all seeds are negative: 0xFFFFFFFF becomes -1.
int32_t FixedSeedRandom::GeneratorSeed() {
    return static_cast<int32_t>(Entropy::NextUInt32());
}

} // namespace merrowin
