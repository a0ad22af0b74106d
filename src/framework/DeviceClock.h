#pragma once

#include <cstdint>

namespace merrowin {

// The device's clock and time zone. The game reads them only through TimeTool, which holds one
// DeviceClock; tests, the bot and headless runs install a ManualDeviceClock to pin both.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    virtual int64_t UtcNowMilliseconds() const = 0;
    // Local time minus UTC, in seconds, under the zone rules in force at that UTC instant.
    virtual int32_t UtcOffsetSeconds(int64_t utcSeconds) const = 0;

    // The UTC instant of a local wall-clock reading. A reading that occurs twice (clocks set back)
    // gives the later instant; one skipped when clocks go forward lands after the gap.
    int64_t LocalToUtcSeconds(int64_t localSeconds) const;
};

// The operating system's clock and zone.
class SystemDeviceClock final : public DeviceClock {
public:
    int64_t UtcNowMilliseconds() const override;
    int32_t UtcOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that moves only when told, in a zone of one fixed offset.
class ManualDeviceClock final : public DeviceClock {
public:
    ManualDeviceClock(int64_t utcNowMilliseconds, int32_t utcOffsetSeconds)
        : mNow(utcNowMilliseconds), mOffset(utcOffsetSeconds) {}

    void SetUtcNowMilliseconds(int64_t utcNowMilliseconds) { mNow = utcNowMilliseconds; }
    void AdvanceSeconds(int64_t seconds) { mNow += seconds * 1000; }
    void SetUtcOffsetSeconds(int32_t utcOffsetSeconds) { mOffset = utcOffsetSeconds; }

    int64_t UtcNowMilliseconds() const override { return mNow; }
    int32_t UtcOffsetSeconds(int64_t) const override { return mOffset; }

private:
    int64_t mNow;
    int32_t mOffset;
};

} // namespace merrowin
