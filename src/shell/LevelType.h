#pragma once

#include <cstdint>

namespace merrowin {

// The kind of the last level started, as the player record keeps it.
enum class LevelType : int32_t {
    Main = 0,
    Bonus = 1,
    Challenge = 2,
    ABTest0520 = 3,
    BLDTest0520 = 4,
    ABTest0624 = 5,
};

} // namespace merrowin
