#pragma once

#include "shell/GameProxy.h"

#include <cstdint>
#include <string>

namespace merrowin {

struct EveryDayRvVo;

// The day's rewarded-video meter: videos watched from its window fill three steps, each paying its
// reward; the last completes the day. It runs only while a day's offer is active, and nothing in the
// game starts one yet: StartOffer is there for the tests and the gallery.
class EveryDayRvProxy : public GameProxy<EveryDayRvProxy> {
public:
    static constexpr const char* NAME = "EveryDayRvProxy";

    // The player's record; null before the player is registered.
    EveryDayRvVo* Vo() const;

    // Once, by the main scene.
    void Init() { Tick(); }
    // Once a second: ends the offer at its end time.
    void Tick();
    // One more video watched; the last step completes the meter. Saves.
    void RecordWatched();

    // The videos that complete the meter: the last step's need.
    int32_t MaxCount() const;
    int32_t GetRemainingSeconds() const;
    int32_t WatchedCount() const;
    bool Completed() const;
    bool Running() const;
    bool ShowToday() const;
    bool IsActive() const { return false; }

    // A fresh offer for `day` until `endAt`: the meter empty. Saves.
    void StartOffer(const std::string& day, int64_t endAt);
};

} // namespace merrowin
