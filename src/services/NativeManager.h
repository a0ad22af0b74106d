#pragma once

#include <cstdint>
#include <string>

namespace merrowin {

// The device's native services: the reminder schedule of local notifications, the notification
// permission, the launch-from-reminder check, the notch and memory tests, the support mail and the
// store page. They reach the device through the platform layer (local stand-ins on this machine).
class NativeManager {
public:
    static constexpr const char* CHANNEL_ID = "porvanta_android_callback_channel";
    static constexpr const char* CHANNEL_NAME = "Porvanta Notification";
    static constexpr const char* LAUNCH_INTENT_DATA = "from_noti_click";
    static constexpr const char* NOTIFICATION_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr int REMINDER_DAYS = 15;
    static constexpr int REMINDER_HOURS[] = {9, 12, 17, 20};
    static constexpr int CONTENT_COUNT = 21;

    // Nothing to set up.
    static void Init() {}
    static int GetAndroidAPILevel();
    // Above API level 32 asks the player for the notification permission.
    static void RequestNotificationPermissionOnAndroid13();
    static bool AreNotificationsEnabled();
    static bool AreNotificationsEnabledSelfDisposable() { return AreNotificationsEnabled(); }
    static bool CheckAppLaunchFromNotification();
    // Unless the player switched reminders off: cancels every notification, then schedules 60
    // reminders, at 9, 12, 17 and 20 h local time on each of the next 15 days, their texts dealt from
    // shuffled decks of the 21 contents.
    static void AddLocalNoti();
    static void AddSingleNoti(int64_t fireTime, int contentID, const std::string& channelId);
    static void RemoveLocalNoti();
    // Whether a notch or cut-out covers part of the screen: the safe area is narrower or lower than
    // the screen. False with no engine running.
    static bool IsNotchScreen();
    static bool IsMemoryLowerThan4G();
    // Opens the support mail, its subject and body percent-encoded.
    static void SendEmail();
    static std::string SupportMailLink();
    static constexpr const char* SUPPORT_SUBJECT = "Merrowin";
    static constexpr const char* SUPPORT_PLATFORM = "Linux";
    // Opens the app's store page.
    static void RateUs();
    static void ClearBadgeIconNum() {}
    static bool IsIOSNotiGranted() { return false; }
};

// Percent-encodes everything but the unreserved characters of a URL.
std::string PercentEncode(const std::string& text);

} // namespace merrowin
