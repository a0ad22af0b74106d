#pragma once

#include "features/races/ServerData.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityBaseProxy.h"

#include <cstdint>
#include <stdexcept>

namespace merrowin {

// The simulated server of the super mover (activity 21): it opens and closes the rounds on the activity
// schedule. Its opponents come with the race; until then it stays locked.
class SuperMoverServerProxy : public ActivityBaseProxy<SuperMoverServerProxy, SuperMoverServerVo> {
public:
    static constexpr const char* NAME = "SuperMoverServerProxy";
    static constexpr int32_t ACTIVITY_ID = 21;

    SuperMoverServerProxy() : ActivityBaseProxy(ACTIVITY_ID, NAME) {}

    SuperMoverServerVo* GetActivityVo() override {
        ServerProxy* server = ServerProxy::Instance();
        if (server == nullptr) throw std::logic_error("ServerProxy is not registered");
        return &server->ServerVo.superMoverServerVo;
    }
    bool IsUnlock() override { return false; }
    bool IsCompleted() override { return false; }
};

} // namespace merrowin
