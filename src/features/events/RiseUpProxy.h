#pragma once

#include "features/events/RiseUpVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The rise-up event (activity 4). It keeps its cycle record in the player record; its rules come with the
// event, and until then it stays locked.
class RiseUpProxy : public ActivityBaseProxy<RiseUpProxy, RiseUpVo> {
public:
    static constexpr const char* NAME = "RiseUpProxy";
    static constexpr int32_t ACTIVITY_ID = 4;

    RiseUpProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    RiseUpVo* GetActivityVo() override { return &PlayerRecord().riseUpVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // The level flow reports here; the rules come with the event, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Collect(int32_t count) { (void)count; }

    // The pop-up queue's questions; the event comes later, so nothing is due.
    bool IsNeedPopupAtFirst() const { return false; }
    void SetPopupOnceFlag() {}
    int32_t GetRewardsCountToClaim() const { return 0; }
};

} // namespace merrowin
