#pragma once

#include "framework/SubtractiveRandom.h"

#include <cstdint>

namespace merrowin {

// One subtractive generator per thread, each seeded from a shared global generator the first time
// its thread asks. Safe from any thread; only the seeding locks.
class ThreadSafeRandom {
public:
    static SubtractiveRandom& Instance();
    static int32_t Next(int32_t min, int32_t max) { return Instance().Next(min, max); }
};

} // namespace merrowin
