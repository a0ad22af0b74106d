#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/FestivalSaleActivityVo.h"

#include <cstdint>

namespace merrowin {

// The festival sale (activity 24). It keeps its cycle record in the player record; its offer rules come with
// the shop, and until then it stays locked.
class FestivalSaleActivityProxy
    : public ActivityBaseProxy<FestivalSaleActivityProxy, FestivalSaleActivityVo> {
public:
    static constexpr const char* NAME = "FestivalSaleActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 24;

    FestivalSaleActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    FestivalSaleActivityVo* GetActivityVo() override { return &PlayerRecord().festivalSaleActivityVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
