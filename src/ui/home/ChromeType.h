#pragma once

#include <cstdint>

namespace merrowin {

// The tabs of the home tab bar.
enum class ChromeType : int32_t {
    Shop = 0,
    Home = 1,
    Leaderboard = 2,
    DailyChallenge = 3,
    CollectionCard = 4
};

} // namespace merrowin
