#pragma once

#include <cstdint>

namespace merrowin {

// Why a level was lost.
enum class LevelLoseType : int32_t { Normal = 0, AmbulanceDead = 1, OutOfTimer = 2 };

} // namespace merrowin
