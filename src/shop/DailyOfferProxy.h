#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/DailyOfferVo.h"

#include <array>
#include <cstdint>

namespace merrowin {

// The daily offer (activity 13): three deals, each bought once per round; rounds start only for players
// who have paid, and a round with every deal bought is over.
class DailyOfferProxy : public ActivityBaseProxy<DailyOfferProxy, DailyOfferVo> {
public:
    static constexpr const char* NAME = "DailyOfferProxy";
    static constexpr int32_t ACTIVITY_ID = 13;
    static constexpr std::array<int32_t, 3> DEALS = {101001, 101002, 101003};

    DailyOfferProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    DailyOfferVo* GetActivityVo() override { return &PlayerRecord().dailyOfferVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    // Every deal of the round bought; a record that never started a round has none and counts as done.
    bool IsCompleted() override;

    bool IsPurchased(int32_t shopIdInTable) const;
    // Marks one of the deals bought and saves (the purchase routing, after granting it).
    void PurchaseShopItemSuccess(int32_t shopIdInTable);
    void Save();
};

} // namespace merrowin
