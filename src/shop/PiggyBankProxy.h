#pragma once

#include "shell/GameProxy.h"
#include "shop/PiggyBankVo.h"

#include <cstdint>
#include <vector>

namespace merrowin {

// The piggy bank: main-level wins fill it up to its capacity; from its threshold on it can be bought,
// which empties it and moves it one size up (sizes 0 to 2). Not a timed activity: it is ticked by its
// Init and by main-level wins only.
class PiggyBankProxy : public GameProxy<PiggyBankProxy> {
public:
    static constexpr const char* NAME = "PiggyBank";
    static constexpr int32_t MAX_LEVEL = 2;
    static constexpr const char* REWARD_TAG = "prefab_piggybank_view";

    enum BankState : int32_t { BeforeTick = 0, Locked = 1, Running = 2 };

    // Once, by the main scene: binds the record, reads the settings, ticks, and pays coins owed by a
    // purchase whose reward never came.
    void Init();
    // Unlocks the bank the first time "piggy_bank" is unlocked, starting it at the size-0 threshold.
    void Tick();
    // One main-level win (levelHard: not 0 for a hard level); saves unless the bank was full.
    void CollectCoins(int32_t levelHard);

    bool IsUnlock() const;
    bool IsShowIcon() const { return mState == Running; }
    bool IsFull() const;
    bool IsPurchasable() const;
    int32_t GetCollectedCoinCount() const;
    int32_t GetCoinsLimitPurchasable() const;
    int32_t GetCapacity() const;
    int32_t GetCoinNumWhenUnLock() const;
    // A random amount in [min, max) of the current size's setting.
    int32_t GetCoinCountWhenLevelComplete(int32_t levelHard) const;
    // 16, 17 or 18 by size.
    int32_t GetCurrentLevelShopId() const;
    // After a purchase: empty, one size up (no save; the coin grant that follows saves).
    void Reset();
    void RefreshPreFull() { mPreFull = IsFull(); }
    void ResetCoinNumRecord();

    int32_t Level() const;
    int32_t CoinNumWhenEnterGameView() const { return mCoinNumWhenEnterGameView; }
    bool PreFull() const { return mPreFull; }
    int32_t State() const { return mState; }

    // The coins of a bought bank are owed from the purchase until their reward is granted.
    void OweCoins(int32_t coins);
    int32_t OwedCoins() const;
    // The reward window granting them is opening: the debt ends with the grant's save.
    void ClearOwedCoins();

private:
    using Entries = std::vector<std::vector<int32_t>>;
    PiggyBankVo& Vo() const;
    // The [a, b] entry of the current size, or [0, 0] (logged once) when the setting lacks it.
    std::vector<int32_t> EntryOf(const Entries& entries, const char* setting) const;
    void PayOwedCoins();

    int32_t mState = BeforeTick;
    int32_t mCoinNumWhenEnterGameView = 0;
    bool mPreFull = false;
    Entries mPiggyBankCoinNum, mEasyAddCoinNum, mHardAddCoinNum;
};

} // namespace merrowin
