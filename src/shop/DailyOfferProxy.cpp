/*
 * Keeps the bought flags of the daily offer's round in the player record: a new round sets each
 * deal to false, a granted purchase turns its flag true, and both changes are written to local
 * storage.
 */
#include "shop/DailyOfferProxy.h"

#include "engine/Log.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "shop/OfferRules.h"

#include <algorithm>

namespace merrowin {

bool DailyOfferProxy::IsUnlock() {
    return UnlockHelper::IsDailyOfferUnlock() && OfferRules::HasPaid();
}

void DailyOfferProxy::UpdateActivityVo() {
    ActivityProxyCore::UpdateActivityVo();
    // IsCompleted looks at the whole map, so an id left over from another list of deals would keep
    // counting unless it is dropped here.
    Vo()->dealState.clear();
    for (int32_t deal : DEALS)
        Vo()->dealState[deal] = false;
    Save();
}

bool DailyOfferProxy::IsCompleted() {
    const DailyOfferVo* vo = Vo();
    return vo == nullptr || std::all_of(vo->dealState.begin(), vo->dealState.end(),
                                        [](const auto& deal) { return deal.second; });
}

bool DailyOfferProxy::IsPurchased(int32_t shopIdInTable) const {
    const DailyOfferVo* vo = Vo();
    if (vo == nullptr) return false;
    const auto deal = vo->dealState.find(shopIdInTable);
    return deal != vo->dealState.end() && deal->second;
}

void DailyOfferProxy::PurchaseShopItemSuccess(int32_t shopIdInTable) {
    DailyOfferVo* vo = Vo();
    if (vo == nullptr) return;
    // Checked first because operator[] would insert an unknown id as a further deal.
    if (std::find(DEALS.begin(), DEALS.end(), shopIdInTable) == DEALS.end()) {
        engine::Log::Warning("daily offer: shop id " + std::to_string(shopIdInTable) + " is not a deal");
        return;
    }
    vo->dealState[shopIdInTable] = true;
    Save();
}

void DailyOfferProxy::Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

} // namespace merrowin
