#pragma once

#include "features/daily/PassActivityVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The season pass (activity 10). It keeps its cycle record in the player record; its tracks and points come
// with the pass, and until then it stays locked.
class PassProxy : public ActivityBaseProxy<PassProxy, PassActivityVo> {
public:
    static constexpr const char* NAME = "PassActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 10;

    PassProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    PassActivityVo* GetActivityVo() override { return &PlayerRecord().passActivityVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // The level flow reports here; the points come with the pass, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void Collect(int32_t points) { (void)points; }

    // The gold track was bought (shop id 15); kept in the record so the purchase is never lost.
    bool IsGoldPassUnlock() { return GetActivityVo()->goldPassUnlocked; }
    void ActivateGoldPass();
    // The pop-up queue's questions; the pass comes later, so no welcome is due.
    bool IsWelcomePopup() const { return true; }
    void UpdateWelcomeFlag() {}
};

} // namespace merrowin
