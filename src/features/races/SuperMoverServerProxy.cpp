/*
 * Runs the field of the super mover: SignUp puts the player and a set of robots into the record,
 * TickAi moves the robots along their table rows, and CompleteLevel adds the player's points. The
 * base class drives the round, calling TickAi and Sort on its ticks and once more at the close.
 */
#include "features/races/SuperMoverServerProxy.h"

#include "features/races/RaceRobot.h"
#include "shell/UnlockHelper.h"

#include <algorithm>

namespace merrowin {

bool SuperMoverServerProxy::IsUnlock() {
    return UnlockHelper::IsSuperMoverUnlock();
}

void SuperMoverServerProxy::Init() {
    // The base sorts when this counter reaches 10, so the first periodic sort comes on the second
    // counted tick.
    mRankingDt = 8;
    ActivityProxyCore::Init();
}

void SuperMoverServerProxy::SignUp(SuperMoverPlayer player, int32_t diffLevel) {
    SuperMoverServerVo& vo = Record();
    vo.hardVersion = diffLevel;
    vo.signUp = true;
    vo.end = false;
    vo.players.clear();
    vo.players.push_back(std::move(player));
    const int64_t now = TimeTool::GetCurTimeStamp();
    const int64_t period = mTab != nullptr ? mTab->Period : 0;
    // A late sign-up still gets a whole round.
    vo.endAt = now + period;
    // With endAt just set, start equals now, so HalfHourMark below gives now itself.
    const int64_t start = vo.endAt - period;
    for (int32_t i = 1; i <= ROBOTS; ++i) {
        SuperMoverPlayer robot;
        robot.userId = "player" + std::to_string(i);
        robot.SetLooks(RobotIdentity::Draw(i - 1, ROBOTS));
        // Level 4 and the third robot give row 403.
        robot.aiId = diffLevel * 100 + i;
        const Tab_SupermoverAiconfig* row = TableManager::GetSupermoverAiconfigByID(robot.aiId);
        if (row == nullptr) engine::Log::Error("super mover: no robot row " + std::to_string(robot.aiId));
        // A step takes at least a second, so a catch-up always comes to an end.
        robot.nextSpeed = std::max(1, DrawFromRange(row != nullptr ? &row->AddScoreTime : nullptr, 1));
        robot.lastPlayLevelStamp = HalfHourMark(now, start);
        robot.scoreLimit = DrawFromRange(row != nullptr ? &row->ScoreTarget : nullptr, 0);
        vo.players.push_back(std::move(robot));
    }
    // Scores come before places, and the save takes both.
    TickAi();
    Sort();
    Save();
}

void SuperMoverServerProxy::TickAi() {
    SuperMoverServerVo& vo = Record();
    const int64_t now = TimeTool::GetCurTimeStamp();
    for (SuperMoverPlayer& robot : vo.players) {
        if (robot.aiId == 0) continue;
        const Tab_SupermoverAiconfig* row = TableManager::GetSupermoverAiconfigByID(robot.aiId);
        // A robot without a score plan (reported at its creation) stands still.
        if (row == nullptr || row->AddScoreList.empty()) continue;
        const auto last = static_cast<int32_t>(row->AddScoreList.size()) - 1;
        // Replays each step missed since the robot's own clock, so time away from the game is made
        // up: with steps of 60 seconds, 150 seconds give two steps and leave 30.
        while (now - robot.lastPlayLevelStamp >= robot.nextSpeed) {
            robot.lastPlayLevelStamp += robot.nextSpeed;
            if (robot.lastPlayLevelStamp > vo.endAt) break;
            const int32_t idx = std::clamp(robot.addScoreIndex, 0, last);
            // List values are percentages of the robot's target: with a target of 50 and a list of
            // 10, 30, the gains are 5, then 15 at every later step up to 50. The product is taken
            // in 64 bits so it cannot overflow.
            const auto gain = static_cast<int32_t>(static_cast<int64_t>(robot.scoreLimit) *
                                                   row->AddScoreList[static_cast<size_t>(idx)] / 100);
            robot.score = std::min(robot.score + gain, robot.scoreLimit);
            robot.addScoreIndex = std::clamp(idx + 1, 0, last);
            robot.nextSpeed = std::max(1, DrawFromRange(&row->AddScoreTime, 1));
        }
        // The next step would not come before the end: the robot stands at its final score.
        if (mState == ActivityState::Closed || now + robot.nextSpeed >= vo.endAt)
            robot.score = robot.scoreLimit;
    }
}

void SuperMoverServerProxy::CompleteLevel(const std::string& userId, int32_t scale, int32_t lightCollected) {
    if (scale * lightCollected <= 0) return;
    SuperMoverPlayer* entry = FindByUserId(Record().players, userId);
    if (entry == nullptr) return;
    entry->score += scale * lightCollected;
    // Robots stop at their target; the player, with aiId 0, has no cap.
    if (entry->aiId != 0) entry->score = std::min(entry->score, entry->scoreLimit);
    // Ranks at once, without waiting for the periodic sort.
    Sort();
    Save();
}

} // namespace merrowin
