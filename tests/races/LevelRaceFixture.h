#pragma once

// The level race on the race fixture's behaviour rows: stage 202 (goal 3) leads to 301 for a winner,
// 203 for another finisher and 201 otherwise; stage 8 has a goal of 8 and leads below one hundred.
// LevelRaceFixture registers the store, the level race server and its client as at start-up.

#include "RaceFixture.h"
#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace merrowin::test {

inline constexpr int32_t LEVEL_RACE_GROUP = 7;
inline constexpr int32_t LEVEL_RACE_PERIOD = 86400;
inline constexpr int32_t LEVEL_RACE_GAP = 600;

inline nlohmann::json LevelRaceTables(nlohmann::json tables) {
    tables["activity"].push_back({{"Id", 16},
                                  {"Period", LEVEL_RACE_PERIOD},
                                  {"Gap", LEVEL_RACE_GAP},
                                  {"Loop", 1},
                                  {"Group", LEVEL_RACE_GROUP}});
    auto stage = [](int32_t id, int32_t levels, int32_t first, int32_t win, int32_t lose) {
        return nlohmann::json{{"Id", id},
                              {"LevelNum", levels},
                              {"Reward1", "[[1,300]]"},
                              {"Reward2", "[[1,200]]"},
                              {"Reward3", "[[1,100],[2,1]]"},
                              {"AiGroup", {1}},
                              {"AiWeight", {100}},
                              {"FirstWinNext", first},
                              {"WinNext", win},
                              {"LoseNext", lose}};
    };
    tables["level_race"] = {stage(202, 3, 301, 203, 201), stage(203, 3, 301, 203, 201),
                            stage(201, 3, 301, 203, 201), stage(301, 4, 301, 301, 202), stage(8, 8, 8, 8, 8)};
    return tables;
}

class LevelRaceFixture : public RaceFixture {
protected:
    explicit LevelRaceFixture(std::vector<int32_t> package = {IDLE, IDLE, IDLE, IDLE})
        : RaceFixture(package) {
        LoadTables(LevelRaceTables(Tables(package)));
    }

    // A new store and the level race on it; with `sharedStore`, on the store already registered
    // (the balloon race's, after Start).
    void StartLevelRace(bool sharedStore = false) {
        auto& facade = GameFacade::Instance();
        if (!sharedStore) facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<LevelRaceServerProxy>());
        facade.RegisterProxy(std::make_unique<LevelRaceActivityProxy>());
        store = ServerProxy::Instance();
        race = LevelRaceServerProxy::Instance();
        levelRace = LevelRaceActivityProxy::Instance();
        if (!sharedStore) store->Init();
        race->Init();
        levelRace->Init();
    }
    void TickRace() {
        race->Tick();
        levelRace->Tick();
    }
    void JoinRace() { levelRace->AutoSignUp(); }
    LevelRaceServerVo& RaceRecord() { return store->ServerVo.levelRaceServerVo; }
    LevelRaceActivityVo& PlayerRecord() { return user->GetUserData().levelRaceVo; }
    LevelRacePlayer& Car(const std::string& id) {
        for (LevelRacePlayer& car : RaceRecord().players)
            if (car.userId == id) return car;
        throw std::logic_error("no car " + id);
    }
    std::vector<std::string> Opponents() {
        std::vector<std::string> ids;
        for (const LevelRacePlayer& car : RaceRecord().players)
            if (car.userId != user->UserId()) ids.push_back(car.userId);
        return ids;
    }
    // The player wins every level of the race.
    void PlayerFinishes() {
        for (int32_t i = 0, goal = race->GetCurRaceMaxProgress(); i < goal; ++i)
            levelRace->CompletedLevel();
    }
    // Three opponents reach the goal at once, deciding the race without the player.
    void OpponentsFinish() {
        std::vector<std::string> ids = Opponents();
        for (size_t i = 0; i < 3 && i < ids.size(); ++i)
            Car(ids[i]).progress = race->GetCurRaceMaxProgress();
        levelRace->CompletedLevel();
    }

    LevelRaceServerProxy* race = nullptr;
    LevelRaceActivityProxy* levelRace = nullptr;
};

} // namespace merrowin::test
