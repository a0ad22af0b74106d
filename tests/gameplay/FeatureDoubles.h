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

// A stand-in for Proxy that writes into `calls`.
template <class Proxy> class Watched : public Proxy {
public:
    explicit Watched(FeatureCalls& calls) : mCalls(calls) {}

protected:
    FeatureCalls& mCalls;
};

// The streaks that hear of every main level's start, win and loss.
template <class Proxy> class WatchedStreak final : public Watched<Proxy> {
public:
    WatchedStreak(FeatureCalls& calls, std::string name) : Watched<Proxy>(calls), mName(std::move(name)) {}
    void StartMainLevel() override { this->mCalls.Add(mName + ".StartMainLevel"); }
    void LevelLose() override { this->mCalls.Add(mName + ".LevelLose"); }
    void CompletedLevel() override { this->mCalls.Add(mName + ".CompletedLevel"); }

private:
    std::string mName;
};

class WatchedTempleGold final : public Watched<TempleGoldProxy> {
public:
    using Watched::Watched;
    void Interrupt(bool save) override { mCalls.Add("TempleGold.Interrupt", save); }
    void OnHomeOpen() override { mCalls.Add("TempleGold.OnHomeOpen"); }
    void LevelLose() override { mCalls.Add("TempleGold.LevelLose"); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("TempleGold.UpdateWinStreak", count); }
};

// Runs from the start, unless told otherwise: the level code asks it whether it runs.
class WatchedSpaceTreasure final : public Watched<SpaceTreasureProxy> {
public:
    explicit WatchedSpaceTreasure(FeatureCalls& calls, bool running = true) : Watched(calls) {
        if (running) mState = ActivityState::Running;
    }
    void Interrupt(bool save) override { mCalls.Add("SpaceTreasure.Interrupt", save); }
    void ResetWinStreak() override { mCalls.Add("SpaceTreasure.ResetWinStreak"); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("SpaceTreasure.UpdateWinStreak", count); }
    void Collect(int32_t scale) override { mCalls.Add("SpaceTreasure.Collect", scale); }
};

class WatchedWinStreak final : public Watched<WinStreakProxy> {
public:
    using Watched::Watched;
    void Interrupt(bool save) override { mCalls.Add("WinStreak.Interrupt", save); }
    void UpdateWinStreak(int32_t count) override { mCalls.Add("WinStreak.UpdateWinStreak", count); }
};

class WatchedTrophyRush final : public Watched<TrophyRushActivityProxy> {
public:
    using Watched::Watched;
    void Interrupt(bool save) override { mCalls.Add("TrophyRush.Interrupt", save); }
    void CompletedLevel(int32_t win, int32_t scale) override {
        mCalls.Add("TrophyRush.CompletedLevel", win, scale);
    }
};

class WatchedSuperMover final : public Watched<SuperMoverActivityProxy> {
public:
    using Watched::Watched;
    void CompletedLevel(int32_t win, int32_t scale, int32_t lights) override {
        mCalls.Add("SuperMover.CompletedLevel", win, scale, lights);
    }
};

// The features that count a won level's progress with one number.
template <class Proxy> class WatchedCollector final : public Watched<Proxy> {
public:
    WatchedCollector(FeatureCalls& calls, std::string name) : Watched<Proxy>(calls), mName(std::move(name)) {}
    void Collect(int32_t count) override { this->mCalls.Add(mName + ".Collect", count); }

private:
    std::string mName;
};

class WatchedLeaderboard final : public Watched<LeaderboardProxy> {
public:
    using Watched::Watched;
    void SubmitWeeklyScore(int32_t score) override { mCalls.Add("Leaderboard.SubmitWeeklyScore", score); }
    void SubmitTotalScore(int32_t score) override { mCalls.Add("Leaderboard.SubmitTotalScore", score); }
};

class WatchedDecorate final : public Watched<DecorateProxy> {
public:
    using Watched::Watched;
    void CollectStar(int32_t count) override { mCalls.Add("Decorate.CollectStar", count); }
};

// The calendar's chosen day plays `levelId`.
class WatchedDailyChallenge final : public Watched<DailyChallengeProxy> {
public:
    WatchedDailyChallenge(FeatureCalls& calls, int32_t levelId) : Watched(calls), mLevelId(levelId) {}
    int32_t GetLevelID() const override { return mLevelId; }
    void ChooseLevel(int32_t levelId) { mLevelId = levelId; }
    void OnLevelStart() override { mCalls.Add("DailyChallenge.OnLevelStart"); }
    void OnLevelCompleted() override { mCalls.Add("DailyChallenge.OnLevelCompleted"); }

private:
    int32_t mLevelId;
};

// Registers a stand-in for every feature above but the calendar; the space treasure runs.
inline void WatchFeatures(FeatureCalls& calls, bool spaceTreasureRuns = true) {
    GameFacade& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<WatchedStreak<WinningStreakProxy>>(calls, "WinningStreak"));
    facade.RegisterProxy(std::make_unique<WatchedStreak<JungleAdventureProxy>>(calls, "JungleAdventure"));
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
