#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/LimitGiftActivityVo.h"

#include <cstdint>

namespace merrowin {

// The limited gift (activity 2): a one-time offer for players who never paid; bought once, it never
// starts again.
class LimitGiftActivityProxy : public ActivityBaseProxy<LimitGiftActivityProxy, LimitGiftActivityVo> {
public:
    static constexpr const char* NAME = "LimitGiftActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 2;
    static constexpr int32_t SHOP_ID = 107001;

    LimitGiftActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    // Climbs the level, marks the gift bought (saved), then closes the round.
    void Finish() override;
    LimitGiftActivityVo* GetActivityVo() override { return &PlayerRecord().limitGiftActivityVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    // Never bought and the player never paid.
    bool CheckCondition() override;

    bool IsPayNew() const { return true; }
    int32_t GetShopId() const { return SHOP_ID; }
    void SetPopupOnceFlag() { mHasBeenPopupOnce = true; }
    bool HasBeenPopupOnce() const { return mHasBeenPopupOnce; }
    bool NeedPopup() const { return IsRunning() && !mHasBeenPopupOnce; }

private:
    bool mHasBeenPopupOnce = false;
};

} // namespace merrowin
