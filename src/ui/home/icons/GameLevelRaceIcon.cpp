#include "ui/home/icons/GameLevelRaceIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameLevelRaceIcon::Init() { GetGameObject().SetActive(false); }
void GameLevelRaceIcon::UpdateLevelRaceActivity() { GetGameObject().SetActive(false); }

void GameLevelRaceIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
