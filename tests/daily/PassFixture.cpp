/*
 * Sets up a player with a running season pass for tests to build on. The constructor loads the
 * tables, starts the user, registers the activity proxies and starts the pass last; a derived
 * fixture can load edited tables and call StartPass again. The card album stays out until RunAlbum
 * is called.
 */
#include "PassFixture.h"

namespace merrowin::test {

nlohmann::json PassFixture::Tables(const std::string& startTime) {
    nlohmann::json tables = BaseTables();
    tables["globalconfig"][0]["PackActivityItemValue"] = "[[1,20],[4,1],[3,1],[1,50],[5,1]]";
    tables["globalconfig"][0]["PassProgressNum"] = {10, 20};
    tables["activity"] = {{{"Id", 10},
                           {"Name", "Journey Pass"},
                           {"StartTime", startTime},
                           {"Period", PASS_PERIOD},
                           {"Gap", PASS_GAP},
                           {"Loop", 1}}};
    // The rewards are passed as JSON text, not as nested arrays; the two pack arguments go with
    // the free and the gold side.
    const auto row = [](int32_t id, int32_t num, const char* free, int32_t packFree, const char* gold,
                        int32_t packGold) {
        return nlohmann::json{{"Id", id},
                              {"Num", num},
                              {"RewardFree", free},
                              {"PackFree", packFree},
                              {"RewardCharge", gold},
                              {"PackCharge", packGold}};
    };
    tables["pass_new"] = {row(1, 0, "[[1,10]]", 0, "[[2,1]]", 0), row(2, 10, "[[1,20]]", 0, "[[3,1]]", 0),
                          row(3, 20, "[[1,30]]", 0, "[[1,100],[30002,2]]", 1),
                          row(4, 50, "[[1,5]]", 0, "[[5,1]]", 0)};
    return tables;
}

PassFixture::PassFixture() {
    LoadTables(Tables());
    user = &StartUser();
    auto& facade = GameFacade::Instance();
    facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
    StartPass();
}

PassProxy& PassFixture::StartPass() {
    GameFacade::Instance().RegisterProxy(std::make_unique<PassProxy>());
    // Points the fixture at the new proxy, so tests should go through this member and not keep an
    // older pointer.
    pass = PassProxy::Instance();
    pass->Init();
    return *pass;
}

void PassFixture::RunAlbum(int32_t round) {
    GameFacade::Instance().RegisterProxy(std::make_unique<CollectionCardProxy>());
    user->GetUserData().collectionCardVo.round = round;
    // Unlocked a minute before the pinned time, so the album is already open.
    user->GetUserData().collectionCardVo.unlockTime = NOW - 60;
}

} // namespace merrowin::test
