#pragma once

// Temple gold on the player fixture: activity 12 runs a day with an hour's pause, the field is drawn
// from the configuration below (a field of 107 with 5 finishers, 2 lost at step 7, the four first
// steps losing 40, 30, 20 and 10 percent of the rest), and the proxy is registered as at start-up.

#include "features/races/TempleGoldProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/GameFacade.h"
#include "shell/PlayerFixture.h"

#include <memory>
#include <string>

namespace merrowin::test {

inline constexpr int64_t TEMPLE_PERIOD = 86400;
inline constexpr int64_t TEMPLE_GAP = 3600;

inline nlohmann::json TempleTables(nlohmann::json tables = BaseTables()) {
    tables["activity"] = {{{"Id", TempleGoldProxy::ACTIVITY_ID},
                           {"Period", TEMPLE_PERIOD},
                           {"Gap", TEMPLE_GAP},
                           {"Loop", 1},
                           {"Group", 0}}};
    tables["globalconfig"][0].update({{"TempleGoldTotalreward", 5000},
                                      {"TempleGoldTotalplayer", {107, 107}},
                                      {"TempleGoldWinlist", {5, 8, 3}},
                                      {"TempleGoldLose14", "[[40,0],[30,0],[20,0],[10,0]]"},
                                      {"TempleGoldLose7", {2, 2}}});
    return tables;
}

class TempleGoldFixture : public PlayerFixture {
protected:
    explicit TempleGoldFixture(nlohmann::json tables = TempleTables()) {
        LoadTables(tables);
        user = &StartUser();
        GameFacade::Instance().RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
    }
    // A new run: the proxy registered afresh, initialised (and so ticked once).
    TempleGoldProxy& Start() {
        GameFacade::Instance().RegisterProxy(std::make_unique<TempleGoldProxy>());
        temple = TempleGoldProxy::Instance();
        temple->Init();
        return *temple;
    }
    TempleGoldVo& Record() { return user->GetUserData().templeGoldVo; }
    // The record as the save file holds it.
    static TempleGoldVo Saved() {
        UserProxy saved;
        saved.Init();
        return saved.GetUserData().templeGoldVo;
    }
    // A counted level: started (from home unless `replay`), then won or left.
    void PlayLevel(bool win, bool replay = false) {
        if (!replay) temple->OnHomeOpen();
        temple->Interrupt(false);
        if (win)
            temple->UpdateWinStreak(1);
        else
            temple->LevelLose();
    }

    UserProxy* user = nullptr;
    TempleGoldProxy* temple = nullptr;
};

} // namespace merrowin::test
