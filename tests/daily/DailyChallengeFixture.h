#pragma once

// The daily challenge on a pinned world: the player fixture's clock and data folder, a calendar table
// of challenge days, the box rewards in the global configuration, and the calendar proxy registered as
// at start-up. The clock is set by local wall time in the fixture's zone.

#include "features/daily/DailyChallengeProxy.h"
#include "shell/PlayerFixture.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace merrowin::engine {
class Image;
}

namespace merrowin::test {

class DailyChallengeFixture : public PlayerFixture {
protected:
    // Calendar rows for every day from `first` to `last` (yyyymm, both included); row ids count from 1.
    // Day 6 of each month limits revives (code 10), day 9 shows the parking tip (code 9).
    explicit DailyChallengeFixture(int32_t first = 202506, int32_t last = 202512);

    static nlohmann::json Tables(int32_t first, int32_t last);
    static nlohmann::json CalendarRows(int32_t first, int32_t last);
    void LoadCalendar(const nlohmann::json& rows);

    // Unix seconds of a local wall time in the clock's zone.
    int64_t LocalStamp(int y, int m, int d, int hour = 12, int minute = 0, int second = 0) const;
    void SetLocal(int y, int m, int d, int hour = 12, int minute = 0, int second = 0) {
        clock->SetUtcNowMilliseconds(LocalStamp(y, m, d, hour, minute, second) * 1000);
    }
    void Choose(int y, int m, int d) {
        daily->year = y;
        daily->month = m;
        daily->day = d;
    }
    // Days `from`..`to` of a month finished (won), as the level flow would record them.
    void Finish(int y, int m, int from, int to);
    void Claim(int y, int m, int threshold) { daily->SetRewardFlag(y, m, threshold); }

    static UIManager& ui() { return UIManager::Instance(); }
    // A tap on a button, as the player's finger makes it.
    static void Press(engine::Image* button);
    void Frames(float seconds) {
        for (float t = 0; t < seconds; t += engine.FrameStep())
            engine.Frame();
    }
    // Closes the windows a test may have left open and gives touch back.
    static void CloseWindows(std::initializer_list<const char*> classNames);

    UserProxy* user = nullptr;
    DailyChallengeProxy* daily = nullptr;
};

} // namespace merrowin::test
