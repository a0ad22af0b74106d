#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/BonanzaGiftVo.h"

#include <cstdint>

namespace merrowin {

// The bonanza gift (activity 14): a paid part that unlocks a free part.
class BonanzaGiftProxy : public ActivityBaseProxy<BonanzaGiftProxy, BonanzaGiftVo> {
public:
    static constexpr const char* NAME = "BonanzaGiftProxy";
    static constexpr int32_t ACTIVITY_ID = 14;
    static constexpr int32_t SHOP_ID = 102001;
    // The tag of a free part paid without the window.
    static constexpr const char* FREE_TAG = "prefab_bonanaza_view_free";

    BonanzaGiftProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    // The base start, then a free part the last run left owed is paid.
    void Init() override;
    BonanzaGiftVo* GetActivityVo() override { return &PlayerRecord().bonanzaGiftVo; }
    bool IsUnlock() override;
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
