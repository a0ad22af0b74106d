#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// Hearts (item 7): regenerated one per REGENERATION_SECONDS up to the current maximum, capped after a
// privilege ends, and the unlimited-power period granted by the timed item of type PowerLimit.
class PowerProxy : public GameProxy<PowerProxy> {
public:
    static constexpr const char* NAME = "power.proxy";
    static constexpr int32_t POWER_ITEM_ID = 7;
    static constexpr int64_t REGENERATION_SECONDS = 1800;

    // Credits the time passed since the last run, then notes whether unlimited power runs.
    void Init();
    // The regeneration step, once a second.
    void Tick();

    bool IsPowerFree() const;
    bool IsPowerEnough(int32_t count) const;
    bool IsFull() const;
    // Starts regeneration at now unless it already runs.
    void RecordBeatTimestamp();
    void ResetBeatTimeStamp();
    int32_t LeakCount() const;
    // Seconds to the next heart; meaningful only while regeneration runs.
    int32_t GetRemainingSeconds() const;
    // Never below 0.
    int64_t GetRemainingFreeSeconds() const;
    // 0 when never granted.
    int64_t GetPowerFreeEndTimeStamp() const;

private:
    bool mFree = false; // unlimited power ran at the last tick
};

} // namespace merrowin
