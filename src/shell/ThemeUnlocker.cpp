/*
 * Turns the theme table into a list of unlock levels and picks the entry that matches the player's
 * level. Init must run first, because the range and progress queries read the list and index it
 * leaves behind. The index stays fixed until Init runs again, while progress reads the live level.
 */
#include "shell/ThemeUnlocker.h"

#include "engine/Log.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <limits>

namespace merrowin {
namespace {

int32_t CurLevel() {
    return RegisteredProxy<UserProxy>().CurLevel();
}

} // namespace

void ThemeUnlocker::Init() {
    mUnlockBgList.clear();
    mCurUnlockIndex = 0;
    BuildLevelBgIndexList();
    if (mUnlockBgList.empty()) {
        engine::Log::Error("theme table has no rows; the first background theme stays");
        return;
    }
    mCurUnlockIndex = ComputeCurrentBgIndex();
}

void ThemeUnlocker::BuildLevelBgIndexList() {
    if (const auto* themes = TableManager::GetThemeconfig())
        for (const Tab_Themeconfig& theme : *themes)
            mUnlockBgList.push_back(theme.UnLockLevel);
}

// A range excludes its lower level and includes its upper one. With levels {1, 10, 20}, level 10
// gives 0, level 11 gives 1 and level 21 gives 2.
int32_t ThemeUnlocker::ComputeCurrentBgIndex() const {
    const int32_t level = CurLevel();
    const auto n = static_cast<int32_t>(mUnlockBgList.size());
    if (n == 0) return 0;
    if (mUnlockBgList.back() < level) return n - 1;
    for (int32_t i = n - 2; i >= 0; --i)
        if (mUnlockBgList[static_cast<std::size_t>(i)] < level &&
            level <= mUnlockBgList[static_cast<std::size_t>(i) + 1])
            return i;
    return 0;
}

std::optional<std::pair<int32_t, int32_t>> ThemeUnlocker::GetCurrentIndexBounds() const {
    if (mUnlockBgList.empty()) return std::nullopt;
    const auto k = static_cast<std::size_t>(mCurUnlockIndex);
    if (k + 1 < mUnlockBgList.size()) return std::pair{mUnlockBgList[k], mUnlockBgList[k + 1]};
    return std::pair{mUnlockBgList.back(), std::numeric_limits<int32_t>::max()};
}

// The current level is not won yet, hence the extra -1: range 10 to 20 at level 15 gives (4, 10).
std::pair<int32_t, int32_t> ThemeUnlocker::GetCurrentProgressInWinLevel() const {
    const auto bounds = GetCurrentIndexBounds();
    if (!bounds) return {0, 0};
    const auto [lo, hi] = *bounds;
    const int64_t span = std::max<int64_t>(int64_t{hi} - lo, 0);
    const int64_t done = std::max<int64_t>(int64_t{CurLevel()} - lo - 1, 0);
    return {static_cast<int32_t>(std::min(done, span)), static_cast<int32_t>(span)};
}

} // namespace merrowin
