#pragma once

#include "services/VantorelLog.h"

#include <string>

namespace merrowin {

class LogManager {
public:
    // Brings up the telemetry wrappers, once, from the boot: the social network's app events, then
    // analytics. Returns at once; the analytics service answers later on a worker thread.
    static void Init3rdLogSDK();

    template <class... Parts> static void Log(const Parts&... parts) { VantorelLog::Log(parts...); }
    template <class... Parts> static void LogWarning(const Parts&... parts) {
        VantorelLog::LogWarning(parts...);
    }
    template <class... Parts> static void LogError(const Parts&... parts) { VantorelLog::LogError(parts...); }

    static void LogCommonEvent(const std::string&, const std::string&, int) {}
    static void LogAllPlatformEvent(const std::string&, const std::string&, int) {}
};

} // namespace merrowin
