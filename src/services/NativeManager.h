#pragma once

namespace merrowin {

// Local notifications and the other native services of the device.
class NativeManager {
public:
    // Cancels every scheduled local notification. Nothing schedules any until local notifications are
    // built, so there is nothing to cancel yet.
    static void RemoveLocalNoti() {}
    // Whether a notch or cut-out covers part of the screen: the safe area is narrower or lower than
    // the screen. False with no engine running.
    static bool IsNotchScreen();
};

} // namespace merrowin
