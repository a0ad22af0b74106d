#pragma once

#include <cstdint>

namespace merrowin {

// The most unlocked platform slots a level takes: seven, eight with the VIP slot. The level itself
// asks by its VIP slot; a revive's extra slot by the running privilege.
constexpr int32_t MaxFreeParkCount(bool vip) {
    return vip ? 8 : 7;
}

} // namespace merrowin
