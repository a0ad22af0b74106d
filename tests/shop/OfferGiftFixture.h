#pragma once

// The six gift offers on top of the shop's world: their activity rows (one day long, an hour's gap,
// looping), unlocked from level 5, and their shop rows; the proxies registered and started as at
// start-up.

#include "shell/ActivityExclusiveProxy.h"
#include "shop/BonanzaGiftProxy.h"
#include "shop/GiftIceBreakNoAdsProxy.h"
#include "shop/GiftRemoveAdsProxy.h"
#include "shop/LimitGiftActivityProxy.h"
#include "shop/OnePlusOneActivityProxy.h"
#include "shop/PickOneActivityProxy.h"
#include "shop/ShopFixture.h"

namespace merrowin::test {

class OfferGiftFixture : public ShopFixture {
protected:
    static constexpr int64_t PERIOD = 86400;
    static constexpr int64_t GAP = 3600;
    static constexpr int32_t UNLOCK_LEVEL = 5;

    OfferGiftFixture();
    ~OfferGiftFixture() override;

    static nlohmann::json Tables();
    // The player at a level, the proxies registered anew (a new run) and started.
    UserProxy& StartOffers(int32_t level = 10);
    // Fresh offer proxies over the same record, started.
    void RestartOffers();
    // A new run: the record written out and loaded again, the offers started.
    void RestartRun();
    // The one-second tick of the six offers.
    void Tick();
    // Every window of the offers closed.
    static void CloseWindows();

    UserProxy* user = nullptr;
};

} // namespace merrowin::test
