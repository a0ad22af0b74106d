#pragma once

#include "framework/Singleton.h"

namespace merrowin {

// The daily login calendar's rules. The calendar comes with the daily features; until then it is never
// due.
class DayLoginManager : public Singleton<DayLoginManager> {
public:
    // The login is unlocked and its calendar was last claimed before the current game day.
    bool CheckDayLogin() const { return false; }

private:
    friend class Singleton<DayLoginManager>;
    DayLoginManager() = default;
};

} // namespace merrowin
