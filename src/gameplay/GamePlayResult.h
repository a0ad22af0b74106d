/*
 * Tells how a play ended, with None while it still runs.
 */
#pragma once

#include <cstdint>

namespace merrowin {

enum class GamePlayResult : int32_t { None = 0, Win = 1, Fail = 2 };

} // namespace merrowin
