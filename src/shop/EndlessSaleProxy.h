#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/EndlessSaleVo.h"

#include <cstdint>

namespace merrowin {

// The endless sale (activity 17). It keeps its cycle record in the player record; its offer rules come with
// the shop, and until then it stays locked.
class EndlessSaleProxy : public ActivityBaseProxy<EndlessSaleProxy, EndlessSaleVo> {
public:
    static constexpr const char* NAME = "EndlessSaleProxy";
    static constexpr int32_t ACTIVITY_ID = 17;

    EndlessSaleProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    EndlessSaleVo* GetActivityVo() override { return &PlayerRecord().endlessSaleVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
