#pragma once

#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// The piggy bank: coins saved from level wins, sold in the shop. Its rules come with the shop.
class PiggyBankProxy : public GameProxy<PiggyBankProxy> {
public:
    static constexpr const char* NAME = "PiggyBank";

    // Once, by the main scene.
    void Init() {}

    // The level flow reports here; the bank's rules come with the shop, so nothing changes yet.
    void ResetCoinNumRecord() {}
    void Tick() {}
    void CollectCoins(int32_t highDiffLevel) { (void)highDiffLevel; }

    // The pop-up queue's questions; the piggy bank comes with the shop, so it is locked.
    bool IsUnlock() const { return false; }
    bool IsFull() const { return false; }
    // The win windows' questions: whether the bank's icon shows, and whether it was full before this win.
    bool IsShowIcon() const { return false; }
    bool PreFull() const { return false; }
    void RefreshPreFull() {}
    // The bank's coins; it collects none until its rules come.
    int32_t GetCollectedCoinCount() const { return 0; }
    // Empties the bank after a purchase (shop ids 16 to 18).
    void Reset() {}
};

} // namespace merrowin
