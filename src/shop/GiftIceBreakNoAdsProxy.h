#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/GiftIceBreakNoAdsVo.h"
#include "shop/OfferRules.h"

#include <cstdint>

namespace merrowin {

// The ice-break no-ads gift (activity 22): timed no-ads with coins and items, open on the days its
// starter-pack day windows hold; bought once during a round, it stays locked for good.
class GiftIceBreakNoAdsProxy : public ActivityBaseProxy<GiftIceBreakNoAdsProxy, GiftIceBreakNoAdsVo> {
public:
    static constexpr const char* NAME = "GiftIceBreakNoAdsProxy";
    static constexpr int32_t ActivityID = 22;
    static constexpr int32_t SHOP_ID = 106001;

    GiftIceBreakNoAdsProxy() : ActivityBaseProxy(ActivityID, NAME) {}

    // Closes the round, then marks the gift bought; saves.
    void Finish() override;
    GiftIceBreakNoAdsVo* GetActivityVo() override { return &PlayerRecord().giftIceBreakNoAdsVo; }
    // A day window holds today, "starter_pack" is unlocked, never bought, ads not removed.
    bool IsUnlock() override;
    bool IsCompleted() override { return false; }

    // The gift of the player's day (counted from registration): the items of every day window that
    // holds it, windows 1 to 4 in order, and the discount of the last one.
    static OfferRules::DayOffer TodayPack();
};

} // namespace merrowin
