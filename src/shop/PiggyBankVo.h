#pragma once

namespace merrowin {

// The piggy bank record, saved inside the player record. Its fields come with the feature.
struct PiggyBankVo {
    template <class Self, class Visit> static void VisitFields(Self&, Visit&&) {}
};

} // namespace merrowin
