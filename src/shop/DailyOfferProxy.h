#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/DailyOfferVo.h"

#include <cstdint>

namespace merrowin {

// The daily offer of three deals (activity 13). It keeps its cycle record in the player record; its offer
// rules come with the shop, and until then it stays locked.
class DailyOfferProxy : public ActivityBaseProxy<DailyOfferProxy, DailyOfferVo> {
public:
    static constexpr const char* NAME = "DailyOfferProxy";
    static constexpr int32_t ACTIVITY_ID = 13;

    DailyOfferProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    DailyOfferVo* GetActivityVo() override { return &PlayerRecord().dailyOfferVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // One of the three deals was bought; the deals come with the offer.
    void PurchaseShopItemSuccess(int32_t shopId) { (void)shopId; }
};

} // namespace merrowin
