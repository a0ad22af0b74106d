#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/FestivalSaleActivityVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The festival sale (activity 24): a round starts while a festival's dated window holds the local time
// and sells that festival's products.
class FestivalSaleActivityProxy
    : public ActivityBaseProxy<FestivalSaleActivityProxy, FestivalSaleActivityVo> {
public:
    static constexpr const char* NAME = "FestivalSaleActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 24;

    FestivalSaleActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    FestivalSaleActivityVo* GetActivityVo() override { return &PlayerRecord().festivalSaleActivityVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    bool CheckCondition() override;

    int32_t GetFestivalSaleID() const;
    // The shop ids of the round's festival; none for a row the table lacks.
    std::vector<int32_t> GetShopProductID() const;
};

} // namespace merrowin
