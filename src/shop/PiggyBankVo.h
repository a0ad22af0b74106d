#pragma once

#include <cstdint>

namespace merrowin {

// The piggy bank record, saved inside the player record.
struct PiggyBankVo {
    int32_t rounds = 0;  // 0 until first unlocked; then 1 plus one per purchase
    int32_t coinNum = 0; // coins in the bank
    int32_t level = 0;   // size 0 to 2
    // Coins of a bought bank not yet handed to the player: the purchase is paid, the reward window that
    // grants them comes a moment later. A start that finds them pays them.
    int32_t owedCoins = 0;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("rounds", self.rounds);
        visit("coinNum", self.coinNum);
        visit("level", self.level);
        visit("owedCoins", self.owedCoins);
    }
};

} // namespace merrowin
