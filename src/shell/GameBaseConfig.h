#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace merrowin {

struct ServerDefine {
    std::string name;
    std::string address;
};

// Server addresses of the server-backed design; no server is used.
class GameBaseConfig : public engine::Asset {
public:
    GameBaseConfig() { ServerList.reserve(6); }

    // The address of the first server of that name; "" when there is none.
    std::string GetServerAddrByName(std::string_view name) const {
        for (const auto& server : ServerList)
            if (server.name == name) return server.address;
        return "";
    }

    std::vector<ServerDefine> ServerList;
};

class GameBetaConfig final : public GameBaseConfig {};
class GameProductionConfig final : public GameBaseConfig {};

} // namespace merrowin
