#pragma once

#include "framework/TimeTool.h"

#include <cstdint>

// The random operations of CommonUtils. The integer and float draws come from the engine's global
// random source (engine/Random.h); the double draws from throw-away subtractive generators.
namespace merrowin::CommonUtils {

// In [min, max) from the engine random; equal bounds give min.
int32_t GetRandom(int32_t min, int32_t max);
int32_t GetEngineRandom(int32_t min, int32_t max);
// In [min, max], both ends included, from the engine random.
float GetEngineRandom(float min, float max);
// True when an engine random int in [0, max) is below value.
bool RandomHit(int32_t max, int32_t value);
// As FixedSeedRandom::GetFixedRandomWithWeightBound, drawing from the engine random.
int32_t GetRandomWithWeightBound(int32_t count, int32_t minWeight, int32_t maxWeight);

// In [min, max) from a generator seeded with NewGuidHashCode().
double GetRandom(double min, double max);
// In [0, 1) the same way.
double GetRandom();
// The hash code of a freshly made random GUID.
int32_t NewGuidHashCode();

// In [0, 1), the same for the same date.
double GetFixedRandom(const TimeTool::Date& date);
// sin(seed) * 10000 without its integer part: in [0, 1), the same for the same seed.
double GetFixedDouble(int32_t seed);

} // namespace merrowin::CommonUtils
