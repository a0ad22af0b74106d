#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "shop/PickOneActivityVo.h"

#include <cstdint>

namespace merrowin {

// The pick-one gift (activity 1): three packs or all of them, one purchase per round.
class PickOneActivityProxy : public ActivityBaseProxy<PickOneActivityProxy, PickOneActivityVo> {
public:
    static constexpr const char* NAME = "PickOneActivityProxy";
    static constexpr int32_t ACTIVITY_ID = 1;

    PickOneActivityProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    PickOneActivityVo* GetActivityVo() override { return &PlayerRecord().pickOneActivityVo; }
    bool IsUnlock() override;
    // Records whether the player had never paid, forgets the round's pop-up; saves.
    void UpdateActivityVo() override;
    bool IsCompleted() override { return false; }

    bool IsPayNew() const { return Vo() != nullptr && Vo()->isPayNew; }
    // The window of this round has shown (not saved: a new run shows it again).
    void SetPopupOnceFlag() { mHasBeenPopupOnce = true; }
    bool HasBeenPopupOnce() const { return mHasBeenPopupOnce; }
    bool NeedPopup() const { return IsRunning() && !mHasBeenPopupOnce; }

private:
    bool mHasBeenPopupOnce = false;
};

} // namespace merrowin
