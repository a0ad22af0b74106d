#pragma once

#include <cstdint>

namespace merrowin {

// The card album's record, saved inside the player record. Its other fields come with the album.
struct CollectionCardVo {
    int32_t round = 1;      // 1 and 2 hand out card packs; 3 and above: the album is over
    int64_t unlockTime = 0; // unix seconds at which the album unlocked; 0: not yet
    bool unlockPop = false; // the home page has shown the album's introduction

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("round", self.round);
        visit("unlockTime", self.unlockTime);
        visit("unlockPop", self.unlockPop);
    }
};

} // namespace merrowin
