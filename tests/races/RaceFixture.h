#pragma once

// The balloon race on a pinned world: the player fixture's clock, random source and data folder, the
// race's stage, package, behaviour and name tables below, and the store, both race proxies and the
// activity bookkeeping they use, registered as at start-up.

#include "engine/Facade.h"
#include "engine/save/SaveFile.h"
#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/ServerProxy.h"
#include "shell/ActivityExclusiveProxy.h"
#include "shell/ActivityGroupDiffControllerProxy.h"
#include "shell/NotiName.h"
#include "shell/PlayerFixture.h"

#include <any>
#include <string>
#include <vector>

namespace merrowin::test {

inline constexpr int64_t PERIOD = 172800;
inline constexpr int64_t GAP = 3600;
inline constexpr int32_t GROUP = 4;

// Behaviour rows: idle robots (interval 0), climbers every 60 s with certainty, followers one behind
// and one ahead of the player.
inline constexpr int32_t IDLE = 10;
inline constexpr int32_t CLIMBER = 11;
inline constexpr int32_t FOLLOW_BEHIND = 12;
inline constexpr int32_t FOLLOW_AHEAD = 13;

class RaceFixture : public PlayerFixture {
protected:
    // `package`: the behaviour rows of the only robot package; the scripted random source gives robot
    // n the n-th remaining row, so the list reads in position order.
    explicit RaceFixture(std::vector<int32_t> package = {IDLE, IDLE, IDLE, IDLE});

    static nlohmann::json Tables(const std::vector<int32_t>& package);

    // Registers the store and both race proxies afresh (a new run) and runs their Init.
    void Start();
    void Tick() {
        server->Tick();
        client->Tick();
    }
    void Advance(int64_t seconds) { clock->AdvanceSeconds(seconds); }
    void SignUp() { client->AutoSignUp(); }
    BalloonRaceServerVo& Record() { return store->ServerVo.balloonRaceServerVo; }
    BalloonRacePlayer* Robot(int32_t position) { return Record().GetPlayerInfoByPosition(position); }
    std::vector<BalloonRacePlayerProgressUpdate> Updates() const;
    bool FileExists(const engine::SaveSettings& settings) const {
        return std::filesystem::exists(engine::SaveFile::PathOf(settings));
    }

    UserProxy* user = nullptr;
    ServerProxy* store = nullptr;
    BalloonRaceServerProxy* server = nullptr;
    BalloonRaceActivityProxy* client = nullptr;
};

} // namespace merrowin::test
