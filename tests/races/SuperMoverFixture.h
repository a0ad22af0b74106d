#pragma once

// The super mover on the race fixture: robots of difficulty d (rows d*100 + slot) end at 1000 points,
// scoring 10 %, 20 %, then 30 % a step every 700 s; robot 4 ends at 2000. The start gift is 15 undos (an
// entry of one number is skipped), first place pays 500 coins and a card pack. SuperMoverFixture registers
// the store, the server and the client as at start-up.

#include "RaceFixture.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace merrowin::test {

inline constexpr int64_t MOVER_PERIOD = 3600;
inline constexpr int64_t MOVER_GAP = 600;
inline constexpr int32_t MOVER_GROUP = 5;

inline nlohmann::json MoverTables(nlohmann::json tables) {
    tables["activity"] = {
        {{"Id", 21}, {"Period", MOVER_PERIOD}, {"Gap", MOVER_GAP}, {"Loop", 1}, {"Group", MOVER_GROUP}}};
    nlohmann::json rows = nlohmann::json::array();
    for (int32_t diff = 1; diff <= 10; ++diff)
        for (int32_t slot = 1; slot <= 4; ++slot)
            rows.push_back({{"Id", diff * 100 + slot},
                            {"ScoreTarget",
                             slot == 4 ? std::vector<int32_t>{2000, 2001} : std::vector<int32_t>{1000, 1001}},
                            {"AddScoreList", {10, 20, 30}},
                            {"AddScoreTime", {700, 701}}});
    tables["supermover_aiconfig"] = rows;
    tables["globalconfig"][0]["SupermoverStart"] = "[[2,15],[9]]";
    tables["globalconfig"][0]["SupermoverReward"] = "[[1,500],[30003,1]]";
    return tables;
}

class SuperMoverFixture : public RaceFixture {
protected:
    SuperMoverFixture() { LoadTables(MoverTables(Tables({IDLE, IDLE, IDLE, IDLE}))); }

    void StartMover() {
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ServerProxy>());
        facade.RegisterProxy(std::make_unique<SuperMoverServerProxy>());
        facade.RegisterProxy(std::make_unique<SuperMoverActivityProxy>());
        store = ServerProxy::Instance();
        moverServer = SuperMoverServerProxy::Instance();
        mover = SuperMoverActivityProxy::Instance();
        store->Init();
        moverServer->Init();
        mover->Init();
    }
    void TickMover() {
        moverServer->Tick();
        mover->Tick();
    }
    SuperMoverServerVo& MoverRecord() { return store->ServerVo.superMoverServerVo; }
    SuperMoverActivityVo& PlayerMover() { return user->GetUserData().superMoverActivityVo; }
    SuperMoverPlayer& Entry(const std::string& id) {
        for (SuperMoverPlayer& p : MoverRecord().players)
            if (p.userId == id) return p;
        throw std::logic_error("no participant " + id);
    }
    // Ends the round with the player at `place` (1..5): the robots' scores are set around the player's.
    void FinishAt(int32_t place) {
        Entry(user->UserId()).score = 500;
        for (int32_t slot = 1; slot <= 4; ++slot) {
            // The closing step takes every robot to its final score.
            SuperMoverPlayer& robot = Entry("player" + std::to_string(slot));
            robot.score = robot.scoreLimit = slot < place ? 900 : 100;
        }
        moverServer->Sort();
        Advance(MOVER_PERIOD + 1);
        TickMover();
    }

    SuperMoverServerProxy* moverServer = nullptr;
    SuperMoverActivityProxy* mover = nullptr;
};

} // namespace merrowin::test
