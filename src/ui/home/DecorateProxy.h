#pragma once

#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"
#include "ui/home/DecorateVo.h"

#include <cstdint>

namespace merrowin {

// The decoration meta-game (activity 7). It keeps its cycle record in the player record; its scenes and stars
// come with the decoration, and until then it stays locked.
class DecorateProxy : public ActivityBaseProxy<DecorateProxy, DecorateVo> {
public:
    static constexpr const char* NAME = "DecorateProxy";
    static constexpr int32_t ACTIVITY_ID = 7;

    DecorateProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    DecorateVo* GetActivityVo() override { return &PlayerRecord().decorateVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // The level flow reports here; the stars come with the decoration, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    virtual void CollectStar(int32_t count) { (void)count; }

    // The pop-up queue's questions; the decoration comes later, so nothing is due.
    bool IsInDecorate() const { return false; }
    bool NeedShowEndPopup() const { return false; }
    int32_t RemainingStarCount() const { return 0; }

    // The tutorial's decoration steps (1-3); the decoration keeps them once it comes.
    virtual bool IsGuideStepCompleted(int32_t step) {
        (void)step;
        return false;
    }
    virtual void GuideStepCompleted(int32_t step) { (void)step; }
};

} // namespace merrowin
