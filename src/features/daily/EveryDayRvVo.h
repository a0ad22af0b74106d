#pragma once

#include <cstdint>
#include <string>

namespace merrowin {

// The day's rewarded-video meter, saved inside the player record.
struct EveryDayRvVo {
    std::string currentDay; // the day of the offer
    int32_t watched = 0;    // videos counted on the meter
    bool running = false;   // cleared every second
    bool completed = false; // the last step was reached
    int64_t endAt = 0;      // unix seconds when the offer ends
    bool showToday = false; // the day's offer is active

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("currentDay", self.currentDay);
        visit("watched", self.watched);
        visit("running", self.running);
        visit("completed", self.completed);
        visit("endAt", self.endAt);
        visit("showToday", self.showToday);
    }
};

} // namespace merrowin
