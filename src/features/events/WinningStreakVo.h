#pragma once

namespace merrowin {

// The winning streak record, saved inside the player record. Its fields come with the feature.
struct WinningStreakVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
