/*
 * Opens festival sale rounds and tells what they sell. The calendar picks the festival row when
 * the record is updated; its id is saved in the player record, and later product lookups go by
 * that saved id, not by the date.
 */
#include "shop/FestivalSaleActivityProxy.h"

#include "framework/TimeTool.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"
#include "tables/TableManager.h"

namespace merrowin {

bool FestivalSaleActivityProxy::IsUnlock() {
    return UnlockHelper::IsFestivalSaleUnlock();
}

bool FestivalSaleActivityProxy::CheckCondition() {
    return OfferRules::MatchingFestival(TimeTool::GetLocalNow()) != nullptr;
}

void FestivalSaleActivityProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    // With no matching festival the earlier id stays. The save follows this step so that it stores
    // the new id.
    if (const Tab_FestivalSaleConfig* row = OfferRules::MatchingFestival(TimeTool::GetLocalNow()))
        Vo()->festivalSaleID = row->Id;
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

int32_t FestivalSaleActivityProxy::GetFestivalSaleID() const {
    return PlayerRecord().festivalSaleActivityVo.festivalSaleID;
}

std::vector<int32_t> FestivalSaleActivityProxy::GetShopProductID() const {
    const Tab_FestivalSaleConfig* row = TableManager::GetFestivalSaleConfigByID(GetFestivalSaleID());
    return row != nullptr ? row->ShopProductID : std::vector<int32_t>{};
}

} // namespace merrowin
