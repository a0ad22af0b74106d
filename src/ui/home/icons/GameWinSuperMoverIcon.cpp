#include "ui/home/icons/GameWinSuperMoverIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinSuperMoverIcon::Init() { GetGameObject().SetActive(false); }
void GameWinSuperMoverIcon::PlayStartAnimation() { GetGameObject().SetActive(false); }
void GameWinSuperMoverIcon::UpdateSuperMoverActivity() { GetGameObject().SetActive(false); }
void GameWinSuperMoverIcon::RankingDown() { GetGameObject().SetActive(false); }
void GameWinSuperMoverIcon::RefreshRanking() { GetGameObject().SetActive(false); }

void GameWinSuperMoverIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
