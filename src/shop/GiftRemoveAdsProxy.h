#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/GiftRemoveAdsVo.h"

#include <cstdint>

namespace merrowin {

// The remove-ads gift offer (activity 15). It keeps its cycle record in the player record; its offer rules
// come with the shop, and until then it stays locked.
class GiftRemoveAdsProxy : public ActivityBaseProxy<GiftRemoveAdsProxy, GiftRemoveAdsVo> {
public:
    static constexpr const char* NAME = "GiftRemoveAdsProxy";
    static constexpr int32_t ActivityID = 15;

    GiftRemoveAdsProxy() : ActivityBaseProxy(ActivityID, NAME) {}

    GiftRemoveAdsVo* GetActivityVo() override { return &PlayerRecord().giftRemoveAdsVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // Whether the offer was already shown by the pop-up queue; the offer comes with the shop.
    bool HasPopupUp() const { return mPopupUp; }
    void SetPopupUpFlag() { mPopupUp = true; }

private:
    bool mPopupUp = false;
};

} // namespace merrowin
