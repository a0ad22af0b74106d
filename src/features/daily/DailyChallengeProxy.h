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

    // The months of the challenge calendar as year x 100 + month, and how many profile frames they
    // open; the calendar's table comes with the feature, until then its first month only.
    virtual int32_t GetMinYearMonth() const { return 202506; }
    virtual int32_t GetMaxYearMonth() const { return 202506; }
    virtual int32_t GetMonthAvatarFrameOpenNum() const { return 3; }
    // Every day of that month's challenge finished.
    virtual bool IsMonthFinish(int32_t year, int32_t month) const {
        (void)year;
        (void)month;
        return false;
    }

    bool startLevel = false; // a daily-challenge level is being started

private:
    int32_t mLevelReviveNum = 0;
};

} // namespace merrowin
