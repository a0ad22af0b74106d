#pragma once

#include "framework/Singleton.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace merrowin {

// Maps the current main level to a background-theme index of the theme table, once at start-up.
class ThemeUnlocker : public Singleton<ThemeUnlocker> {
public:
    // Builds the unlock list from the theme table and finds the current theme.
    void Init() override;
    // Appends the unlock level of every theme row, in table order.
    void BuildLevelBgIndexList();
    // The theme whose unlock range holds the current level; 0 without themes.
    int32_t ComputeCurrentBgIndex() const;
    // The unlock levels around the current theme; the last theme is open-ended. None without themes.
    std::optional<std::pair<int32_t, int32_t>> GetCurrentIndexBounds() const;
    // (levels won inside the current theme's range, the range's length); (0, 0) without themes.
    std::pair<int32_t, int32_t> GetCurrentProgressInWinLevel() const;

    int32_t CurUnlockIndex() const { return mCurUnlockIndex; }
    const std::vector<int32_t>& UnlockBgList() const { return mUnlockBgList; }

private:
    friend class Singleton<ThemeUnlocker>;
    ThemeUnlocker() = default;

    std::vector<int32_t> mUnlockBgList;
    int32_t mCurUnlockIndex = 0;
};

} // namespace merrowin
