/*
 * Keeps the daily challenge calendar on two sources: the challenge date table, which gives levels
 * and the range of months, and the player record, which holds day results and claimed boxes. The
 * calendar sets year, month and day first, since level lookups and the start, win and revive calls
 * act on that chosen date. A start or a win writes to that date's record and saves at once. Month
 * totals, due boxes and the free-level check are worked out from the records on each call, so no
 * cached count can go stale.
 */
#include "features/daily/DailyChallengeProxy.h"

#include "engine/Log.h"
#include "framework/StringTool.h"
#include "framework/TimeTool.h"
#include "shell/ConstDefine.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"

#include <algorithm>

namespace merrowin {
namespace {

// Turns yyyymm into a running month number, so that months can be subtracted and stepped across a
// year end: 202512 gives 24312 and 202601 gives 24313.
int32_t MonthCount(int32_t yearMonth) {
    return yearMonth / 100 * 12 + yearMonth % 100;
}

const Tab_LevelconfigChallengeDate* RowOfDate(int32_t date) {
    const auto* rows = TableManager::GetLevelconfigChallengeDate();
    if (!rows) return nullptr;
    for (const Tab_LevelconfigChallengeDate& row : *rows)
        if (row.Date == date) return &row;
    return nullptr;
}

// A reward text of the global configuration; a bad text is logged and gives nothing, so a broken
// configuration costs the box, not the game.
ItemList ParseReward(const std::string& text, const char* key) {
    // The parser reports malformed text by throwing; catching it here keeps the exception out of
    // the reward getters, whose callers just see an empty list.
    try {
        return StringTool::ParseItemList(text);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("DailyChallenge: ") + key + ": " + error.what());
        return {};
    }
}

} // namespace

int32_t DailyChallengeTodayYearMonth() {
    const DateTime now = TimeTool::GetLocalNow();
    return now.Year() * 100 + now.Month();
}

bool DailyChallengeProxy::IsUnlock() const {
    return UnlockHelper::IsDailyChallengeUnlocked();
}

int32_t DailyChallengeProxy::GetLevelID() const {
    const Tab_LevelconfigChallengeDate* row = RowOfDate(GetLevelData());
    // Level 1 stands in for a date without a row, including the initial date 0.
    return row ? row->Id : 1;
}

std::vector<int32_t> DailyChallengeProxy::GetLevelTypeShow() const {
    // Goes through the virtual GetLevelID rather than the date, so an override of the level also
    // decides the feature codes and the revive limit.
    const Tab_LevelconfigChallengeDate* row = TableManager::GetLevelconfigChallengeDateByID(GetLevelID());
    return row ? row->LevelTypeShow : std::vector<int32_t>{};
}

bool DailyChallengeProxy::HaveReviveLimit() const {
    const std::vector<int32_t> codes = GetLevelTypeShow();
    return std::find(codes.begin(), codes.end(), ConstDefine::DAILY_CHALLENGE_REVIVE_LIMIT) != codes.end();
}

DailyChallengeVo* DailyChallengeProxy::WeeklyVo() {
    UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().dailyChallengeVo : nullptr;
}

const DailyChallengeVo* DailyChallengeProxy::WeeklyVo() const {
    const UserProxy* user = UserProxy::Instance();
    return user ? &user->GetUserData().dailyChallengeVo : nullptr;
}

void DailyChallengeProxy::Save() {
    if (UserProxy* user = UserProxy::Instance()) user->SaveUserData2Local();
}

ChallengeDayInfo* DailyChallengeProxy::FindDay(int32_t inYear, int32_t inMonth, int32_t inDay) {
    DailyChallengeVo* vo = WeeklyVo();
    if (!vo) return nullptr;
    for (ChallengeDayInfo& info : vo->challengeDayInfos)
        if (info.year == inYear && info.month == inMonth && info.day == inDay) return &info;
    return nullptr;
}

// Finds the chosen date's record or appends one, which keeps a date to a single record;
// GetMonthFinish relies on that to count each day once. The reference points into the vector, so
// it must not be kept past the next append.
ChallengeDayInfo& DailyChallengeProxy::ChosenDay() {
    if (ChallengeDayInfo* info = FindDay(year, month, day)) return *info;
    DailyChallengeVo* vo = WeeklyVo();
    // A reference cannot express "no record", so the write path throws here, while the read
    // methods return null, 0 or false.
    if (!vo) throw std::logic_error("DailyChallengeProxy: the player record is not loaded");
    ChallengeDayInfo info;
    info.year = year;
    info.month = month;
    info.day = day;
    vo->challengeDayInfos.push_back(info);
    return vo->challengeDayInfos.back();
}

