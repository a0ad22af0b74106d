/*
 * Supplies device identity to the game and opens the store page. GetUdid gathers random bytes and
 * the local time and leaves the arithmetic to UdidFrom, whose result depends on its arguments
 * alone.
 */
#include "services/BasePlatform.h"

#include "framework/Entropy.h"
#include "framework/TimeTool.h"
#include "platform/PlatformServices.h"

#include <cstdio>
#include <cstdlib>

namespace merrowin {

BasePlatform& BasePlatform::Instance() {
    static BasePlatform platform;
    return platform;
}

std::string BasePlatform::UdidFrom(const unsigned char (&guid)[16], int64_t localTicks) {
    uint64_t product = 1; // unsigned: wraps as the signed product would
    // Adding one keeps a zero byte from turning the whole product into zero. Sixteen bytes of 1
    // give 2^16, so at tick 0 the text is 10000.
    for (unsigned char byte : guid)
        product *= static_cast<uint64_t>(byte) + 1;
    const uint64_t value = product - static_cast<uint64_t>(localTicks);
    // Sixteen hex digits hold any 64-bit value; the last place is for the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
}

std::string BasePlatform::GetDeviceId() {
    const char* id = std::getenv("MERROWIN_DEVICE_ID");
    return id && *id ? id : "local-device";
}

std::string BasePlatform::GetUdid() {
    unsigned char guid[16];
    Entropy::Fill(guid, sizeof guid);
    constexpr int64_t TICKS_TO_UNIX_EPOCH = 621355968000000000;
    const DeviceClock& clock = TimeTool::GetDeviceClock();
    const int64_t utcMs = clock.UtcNowMilliseconds();
    const int64_t localMs = utcMs + int64_t{clock.UtcOffsetSeconds(utcMs / 1000)} * 1000;
    return UdidFrom(guid, TICKS_TO_UNIX_EPOCH + localMs * 10000);
}

void BasePlatform::RateUs(const std::string& storeUrl) {
    platform::Platform::Device().OpenUrl(storeUrl);
}

} // namespace merrowin
