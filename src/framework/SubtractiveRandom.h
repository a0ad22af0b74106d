#pragma once

#include <array>
#include <cstdint>

namespace merrowin {

// Knuth's subtractive generator (lags 21 and 55, seed constant 161803398). Its sequence for a seed
// is fixed bit for bit: levels are generated from it, so the same seed must give the same level on
// every machine and in every version. No standard engine produces this sequence.
class SubtractiveRandom {
public:
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t MSEED = 161803398;

    // Seeded from Entropy.
    SubtractiveRandom();
    explicit SubtractiveRandom(int32_t seed);

    // One raw draw in [0, MBIG).
    int32_t Next();
    // In [min, max); equal bounds give min and still take a draw. Ranges wider than MBIG take two draws.
    // Throws std::invalid_argument when min > max.
    int32_t Next(int32_t min, int32_t max);
    // One draw scaled into [0, 1).
    double NextDouble();

    static int32_t UnpredictableSeed();

private:
    double Sample() { return Next() * (1.0 / MBIG); }
    double SampleForLargeRange();

    std::array<int32_t, 56> mSeedArray{};
    int32_t mInext = 0;
    int32_t mInextp = 21;
};

} // namespace merrowin
