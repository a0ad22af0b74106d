#pragma once

#include "shell/ActivityVo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// A claimed reward whose items wait for their floating animation before they are granted. Saved with
// the claim's mark, so a run that ends before the grant pays it at the next start.
struct PassOwedGrant {
    std::vector<std::vector<int32_t>> rewards;
    std::string tag;

    bool operator==(const PassOwedGrant&) const = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("rewards", self.rewards);
        visit("tag", self.tag);
    }
};

// The season pass round record, saved inside the player record. A new round clears every field below.
struct PassActivityVo : ActivityVo {
    int32_t collectedCount = 0;       // pass points of this round
    std::vector<int32_t> freeClaimed; // task ids whose free reward is claimed, in claim order
    std::vector<int32_t> goldClaimed; // task ids whose gold reward is claimed
    bool goldPassUnlocked = false;    // the gold track was bought this round
    bool welcomePopup = false;        // the welcome window was shown this round
    int32_t loopClaimedCount = 0;     // loop rewards claimed this round
    // Claims marked above whose items are not granted yet; kept over a new round, since they are paid.
    std::vector<PassOwedGrant> owedGrants;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        ActivityVo::VisitFields(self, visit);
        visit("collectedCount", self.collectedCount);
        visit("freeClaimed", self.freeClaimed);
        visit("goldClaimed", self.goldClaimed);
        visit("goldPassUnlocked", self.goldPassUnlocked);
        visit("welcomePopup", self.welcomePopup);
        visit("loopClaimedCount", self.loopClaimedCount);
        visit("owedGrants", self.owedGrants);
    }
};

} // namespace merrowin
