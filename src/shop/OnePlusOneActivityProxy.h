#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/OnePlusOneActivityVo.h"

#include <cstdint>

namespace merrowin {

// The one-plus-one offer (activity 8): a paid part that unlocks a free part, dearer with each purchase
// (104001, 104002, then 104003 for good).
class OnePlusOneActivityProxy : public ActivityBaseProxy<OnePlusOneActivityProxy, OnePlusOneActivityVo> {
public:
    static constexpr const char* NAME = "OnePlusOneActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 8;
    static constexpr const char* FREE_TAG = "prefab_one_plus_one_view_free";

    OnePlusOneActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    // The base start, then a free part the last run left owed is paid.
    void Init() override;
    // One step up the price ladder, then the round closes.
    void Finish() override;
    OnePlusOneActivityVo* GetActivityVo() override { return &PlayerRecord().onePlusOneActivityVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }

    bool IsPayNew() const { return false; }
    int32_t GetShopId() const;
};

} // namespace merrowin
