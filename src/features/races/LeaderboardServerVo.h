#pragma once

#include "features/races/RaceRobot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace merrowin {

// One participant of a leaderboard: the player (aiId 0) or a robot.
struct LeaderboardPlayer : RaceParticipant {
    static constexpr size_t DAYS = 7;

    int32_t score = 0;
    int32_t ranking = 0;
    int32_t aiId = 0;
    int32_t targetScore = 0; // weekly robot: points planned for the week
    int32_t speedOnline = 0; // weekly robot: seconds per point while the player plays
    std::vector<int32_t> dayScores = std::vector<int32_t>(DAYS, 0); // weekly robot: Monday first
    int32_t dt = 0;          // weekly robot: seconds towards its next point
    int64_t curDayIndex = 0; // all-time robot: day number of its last daily gain

    // A weekly robot's plan for the week, from its row.
    void Init();
    // Tops a weekly robot up to its day quotas up to `dayOffset` and lets it earn today.
    void TickWeekly(int64_t dayOffset, int32_t loginsToday, int32_t hour);
    // An all-time robot's daily gains since its last one, today's from 20:00.
    void TickTotal(int64_t today, int32_t hour);

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        RaceParticipant::VisitFields(self, visit);
        visit("score", self.score);
        visit("ranking", self.ranking);
        visit("aiId", self.aiId);
        visit("targetScore", self.targetScore);
        visit("speedOnline", self.speedOnline);
        visit("dayScores", self.dayScores);
        visit("dt", self.dt);
        visit("curDayIndex", self.curDayIndex);
    }
};

// A finished week as it stood at its end.
struct LeaderboardRecord {
    int32_t version = 0;
    std::vector<LeaderboardPlayer> players;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("version", self.version);
        visit("players", self.players);
    }
};

// One leaderboard as the simulated server keeps it: the weekly board (a calendar week against 9 robots)
// or the all-time board (150 robots). Saved whole, each in its own file by ServerProxy.
struct LeaderboardServerVo {
    static constexpr size_t KEPT_WEEKS = 3;
    static constexpr int32_t MAX_WEEKLY_DIFF_LEVEL = 10;
    static constexpr int32_t WEEKLY_ROBOTS = 9;
    static constexpr int32_t MAX_TOTAL_RANK = 150;

    int32_t version = 0; // weekly: weeks opened; all-time: 0
    std::vector<LeaderboardPlayer> players;
    std::vector<LeaderboardRecord> records;      // weekly: the last weeks the player took part in
    int64_t startUnixDay = -1;                   // weekly: Monday's day number; all-time: 0 once built
    int64_t endUnixDay = -1;                     // weekly: Sunday's day number; all-time: 0 once built
    int64_t endAt = 0;                           // weekly: Sunday 23:59:59 local
    std::vector<int32_t> weeklyRankIndexHistory; // weekly: the player's last final places, oldest first
    int32_t diffLevel = 1;                       // weekly: robot difficulty 1..10

    // A copy with lists of its own.
    void Initialized(const LeaderboardServerVo& other) { *this = other; }
    LeaderboardPlayer* GetPlayerByUserId(const std::string& userId);
    const LeaderboardPlayer* GetPlayerByUserId(const std::string& userId) const;
    bool IsSignUp(const std::string& userId) const { return GetPlayerByUserId(userId) != nullptr; }
    // Adds to a participant's score; false when there is none of that id.
    bool SubmitScore(const std::string& userId, int32_t score);
    void UpdateScore(const std::string& userId, int32_t score);
    // By score, highest first; ties by the lower aiId (the player first).
    void Sort();

    // Closes the finished week (recording it and the player's place when the player took part, and
    // moving the difficulty) and opens the week of those days, empty.
    void UpdateVo(int64_t start, int64_t end, int64_t weekEndAt);
    void UpdateWeeklyDiffLevel();
    // Nine robots of the difficulty; in the very first week the player joins at once.
    void InitWeeklyRobots();
    void TickWeeklyAIRobots();
    // 150 robots and the player at the completed-level count.
    void InitTotalRobots();
    void TickTotalAIRobots();

    // The shape a stored board must have to be used: robots of known rows, weekly robots with seven day
    // scores, a difficulty of 1..10 and at most three kept weeks. Empty when it holds, else what breaks it.
    std::string ShapeError() const;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("version", self.version);
        visit("players", self.players);
        visit("records", self.records);
        visit("startUnixDay", self.startUnixDay);
        visit("endUnixDay", self.endUnixDay);
        visit("endAt", self.endAt);
        visit("weeklyRankIndexHistory", self.weeklyRankIndexHistory);
        visit("diffLevel", self.diffLevel);
    }
};

} // namespace merrowin
