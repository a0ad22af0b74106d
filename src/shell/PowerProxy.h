#pragma once

#include "engine/Proxy.h"

namespace merrowin {

// The hearts' regeneration. Its tick and the unlimited-power period come with the hearts.
class PowerProxy : public engine::Proxy {
public:
    static constexpr const char* NAME = "power.proxy";

    PowerProxy() : engine::Proxy(NAME) {}
    // The registered proxy, or null.
    static PowerProxy* Instance();

    // Starts the regeneration clock unless it already runs.
    void RecordBeatTimestamp();
};

} // namespace merrowin
