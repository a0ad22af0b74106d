/*
 * Looks up pop-up records by id in a flat list to tell whether one is still cooling down, and
 * restamps them on each showing.
 */
#include "ui/framework/PopupInfoList.h"

#include "framework/TimeTool.h"
#include "shell/UserProxy.h"

namespace merrowin {

bool PopupIdInfo::IsInCooldown(int64_t duration) const {
    // A stamp of 100 with a duration of 60 still blocks at 159 and no longer at 160.
    return TimeTool::GetCurTimeStamp() - stamp < duration;
}

PopupIdInfo* PopupInfoList::GetPopupIdInfo(int32_t id) {
    for (PopupIdInfo& info : popupIdInfos)
        if (info.id == id) return &info;
    return nullptr;
}

bool PopupInfoList::IsInCooldown(int32_t id, int64_t duration) {
    if (duration == -1) return false;
    const PopupIdInfo* info = GetPopupIdInfo(id);
    return info && info->IsInCooldown(duration);
}

void PopupInfoList::RecordTimeStamp(int32_t id) {
    PopupIdInfo* info = GetPopupIdInfo(id);
    // Growing the vector may move its records, so pointers got earlier from GetPopupIdInfo must
    // not be kept across this call.
    if (!info) info = &popupIdInfos.emplace_back();
    info->id = id;
    info->stamp = TimeTool::GetCurTimeStamp();
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

} // namespace merrowin
