/*
 * Random checks the bounds and forwards to one global source, which is created on first use and
 * can be replaced at run time. The default source turns 32 raw bits per call into an integer or a
 * float within the bounds.
 */
#include "engine/Random.h"

#include <random>
#include <stdexcept>

namespace merrowin::engine {

namespace {

// k must lie in 1 to 31, since a shift by 32 is undefined; the callers pass 7 and 11.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

std::unique_ptr<RandomSource> UnpredictableSource() {
    std::random_device device;
    return std::make_unique<DefaultRandomSource>(device());
}

// Returns a reference to the owning pointer so that InitState and SetSource can swap the source in
// place.
std::unique_ptr<RandomSource>& Source() {
    static std::unique_ptr<RandomSource> source = UnpredictableSource();
    return source;
}

} // namespace

DefaultRandomSource::DefaultRandomSource(uint32_t seed) {
    // splitmix64 spreads one seed over the whole state, which must not be all zero.
    uint64_t x = seed;
    // Each round yields 64 bits and fills two of the four state words.
    for (int i = 0; i < 4; i += 2) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        mState[i] = static_cast<uint32_t>(z);
        mState[i + 1] = static_cast<uint32_t>(z >> 32);
    }
}

uint32_t DefaultRandomSource::NextBits() {
    // The result is taken from the state before it is stepped; the updates below depend on their
    // order, and changing it changes the sequence.
    const uint32_t result = Rotl(mState[1] * 5, 7) * 9;
    const uint32_t t = mState[1] << 9;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = Rotl(mState[3], 11);
    return result;
}

int32_t DefaultRandomSource::Range(int32_t min, int32_t max) {
    // Widened to 64 bits because the difference can exceed int32_t, as it does for the full range.
    const uint64_t span = static_cast<uint64_t>(int64_t{max} - min);
    // Scales the bits to 0 up to span - 1 without a division. For Range(1, 7) the span is 6, and
    // bits of 0x80000000 give offset 3, so 4.
    const uint64_t offset = (uint64_t{NextBits()} * span) >> 32;
    return static_cast<int32_t>(min + static_cast<int64_t>(offset));
}

float DefaultRandomSource::Range(float min, float max) {
    const uint32_t bits = NextBits() >> 8; // 24 bits onto [0, 1]
    // Returned directly so the upper bound is hit exactly, whatever the rounding below would give.
    if (bits == 0xFFFFFFu) return max;
    const float value = min + (max - min) * (static_cast<float>(bits) / 16777215.0f);
    return value < min ? min : (value > max ? max : value);
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min > max)
        throw std::invalid_argument("the lower bound of a random range is greater than its upper bound");
    // Returns without drawing, so equal integer bounds do not advance the sequence; the float
    // overload does forward them.
    if (min == max) return min;
    return Source()->Range(min, max);
}

float Random::Range(float min, float max) {
    // Written as a negation because comparisons with NaN are false, so a NaN bound throws too.
    if (!(min <= max))
        throw std::invalid_argument("the bounds of a random range are out of order or not numbers");
    return Source()->Range(min, max);
}

void Random::InitState(uint32_t seed) {
    Source() = std::make_unique<DefaultRandomSource>(seed);
}

std::unique_ptr<RandomSource> Random::SetSource(std::unique_ptr<RandomSource> source) {
    std::unique_ptr<RandomSource> previous = std::move(Source());
    Source() = source ? std::move(source) : UnpredictableSource();
    return previous;
}

} // namespace merrowin::engine
