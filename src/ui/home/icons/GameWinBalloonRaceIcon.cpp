#include "ui/home/icons/GameWinBalloonRaceIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinBalloonRaceIcon::Init() { GetGameObject().SetActive(false); }
void GameWinBalloonRaceIcon::UpdateBalloonRaceActivity() { GetGameObject().SetActive(false); }

void GameWinBalloonRaceIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
