/*
 * Fills gaps in a loaded record; the pay total comes first because the payment stamp depends on
 * it.
 */
#include "shell/UserData.h"

#include <numeric>

namespace merrowin {

void UserData::FixUpAfterLoad(int64_t now) {
    if (payTotal == 0 && !recently3Consumes.empty())
        payTotal = std::accumulate(recently3Consumes.begin(), recently3Consumes.end(), 0.0f);
    if (payTotal > 0 && lastPayTimeStamp == 0) lastPayTimeStamp = now;
    if (levelIndex < curLevel - 1) levelIndex = curLevel - 1;
}

} // namespace merrowin
