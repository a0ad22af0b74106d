#pragma once

#include "features/events/HiddenTreasureVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The hidden-treasure event (activity 19). It keeps its cycle record in the player record; its rules come
// with the event, and until then it stays locked.
class HiddenTreasureProxy : public ActivityBaseProxy<HiddenTreasureProxy, HiddenTreasureVo> {
public:
    static constexpr const char* NAME = "HiddenTreasureProxy";
    static constexpr int32_t ACTIVITY_ID = 19;

    HiddenTreasureProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    HiddenTreasureVo* GetActivityVo() override { return &PlayerRecord().hiddenTreasureVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Collect(int32_t scale) { (void)scale; }

    // The pop-up queue's questions; the event comes later, so nothing is due.
    bool NeedShowWelcome = false;
    void UpdateWelcomeFlag() { NeedShowWelcome = false; }
    int32_t GetHoe() const { return 0; }
};

} // namespace merrowin
