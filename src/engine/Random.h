#pragma once

#include <cstdint>
#include <memory>

namespace merrowin::engine {

// Where the engine's random numbers come from. Random forwards to one source; tests and the bot
// pin it with InitState or install a source of their own.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // In [min, max); called with min < max.
    virtual int32_t Range(int32_t min, int32_t max) = 0;
    // In [min, max], both ends included; called with min <= max.
    virtual float Range(float min, float max) = 0;
};

// The engine's own generator (xoshiro128**): fast, seedable, with no promise about its sequence
// beyond repeating it for the same seed.
class DefaultRandomSource final : public RandomSource {
public:
    explicit DefaultRandomSource(uint32_t seed);
    int32_t Range(int32_t min, int32_t max) override;
    float Range(float min, float max) override;

private:
    uint32_t NextBits();
    uint32_t mState[4];
};

// The engine's global random source, for cosmetic and meta-game chances. Main thread only.
class Random {
public:
    // In [min, max); equal bounds give min. Throws std::invalid_argument when min > max.
    static int32_t Range(int32_t min, int32_t max);
    // In [min, max], both ends included. Throws std::invalid_argument when min > max or a bound is NaN.
    static float Range(float min, float max);

    // Restarts the global source as the engine's generator at this seed.
    static void InitState(uint32_t seed);
    // Installs a source (nullptr: the engine's generator, unpredictably seeded); returns the previous.
    static std::unique_ptr<RandomSource> SetSource(std::unique_ptr<RandomSource> source);
};

} // namespace merrowin::engine
