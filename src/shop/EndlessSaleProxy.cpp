/*
 * Holds the player's place in the endless sale's chain of steps and looks up what each step costs
 * and gives. The table row of a step supplies its shop id and items, and the two bounds in the
 * global configuration decide which step follows. A claim reads the current step, grants its items
 * and then stores the next one; PayOutBoughtStep does all of this itself when no window is there
 * to do it.
 */
#include "shop/EndlessSaleProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

namespace merrowin {
bool EndlessSaleProxy::IsUnlock() {
    return UnlockHelper::IsEndlessSaleUnlock();
}

void EndlessSaleProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

bool EndlessSaleProxy::CheckCondition() {
    if (OfferRules::HasPaid()) return false;
    if (mTab == nullptr || mTab->StartTime.empty()) return true;
    try {
        return TimeTool::ConvertDateStringToTimeStampForABTest(mTab->StartTime) < TimeTool::GetCurTimeStamp();
    } catch (const std::exception& error) {
        OfferRules::WarnOnce("endless sale: start time \"" + mTab->StartTime +
                             "\" is not \"yyyy-MM-dd HH:mm:ss\" (" + error.what() + "); no round starts");
        return false;
    }
}

bool EndlessSaleProxy::ShowRedPoint() {
    return ShopIdOfStep(GetCurTaskId()) == FREE_STEP;
}

int32_t EndlessSaleProxy::GetCurTaskId() const {
    // The step lives on between rounds, so when Vo() gives null it is read straight from the
    // player record.
    const EndlessSaleVo* vo = Vo() != nullptr ? Vo() : &PlayerRecord().endlessSaleVo;
    return vo->curTaskId;
}

int32_t EndlessSaleProxy::GetNextTaskId(int32_t curTaskId) const {
    const Tab_Globalconfig* global = TableHelper::GetKeyValueGlobalconfig();
    if (global == nullptr || global->EndlessSaleLoop.size() < 2) {
        OfferRules::WarnOnce(
            "endless sale: EndlessSaleLoop is not [first step, last step]; the chain stays on its step");
        return curTaskId;
    }
    return OfferRules::NextEndlessStep(curTaskId, global->EndlessSaleLoop[0], global->EndlessSaleLoop[1]);
}

void EndlessSaleProxy::UpdateCurTaskId(int32_t curTaskId) {
    // Written to the record directly, not through Vo(), so a step can also be stored when Vo() is
    // null.
    PlayerRecord().endlessSaleVo.curTaskId = curTaskId;
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

EndlessSaleProxy::ItemList EndlessSaleProxy::GetRewardsByTaskId(int32_t id) const {
    const Tab_EndlessSale* row = TableManager::GetEndlessSaleByID(id);
    if (row == nullptr) {
        OfferRules::WarnOnce("endless sale: no step " + std::to_string(id));
        return {};
    }
    try {
        return StringTool::ParseItemList(row->ItemReward);
    } catch (const std::exception& error) {
        OfferRules::WarnOnce("endless sale: step " + std::to_string(id) +
                             " items unreadable: " + error.what());
        return {};
    }
}

int32_t EndlessSaleProxy::ShopIdOfStep(int32_t id) {
    const Tab_EndlessSale* row = TableManager::GetEndlessSaleByID(id);
    return row != nullptr ? row->ShopConfigId : 0;
}

std::string EndlessSaleProxy::RewardTagOfStep(int32_t id) {
    // The tag follows the step number, not the shop row: step 3 gets the free tag and step 4 the
    // sale tag.
    return id < 4 ? "prefab_endless_view_free" : "prefab_endless_view_sale";
}

void EndlessSaleProxy::PayOutBoughtStep(int32_t shopId) {
    const int32_t step = GetCurTaskId();
    if (ShopIdOfStep(step) != shopId) {
        engine::Log::Warning("endless sale: shop id " + std::to_string(shopId) + " bought while step " +
                             std::to_string(step) + " is current; only the shop row is granted");
        return;
    }
    ItemList items = GetRewardsByTaskId(step);
    UserProxy* user = UserProxy::Instance();
    if (user != nullptr && !items.empty())
        user->ChapterRewardDataSaveAndLog(items, RewardTagOfStep(step), true);
    // The chain moves on even when the step has no readable items; otherwise the bought step would
    // remain current and be offered again.
    UpdateCurTaskId(GetNextTaskId(step));
}

} // namespace merrowin
