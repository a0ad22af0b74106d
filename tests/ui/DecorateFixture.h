#pragma once

// The decoration on a pinned world: the player fixture's clock and data folder, activity 7 running for an
// A/B group-1 player, unlocked from level 2, and two small scenes:
//   scene 1: 1001 (group 1, 2 stars), 1002 (group 1, 3), 1003 (group 2, 3), 1004 (group 2, 1); rewards
//            at 2 and 4 restored buildings;
//   scene 2: 2001 (group 2, 2 stars), 2002 (group 1, 4) listed in that order; one reward at 1.

#include "services/ABTestManager.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/PlayerFixture.h"
#include "ui/home/DecorateProxy.h"

namespace merrowin::test {

class DecorateFixture : public PlayerFixture {
protected:
    static constexpr int64_t PERIOD = 30 * 86400;
    static constexpr int32_t UNLOCK_LEVEL = 2;

    static nlohmann::json Tables() {
        nlohmann::json tables = BaseTables();
        tables["activity"] = {{{"Id", 7}, {"Period", PERIOD}, {"Gap", 60}, {"Loop", 0}, {"Group", 0}}};
        tables["unlock"] = {{{"Id", "decorate"},
                             {"UnlockType", 1},
                             {"UnlockValue", UNLOCK_LEVEL},
                             {"ShowValue", UNLOCK_LEVEL}}};
        tables["decorate_build_item"] = {
            {{"Id", 1001}, {"BuildId", 1}, {"StarNum", 2}, {"Icon", "scene1_fountain"}},
            {{"Id", 1002}, {"BuildId", 1}, {"StarNum", 3}, {"Icon", "scene1_bench"}},
            {{"Id", 1003}, {"BuildId", 2}, {"StarNum", 3}, {"Icon", "scene1_lamp"}},
            {{"Id", 1004}, {"BuildId", 2}, {"StarNum", 1}, {"Icon", "scene1_kiosk"}},
            {{"Id", 2001}, {"BuildId", 2}, {"StarNum", 2}, {"Icon", "scene2_pier"}},
            {{"Id", 2002}, {"BuildId", 1}, {"StarNum", 4}, {"Icon", "scene2_boat"}},
        };
        tables["decorate_reward"] = {
            {{"Id", 1001}, {"BuildDes", 2}, {"Reward", "[[1,200],[2,1]]"}},
            {{"Id", 1002}, {"BuildDes", 4}, {"Reward", "[[1,300]]"}},
            {{"Id", 2001}, {"BuildDes", 1}, {"Reward", "[[1,400]]"}},
        };
        return tables;
    }

    explicit DecorateFixture(int32_t abGroup = 1) {
        SetAbGroups({{DecorateProxy::ABTEST_NAME, abGroup}});
        LoadTables(Tables());
        user = &StartUser();
        user->SetCurLevel(UNLOCK_LEVEL);
        GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        Start();
    }

    // A new run: a fresh proxy over the same player record.
    void Start() {
        GameFacade::Instance().RegisterProxy(std::make_unique<DecorateProxy>());
        decorate = DecorateProxy::Instance();
        decorate->Init();
    }
    DecorateVo& Record() { return user->GetUserData().decorateVo; }
    // The record as the next start-up reads it.
    DecorateVo Saved() {
        UserProxy fresh;
        fresh.Init();
        return fresh.GetUserData().decorateVo;
    }
    void Restore(std::initializer_list<int32_t> ids) {
        for (const int32_t id : ids)
            decorate->BuildingCompleted(id);
    }

    UserProxy* user = nullptr;
    DecorateProxy* decorate = nullptr;
};

} // namespace merrowin::test
