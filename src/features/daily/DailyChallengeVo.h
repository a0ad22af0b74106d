#pragma once

namespace merrowin {

// The daily challenge calendar record, saved inside the player record. Its fields come with the feature.
struct DailyChallengeVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
