#pragma once

#include "tables/TableRecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace merrowin {

// Decides the colours of a level's ordinary vehicles from its configuration row, drawing from the
// shared seeded generator in a fixed order: the same seed and row always give the same queue, and the
// passenger queue is generated from it.
class ColorQueueGenerator {
public:
    ColorQueueGenerator();

    // Exactly totalCount colours into ColorQueue, in the order the board hands them out. Throws
    // LevelConfigError for a row it cannot use; ColorQueue then holds what was built so far.
    void Generator(int32_t totalCount, const Tab_Levelconfig& levelConfig);

    std::vector<int32_t> ColorQueue;
    // Colour groups 1-3 and their colours.
    std::map<int32_t, std::vector<int32_t>> ColorGroup;
};

} // namespace merrowin
