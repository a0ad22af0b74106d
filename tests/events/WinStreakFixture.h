#pragma once

// The win streak on a pinned world: the player fixture's clock and data folder, activity 3 in group 1,
// three short ladders (targets 3/6/10 at difficulty 2) and the proxies it leans on, registered as at
// start-up. The event is unlocked from level 1.

#include "features/events/WinStreakProxy.h"
#include "services/AnalyticsManager.h"
#include "services/GameLogManager.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/PlayerFixture.h"
#include "support/RecordingPlatform.h"

namespace merrowin::test {

class WinStreakFixture : public PlayerFixture {
protected:
    static constexpr int64_t PERIOD = 259200;
    static constexpr int32_t GROUP = 1;

    // Ladder d: stages d01.. with the targets below; the tags of stage 2 and 3 add 1 each.
    static nlohmann::json Ladder(int32_t d, std::vector<int32_t> targets) {
        nlohmann::json rows = nlohmann::json::array();
        for (size_t i = 0; i < targets.size(); ++i) {
            const int32_t id = d * 100 + static_cast<int32_t>(i) + 1;
            rows.push_back({{"Id", id},
                            {"WinStreak", targets[i]},
                            {"RewardList", "[[1," + std::to_string(id) + "],[2,1]]"},
                            {"RewardControl1", "[[1," + std::to_string(id * 2) + "]]"},
                            {"DifficultyTag", i == 0 ? 0 : 1}});
        }
        return rows;
    }
    static nlohmann::json Tables(nlohmann::json ladders) {
        nlohmann::json tables = BaseTables();
        tables["activity"] = {{{"Id", 3}, {"Period", PERIOD}, {"Gap", 3600}, {"Loop", 1}, {"Group", GROUP}}};
        tables["winstreak"] = std::move(ladders);
        tables["unlock"] = {{{"Id", "win_streak"}, {"UnlockType", 1}, {"UnlockValue", 1}, {"ShowValue", 1}}};
        return tables;
    }
    static nlohmann::json AllLadders() {
        nlohmann::json rows = Ladder(1, {2, 4});
        for (auto& row : Ladder(2, {3, 6, 10}))
            rows.push_back(row);
        for (auto& row : Ladder(3, {5, 9}))
            rows.push_back(row);
        return rows;
    }

    WinStreakFixture() {
        AnalyticsManager::Instance().Init();
        platform.analytics.Answer();
        LoadTables(Tables(AllLadders()));
        user = &StartUser();
        // Past level 50: rounds pay from RewardList.
        user->SetCurLevel(60);
        GameLogManager::Instance().Init();
        auto& facade = GameFacade::Instance();
        facade.RegisterProxy(std::make_unique<ActivityExclusiveProxy>());
        facade.RegisterProxy(std::make_unique<ActivityGroupDiffControllerProxy>());
        Start();
        platform.analytics.Clear();
    }

    // A new run: a fresh proxy over the same player record.
    void Start() {
        GameFacade::Instance().RegisterProxy(std::make_unique<WinStreakProxy>());
        streak = WinStreakProxy::Instance();
        streak->Init();
    }
    // One main level played: started (the start command saves the record a little later), then won
    // or lost.
    void Play(bool won) {
        streak->Interrupt(false);
        user->SaveUserData2Local();
        if (won) streak->UpdateWinStreak(1);
    }
    void Wins(int n) {
        for (int i = 0; i < n; ++i)
            Play(true);
    }
    WinStreakActivityVo& Record() { return user->GetUserData().winStreakVo; }
    int32_t GroupLevel() const { return user->GetUserData().activityGroupDiff.at(GROUP); }

    ScopedRecordingPlatform platform;
    UserProxy* user = nullptr;
    WinStreakProxy* streak = nullptr;
};

} // namespace merrowin::test
