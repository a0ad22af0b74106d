#pragma once

#include "engine/Proxy.h"

namespace merrowin {

// The player-data proxy. Its record, saves and operations join as the player state is built.
class UserProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "UserProxy";
    UserProxy() : engine::Proxy(NAME) {}
};

} // namespace merrowin
