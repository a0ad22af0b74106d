#pragma once

namespace merrowin {

class LogManager {
public:
    // Brings up the analytics and attribution wrappers, once, from the boot. Returns at once; the
    // services finish starting on their own.
    static void Init3rdLogSDK();
};

} // namespace merrowin
