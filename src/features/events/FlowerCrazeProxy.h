#pragma once

#include "features/events/FlowerCrazeVo.h"
#include "shell/ActivityBaseProxy.h"
#include "shell/UserData.h"

#include <cstdint>

namespace merrowin {

// The flower-craze event (activity 9). It keeps its cycle record in the player record; its rules come with
// the event, and until then it stays locked.
class FlowerCrazeProxy : public ActivityBaseProxy<FlowerCrazeProxy, FlowerCrazeVo> {
public:
    static constexpr const char* NAME = "FlowerCrazeProxy";
    static constexpr int32_t ACTIVITY_ID = 9;

    FlowerCrazeProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    FlowerCrazeVo* GetActivityVo() override { return &PlayerRecord().flowerCrazeVo; }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }

    // The current task's id, -1 when none (the tasks come with the event).
    int32_t GetCurrentTaskId() const { return -1; }
    void CompletedTaskById(int32_t id) { (void)id; }
};

} // namespace merrowin
