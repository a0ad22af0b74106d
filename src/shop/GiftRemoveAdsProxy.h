#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/GiftRemoveAdsVo.h"

#include <cstdint>

namespace merrowin {

// The remove-ads gift (activity 15): remove-ads with coins and items, offered once the player has seen
// an interstitial.
class GiftRemoveAdsProxy : public ActivityBaseProxy<GiftRemoveAdsProxy, GiftRemoveAdsVo> {
public:
    static constexpr const char* NAME = "GiftRemoveAdsProxy";
    static constexpr int32_t ActivityID = 15;
    static constexpr int32_t SHOP_ID = 19;

    GiftRemoveAdsProxy() : ActivityBaseProxy(ActivityID, NAME) {}

    GiftRemoveAdsVo* GetActivityVo() override { return &PlayerRecord().giftRemoveAdsVo; }
    bool IsUnlock() override;
    bool IsCompleted() override { return false; }
    // An interstitial was shown and ads are not removed.
    bool CheckCondition() override;

    // Whether the once-in-a-lifetime pop-up has shown the gift; the flag is saved.
    bool HasPopupUp() { return GetActivityVo()->hasPopupUp; }
    void SetPopupUpFlag();
};

} // namespace merrowin
