#pragma once

// The offers on a pinned player (2026-06-24 14:00 local): the shop's rows plus the daily deals, the two
// endless-sale rows, the three festival rows and the bigger piggy banks; a chain of ten endless steps
// looping over [3, 10]; three festivals; a small piggy bank; everything unlocked unless a test adds
// unlock rows. The offer proxies are registered and started as at the main scene.

#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shop/DailyOfferProxy.h"
#include "shop/EndlessSaleProxy.h"
#include "shop/FestivalSaleActivityProxy.h"
#include "shop/PiggyBankProxy.h"
#include "shop/ShopFixture.h"

namespace merrowin::test {

inline constexpr int64_t DAILY_PERIOD = 86400;
inline constexpr int64_t DAILY_GAP = 600;
inline constexpr int64_t ENDLESS_PERIOD = 172800;
inline constexpr int64_t ENDLESS_GAP = 3600;

class OfferFixture : public ShopFixture {
protected:
    OfferFixture();
    ~OfferFixture() override;

    // Endless steps: 1 free 50 coins, 2 paid (105001) 800 coins and an undo, 3 free one exchange,
    // 4 paid (105002) 900 coins and a shuffle, 5 to 10 alternating free 100 coins and paid (105001)
    // 1000 coins. Festivals: 1 Dec 20 - Dec 31 (108001, 108002), 2 Jun 20 - Jun 30 (108003), 3 Feb 29.
    // Piggy sizes [threshold, capacity]: [100, 250], [150, 400], [250, 600]; a normal win adds [10, 20),
    // a hard one [50, 60).
    static nlohmann::json OfferTables();

    // A started player with the store and the offer proxies, as after the main scene's start.
    UserProxy& StartOffers(float payTotal = 0.0f);
    // The proxies again, as a new run of the game would make them (the record stays).
    void Restart();
    void Tick();

    UserProxy* user = nullptr;
    DailyOfferProxy* daily = nullptr;
    EndlessSaleProxy* endless = nullptr;
    FestivalSaleActivityProxy* festival = nullptr;
    PiggyBankProxy* piggy = nullptr;
};

} // namespace merrowin::test
