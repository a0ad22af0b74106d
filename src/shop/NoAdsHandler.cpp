/*
 * Decides when the remove-ads offer is due and keeps the time it was last due in the save file.
 * Init has to run before the first check, or the spacing is measured from 0 instead of the stored
 * time. A check that answers true also moves that time, so asking twice in a row can give two
 * different answers.
 */
#include "shop/NoAdsHandler.h"

#include "engine/Log.h"
#include "engine/save/SaveFile.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/UserProxy.h"

#include <string>

namespace merrowin {

void NoAdsHandler::Init() {
    Singleton::Init();
    mLastOpenTime = 0;
    if (engine::SaveFile::KeyExists(LAST_NOADS_OPEN_TIME_FLAG)) LoadLastOpenTime();
}

void NoAdsHandler::LoadLastOpenTime() {
    try {
        const auto stored = engine::SaveFile::Load(LAST_NOADS_OPEN_TIME_FLAG);
        if (stored && stored->is_number_integer()) {
            mLastOpenTime = stored->get<int64_t>();
        } else if (stored) {
            engine::Log::Error(std::string(LAST_NOADS_OPEN_TIME_FLAG) + " is not a time; treated as never");
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("last no-ads offer time not loaded: ") + error.what());
    }
}

void NoAdsHandler::SaveLastOpenTime() {
    mLastOpenTime = TimeTool::GetCurTimeStamp();
    engine::SaveFile::Save(LAST_NOADS_OPEN_TIME_FLAG, mLastOpenTime);
}

bool NoAdsHandler::CheckOpenNoAds() {
    const UserProxy* user = UserProxy::Instance();
    if (user != nullptr && (user->GetUserData().hasPurchasedRemoveAds || user->IsInIceBreakNoAdsTime()))
        return false;
    const int32_t level = user != nullptr ? user->CurLevel() : 1;
    // Level 16 skips the spacing test, yet it still restarts the spacing for later levels.
    if (level == 16) {
        SaveLastOpenTime();
        return true;
    }
    // The distance from the first level must be a positive multiple of 5: distances 5 and 10 pass,
    // 0 and 7 do not.
    if (level > ConstDefine::FIRST_NOADS_OPEN_LEVEL &&
        (level - ConstDefine::FIRST_NOADS_OPEN_LEVEL) % 5 == 0 &&
        TimeTool::GetCurTimeStamp() - mLastOpenTime >= SPACING_SECONDS) {
        SaveLastOpenTime();
        return true;
    }
    return false;
}

} // namespace merrowin
