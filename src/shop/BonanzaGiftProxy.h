#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/BonanzaGiftVo.h"

#include <cstdint>

namespace merrowin {

// The bonanza gift offer (activity 14). It keeps its cycle record in the player record; its offer rules come
// with the shop, and until then it stays locked.
class BonanzaGiftProxy : public ActivityBaseProxy<BonanzaGiftProxy, BonanzaGiftVo> {
public:
    static constexpr const char* NAME = "BonanzaGiftProxy";
    static constexpr int32_t ACTIVITY_ID = 14;

    BonanzaGiftProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    BonanzaGiftVo* GetActivityVo() override { return &PlayerRecord().bonanzaGiftVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
