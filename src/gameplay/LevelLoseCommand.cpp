#include "gameplay/LevelLoseCommand.h"

#include "engine/save/SaveFile.h"
#include "gameplay/LevelLoseParam.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameLoseUI.h"

#include <any>

namespace merrowin {

void LevelLoseCommand::Execute(const engine::INotification& notification) {
    std::any argument;
    if (const auto* lose = notification.BodyAs<LevelLoseParam>()) argument = *lose;
    // The loss is booked before this command runs; it must survive the app being killed now.
    engine::SaveFile::Commit();
    UIManager::Instance().OpenUIWindow<GameLoseUI>()->Refresh({argument});
}

} // namespace merrowin