const ChallengeDayInfo* DailyChallengeProxy::GetChallengeDayInfo(int32_t inYear, int32_t inMonth,
                                                                 int32_t inDay) const {
    // The cast only reuses the lookup; FindDay changes nothing.
    return const_cast<DailyChallengeProxy*>(this)->FindDay(inYear, inMonth, inDay);
}

bool DailyChallengeProxy::IsDayFinish(int32_t inYear, int32_t inMonth, int32_t inDay) const {
    const ChallengeDayInfo* info = GetChallengeDayInfo(inYear, inMonth, inDay);
    return info && info->bFinish;
}

void DailyChallengeProxy::OnLevelStart() {
    // Resetting the count also creates and saves the day's record, so a day that was started but
    // not won already has one. An earlier win survives a replay, because bFinish is left alone.
    SetLevelReviveNum(0);
    startLevel = true;
}

void DailyChallengeProxy::OnLevelCompleted() {
    // The win is saved before the flag is raised, so a calendar that sees finishLevel can already
    // read the finished day.
    ChosenDay().bFinish = true;
    Save();
    finishLevel = true;
}

int32_t DailyChallengeProxy::GetLevelReviveNum() const {
    const ChallengeDayInfo* info = GetChallengeDayInfo(year, month, day);
    // Reading does not create a record; a day never started simply reports 0.
    return info ? info->ReviveNum : 0;
}

void DailyChallengeProxy::SetLevelReviveNum(int32_t reviveNum) {
    ChosenDay().ReviveNum = reviveNum;
    Save();
}

int32_t DailyChallengeProxy::GetMonthFinish(int32_t inYear, int32_t inMonth) const {
    const DailyChallengeVo* vo = WeeklyVo();
    if (!vo) return 0;
    return static_cast<int32_t>(std::count_if(
        vo->challengeDayInfos.begin(), vo->challengeDayInfos.end(), [&](const ChallengeDayInfo& info) {
            return info.year == inYear && info.month == inMonth && info.bFinish;
        }));
}

bool DailyChallengeProxy::IsMonthFinish(int32_t inYear, int32_t inMonth) const {
    // Equality is enough because a date has one record, so the count reaches the month's length
    // when its last open day is won.
    return GetMonthFinish(inYear, inMonth) == TimeTool::GetDays(inYear, inMonth);
}

int32_t DailyChallengeProxy::GetMonthFinishNum() const {
    int32_t finished = 0;
    const int32_t last = MonthCount(GetMaxYearMonth());
    for (int32_t m = MonthCount(GetMinYearMonth()); m <= last; ++m) {
        // Month counts are year × 12 + month, so December sits on the next multiple of 12.
        const int32_t y = (m - 1) / 12;
        // Shifting by one before dividing keeps December in its own year: 24312 gives year 2025
        // and month 12, where a plain division would give 2026 and 0.
        const int32_t mo = (m - 1) % 12 + 1;
        if (IsMonthFinish(y, mo)) ++finished;
    }
    return finished;
}

void DailyChallengeProxy::SetRewardFlag(int32_t inYear, int32_t inMonth, int32_t inFinishDay) {
    DailyChallengeVo* vo = WeeklyVo();
    if (!vo) return;
    // inFinishDay is the box's threshold, not its number, and must match what GetRewardFlag is
    // later asked for.
    vo->challengeRewardInfos.push_back(ChallengeRewardInfo{inYear, inMonth, inFinishDay, true});
}

const ChallengeRewardInfo* DailyChallengeProxy::GetRewardFlag(int32_t inYear, int32_t inMonth,
                                                              int32_t inFinishDay) const {
    const DailyChallengeVo* vo = WeeklyVo();
    if (!vo) return nullptr;
    for (const ChallengeRewardInfo& info : vo->challengeRewardInfos)
        if (info.year == inYear && info.month == inMonth && info.finishNum == inFinishDay) return &info;
    return nullptr;
}

int32_t DailyChallengeProxy::GetMinYearMonth() const {
    // Starting from the base month keeps it inside the range, and with no table both ends of the
    // range are that month. A row dated 20250701 counts as 202507.
    int32_t result = BASE_YEAR_MONTH;
    if (const auto* rows = TableManager::GetLevelconfigChallengeDate())
        for (const Tab_LevelconfigChallengeDate& row : *rows)
            result = std::min(result, row.Date / 100);
    return result;
}

int32_t DailyChallengeProxy::GetMaxYearMonth() const {
    int32_t result = BASE_YEAR_MONTH;
    if (const auto* rows = TableManager::GetLevelconfigChallengeDate())
        for (const Tab_LevelconfigChallengeDate& row : *rows)
            result = std::max(result, row.Date / 100);
    return result;
}

