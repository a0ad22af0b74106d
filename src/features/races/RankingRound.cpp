/*
 * Draws a number from a table row's two-value range, or hands back the caller's fallback.
 */
#include "features/races/RankingRound.h"

#include "framework/CommonUtilsRandom.h"

namespace merrowin {

int32_t DrawFromRange(const std::vector<int32_t>* range, int32_t fallback) {
    if (range == nullptr || range->size() < 2) return fallback;
    return CommonUtils::GetRandom((*range)[0], (*range)[1]);
}

} // namespace merrowin
