/*
 * Fills a table from a seed, then draws each number as the difference of two entries and writes it
 * back, so every draw affects later ones. Bounded and floating-point draws also go through Next(),
 * so the number of calls shapes the sequence as much as the seed does. Instances hold no lock.
 */
#include "framework/SubtractiveRandom.h"

#include "framework/Entropy.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace merrowin {

namespace {
// The generator's table arithmetic wraps around in 32 bits for large seeds; signed overflow is not
// allowed in C++, so it goes through unsigned arithmetic.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
} // namespace

SubtractiveRandom::SubtractiveRandom() : SubtractiveRandom(UnpredictableSeed()) {}

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // abs() of the smallest int32_t would overflow. Seeds that differ only in sign give the same
    // sequence.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? MBIG : std::abs(seed);
    int32_t mj = MSEED - subtraction;
    mSeedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i from 1 to 54 fills each of the slots 1 to 54 once.
        const int ii = (21 * i) % 55;
        mSeedArray[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = mSeedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // Updates in place: later steps read entries already changed in this pass, so the
            // order is part of the sequence.
            mSeedArray[i] = WrapSub(mSeedArray[i], mSeedArray[1 + (i + 30) % 55]);
            if (mSeedArray[i] < 0) mSeedArray[i] = WrapAdd(mSeedArray[i], MBIG);
        }
    }
    mInext = 0;
    mInextp = 21;
}

int32_t SubtractiveRandom::Next() {
    if (++mInext >= 56) mInext = 1;
    if (++mInextp >= 56) mInextp = 1;
    int32_t r = WrapSub(mSeedArray[mInext], mSeedArray[mInextp]);
    // Keeps the result strictly below MBIG.
    if (r == MBIG) --r;
    if (r < 0) r = WrapAdd(r, MBIG);
    mSeedArray[mInext] = r;
    return r;
}

int32_t SubtractiveRandom::Next(int32_t min, int32_t max) {
    if (min > max)
        throw std::invalid_argument("the lower bound of a random range is greater than its upper bound");
    const int64_t range = int64_t{max} - min;
    if (range <= std::numeric_limits<int32_t>::max()) {
        return WrapAdd(static_cast<int32_t>(Sample() * static_cast<double>(range)), min);
    }
    return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                                min);
}

double SubtractiveRandom::NextDouble() {
    return Sample();
}

double SubtractiveRandom::SampleForLargeRange() {
    int32_t result = Next();
    // The first draw gives the magnitude, the second the sign.
    if (Next() % 2 == 0) result = -result;
    double d = result;
    // Shifts [-(MBIG - 1), MBIG - 1] to start at 0; the divisor is one more than the largest sum,
    // so the result stays below 1.
    d += MBIG - 1;
    d /= 2.0 * MBIG - 1;
    return d;
}

int32_t SubtractiveRandom::UnpredictableSeed() {
    return static_cast<int32_t>(Entropy::NextUInt32());
}

} // namespace merrowin
