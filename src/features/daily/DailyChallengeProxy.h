#pragma once

#include "framework/TimeTool.h"
#include "shell/GameProxy.h"

#include <cstdint>

namespace merrowin {

// The daily challenge calendar. Its levels and rewards come with the feature.
class DailyChallengeProxy : public GameProxy<DailyChallengeProxy> {
public:
    static constexpr const char* NAME = "DailyChallengeProxy";

    // Once, by the main scene.
    void Init() {}
    // Once a second.
    void Tick() {}

    // The level of the day chosen in the calendar; the calendar comes with the feature, until then
    // its first level.
    virtual int32_t GetLevelID() const { return 1; }
    // The chosen challenge day as yyyymmdd; until the calendar comes, today.
    int32_t GetLevelData() const {
        return TimeTool::GetYear() * 10000 + TimeTool::GetMonth() * 100 + TimeTool::GetDay();
    }
    // The level flow reports here; the calendar's records come with the feature.
    // Virtual, so a test can watch the reports.
    virtual void OnLevelStart() {}
    virtual void OnLevelCompleted() {}

    // Revives of the chosen day: a day may allow only so many; the limits come with the calendar.
    virtual bool HaveReviveLimit() const { return false; }
    int32_t GetLevelReviveNum() const { return mLevelReviveNum; }
    void SetLevelReviveNum(int32_t num) { mLevelReviveNum = num; }

    // Today's challenge is still to play; the calendar's records come with the feature.
    virtual bool IsHaveFreeLevel() const { return false; }

    bool startLevel = false;  // a daily-challenge level is being started
    bool finishLevel = false; // the last finished level was a daily-challenge level

private:
    int32_t mLevelReviveNum = 0;
};

} // namespace merrowin
