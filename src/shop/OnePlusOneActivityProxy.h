#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/OnePlusOneActivityVo.h"

#include <cstdint>

namespace merrowin {

// The one-plus-one offer (activity 8). It keeps its cycle record in the player record; its offer rules come
// with the shop, and until then it stays locked.
class OnePlusOneActivityProxy : public ActivityBaseProxy<OnePlusOneActivityProxy, OnePlusOneActivityVo> {
public:
    static constexpr const char* NAME = "OnePlusOneActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 8;

    OnePlusOneActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    OnePlusOneActivityVo* GetActivityVo() override { return &PlayerRecord().onePlusOneActivityVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
