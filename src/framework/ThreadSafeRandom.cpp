/*
 * Hands each thread its own lazily built generator; the lock covers just the draw of its seed, and
 * the returned reference is for the calling thread alone.
 */
#include "framework/ThreadSafeRandom.h"

#include <memory>
#include <mutex>

namespace merrowin {

SubtractiveRandom& ThreadSafeRandom::Instance() {
    static SubtractiveRandom global;
    static std::mutex globalLock;
    thread_local std::unique_ptr<SubtractiveRandom> local;
    if (!local) {
        int32_t seed;
        {
            std::lock_guard<std::mutex> lock(globalLock);
            seed = global.Next();
        }
        local = std::make_unique<SubtractiveRandom>(seed);
    }
    return *local;
}

} // namespace merrowin
