#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/LimitGiftActivityVo.h"

#include <cstdint>

namespace merrowin {

// The one-time limited gift offer (activity 2). It keeps its cycle record in the player record; its offer
// rules come with the shop, and until then it stays locked.
class LimitGiftActivityProxy : public ActivityBaseProxy<LimitGiftActivityProxy, LimitGiftActivityVo> {
public:
    static constexpr const char* NAME = "LimitGiftActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 2;

    LimitGiftActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    LimitGiftActivityVo* GetActivityVo() override { return &PlayerRecord().limitGiftActivityVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
