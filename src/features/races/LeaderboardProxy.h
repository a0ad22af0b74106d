#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// The player's side of the leaderboards. Its rules come with the leaderboards.
class LeaderboardProxy : public GameProxy<LeaderboardProxy> {
public:
    static constexpr const char* NAME = "LeaderboardProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}

    // The level flow reports here; the boards come with the leaderboards, so nothing changes yet.
    // Virtual, so a test can watch the reports.
    void RequestLeaderboardInfo() {}
    virtual void SubmitWeeklyScore(int32_t score) { (void)score; }
    virtual void SubmitTotalScore(int32_t score) { (void)score; }
    // A finished week awaits its reward; the weeks come with the leaderboards.
    virtual bool IsNeedSettlement() const { return false; }
};

} // namespace merrowin
