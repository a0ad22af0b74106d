#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The daily login calendar's rule: one claim per local calendar day.
class DayLoginManager : public Singleton<DayLoginManager> {
public:
    // The login is unlocked and a new local day has begun since the last claim.
    bool CheckDayLogin() const;
    // A new local day has begun since the last claim (the lock aside).
    static bool IsNewDay();

private:
    friend class Singleton<DayLoginManager>;
    DayLoginManager() = default;
};

} // namespace merrowin
