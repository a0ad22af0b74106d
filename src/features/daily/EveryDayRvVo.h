#pragma once

namespace merrowin {

// The daily rewarded videos record, saved inside the player record. Its fields come with the feature.
struct EveryDayRvVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
