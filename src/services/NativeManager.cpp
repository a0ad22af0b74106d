/*
 * Gathers device-facing helpers: reminder scheduling, permission and screen queries, and links
 * handed to the system. AddLocalNoti cancels what is pending, registers the channel, then sends
 * each reminder through AddSingleNoti, which stamps it with the launch data that
 * CheckAppLaunchFromNotification later compares. No state is kept here between calls.
 */
#include "services/NativeManager.h"

#include "engine/BuildSettings.h"
#include "engine/Engine.h"
#include "framework/TimeTool.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "platform/PlatformServices.h"
#include "shell/GlobalInfo.h"
#include "shell/UserProxy.h"
#include "ui/framework/I18N.h"

#include <cstdio>
#include <numeric>
#include <vector>

namespace merrowin {

int NativeManager::GetAndroidAPILevel() {
    return platform::Platform::Device().ApiLevel();
}

void NativeManager::RequestNotificationPermissionOnAndroid13() {
    // Android asks for this permission at run time only from API level 33.
    if (GetAndroidAPILevel() > 32) platform::Platform::Device().RequestPermission(NOTIFICATION_PERMISSION);
}

bool NativeManager::AreNotificationsEnabled() {
    return platform::Platform::Notifications().AreNotificationsEnabled();
}

bool NativeManager::CheckAppLaunchFromNotification() {
    const std::optional<std::string> data = platform::Platform::Notifications().LastIntentData();
    return data && !data->empty() && *data == LAUNCH_INTENT_DATA;
}

void NativeManager::AddLocalNoti() {
    const UserProxy* user = UserProxy::Instance();
    // Without a user the reminders are still scheduled. With the setting off, the return comes
    // before RemoveLocalNoti, so this call cancels nothing.
    if (user && !user->NotiOpened()) return;
    // Cancelling first makes repeated calls replace the schedule instead of piling up duplicates.
    RemoveLocalNoti();
    platform::Platform::Notifications().RegisterChannel(
        {CHANNEL_ID, CHANNEL_NAME, engine::BuildSettings::REMINDER_CHANNEL_DESCRIPTION, 3});

    const DeviceClock& clock = TimeTool::GetDeviceClock();
    const int64_t now = TimeTool::GetCurTimeStamp();
    const int64_t localNow = now + clock.UtcOffsetSeconds(now);
    // Rounds down to the start of the local day. The second modulo keeps the remainder
    // non-negative before 1970: 90000 gives 86400, and -1 gives -86400.
    const int64_t localMidnight =
        localNow - ((localNow % TimeTool::SEC_PER_DAY) + TimeTool::SEC_PER_DAY) % TimeTool::SEC_PER_DAY;
    std::vector<int> deck;
    std::size_t next = 0;
    for (int day = 1; day <= REMINDER_DAYS; ++day) {
        for (int hour : REMINDER_HOURS) {
            // Also true on the first pass, when both are 0. Numbers are dealt from a shuffled
            // deck, so none repeats until all have been used, though a reshuffle may deal the last
            // one again at once. CONTENT_COUNT must be above 0 for the indexing below.
            if (next == deck.size()) {
                deck.resize(CONTENT_COUNT);
                std::iota(deck.begin(), deck.end(), 1);
                VantorelAPIExtension::Shuffle(deck);
                next = 0;
            }
            // Days start at 1, so nothing fires today. The current offset locates the moment
            // roughly, and the offset in force there is then subtracted: at +1 h now and +2 h on
            // that day, local 10:00 fires at 08:00 UTC, not 09:00.
            const int64_t local = localMidnight + day * TimeTool::SEC_PER_DAY + hour * 3600;
            // The zone's offset at that moment (a clock change may lie in between).
            const int64_t fire = local - clock.UtcOffsetSeconds(local - clock.UtcOffsetSeconds(now));
            AddSingleNoti(fire, deck[next++], CHANNEL_ID);
        }
    }
}

namespace {

// The reminder texts: the formats' "{0}" filled with the content number.
constexpr std::string_view TITLE_FORMAT = "UI_PUSH_TITLE{0}";
constexpr std::string_view TEXT_FORMAT = "UI_PUSH_DES{0}";

std::string ContentKey(std::string_view format, int contentID) {
    std::string key(format);
    // The format must contain "{0}", or replace throws out_of_range. TITLE_FORMAT with 3 gives
    // "UI_PUSH_TITLE3".
    key.replace(key.find("{0}"), 3, std::to_string(contentID));
    return key;
}

} // namespace

void NativeManager::AddSingleNoti(int64_t fireTime, int contentID, const std::string& channelId) {
    platform::LocalNotification reminder;
    // Texts are looked up when the reminder is scheduled, not when it fires.
    reminder.title = I18N::T(ContentKey(TITLE_FORMAT, contentID));
    reminder.text = I18N::T(ContentKey(TEXT_FORMAT, contentID));
    reminder.fireTime = fireTime;
    reminder.showInForeground = false;
    reminder.badgeNumber = 1;
    reminder.smallIcon = "ic_noti";
    reminder.largeIcon = "icon";
    reminder.intentData = LAUNCH_INTENT_DATA;
    platform::Platform::Notifications().Send(reminder, channelId);
}

void NativeManager::RemoveLocalNoti() {
    platform::Platform::Notifications().CancelAll();
}

bool NativeManager::IsNotchScreen() {
    const engine::Engine* engine = engine::Engine::TryCurrent();
    if (engine == nullptr) return false;
    const engine::Screen& screen = engine->GetScreen();
    const engine::Rect& safe = screen.SafeArea();
    // A safe area smaller than the screen in either direction counts as a notch.
    return safe.width < static_cast<float>(screen.Width()) ||
           safe.height < static_cast<float>(screen.Height());
}

bool NativeManager::IsMemoryLowerThan4G() {
    return platform::Platform::Device().SystemMemoryMb() < 4096;
}

std::string PercentEncode(const std::string& text) {
    std::string encoded;
    // Working on unsigned bytes keeps values above 127 at two hex digits, so a UTF-8 "é" becomes
    // "%C3%A9".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
            continue;
        }
        // Room for the percent sign, two digits and the terminator.
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", c);
        encoded += escape;
    }
    return encoded;
}

std::string NativeManager::SupportMailLink() {
    const UserProxy* user = UserProxy::Instance();
    // The mail names this game and the desktop it runs on, so that support knows what it is about.
    const std::string body =
        std::string("platform:") + SUPPORT_PLATFORM + " ver:" + std::string(GlobalInfo::versionName) +
        " userid:" + (user ? user->UserId() : std::string()) + "\n I need some help. My question is: ";
    // Unescaped, a user id or version with "&" or "#" would cut the link short.
    return std::string("mailto:") + engine::BuildSettings::SUPPORT_EMAIL +
           "?subject=" + PercentEncode(SUPPORT_SUBJECT) + "&body=" + PercentEncode(body);
}

void NativeManager::SendEmail() {
    platform::Platform::Device().OpenUrl(SupportMailLink());
}

void NativeManager::RateUs() {
    platform::Platform::Device().OpenUrl(std::string("market://details?id=") +
                                         engine::BuildSettings::STORE_PACKAGE_ID);
}

} // namespace merrowin
