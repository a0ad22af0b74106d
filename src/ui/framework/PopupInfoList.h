#pragma once

#include <cstdint>
#include <vector>

namespace merrowin {

// When one pop-up id was last shown by the pop-up queue.
struct PopupIdInfo {
    int32_t id = 0;
    int64_t stamp = 0; // game-clock seconds

    // Whether `duration` seconds have not yet passed since the showing.
    bool IsInCooldown(int64_t duration) const;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("stamp", self.stamp);
    }
};

// The pop-up queue's cool-downs, saved inside the player record: one entry per id ever shown, in the
// order of first showing.
struct PopupInfoList {
    std::vector<PopupIdInfo> popupIdInfos;

    // The first record of the id, or null.
    PopupIdInfo* GetPopupIdInfo(int32_t id);
    // False for a duration of -1 or an id never shown.
    bool IsInCooldown(int32_t id, int64_t duration);
    // Stamps the id with the game clock (a new record for a first showing) and saves the player record.
    void RecordTimeStamp(int32_t id);

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("popupIdInfos", self.popupIdInfos);
    }
};

} // namespace merrowin
