#pragma once

namespace merrowin {

// The weekly leaderboard record, saved inside the player record. Its fields come with the feature.
struct WeeklyLeaderboardVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
