#pragma once

namespace merrowin {

// The pop-up queue cool-downs record, saved inside the player record. Its fields come with the feature.
struct PopupInfoList {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
