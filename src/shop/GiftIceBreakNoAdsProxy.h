#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/GiftIceBreakNoAdsVo.h"

#include <cstdint>

namespace merrowin {

// The ice-break no-ads gift offer (activity 22). It keeps its cycle record in the player record; its offer
// rules come with the shop, and until then it stays locked.
class GiftIceBreakNoAdsProxy : public ActivityBaseProxy<GiftIceBreakNoAdsProxy, GiftIceBreakNoAdsVo> {
public:
    static constexpr const char* NAME = "GiftIceBreakNoAdsProxy";
    static constexpr int32_t ActivityID = 22;

    GiftIceBreakNoAdsProxy() : ActivityBaseProxy(ActivityID, NAME) {}

    GiftIceBreakNoAdsVo* GetActivityVo() override { return &PlayerRecord().giftIceBreakNoAdsVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
