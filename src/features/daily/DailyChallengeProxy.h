#pragma once

#include "features/daily/DailyChallengeVo.h"
#include "shell/GameProxy.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

using ItemList = std::vector<std::vector<int32_t>>;

// The daily challenge calendar: one level a day, grouped by month, four reward boxes a month. Holds the
// day chosen in the calendar and the outcome flags the calendar reads back; the per-day and per-box
// records live in the player record.
class DailyChallengeProxy : public GameProxy<DailyChallengeProxy> {
public:
    static constexpr const char* NAME = "DailyChallengeProxy";
    static constexpr const char* EVENT_NAME = "DailyChallenge";
    // No table month lies after the first month or before the last one this far.
    static constexpr int32_t BASE_YEAR_MONTH = 202506;

    // Once, by the main scene; the calendar needs no preparation.
    void Init() {}
    // Once a second; nothing in the calendar runs on a timer.
    void Tick() { (void)IsUnlock(); }

    bool IsUnlock() const;
    bool IsNeedSettlement() const { return false; }

    // ---- the chosen day ----
    // The challenge level of the chosen day; 1 when the table has no row for it. Virtual, so a test can
    // choose a level.
    virtual int32_t GetLevelID() const;
    // The chosen day as yyyymmdd.
    int32_t GetLevelData() const { return year * 10000 + month * 100 + day; }
    // The level flow reports here. Virtual, so a test can watch the reports.
    virtual void OnLevelStart();
    virtual void OnLevelCompleted();
    int32_t GetLevelReviveNum() const;
    void SetLevelReviveNum(int32_t reviveNum);
    // The chosen day's level allows one revive only.
    virtual bool HaveReviveLimit() const;
    // The feature codes of the chosen day's level; empty without a row.
    std::vector<int32_t> GetLevelTypeShow() const;

    // ---- records ----
    DailyChallengeVo* WeeklyVo();
    const DailyChallengeVo* WeeklyVo() const;
    const ChallengeDayInfo* GetChallengeDayInfo(int32_t inYear, int32_t inMonth, int32_t inDay) const;
    bool IsDayFinish(int32_t inYear, int32_t inMonth, int32_t inDay) const;
    int32_t GetMonthFinish(int32_t inYear, int32_t inMonth) const;
    virtual bool IsMonthFinish(int32_t inYear, int32_t inMonth) const;
    int32_t GetMonthFinishNum() const;
    // Appends a claimed box; the caller saves.
    void SetRewardFlag(int32_t inYear, int32_t inMonth, int32_t inFinishDay);
    const ChallengeRewardInfo* GetRewardFlag(int32_t inYear, int32_t inMonth, int32_t inFinishDay) const;

    // ---- months, tab and profile ----
    virtual int32_t GetMinYearMonth() const;
    virtual int32_t GetMaxYearMonth() const;
    virtual bool IsHaveFreeLevel() const;
    virtual int32_t GetMonthAvatarFrameOpenNum() const;

    // ---- reward boxes of a month ----
    // The box a claim would take now: 1-3 in order, else 4 (the month box), else 0.
    int32_t GetDueBox(int32_t inYear, int32_t inMonth) const;
    // The finished days a box asks for: 7, 14, 21, or the month's days for box 4.
    static int32_t BoxThreshold(int32_t box, int32_t inYear, int32_t inMonth);
    // ChallengeReward1..4 of the global configuration; empty for another box or a bad text.
    static ItemList GetBoxRewards(int32_t box);
    // The month's frame rewards, each item once.
    static ItemList GetFrameRewards(int32_t inYear, int32_t inMonth);
    static std::string BoxRewardTag(int32_t box);

    // Debug: wins days 1..num of the chosen month.
    void FinishMonth(int32_t num);

    int32_t Day() const { return day; }
    int32_t Month() const { return month; }
    int32_t Year() const { return year; }
    bool StartLevel() const { return startLevel; }
    bool FinishLevel() const { return finishLevel; }
    void SetDay(int32_t value) { day = value; }
    void SetMonth(int32_t value) { month = value; }
    void SetYear(int32_t value) { year = value; }
    void SetStartLevel(bool value) { startLevel = value; }
    void SetFinishLevel(bool value) { finishLevel = value; }

    int32_t day = 0, year = 0, month = 0; // the chosen day, set by the calendar before a start
    bool startLevel = false;              // a challenge level was started; the tab bar clears it
    bool finishLevel = false;             // a challenge level was just won; the calendar clears it

private:
    ChallengeDayInfo* FindDay(int32_t inYear, int32_t inMonth, int32_t inDay);
    ChallengeDayInfo& ChosenDay();
    static void Save();
};

// Today's local date as yyyymm.
int32_t DailyChallengeTodayYearMonth();

} // namespace merrowin
