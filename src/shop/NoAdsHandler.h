#pragma once

#include "framework/Singleton.h"

#include <cstdint>

namespace merrowin {

// When the remove-ads offer is due: always at level 16, and from level 30 on every fifth level at most
// once in three hours (kept across runs). Nothing asks it at present; the offer sells in the shop and
// the gift windows.
class NoAdsHandler : public Singleton<NoAdsHandler> {
public:
    static constexpr const char* LAST_NOADS_OPEN_TIME_FLAG = "last.noads.open.time.flag";
    static constexpr int64_t SPACING_SECONDS = 10800;

    // Once, by the main scene: loads the last offer time.
    void Init() override;
    // Whether the offer is due now; records the time when it is.
    bool CheckOpenNoAds();
    void LoadLastOpenTime();
    void SaveLastOpenTime();
    int64_t LastOpenTime() const { return mLastOpenTime; }

private:
    friend class Singleton<NoAdsHandler>;
    NoAdsHandler() = default;

    int64_t mLastOpenTime = 0;
};

} // namespace merrowin
