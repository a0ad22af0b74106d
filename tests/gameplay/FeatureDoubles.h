#pragma once

// Stand-ins for the features a level start, win and exit report to, each writing what it was told into
// one shared list in the order it was told: "JungleAdventure.LevelLose", "RiseUp.Collect 2". They take
// the place of the real proxies under the same names, so the level code finds them as it finds those.
//
//   FeatureCalls calls;
//   WatchFeatures(calls);
//   ... leave a lost main level ...
//   EXPECT_EQ(calls.Take(), (std::vector<std::string>{"WinningStreak.LevelLose", ...}));

#include "features/daily/DailyChallengeProxy.h"
#include "features/daily/PassProxy.h"
#include "features/events/HiddenTreasureProxy.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/KeyChallengeProxy.h"
#include "features/events/PassengerClubProxy.h"
#include "features/events/RiseUpProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinStreakProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/LeaderboardProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "features/races/TrophyRushActivityProxy.h"
#include "shell/GameFacade.h"
#include "ui/home/DecorateProxy.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace merrowin::test {

class FeatureCalls {
public:
    void Add(std::string call) { mCalls.push_back(std::move(call)); }
    template <class... Args> void Add(const std::string& name, Args... args) {
        std::string call = name;
        ((call += " " + std::to_string(args)), ...);
        Add(std::move(call));
    }
    // What was told since the last Take, and forgets it.
    std::vector<std::string> Take() { return std::exchange(mCalls, {}); }
    const std::vector<std::string>& Calls() const { return mCalls; }

private:
    std::vector<std::string> mCalls;
};

class WatchedWinningStreak final : public WinningStreakProxy {
public:
    explicit WatchedWinningStreak(FeatureCalls& calls) : mCalls(calls) {}
    void StartMainLevel() override { mCalls.Add("WinningStreak.StartMainLevel"); }
    void LevelLose() override { mCalls.Add("WinningStreak.LevelLose"); }
    void CompletedLevel() override { mCalls.Add("WinningStreak.CompletedLevel"); }

private:
    FeatureCalls& mCalls;
};

class WatchedJungleAdventure final : public JungleAdventureProxy {
public:
    explicit WatchedJungleAdventure(FeatureCalls& calls) : mCalls(calls) {}
    void StartMainLevel() override { mCalls.Add("JungleAdventure.StartMainLevel"); }
    void LevelLose() override { mCalls.Add("JungleAdventure.LevelLose"); }
    void CompletedLevel() override { mCalls.Add("JungleAdventure.CompletedLevel"); }

private:
    FeatureCalls& mCalls;
};

class WatchedTempleGold final : public TempleGoldProxy {
public:
    explicit WatchedTempleGold(FeatureCalls& calls) : mCalls(calls) {}
    void Interrupt(bool save) override { mCalls.Add("TempleGold.Interrupt", save); }
    void OnHomeOpen() override { mCalls.Add("TempleGold.OnHomeOpen"); }
    void LevelLose() override { mCalls.Add("TempleGold.LevelLose"); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("TempleGold.UpdateWinStreak", count); }

private:
    FeatureCalls& mCalls;
};

// Runs from the start, unless told otherwise: the level code asks it whether it runs.
class WatchedSpaceTreasure final : public SpaceTreasureProxy {
public:
    explicit WatchedSpaceTreasure(FeatureCalls& calls, bool running = true) : mCalls(calls) {
        if (running) mState = ActivityState::Running;
    }
    void Interrupt(bool save) override { mCalls.Add("SpaceTreasure.Interrupt", save); }
    void ResetWinStreak() override { mCalls.Add("SpaceTreasure.ResetWinStreak"); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("SpaceTreasure.UpdateWinStreak", count); }
    void Collect(int32_t scale) override { mCalls.Add("SpaceTreasure.Collect", scale); }

private:
    FeatureCalls& mCalls;
};

class WatchedWinStreak final : public WinStreakProxy {
public:
    explicit WatchedWinStreak(FeatureCalls& calls) : mCalls(calls) {}
    void Interrupt(bool save) override { mCalls.Add("WinStreak.Interrupt", save); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("WinStreak.UpdateWinStreak", count); }

private:
    FeatureCalls& mCalls;
};

