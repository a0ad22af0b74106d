#include "ui/home/icons/GameWinStreakIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinStreakIcon::Init() { GetGameObject().SetActive(false); }
void GameWinStreakIcon::UpdateWinStreakActivity() { GetGameObject().SetActive(false); }
void GameWinStreakIcon::RefreshWinStreakShow() { GetGameObject().SetActive(false); }

void GameWinStreakIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