// Tells whether the day on offer is still untouched. Today is clamped to the table's months: after
// the last month its final day is used, before the first month its day 1. Any record, even of a
// level started and lost, makes the answer false.
bool DailyChallengeProxy::IsHaveFreeLevel() const {
    if (!IsUnlock()) return false;
    const DateTime now = TimeTool::GetLocalNow();
    const int32_t c = now.Year() * 100 + now.Month();
    const int32_t f = GetMinYearMonth();
    const int32_t l = GetMaxYearMonth();
    int32_t y = now.Year(), m = now.Month(), d = now.Day();
    if (c > l) {
        y = l / 100;
        m = l % 100;
        d = TimeTool::GetDays(y, m);
    } else if (c < f) {
        y = f / 100;
        m = f % 100;
        d = 1;
    }
    return GetChallengeDayInfo(y, m, d) == nullptr;
}

int32_t DailyChallengeProxy::GetMonthAvatarFrameOpenNum() const {
    const int32_t c = DailyChallengeTodayYearMonth();
    const int32_t f = GetMinYearMonth();
    const int32_t l = GetMaxYearMonth();
    // The number is 3 before the first month, 4 during it and one more for each month after,
    // stopping at the last. With a first month of 202506, 202508 gives 2 + 4 = 6.
    if (c > l) return MonthCount(l) - MonthCount(f) + 4;
    if (c < f) return 3;
    return MonthCount(c) - MonthCount(f) + 4;
}

int32_t DailyChallengeProxy::BoxThreshold(int32_t box, int32_t inYear, int32_t inMonth) {
    switch (box) {
    case 1:
        return ConstDefine::DAILY_CHALLENGE_AWARD_DAY1;
    case 2:
        return ConstDefine::DAILY_CHALLENGE_AWARD_DAY2;
    case 3:
        return ConstDefine::DAILY_CHALLENGE_AWARD_DAY3;
    case 4:
        // The month box is keyed by 28 to 31 days, so its claim record cannot be mistaken for that
        // of a 7, 14 or 21 day box.
        return TimeTool::GetDays(inYear, inMonth);
    default:
        return 0;
    }
}

// With 15 finished days and nothing claimed this returns 1; once the 7-day box is claimed it
// returns 2, and after the 14-day box 0, as 15 is short of 21.
int32_t DailyChallengeProxy::GetDueBox(int32_t inYear, int32_t inMonth) const {
    const int32_t n = GetMonthFinish(inYear, inMonth);
    // Boxes 1-3 go in order: each needs the one before it claimed.
    for (int32_t box = 1; box <= 3; ++box) {
        const int32_t threshold = BoxThreshold(box, inYear, inMonth);
        if (GetRewardFlag(inYear, inMonth, threshold)) continue;
        if (n >= threshold) return box;
        // Thresholds rise, so an unclaimed box that is out of reach rules out the later ones.
        break;
    }
    const int32_t days = BoxThreshold(4, inYear, inMonth);
    if (n == days && !GetRewardFlag(inYear, inMonth, days)) return 4;
    return 0;
}

ItemList DailyChallengeProxy::GetBoxRewards(int32_t box) {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!config) return {};
    switch (box) {
    case 1:
        return ParseReward(config->ChallengeReward1, "ChallengeReward1");
    case 2:
        return ParseReward(config->ChallengeReward2, "ChallengeReward2");
    case 3:
        return ParseReward(config->ChallengeReward3, "ChallengeReward3");
    case 4:
        return ParseReward(config->ChallengeReward4, "ChallengeReward4");
    default:
        return {};
    }
}

ItemList DailyChallengeProxy::GetFrameRewards(int32_t inYear, int32_t inMonth) {
    const Tab_Globalconfig* config = TableHelper::GetKeyValueGlobalconfig();
    if (!config) return {};
    ItemList frames;
    for (const std::vector<int32_t>& row : ParseReward(config->ChallengeFramreward, "ChallengeFramreward")) {
        // The first entry of a row is its month as yyyymm and the rest are item ids: for June
        // 2025, {202506, 11, 12} yields {11, 1} and {12, 1}. Rows with fewer than three entries
        // are skipped.
        if (row.size() < 3 || row[0] != inYear * 100 + inMonth) continue;
        for (std::size_t i = 1; i < row.size(); ++i)
            frames.push_back({row[i], 1});
    }
    return frames;
}

std::string DailyChallengeProxy::BoxRewardTag(int32_t box) {
    return "daily_challenge_OnLevelCompleted_reward" + std::to_string(box);
}

void DailyChallengeProxy::FinishMonth(int32_t num) {
    for (int32_t d = 1; d <= num; ++d) {
        // OnLevelCompleted works on the chosen day, so the day is moved for each win and stays at
        // num afterwards.
        day = d;
        OnLevelCompleted();
    }
}

} // namespace merrowin
