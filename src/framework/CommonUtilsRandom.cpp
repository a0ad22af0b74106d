/*
 * Draws come from three places: the engine's shared random source, a SubtractiveRandom seeded anew
 * for each call, and a sine formula that depends on its seed alone. Only the last gives repeatable
 * values without any generator state.
 */
#include "framework/CommonUtilsRandom.h"

#include "engine/Random.h"
#include "framework/Entropy.h"
#include "framework/RandomPicks.h"
#include "framework/SubtractiveRandom.h"

#include <cmath>

namespace merrowin::CommonUtils {

int32_t GetRandom(int32_t min, int32_t max) {
    return engine::Random::Range(min, max);
}

int32_t GetEngineRandom(int32_t min, int32_t max) {
    return engine::Random::Range(min, max);
}

float GetEngineRandom(float min, float max) {
    return engine::Random::Range(min, max);
}

bool RandomHit(int32_t max, int32_t value) {
    // RandomHit(100, 30) is true for draws 0 to 29, so 30 times in 100; a value of 0 or less never
    // hits.
    return engine::Random::Range(0, max) < value;
}

int32_t GetRandomWithWeightBound(int32_t count, int32_t minWeight, int32_t maxWeight) {
    return RandomPicks::WeightBound(count, minWeight, maxWeight,
                                    static_cast<int32_t (*)(int32_t, int32_t)>(GetRandom));
}

double GetRandom(double min, double max) {
    return (max - min) * SubtractiveRandom(NewGuidHashCode()).NextDouble() + min;
}

double GetRandom() {
    return SubtractiveRandom(NewGuidHashCode()).NextDouble();
}

int32_t NewGuidHashCode() {
    // A version-4 GUID: 122 bits from Entropy; its hash folds the four 32-bit words together.
    unsigned char bytes[16];
    Entropy::Fill(bytes, sizeof bytes);
    // These two lines set the six fixed GUID bits, version and variant: 0xAB becomes 0x4B in byte
    // 7, and 0xFF becomes 0xBF in byte 8.
    bytes[7] = static_cast<unsigned char>((bytes[7] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    uint32_t hash = 0;
    for (int word = 0; word < 4; ++word) {
        const unsigned char* b = bytes + word * 4;
        // Builds each word low byte first by hand, so the result does not depend on the machine's
        // byte order.
        hash ^= uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    }
    return static_cast<int32_t>(hash);
}

double GetFixedRandom(const TimeTool::Date& date) {
    // Month and day add between 32 and 403, a spread below 380, so different dates get different
    // seeds: 2024-03-05 gives 769120 + 93 + 5 = 769218.
    const uint32_t seed = static_cast<uint32_t>(date.Year) * 380u + static_cast<uint32_t>(date.Month) * 31u +
                          static_cast<uint32_t>(date.Day);
    return GetFixedDouble(static_cast<int32_t>(seed));
}

double GetFixedDouble(int32_t seed) {
    const double x = std::sin(static_cast<double>(seed)) * 10000.0;
    // Floor, unlike truncation, also brings negative values into range: -3.25 becomes -3.25 + 4 =
    // 0.75.
    return x - std::floor(x);
}

} // namespace merrowin::CommonUtils
