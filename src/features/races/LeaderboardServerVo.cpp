/*
 * Holds the rules of both boards: how robots earn points, how a week is closed and its difficulty
 * adjusted, and how the lists are first filled. Robot gains are worked out from the calendar day
 * and the points already credited, so a tick after a long absence catches up on missed days
 * without paying twice. An aiId of 0 marks the player, whose score changes only through
 * SubmitScore and UpdateScore once the entry exists.
 */
#include "features/races/LeaderboardServerVo.h"

#include "features/races/RaceFields.h"
#include "features/races/RaceRobot.h"
#include "features/races/RankingRound.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/TimeTool.h"
#include "shell/UserProxy.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace merrowin {
namespace {

UserProxy& User() {
    return RegisteredProxy<UserProxy>();
}

// [range[0], range[1]] with both ends drawn.
int32_t DrawInclusive(const std::vector<int32_t>& range) {
    if (range.size() < 2) return 0;
    return CommonUtils::GetRandom(range[0], range[1] + 1);
}

// A weekly robot's row is usable: seven day weights summing above 0, wake-up flags and both ranges.
bool UsableWeeklyRow(const Tab_WeeklyrushScore* row) {
    // The sum must be above 0 because TickWeekly divides by it, and the flag list must not be
    // empty because its size is used as a modulus.
    return row != nullptr && row->AddScoreList.size() == LeaderboardPlayer::DAYS &&
           std::accumulate(row->AddScoreList.begin(), row->AddScoreList.end(), 0) > 0 &&
           !row->AiWakeUpList.empty() && row->ScoreTarget.size() >= 2 && row->AddScoreTime.size() >= 2;
}

bool UsableTotalRow(const Tab_AllrankingScore* row) {
    return row != nullptr && row->PreScore.size() >= 2 && row->AddScoreList.size() >= 2;
}

// Drops entries from the front, so lists trimmed this way run from oldest to newest.
template <class T> void KeepLast(std::vector<T>& list, size_t count) {
    if (list.size() > count) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(count));
}

} // namespace

void LeaderboardPlayer::Init() {
    // The day list gets its full size even when the row is missing, since ShapeError rejects a
    // participant with any other length.
    dayScores.assign(DAYS, 0);
    dt = 0;
    const Tab_WeeklyrushScore* row = TableManager::GetWeeklyrushScoreByID(aiId);
    if (row == nullptr) {
        engine::Log::Error("weekly leaderboard: no robot row " + std::to_string(aiId));
        return;
    }
    targetScore = DrawInclusive(row->ScoreTarget);
    speedOnline = DrawInclusive(row->AddScoreTime);
}

// Earlier days are brought to their full quota first; then today's quota is earned point by point
// on a timer, with the remainder granted in the evening.
void LeaderboardPlayer::TickWeekly(int64_t dayOffset, int32_t loginsToday, int32_t hour) {
    const Tab_WeeklyrushScore* row = TableManager::GetWeeklyrushScoreByID(aiId);
    // A row that cannot spread a week (reported at the robot's creation) leaves the robot standing.
    if (!UsableWeeklyRow(row) || dayScores.size() != DAYS) return;
    const auto sum =
        static_cast<float>(std::accumulate(row->AddScoreList.begin(), row->AddScoreList.end(), 0));
    // Each day's share is rounded down. With weights 1, 1, 1, 1, 1, 1, 2 and a target of 100, six
    // days give 12 and the last gives 25, so the week ends at 97.
    const auto quota = [&](size_t day) {
        return static_cast<int32_t>(
            std::floor(static_cast<float>(row->AddScoreList[day]) / sum * static_cast<float>(targetScore)));
    };
    // At offset 3 days 0 to 2 are filled, and at 9 all seven are. The lower bound of 1 fills day 0
    // even at offset 0, so the timer below first matters on day 1.
    const auto n = static_cast<size_t>(std::clamp<int64_t>(dayOffset, 1, DAYS));
    for (size_t i = 0; i < n; ++i) {
        const int32_t q = quota(i);
        if (dayScores[i] != q) {
            // The score moves by the difference, so repeating the tick adds nothing.
            score += q - dayScores[i];
            dayScores[i] = q;
        }
    }
    // Outside the week there is no current day to earn on.
    if (dayOffset < 0 || dayOffset >= static_cast<int64_t>(DAYS)) return;
    const auto t = static_cast<size_t>(dayOffset);
    const int32_t q = quota(t);
    if (dayScores[t] >= q) return;
    if (hour >= 20) {
        score += q - dayScores[t];
        dayScores[t] = q;
        return;
    }
    // The login count starts at 1; a count of 0 reads the last flag rather than before the list.
    const auto wakeUps = static_cast<int32_t>(row->AiWakeUpList.size());
    // With three flags, login 1 reads index 0 and login 4 reads index 0 again.
    const int32_t login = ((loginsToday - 1) % wakeUps + wakeUps) % wakeUps;
    // A flag of 0 means that the robot earns nothing by the timer during this login; the evening
    // grant above still reaches it.
    if (row->AiWakeUpList[static_cast<size_t>(login)] == 0) return;
    // With speedOnline 30, every 30th counted call brings one point.
    if (++dt >= speedOnline) {
        score += 1;
        dayScores[t] += 1;
        dt = 0;
    }
}

