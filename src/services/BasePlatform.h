#pragma once

#include <memory>
#include <string>

namespace merrowin {

// The device the game runs on, as the older platform layer sees it.
class BasePlatform {
public:
    virtual ~BasePlatform() = default;
    static BasePlatform& Instance();

    virtual std::string GetPlatformName() { return "Android"; }
    // An id for this installation, used once, at the first start, as the player's user id: the
    // product of a random GUID's bytes (each plus one) less the local time in ticks, in lower-case hex.
    virtual std::string GetUdid();
    // The device's own identifier; here MERROWIN_DEVICE_ID, or "local-device".
    virtual std::string GetDeviceId();
    virtual void RateUs(const std::string& storeUrl);
    virtual float GetBottomNaviHeight() { return 0; }
    virtual bool IsNotchScreen() { return false; }

    // The id for these GUID bytes at this local time (100-ns ticks since 0001-01-01).
    static std::string UdidFrom(const unsigned char (&guid)[16], int64_t localTicks);
};

} // namespace merrowin
