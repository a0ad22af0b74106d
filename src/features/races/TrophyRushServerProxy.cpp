/*
 * Plays the trophy rush round on the device: it enrols the player and the robots, advances the
 * robots by elapsed time and credits the player's levels. Each robot's win/loss pattern is kept
 * under its table row id, and its count of played levels picks the next digit. TickAi needs those
 * patterns, so both Init and SignUp prepare them before any robot plays.
 */
#include "features/races/TrophyRushServerProxy.h"

#include "features/races/RaceRobot.h"
#include "shell/UnlockHelper.h"

#include <algorithm>

namespace merrowin {

bool TrophyRushServerProxy::IsUnlock() {
    return UnlockHelper::IsTrophyRushUnlock();
}

// The record is bound first and the patterns are built before the base class starts, because its
// tick already plays the robots by them.
void TrophyRushServerProxy::Init() {
    mVo = GetActivityVo();
    InitAiResultQueue();
    mRankingDt = 8;
    ActivityProxyCore::Init();
}

// Streak 0 pays nothing, 3 pays SCORES[2] = 4, and 8 is capped at 5 and pays 10. The cap equals
// the length of SCORES, so the two must change together.
int32_t TrophyRushServerProxy::GetScoreByWinStreak(int32_t winStreak) {
    if (winStreak <= 0) return 0;
    return SCORES[std::min(winStreak, 5) - 1];
}

// Keys match the aiId that InitRobots gives: difficulty 3, robot 7 is 307. With difficulty 0 the
// map stays empty and no robot plays.
void TrophyRushServerProxy::InitAiResultQueue() {
    mAiLevelResultQueue.clear();
    const int32_t hard = Record().hardVersion;
    if (hard == 0) return;
    for (int32_t i = 1; i <= ROBOTS; ++i) {
        const int32_t id = hard * 100 + i;
        std::string pattern = TrophyRushServerVo::Pattern(id);
        if (pattern.empty())
            engine::Log::Error("trophy rush: robot row " + std::to_string(id) + " has no pattern");
        mAiLevelResultQueue[id] = std::move(pattern);
    }
}

// The old difficulty is read before it is overwritten, since the patterns are rebuilt only when it
// changes. The rebuild must come before TickAi, which looks robots up by ids of the new
// difficulty. The former round's participants are dropped here.
void TrophyRushServerProxy::SignUp(TrophyRushPlayer player, int32_t diffLevel) {
    TrophyRushServerVo& vo = Record();
    const int32_t oldHard = vo.hardVersion;
    vo.hardVersion = diffLevel;
    vo.signUp = true;
    vo.end = false;
    vo.players.clear();
    vo.players.push_back(std::move(player));
    InitRobots(diffLevel);
    if (diffLevel != oldHard) InitAiResultQueue();
    TickAi();
    Sort();
    Save();
}

// Robots start as if they had already won one level, with one trophy and a streak of 1. As
// rushCount is 1 too, the first digit TickAi reads is index 1; index 0 comes up only when the
// pattern wraps.
void TrophyRushServerProxy::InitRobots(int32_t diff) {
    TrophyRushServerVo& vo = Record();
    const int64_t now = TimeTool::GetCurTimeStamp();
    const int64_t start = StartAt();
    for (int32_t i = 1; i <= ROBOTS; ++i) {
        TrophyRushPlayer robot;
        robot.userId = "player" + std::to_string(i);
        robot.SetLooks(RobotIdentity::Draw(i - 1, ROBOTS));
        robot.score = 1;
        robot.winStreak = 1;
        robot.rushCount = 1;
        robot.aiId = diff * 100 + i;
        const Tab_TrophyRushAiconfig* row = TableManager::GetTrophyRushAiconfigByID(robot.aiId);
        if (row == nullptr) engine::Log::Error("trophy rush: no robot row " + std::to_string(robot.aiId));
        // A level takes at least a second, so a catch-up always comes to an end.
        robot.nextSpeed = std::max(1, DrawFromRange(row != nullptr ? &row->Speed : nullptr, 1));
        robot.lastPlayLevelStamp = HalfHourMark(now, start);
        robot.scoreLimit = DrawFromRange(row != nullptr ? &row->TrophyNum : nullptr, 1);
        vo.players.push_back(std::move(robot));
    }
}

// Replays all levels that ended since the last tick. With a stamp of 100, a speed of 30 and now at
// 165, a level ends at 130; if the next draw is 30 again, another ends at 160, and the remaining 5
// seconds count towards the following tick.
void TrophyRushServerProxy::TickAi() {
    TrophyRushServerVo& vo = Record();
    const int64_t now = TimeTool::GetCurTimeStamp();
    for (TrophyRushPlayer& robot : vo.players) {
        if (robot.aiId == 0) continue;
        const auto found = mAiLevelResultQueue.find(robot.aiId);
        // A robot without a pattern (reported when the patterns were built) sits the round out.
        if (found == mAiLevelResultQueue.end() || found->second.empty()) continue;
        const std::string& pattern = found->second;
        const Tab_TrophyRushAiconfig* row = TableManager::GetTrophyRushAiconfigByID(robot.aiId);
        while (now - robot.lastPlayLevelStamp >= robot.nextSpeed) {
            robot.lastPlayLevelStamp += robot.nextSpeed;
            // A level that would end after the round's end earns nothing, however late the
            // catch-up runs.
            if (robot.lastPlayLevelStamp > vo.endAt) break;
            // The pattern repeats: with "1101" and 6 levels played, 6 % 4 = 2 gives '0', a loss,
            // which resets the streak.
            const char result = pattern[static_cast<size_t>(robot.rushCount) % pattern.size()];
            ++robot.rushCount;
            robot.winStreak = result == '1' ? robot.winStreak + 1 : 0;
            if (const int32_t t = GetScoreByWinStreak(robot.winStreak); t > 0) robot.AddScore(t);
            robot.nextSpeed = std::max(1, DrawFromRange(row != nullptr ? &row->Speed : nullptr, 1));
        }
    }
}

// The streak is updated before the trophies are looked up, so a win counts itself: from streak 2
// to 3 with scale 2 it adds 2 * 4 = 8. A loss leaves streak 0, hence no trophies and an unchanged
// order. An unknown user id is ignored.
void TrophyRushServerProxy::CompleteLevel(const std::string& userId, int32_t result, int32_t scale) {
    TrophyRushPlayer* entry = FindByUserId(Record().players, userId);
    if (entry == nullptr) return;
    result == 1 ? entry->CompleteLevel() : entry->FailLevel();
    const int32_t t = GetScoreByWinStreak(entry->winStreak);
    if (scale * t <= 0) return;
    entry->AddScore(scale * t);
    Sort();
    Save();
}

// Changes the record in memory only; it neither sorts nor saves.
void TrophyRushServerProxy::SetWinStreak(const std::string& userId, int32_t winStreak) {
    if (TrophyRushPlayer* entry = FindByUserId(Record().players, userId)) entry->winStreak = winStreak;
}

} // namespace merrowin
