#pragma once

namespace merrowin {

// Local notifications and the other native services of the device. This machine has no native bridge:
// notifications are reported as not allowed, so none are scheduled, and the app is never launched from
// one.
class NativeManager {
public:
    // Initialises the native-platform bridge.
    static void Init() {}
    // Schedules the reminder notifications of the coming days when the player allows them.
    static void AddLocalNoti() {}
    // Cancels every scheduled local notification.
    static void RemoveLocalNoti() {}
    // Whether the device allows the app's notifications; false without a native bridge.
    static bool AreNotificationsEnabled() { return false; }
    // Whether the app was launched by tapping one of its notifications.
    static bool CheckAppLaunchFromNotification() { return false; }
    // Asks for the notification permission where the platform requires it; nothing to ask here.
    static void RequestNotificationPermissionOnAndroid13() {}
    // Whether a notch or cut-out covers part of the screen: the safe area is narrower or lower than
    // the screen. False with no engine running.
    static bool IsNotchScreen();
    // Whether the machine has less than 4 GB of memory.
    static bool IsMemoryLowerThan4G();
};

} // namespace merrowin
