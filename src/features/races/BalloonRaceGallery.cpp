/*
 * Stages a race season on the live proxies and then opens the race or sign-up window on the
 * result. PlaySeason does the staging: it signs the player up, writes the stage and robot progress
 * straight into the server's record, and plays the wins through the client proxy as real levels
 * would. ShowSignup can also drive that season to its end and settle it before its window opens.
 */
#include "features/races/BalloonRaceGallery.h"

#include "features/races/BalloonRaceActivityProxy.h"
#include "features/races/BalloonRaceServerProxy.h"
#include "features/races/UIBalloonRaceSignupView.h"
#include "features/races/UIBalloonRaceView.h"
#include "shell/UnlockHelper.h"
#include "shell/UserProxy.h"
#include "ui/framework/UIManager.h"
#include "ui/home/ProfileView.h"

#include <algorithm>

namespace merrowin {

bool BalloonRaceGallery::PlaySeason(const nlohmann::json& args) {
    auto* client = BalloonRaceActivityProxy::Instance();
    auto* server = BalloonRaceServerProxy::Instance();
    auto* user = UserProxy::Instance();
    if (!client || !server || !user) return false;
    if (!server->IsUnlock()) {
        // The gallery's fresh player is below the race's level: lift it there, as play would.
        user->SetCurLevel(std::max(user->CurLevel(), UnlockHelper::GetBalloonRaceUnlockLevel()));
        // The server goes first because the client's Init ticks at once and reads the server's
        // state.
        server->Init();
        client->Init();
    }
    if (!server->IsRunning()) return false;
    // The gallery shows the window itself, not the first visit's profile and help.
    user->SetPopProfile(true);
    if (!client->IsHelpPop()) client->SetHelpPop();
    if (!client->IsSignUp()) client->AutoSignUp();
    // The sign-up alone does not change the client's state. This Tick does, and CompletedLevel
    // ignores wins until the state is Running.
    client->Tick();
    BalloonRaceServerVo& vo = *server->GetActivityVo();
    if (args.contains("stage")) vo.seasonRaceId = args["stage"].get<int32_t>();
    const nlohmann::json robots = args.value("robots", nlohmann::json::array());
    for (size_t i = 0; i < robots.size(); ++i)
        if (BalloonRacePlayer* robot = vo.GetPlayerInfoByPosition(static_cast<int32_t>(i) + 2))
            robot->progress = std::clamp(robots[i].get<int32_t>(), 0, vo.MaxProgress() - 1);
    // Progress was written directly, past the server's own sorting, so the places are refreshed
    // here.
    vo.Sort();
    const int32_t wins = args.value("wins", 0);
    for (int32_t i = 0; i < wins; ++i)
        client->CompletedLevel();
    if (args.value("shown", false))
        for (BalloonRacePlayer& p : vo.GetRacePlayers(client->GetSeasonVersion()))
            p.ResetProgressInUI();
    // If the wins ended the season, this moves the client from Running to Settlement.
    client->Tick();
    return true;
}

void BalloonRaceGallery::ShowRace(engine::UIView& view, const nlohmann::json& args) {
    if (!PlaySeason(args)) return;
    // The window's opening, before the season was staged, took it for a first visit: its profile and
    // help windows go, and it shows again for the staged season.
    UIManager& ui = UIManager::Instance();
    ui.CloseUIWindow<ProfileView>(false);
    ui.CloseUIWindow<UIBalloonRaceHelpView>(false);
    auto& window = static_cast<UIBalloonRaceView&>(view);
    window.OnOpen();
    window.Flush(false);
    window.DoCheckSeasonCompleted(true);
}

void BalloonRaceGallery::ShowSignup(engine::UIView& view, const nlohmann::json& args) {
    if (args.contains("stage")) {
        nlohmann::json season = args;
        season["wins"] = args.value("won", false) ? 10 : 0;
        if (!args.value("won", false)) season["robots"] = {99};
        if (PlaySeason(season) && !args.value("won", false)) {
            auto* server = BalloonRaceServerProxy::Instance();
            BalloonRaceServerVo& vo = *server->GetActivityVo();
            if (BalloonRacePlayer* robot = vo.GetPlayerInfoByPosition(2)) {
                robot->progress = vo.MaxProgress();
                // Submitting 0 leaves the player's progress alone but runs the server's completion
                // check, which ends the season with the robot at the goal.
                server->SubmitProgress(UserProxy::Instance()->UserId(), 0);
            }
        }
        if (auto* client = BalloonRaceActivityProxy::Instance(); client && !args.value("signedUp", false)) {
            client->Tick();
            // Settling clears the sign-up. The Tick before it recognises the finished season, and
            // the one after it computes the state the window will show.
            if (client->WaitingSettlement()) client->DoSettlement();
            client->Tick();
        }
    } else if (args.value("signedUp", false)) {
        PlaySeason(args);
    }
    static_cast<UIBalloonRaceSignupView&>(view).OnOpen();
}

} // namespace merrowin
