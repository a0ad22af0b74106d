#include "ui/home/icons/GameWinTrophyRushIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinTrophyRushIcon::Init() { GetGameObject().SetActive(false); }
void GameWinTrophyRushIcon::PlayStartAnimation() { GetGameObject().SetActive(false); }
void GameWinTrophyRushIcon::UpdateTrophyRushActivity() { GetGameObject().SetActive(false); }
void GameWinTrophyRushIcon::RankingDown() { GetGameObject().SetActive(false); }
void GameWinTrophyRushIcon::RefreshRanking() { GetGameObject().SetActive(false); }

void GameWinTrophyRushIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
