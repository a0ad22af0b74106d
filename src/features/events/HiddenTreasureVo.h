#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// One gem laid on the dig grid: kind `id`, top-left column `x` and row `y` (row 0 at the top), its
// size in blocks, and whether it has been dug up.
struct PlaceTile {
    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool bFinish = false;

    PlaceTile() = default;
    PlaceTile(int32_t gemId, int32_t column, int32_t row, int32_t w, int32_t h)
        : id(gemId), x(column), y(row), width(w), height(h) {}

    bool operator==(const PlaceTile&) const = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("x", self.x);
        visit("y", self.y);
        visit("width", self.width);
        visit("height", self.height);
        visit("bFinish", self.bFinish);
    }
};

// The hidden treasure cycle record, saved inside the player record.
struct HiddenTreasureVo : ActivityVo {
    int32_t curTaskId = 101;              // the map being dug (stage x 100 + map); -1 once the stage is done
    int32_t hoe = 5;                      // hoes held
    std::vector<int32_t> collectGemIds;   // gem kinds found on the current map, in the order found
    std::vector<int32_t> openBlockIdList; // blocks dug on the current map, in digging order
    std::vector<PlaceTile> placeTiles;    // the current map's layout, in placement order
    bool welcomeShowed = false;
    int32_t stageId = 0; // the stage being played
    bool helpPop = false;
    // Every gem of the current map is found and its reward not paid yet: kept so that a window closed
    // (or an app stopped) before the reward shows still pays it before moving on.
    bool mapRewardDue = false;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("curTaskId", self.curTaskId);
        visit("hoe", self.hoe);
        visit("collectGemIds", self.collectGemIds);
        visit("openBlockIdList", self.openBlockIdList);
        visit("placeTiles", self.placeTiles);
        visit("welcomeShowed", self.welcomeShowed);
        visit("stageId", self.stageId);
        visit("helpPop", self.helpPop);
        visit("mapRewardDue", self.mapRewardDue);
    }
};

} // namespace merrowin
