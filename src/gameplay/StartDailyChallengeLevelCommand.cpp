/*
 * Prepares a GamePlayParam for the challenge level chosen through DailyChallengeProxy and passes
 * it with a new controller to StartGuarded; the callback counts the start, opens the window, may
 * show an ad and finally tells the proxy that the level has begun.
 */
#include "gameplay/StartDailyChallengeLevelCommand.h"

#include "features/daily/DailyChallengeProxy.h"
#include "gameplay/GamePlayVehicle.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"

namespace merrowin {

void StartDailyChallengeLevelCommand::Execute(const engine::INotification& notification) {
    const GameStartChannel* channel = notification.BodyAs<GameStartChannel>();
    UserProxy& user = RegisteredProxy<UserProxy>();
    DailyChallengeProxy& dailyChallenge = RegisteredProxy<DailyChallengeProxy>();
    std::unique_ptr<GamePlayVehicle> controller = BuildController();
    auto param = std::make_shared<GamePlayParam>();
    param->Mode = GamePlayMode::DailyChallengeLevel;
    param->LevelType = static_cast<int32_t>(LevelType::Challenge);
    param->LevelId = dailyChallenge.GetLevelID();
    // As for a bonus level, the difficulty follows the player's next main level, not the challenge
    // level's id.
    param->DifficultyLevel = RegisteredProxy<DifficultyProxy>().GetDifficultyLevel(user.NextLevel());
    param->ConsumeHeartCount = 0;

    StartGuarded(std::move(controller), param, [&](GamePlayVehicle&) {
        CountLevelStart(user);
        UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>();
        // Only an explicit HomePage channel skips the ad; a start without a channel shows it.
        if (!channel || *channel != GameStartChannel::HomePage)
            GameAdsManager::Instance().ShowInterAds("gamestart");
        dailyChallenge.OnLevelStart();
    });
}

} // namespace merrowin
