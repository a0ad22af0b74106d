#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/PickOneActivityVo.h"

#include <cstdint>

namespace merrowin {

// The pick-one gift offer (activity 1). It keeps its cycle record in the player record; its offer rules come
// with the shop, and until then it stays locked.
class PickOneActivityProxy : public ActivityBaseProxy<PickOneActivityProxy, PickOneActivityVo> {
public:
    static constexpr const char* NAME = "PickOneActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 1;

    PickOneActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    PickOneActivityVo* GetActivityVo() override { return &PlayerRecord().pickOneActivityVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
