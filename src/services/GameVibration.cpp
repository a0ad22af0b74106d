/*
 * Each public call that plays something passes through Allowed first, so a missing user, the
 * setting switched off or a non-mobile device ends it before the table or the vibration service is
 * touched. Vibrate then picks the richest form that the API level and the row support.
 */
#include "services/GameVibration.h"

#include "engine/Log.h"
#include "platform/PlatformServices.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <set>

namespace merrowin {

void GameVibration::Init() {
    platform::Platform::Vibration().Initialize();
}

bool GameVibration::Allowed() {
    const UserProxy* user = UserProxy::Instance();
    return user && user->VibrateOpened() && platform::Platform::Device().IsMobile();
}

void GameVibration::Vibrate(int id) {
    if (!Allowed()) return;
    const Tab_Vibration* row = TableManager::GetVibrationByID(id);
    if (!row) {
        static std::set<int> reported;
        if (reported.insert(id).second) engine::Log::Warning("no vibration row " + std::to_string(id));
        return;
    }
    platform::VibrationService& vibrator = platform::Platform::Vibration();
    const int api = platform::Platform::Device().ApiLevel();
    if (api >= 29 && row->Effect > 0) {
        // The table counts effects from 1 so that 0 can mean none: Effect 1 is passed on as 0.
        vibrator.PlayPredefined(row->Effect - 1);
        return;
    }
    // At level 29 or above, a row comes this far only when its Effect is 0 or less.
    if (api < 26 || row->IntensityAndroid <= 0) {
        vibrator.Vibrate(row->Time);
        return;
    }
    vibrator.PlayOneShot(row->Time, row->IntensityAndroid);
}

int64_t GameVibration::GetAndroidVibrateDuration(VibrationStrength strength) {
    switch (strength) {
    case VibrationStrength::Level3:
        return 50;
    case VibrationStrength::Level2:
        return 30;
    default:
        return 15;
    }
}

void GameVibration::VibrateRepeatForMatched() {
    if (!Allowed()) return;
    platform::Platform::Vibration().PlayPattern({0, 30, 45, 30, 45, 30}, -1);
}

} // namespace merrowin
