#include "gameplay/LevelLoseCommand.h"

#include "gameplay/LevelLoseParam.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameLoseUI.h"

#include <any>

namespace merrowin {

void LevelLoseCommand::Execute(const engine::INotification& notification) {
    std::any argument;
    if (const auto* lose = notification.BodyAs<LevelLoseParam>()) argument = *lose;
    UIManager::Instance().OpenUIWindow<GameLoseUI>()->Refresh({argument});
}

} // namespace merrowin