void LeaderboardPlayer::TickTotal(int64_t today, int32_t hour) {
    if (curDayIndex >= today) return;
    const Tab_AllrankingScore* row = TableManager::GetAllrankingScoreByID(aiId);
    if (!UsableTotalRow(row)) return;
    // curDayIndex is the last day already paid. With 100 stored and today 103, days 101 and 102
    // are paid here and 102 is stored; day 103 follows from 20 o'clock, and further calls that day
    // return at the top.
    for (int64_t missed = today - curDayIndex - 1; missed > 0; --missed)
        score += CommonUtils::GetRandom(row->AddScoreList[0], row->AddScoreList[1]);
    curDayIndex = today - 1;
    if (hour >= 20) {
        score += CommonUtils::GetRandom(row->AddScoreList[0], row->AddScoreList[1]);
        curDayIndex = today;
    }
}

LeaderboardPlayer* LeaderboardServerVo::GetPlayerByUserId(const std::string& userId) {
    return FindByUserId(players, userId);
}

const LeaderboardPlayer* LeaderboardServerVo::GetPlayerByUserId(const std::string& userId) const {
    return FindByUserId(players, userId);
}

bool LeaderboardServerVo::SubmitScore(const std::string& userId, int32_t score) {
    LeaderboardPlayer* entry = GetPlayerByUserId(userId);
    // The player has no entry between the opening of a new week and the settlement of the old one;
    // a score submitted then is not added.
    if (entry == nullptr) return false;
    entry->score += score;
    return true;
}

void LeaderboardServerVo::UpdateScore(const std::string& userId, int32_t score) {
    if (LeaderboardPlayer* entry = GetPlayerByUserId(userId)) entry->score = score;
}

void LeaderboardServerVo::Sort() {
    SortByScore(players);
}

void LeaderboardServerVo::UpdateVo(int64_t start, int64_t end, int64_t weekEndAt) {
    // Sorting comes first because the places stored in the records and the history must be final.
    // The pointer taken next refers into the list, so the list is cleared last.
    Sort();
    const LeaderboardPlayer* me = GetPlayerByUserId(User().UserId());
    const bool tookPart = me != nullptr;
    // Version 0 means that no week has run yet. A week the player did not join leaves no record
    // and no change of difficulty.
    if (version != 0 && tookPart) {
        records.push_back(LeaderboardRecord{version, players});
        KeepLast(records, KEPT_WEEKS);
        weeklyRankIndexHistory.push_back(me->ranking);
        KeepLast(weeklyRankIndexHistory, KEPT_WEEKS);
    }
    startUnixDay = start;
    endUnixDay = end;
    endAt = weekEndAt;
    // Raised only after the finished week was recorded under its own number.
    version += 1;
    if (tookPart) UpdateWeeklyDiffLevel();
    players.clear();
}

// First place at difficulty 4 leads to 6, second or third to 5, both up to the maximum. Kept
// places 2, 4, 5 lower it by one, while 5, 3, 4 leave it alone unless the player was away for 15
// days or more.
void LeaderboardServerVo::UpdateWeeklyDiffLevel() {
    const std::vector<int32_t>& h = weeklyRankIndexHistory;
    if (h.empty()) {
        diffLevel = 4;
    } else if (const int32_t last = h.back(); last == 2 || last == 3) {
        diffLevel = std::min(diffLevel + 1, MAX_WEEKLY_DIFF_LEVEL);
    } else if (last == 1) {
        diffLevel = std::min(diffLevel + 2, MAX_WEEKLY_DIFF_LEVEL);
    } else if (last >= 4 && h.size() >= 2 && h[1] >= 4) {
        // h[1] is the second-oldest kept place, not the one before the last.
        diffLevel -= 1;
    } else if (last >= 4 && User().DaysSinceLastLogin() >= 15) {
        diffLevel = 4;
    }
    // Lowering difficulty 1 would give 0, which has no place in the range ShapeError accepts.
    diffLevel = std::max(diffLevel, 1);
}

