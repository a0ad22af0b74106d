#pragma once

#include "engine/Random.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace merrowin::testing {

// An engine random source that returns scripted values and counts the draws asked of it. A value
// outside the asked range is a test failure. When the script runs out (and for floats) draws return min.
class ScriptedRandomSource final : public engine::RandomSource {
public:
    std::deque<int32_t> ints;
    int draws = 0;

    int32_t Range(int32_t min, int32_t max) override {
        ++draws;
        if (ints.empty()) return min;
        const int32_t value = ints.front();
        ints.pop_front();
        EXPECT_TRUE(value >= min && value < max) << value << " outside [" << min << ", " << max << ")";
        return value;
    }
    float Range(float min, float) override {
        ++draws;
        return min;
    }
};

// Installs a scripted source as the engine's random source for the scope.
class ScopedScriptedRandom {
public:
    ScopedScriptedRandom() {
        auto source = std::make_unique<ScriptedRandomSource>();
        mSource = source.get();
        mPrevious = engine::Random::SetSource(std::move(source));
    }
    ~ScopedScriptedRandom() { engine::Random::SetSource(std::move(mPrevious)); }
    ScopedScriptedRandom(const ScopedScriptedRandom&) = delete;
    ScopedScriptedRandom& operator=(const ScopedScriptedRandom&) = delete;

    ScriptedRandomSource& operator*() const { return *mSource; }
    ScriptedRandomSource* operator->() const { return mSource; }

private:
    ScriptedRandomSource* mSource;
    std::unique_ptr<engine::RandomSource> mPrevious;
};

} // namespace merrowin::testing
