#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/EndlessSaleVo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// The endless sale (activity 17): a chain of free and paid steps, looping over the configured part of the
// chain for ever. Rounds start only for players who never paid; the step survives from round to round.
class EndlessSaleProxy : public ActivityBaseProxy<EndlessSaleProxy, EndlessSaleVo> {
public:
    static constexpr const char* NAME = "EndlessSaleProxy";
    static constexpr int32_t ACTIVITY_ID = 17;
    static constexpr int32_t FREE_STEP = -1; // ShopConfigId of a free step

    using ItemList = std::vector<std::vector<int32_t>>;

    EndlessSaleProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    EndlessSaleVo* GetActivityVo() override { return &PlayerRecord().endlessSaleVo; }
    bool IsUnlock() override;
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }
    // Never paid, and the activity row's start time (fixed "yyyy-MM-dd HH:mm:ss", local) is empty or
    // past.
    bool CheckCondition() override;
    // The endless-sale icon's red point: the current step is free.
    bool ShowRedPoint() override;

    int32_t GetCurTaskId() const;
    int32_t GetNextTaskId(int32_t curTaskId) const;
    void UpdateCurTaskId(int32_t curTaskId);
    // The step's items; none (logged) for a step the table lacks or whose items do not read.
    ItemList GetRewardsByTaskId(int32_t id) const;
    // The step's shop row, FREE_STEP for a free one; 0 for a step the table lacks.
    static int32_t ShopIdOfStep(int32_t id);
    // The reward tag of a step's items.
    static std::string RewardTagOfStep(int32_t id);

    // The window's purchases still open, each of which pays the step out itself when it succeeds. A
    // count, since a second tap turned away by the store must not drop the first tap's claim.
    void WindowPurchaseStarted() { ++mWindowWaiting; }
    void WindowPurchaseAnswered() { mWindowWaiting = mWindowWaiting > 0 ? mWindowWaiting - 1 : 0; }
    // The window went: nothing waits for its purchases any more.
    void WindowGone() { mWindowWaiting = 0; }
    bool IsWindowWaiting() const { return mWindowWaiting > 0; }
    // A step bought with no window waiting for it (the window went meanwhile): grants the current
    // step's items when it is the step of `shopId`, and moves the chain on.
    void PayOutBoughtStep(int32_t shopId);

private:
    int mWindowWaiting = 0;
};

} // namespace merrowin
