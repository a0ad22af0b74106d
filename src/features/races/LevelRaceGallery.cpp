/*
 * Brings the real race proxies to a requested moment and then opens a window on it. Unlock lifts
 * the player to the feature's level and tries to get a round running; PlayRace and PlayRound then
 * join it, write the asked scores into the server's list and sort it. This changes the real player
 * and server records, not copies. The views are cast without a check, so each function has to be
 * given its own type of window.
 */
#include "features/races/LevelRaceGallery.h"

#include "features/races/LevelRaceActivityProxy.h"
#include "features/races/LevelRaceServerProxy.h"
#include "features/races/SuperMoverActivityProxy.h"
#include "features/races/SuperMoverServerProxy.h"
#include "features/races/SuperMoverView.h"
#include "features/races/UILevelRaceView.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

#include <algorithm>

namespace merrowin {
namespace {

// The gallery's fresh player is below the feature's level: lift it there, as play would.
template <class Server, class Client> bool Unlock(const char* feature, Server* server, Client* client) {
    UserProxy* user = UserProxy::Instance();
    if (!server || !client || !user) return false;
    if (!server->IsUnlock()) {
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetUnlockLevel(feature)));
        // The server goes first, because the level race client's Init already ticks against it.
        server->Init();
        client->Init();
    }
    // The gallery shows the window itself, not the first visit's profile and help.
    user->SetPopProfile(true);
    UIManager::Instance().CloseUIWindow(std::string_view(ProfileView::CLASS_NAME), false);
    if (!server->IsRunning()) {
        // Not this activity's turn of its group yet: the gallery starts a round anyway.
        server->UpdateActivityVo();
        server->Tick();
        client->Tick();
    }
    return server->IsRunning();
}

} // namespace

bool LevelRaceGallery::PlayRace(const nlohmann::json& args) {
    auto* client = LevelRaceActivityProxy::Instance();
    auto* server = LevelRaceServerProxy::Instance();
    if (!Unlock("level_race", server, client)) return false;
    if (!client->IsHelpPop()) client->SetHelpPop();
    UIManager::Instance().CloseUIWindow(std::string_view(UILevelRaceHelpView::CLASS_NAME), false);
    client->Tick();
    if (!client->IsSignUp()) client->AutoSignUp();
    // CompletedLevel counts only while Running, and this Tick is what moves the client there after
    // the sign-up.
    client->Tick();
    LevelRaceServerVo& vo = *server->GetActivityVo();
    const nlohmann::json robots = args.value("robots", nlohmann::json::array());
    size_t next = 0;
    const std::string& me = UserProxy::Instance()->UserId();
    // Values go to the lanes from 1 up, passing over the player's: with the player in lane 2, [4,
    // 2, 7] sets lanes 1, 3 and 4. A lane holds one car, so testing next once per lane is enough.
    for (int32_t lane = 1; lane <= 5 && next < robots.size(); ++lane)
        for (LevelRacePlayer& car : vo.players)
            if (car.position == lane && car.userId != me)
                car.progress = std::clamp(robots[next++].get<int32_t>(), 0, vo.MaxProgress());
    // The values were written past the server's own methods, so the places have to be redone.
    vo.Sort();
    // Wins take the real path, so the opponents may react and move on from the values set above.
    for (int32_t i = 0, wins = args.value("wins", 0); i < wins; ++i)
        client->CompletedLevel();
    if (args.value("shown", false))
        for (LevelRacePlayer& car : vo.GetRacePlayers(client->GetVersion()))
            car.ResetProgressInUI();
    server->Tick();
    client->Tick();
    return true;
}

namespace {

bool PlayRound(const nlohmann::json& args) {
    auto* client = SuperMoverActivityProxy::Instance();
    auto* server = SuperMoverServerProxy::Instance();
    if (!Unlock("super_mover", server, client)) return false;
    client->Tick();
    if (!client->IsSignedUp()) client->GetHeart();
    client->Tick();
    const nlohmann::json robots = args.value("robots", nlohmann::json::array());
    for (SuperMoverPlayer& p : server->GetPlayerList()) {
        // The robot's slot is aiId % 100, counted from 1: an aiId of 203 would take robots[2].
        // Robots beyond the list keep their scores.
        if (p.aiId == 0) {
            p.score = args.value("score", p.score);
        } else if (const size_t slot = static_cast<size_t>(p.aiId % 100);
                   slot >= 1 && slot <= robots.size()) {
            p.score = p.scoreLimit = robots[slot - 1].get<int32_t>();
            p.nextSpeed = 1 << 30; // no further step while shown
        }
    }
    server->Sort();
    client->FetchScore();
    return true;
}

} // namespace

void LevelRaceGallery::ShowRace(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRace(args)) return;
    auto& window = static_cast<UILevelRaceView&>(view);
    window.OnOpen();
    window.Flush();
}

void LevelRaceGallery::ShowSignUp(engine::UIView& view, const nlohmann::json& args) {
    // The result is not used: the window opens whether or not the race could be joined.
    if (args.value("signedUp", false)) PlayRace(args);
    static_cast<UILevelRaceSignUpView&>(view).OnOpen();
}

void LevelRaceGallery::ShowWellDone(engine::UIView& view, const nlohmann::json& args) {
    PlayRace({{"shown", true}});
    // The place comes from the args, not from the race played, and is held to 1..3: 0 shows as 1
    // and 7 as 3.
    static_cast<UILevelRaceWellDoneView&>(view).Refresh({std::clamp(args.value("place", 1), 1, 3)});
}

void SuperMoverGallery::ShowSignUp(engine::UIView& view, const nlohmann::json&) {
    Unlock("super_mover", SuperMoverServerProxy::Instance(), SuperMoverActivityProxy::Instance());
    static_cast<SuperMoverSignUpView&>(view).OnOpen();
}

void SuperMoverGallery::ShowRanking(engine::UIView& view, const nlohmann::json& args) {
    if (PlayRound(args)) static_cast<SuperMoverView&>(view).OnOpen();
}

void SuperMoverGallery::ShowReward(engine::UIView& view, const nlohmann::json& args) {
    if (!PlayRound(args)) return;
    static_cast<SuperMoverRewardView&>(view).OnOpen();
}

void RaceSearchGallery::Hold(engine::UIView& view, const nlohmann::json&) {
    auto& window = static_cast<RaceSearchWindow&>(view);
    // Equal limits leave no shorter search to pick, and they have to be in place before OnOpen.
    window.minDuration = window.maxDuration = 3600.0;
    window.OnOpen();
}

} // namespace merrowin
