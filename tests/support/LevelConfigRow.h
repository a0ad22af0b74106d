#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

namespace merrowin::test {

// The configuration row of main level `levelId` at difficulty 0 (row id levelId × 100): `freeSlots`
// free slots, a fixed seed, four colours.
nlohmann::json LevelConfigRow(int32_t levelId, int32_t freeSlots = 5);

} // namespace merrowin::test