void LeaderboardServerVo::InitWeeklyRobots() {
    for (int32_t i = 1; i <= WEEKLY_ROBOTS; ++i) {
        LeaderboardPlayer robot;
        robot.userId = "player" + std::to_string(i);
        robot.SetLooks(RobotIdentity::Draw(i - 1, WEEKLY_ROBOTS));
        // Difficulty 4 gives the rows 401 to 409. The id must be set before Init, which looks up
        // the row by it.
        robot.aiId = diffLevel * 100 + i;
        robot.Init();
        players.push_back(std::move(robot));
    }
    // Only the very first week takes the player in at once; later weeks through the settlement.
    if (version == 1) {
        // The player's side adopts the first week without settling anything, so no sign-up would
        // add this entry later.
        LeaderboardPlayer me;
        me.SetFromUser();
        players.push_back(std::move(me));
    }
}

void LeaderboardServerVo::TickWeeklyAIRobots() {
    const int32_t logins = User().LoginTimesToday();
    const int32_t hour = TimeTool::GetLocalNowHour();
    // Counts from the board's own start day rather than the current Monday, so a week that is over
    // gives 7 or more and its robots are filled up completely.
    const int64_t dayOffset = TimeTool::GetLocalTimeStampDays(TimeTool::GetLocalNow()) - startUnixDay;
    for (LeaderboardPlayer& p : players)
        if (p.aiId > 0) p.TickWeekly(dayOffset, logins, hour);
}

void LeaderboardServerVo::InitTotalRobots() {
    players.clear();
    const int64_t today = TimeTool::GetCurLocalUnixDays();
    for (int32_t id = 1; id <= MAX_TOTAL_RANK; ++id) {
        const Tab_AllrankingScore* row = TableManager::GetAllrankingScoreByID(id);
        if (!UsableTotalRow(row))
            engine::Log::Error("all-time leaderboard: robot row " + std::to_string(id) +
                               " is missing or short");
        LeaderboardPlayer robot;
        // A robot without a usable row still takes its place, with a score of 0.
        robot.score = UsableTotalRow(row) ? CommonUtils::GetRandom(row->PreScore[0], row->PreScore[1]) : 0;
        robot.userId = "player" + std::to_string(id);
        robot.SetLooks(RobotIdentity::Draw(id - 1, MAX_TOTAL_RANK));
        robot.aiId = id;
        // Counts yesterday as paid, so the first daily gain comes at 20 o'clock today, or at once
        // if it is already later.
        robot.curDayIndex = today - 1;
        players.push_back(std::move(robot));
    }
    LeaderboardPlayer me;
    me.score = User().CurLevelIndex();
    me.SetFromUser();
    players.push_back(std::move(me));
}

void LeaderboardServerVo::TickTotalAIRobots() {
    const int32_t hour = TimeTool::GetLocalNowHour();
    const int64_t today = TimeTool::GetCurLocalUnixDays();
    for (LeaderboardPlayer& p : players)
        if (p.aiId > 0) p.TickTotal(today, hour);
}

std::string LeaderboardServerVo::ShapeError() const {
    if (version < 0) return "negative version";
    if (startUnixDay == -1 || endUnixDay == -1) {
        if (!players.empty()) return "participants on a board never opened";
        return {};
    }
    // An opened weekly board has a positive start day, while the all-time board keeps 0. This
    // decides which table the robot ids are checked against.
    const bool weekly = startUnixDay > 0;
    if (weekly && (diffLevel < 1 || diffLevel > MAX_WEEKLY_DIFF_LEVEL))
        return "difficulty " + std::to_string(diffLevel) + " outside 1.." +
               std::to_string(MAX_WEEKLY_DIFF_LEVEL);
    if (records.size() > KEPT_WEEKS || weeklyRankIndexHistory.size() > KEPT_WEEKS)
        return "more than three kept weeks";
    std::set<std::string> ids;
    int humans = 0;
    for (const LeaderboardPlayer& p : players) {
        // Scores are credited by userId, so two entries with the same id could not be told apart.
        if (!ids.insert(p.userId).second) return "participant \"" + p.userId + "\" appears twice";
        if (p.dayScores.size() != LeaderboardPlayer::DAYS)
            return "participant \"" + p.userId + "\" has " + std::to_string(p.dayScores.size()) +
                   " day scores";
        if (p.aiId == 0) {
            ++humans;
        } else if (weekly ? TableManager::GetWeeklyrushScoreByID(p.aiId) == nullptr
                          : TableManager::GetAllrankingScoreByID(p.aiId) == nullptr) {
            return "unknown robot row " + std::to_string(p.aiId);
        }
    }
    // No player at all is allowed, as on a new week's board before the settlement.
    if (humans > 1) return "more than one player";
    return {};
}

} // namespace merrowin
