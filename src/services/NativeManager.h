#pragma once

namespace merrowin {

// Local notifications and the other native services of the device.
class NativeManager {
public:
    // Cancels every scheduled local notification. Nothing schedules any until local notifications are
    // built, so there is nothing to cancel yet.
    static void RemoveLocalNoti() {}
};

} // namespace merrowin
