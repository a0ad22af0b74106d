#pragma once

#include "features/races/ServerData.h"
#include "shell/GameProxy.h"

namespace merrowin {

// The store of the simulated races and leaderboards. Its enciphered files come with the races; until
// then the records live in memory for the run.
class ServerProxy : public GameProxy<ServerProxy> {
public:
    static constexpr const char* NAME = "ServerProxy";

    // Once, by the main scene.
    void Init() {}

    ServerData ServerVo;
};

} // namespace merrowin
