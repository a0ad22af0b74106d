#include "ui/home/icons/HomePageWinningStreakProgress.h"

#include "engine/GameObject.h"

namespace merrowin {

void HomePageWinningStreakProgress::UpdateWinningStreak() { GetGameObject().SetActive(false); }
void HomePageWinningStreakProgress::Init() { GetGameObject().SetActive(false); }
void HomePageWinningStreakProgress::RefreshWinningStreakShow() { GetGameObject().SetActive(false); }

void HomePageWinningStreakProgress::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
