#include "framework/FixedSeedRandom.h"

#include <memory>
#include <openssl/rand.h>
#include <stdexcept>

namespace merrowin {

namespace {
std::unique_ptr<SubtractiveRandom>& Shared() {
    static std::unique_ptr<SubtractiveRandom> random = std::make_unique<SubtractiveRandom>();
    return random;
}
std::unique_ptr<SubtractiveRandom>& PinnedSeeds() {
    static std::unique_ptr<SubtractiveRandom> random;
    return random;
}
} // namespace

SubtractiveRandom& FixedSeedRandom::Generator() {
    return *Shared();
}

void FixedSeedRandom::SetSeed(int32_t seed) {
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

void FixedSeedRandom::PinGeneratorSeeds(std::optional<int32_t> seed) {
    PinnedSeeds() = seed ? std::make_unique<SubtractiveRandom>(*seed) : nullptr;
}

int32_t FixedSeedRandom::GeneratorSeed() {
    if (const auto& pinned = PinnedSeeds()) return pinned->Next();
    unsigned char bytes[4];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        throw std::runtime_error("the cryptographic random source failed");
    const uint32_t value =
        uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24;
    return static_cast<int32_t>(value);
}

} // namespace merrowin
