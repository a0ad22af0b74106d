#pragma once

#include "shell/GameProxy.h"

#include <cstdint>
#include <vector>

namespace merrowin {

struct LuckySpinVo;
struct Tab_Luckyspin;

// The lucky wheel's model: the spin counters in the player record, the price and reward group of the
// next ticket spin, the day's video spins, and the ticket count the home screen's wheel icon last showed.
class LuckySpinProxy : public GameProxy<LuckySpinProxy> {
public:
    static constexpr const char* NAME = "LuckySpinProxy";
    static constexpr int32_t SUPER_GROUP_ID = 201;

    struct SpinInfo {
        int32_t cost = 0;
        int32_t groupId = 0;
        bool operator==(const SpinInfo&) const = default;
    };

    // The player's record; null before the player is registered.
    LuckySpinVo* Vo() const;

    // Once, by the main scene.
    void Init() { FetchLastCollected(); }
    void FetchLastCollected();
    // Tickets were spent or received since the wheel icon last looked.
    bool HasCollected() const;
    int32_t LastSpinCount() const { return mLastSpinCount; }

    // The price and reward group of the next ticket spin, by the number of ticket spins made so far.
    // A missing or unreadable schedule is logged and gives {0, 0}.
    SpinInfo GetCurrentSpinInfo() const;
    // The normal wheel's group when `free`, else the super wheel's.
    int32_t GetSpinGroupId(bool free) const;
    // The slots of a reward group, in table order.
    static std::vector<const Tab_Luckyspin*> GetGroupRows(int32_t groupId);
    // The slot weights of the next spin: first-spin weights until that wheel kind was spun (the normal
    // wheel: ever; the super wheel: today).
    std::vector<int32_t> GetSlotWeights(bool free) const;

    // Owned tickets cover the next ticket spin.
    bool IsSpinAble() const;
    void ConsumeSpin(int32_t count);

    void UpdateNormalUsedInfo();
    void UpdateRvUsedInfo();
    void UpdateSuperUsedInfo();
    // Whether the day's counts are due for a reset: never reset, or a day has passed since.
    bool NeedResetToday() const;
    void ResetToday();

    bool IsHaveFreeRv() const;
    int32_t RvRemainingCount() const;
    int32_t GetNormalSpinCount() const;
    int32_t UsedNormalSpinCount() const { return GetNormalSpinCount(); }
    int32_t GetSuperSpinCount() const;

    // A bought super spin waits, saved, until it has been spun and granted: a purchase whose window
    // was closed or whose game was killed before the spin is spun at the wheel's next opening.
    void AddPendingSuperSpin();
    int32_t PendingSuperSpins() const;
    void ConsumePendingSuperSpin();

    void SetUnlockBubbleFlag();
    bool IsNeedShowUnlockBubble() const;

private:
    void Save() const;

    int32_t mLastSpinCount = 0;
};

} // namespace merrowin