class WatchedTrophyRush final : public TrophyRushActivityProxy {
public:
    explicit WatchedTrophyRush(FeatureCalls& calls) : mCalls(calls) {}
    void Interrupt(bool save) override { mCalls.Add("TrophyRush.Interrupt", save); }
    void CompletedLevel(int32_t win, int32_t scale) override {
        mCalls.Add("TrophyRush.CompletedLevel", win, scale);
    }

private:
    FeatureCalls& mCalls;
};

class WatchedSuperMover final : public SuperMoverActivityProxy {
public:
    explicit WatchedSuperMover(FeatureCalls& calls) : mCalls(calls) {}
    void CompletedLevel(int32_t win, int32_t scale, int32_t lights) override {
        mCalls.Add("SuperMover.CompletedLevel", win, scale, lights);
    }

private:
    FeatureCalls& mCalls;
};

// The features that count a won level's progress with one number.
template <class Proxy> class WatchedCollector final : public Proxy {
public:
    WatchedCollector(FeatureCalls& calls, std::string name) : mCalls(calls), mName(std::move(name)) {}
    void Collect(int32_t count) override { mCalls.Add(mName + ".Collect", count); }

private:
    FeatureCalls& mCalls;
    std::string mName;
};

class WatchedLeaderboard final : public LeaderboardProxy {
public:
    explicit WatchedLeaderboard(FeatureCalls& calls) : mCalls(calls) {}
    void SubmitWeeklyScore(int32_t score) override { mCalls.Add("Leaderboard.SubmitWeeklyScore", score); }
    void SubmitTotalScore(int32_t score) override { mCalls.Add("Leaderboard.SubmitTotalScore", score); }

private:
    FeatureCalls& mCalls;
};

class WatchedDecorate final : public DecorateProxy {
public:
    explicit WatchedDecorate(FeatureCalls& calls) : mCalls(calls) {}
    void CollectStar(int32_t count) override { mCalls.Add("Decorate.CollectStar", count); }

private:
    FeatureCalls& mCalls;
};

// The calendar's chosen day plays `levelId`.
class WatchedDailyChallenge final : public DailyChallengeProxy {
public:
    WatchedDailyChallenge(FeatureCalls& calls, int32_t levelId) : mCalls(calls), mLevelId(levelId) {}
    int32_t GetLevelID() const override { return mLevelId; }
    void ChooseLevel(int32_t levelId) { mLevelId = levelId; }
    void OnLevelStart() override { mCalls.Add("DailyChallenge.OnLevelStart"); }
    void OnLevelCompleted() override { mCalls.Add("DailyChallenge.OnLevelCompleted"); }

private:
    FeatureCalls& mCalls;
    int32_t mLevelId;
};

// Registers a stand-in for every feature above but the calendar; the space treasure runs.
inline void WatchFeatures(FeatureCalls& calls, bool spaceTreasureRuns = true) {
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<WatchedWinningStreak>(calls));
    facade.RegisterProxy(std::make_unique<WatchedJungleAdventure>(calls));
    facade.RegisterProxy(std::make_unique<WatchedTempleGold>(calls));
    facade.RegisterProxy(std::make_unique<WatchedSpaceTreasure>(calls, spaceTreasureRuns));
    facade.RegisterProxy(std::make_unique<WatchedWinStreak>(calls));
    facade.RegisterProxy(std::make_unique<WatchedTrophyRush>(calls));
    facade.RegisterProxy(std::make_unique<WatchedSuperMover>(calls));
    facade.RegisterProxy(std::make_unique<WatchedCollector<RiseUpProxy>>(calls, "RiseUp"));
    facade.RegisterProxy(std::make_unique<WatchedCollector<PassProxy>>(calls, "Pass"));
    facade.RegisterProxy(std::make_unique<WatchedCollector<KeyChallengeProxy>>(calls, "KeyChallenge"));
    facade.RegisterProxy(std::make_unique<WatchedCollector<PassengerClubProxy>>(calls, "PassengerClub"));
    facade.RegisterProxy(std::make_unique<WatchedCollector<HiddenTreasureProxy>>(calls, "HiddenTreasure"));
    facade.RegisterProxy(std::make_unique<WatchedLeaderboard>(calls));
    facade.RegisterProxy(std::make_unique<WatchedDecorate>(calls));
}

} // namespace merrowin::test
