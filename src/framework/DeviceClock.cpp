#include "framework/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace merrowin {

int64_t DeviceClock::LocalToUtcSeconds(int64_t localSeconds) const {
    // The offset at the reading taken as UTC is at most one change away; one more look settles it.
    return localSeconds - UtcOffsetSeconds(localSeconds - UtcOffsetSeconds(localSeconds));
}

int64_t SystemDeviceClock::UtcNowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemDeviceClock::UtcOffsetSeconds(int64_t utcSeconds) const {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int32_t>(local.tm_gmtoff);
}

} // namespace merrowin
