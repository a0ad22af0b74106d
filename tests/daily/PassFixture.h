#pragma once

// The season pass on a pinned player: the pass row of the activity table (a four-week round), four
// task rows needing 0, 10 and 20 points and a loop of 50, and the pass proxy registered and started,
// so a round runs from the first second.

#include "features/daily/PassProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/PlayerFixture.h"

namespace merrowin::test {

inline constexpr int64_t PASS_PERIOD = 2419200;
inline constexpr int64_t PASS_GAP = 3600;

class PassFixture : public PlayerFixture {
protected:
    PassFixture();

    // Rows: 1 needs 0 (free 10 coins, gold an undo), 2 needs 10 (free 20 coins, gold an exchange),
    // 3 needs 20 (free 30 coins, gold 100 coins and two blue packs), 4 the loop of 50 (free 5 coins,
    // gold an extra spot). Pack 30002 is worth one shuffle.
    static nlohmann::json Tables(const std::string& startTime = "2026-06-01 00:00:00");

    // A fresh pass proxy (a new run), started.
    PassProxy& StartPass();
    // The card album running in a round (1 and 2 hand out packs).
    void RunAlbum(int32_t round);
    PassActivityVo& Record() { return user->GetUserData().passActivityVo; }

    UserProxy* user = nullptr;
    PassProxy* pass = nullptr;
};

} // namespace merrowin::test
