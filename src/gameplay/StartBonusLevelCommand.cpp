/*
 * Prepares a GamePlayParam for the player's next bonus level and passes it with a new controller
 * to StartGuarded, whose callback counts the start, opens the level window and then asks for the
 * interstitial ad.
 */
#include "gameplay/StartBonusLevelCommand.h"

#include "gameplay/GamePlayVehicle.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"

namespace merrowin {

void StartBonusLevelCommand::Execute(const engine::INotification&) {
    UserProxy& user = RegisteredProxy<UserProxy>();
    std::unique_ptr<GamePlayVehicle> controller = BuildController();
    auto param = std::make_shared<GamePlayParam>();
    param->Mode = GamePlayMode::BonusLevel;
    param->LevelType = static_cast<int32_t>(LevelType::Bonus);
    param->LevelId = user.NextBonusLevel();
    // Difficulty is looked up for the next main level, not for the bonus level's own id.
    param->DifficultyLevel = RegisteredProxy<DifficultyProxy>().GetDifficultyLevel(user.NextLevel());
    // With 0 here, a bonus level costs no heart.
    param->ConsumeHeartCount = 0;

    StartGuarded(std::move(controller), param, [&](GamePlayVehicle&) {
        CountLevelStart(user);
        UIManager::Instance().OpenUIWindow<GameViewPorvantaUI>();
        GameAdsManager::Instance().ShowInterAds("gamestart");
    });
}

} // namespace merrowin
