/*
 * Builds the world the balloon race tests run in: small config tables, a named user, and the
 * proxies that play the race. The constructor loads the tables and sets up what outlasts a run,
 * while Start registers the store and the two race proxies and initialises them, so a test can
 * call it again for a new run. The fixture's pointers to those three are null until Start has run.
 */
#include "RaceFixture.h"

namespace merrowin::test {

nlohmann::json RaceFixture::Tables(const std::vector<int32_t>& package) {
    nlohmann::json tables = BaseTables();
    tables["activity"] = {{{"Id", 5}, {"Period", PERIOD}, {"Gap", GAP}, {"Loop", 1}, {"Group", GROUP}}};
    // The last two arguments are the ids of the rows that follow a win and a loss.
    auto stage = [](int32_t id, int32_t levels, int32_t win, int32_t fail) {
        return nlohmann::json{{"Id", id},
                              {"LevelNum", levels},
                              {"PlayerNum", 5},
                              {"Reward", "[[1,100],[2,1]]"},
                              {"RewardControl1", "[[1,150],[2,1]]"},
                              {"Ai", {1}},
                              {"Weight", {100}},
                              {"WinNext", win},
                              {"FailNext", fail}};
    };
    // Winning from row 1 leads through 102, 103, 201, 202, 203, 205 and 301 to 302, which then
    // repeats. A loss at 302 goes back to 301. Row 8 leads to itself and no other row leads to it.
    tables["balloon_race"] = {stage(1, 3, 102, 101),   stage(101, 3, 102, 101), stage(102, 4, 103, 101),
                              stage(103, 5, 201, 101), stage(201, 3, 202, 101), stage(202, 3, 203, 201),
                              stage(203, 3, 205, 201), stage(205, 3, 301, 201), stage(301, 3, 302, 201),
                              stage(302, 3, 302, 301), stage(8, 8, 8, 8)};
    // The one package holds the given behaviour rows, so a test chooses how its robots act through
    // the constructor's argument.
    tables["aipackage"] = {{{"Id", 1}, {"AiPackage", package}}};
    auto behaviour = [](int32_t id, int32_t type, const char* easy, const char* hard) {
        return nlohmann::json{{"Id", id},
                              {"Stage", {100}},
                              {"BehaviorType", {type}},
                              {"BehaviorEasy", easy},
                              {"BehaviorHard", hard}};
    };
    tables["aiconfig"] = {
        behaviour(IDLE, 2, "[[0,100]]", "[[0,100]]"), behaviour(CLIMBER, 2, "[[60,100]]", "[[60,100]]"),
        behaviour(FOLLOW_BEHIND, 1, "[[-1]]", "[[-1]]"), behaviour(FOLLOW_AHEAD, 1, "[[1]]", "[[1]]")};
    nlohmann::json names = nlohmann::json::array();
    for (int32_t id = 1; id <= 100; ++id)
        names.push_back({{"Id", id}, {"Value", "Name" + std::to_string(id)}});
    tables["name_bank"] = names;
    return tables;
}

RaceFixture::RaceFixture(std::vector<int32_t> package) {
    LoadTables(Tables(package));
    user = &StartUser();
    user->SetUserId("device-1234");
    user->SetUserName("Me");
    auto& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
}

void RaceFixture::Start() {
    auto& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ServerProxy>());
    facade.RegisterProxy(std::make_unique<BalloonRaceServerProxy>());
    facade.RegisterProxy(std::make_unique<BalloonRaceActivityProxy>());
    // The facade owns the proxies, so the pointers are fetched again on every call. All three are
    // registered before the first Init, and the store is initialised ahead of the two that work on
    // it.
    store = ServerProxy::Instance();
    server = BalloonRaceServerProxy::Instance();
    client = BalloonRaceActivityProxy::Instance();
    store->Init();
    server->Init();
    client->Init();
}

std::vector<BalloonRacePlayerProgressUpdate> RaceFixture::Updates() const {
    std::vector<BalloonRacePlayerProgressUpdate> updates;
    for (const std::any& body : Sent(NotiName::BALLOON_PROGRESS_UPDATE))
        updates.push_back(std::any_cast<BalloonRacePlayerProgressUpdate>(body));
    return updates;
}

} // namespace merrowin::test
