#include "ui/home/icons/GameWinKeyChallengeIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinKeyChallengeIcon::Init() { GetGameObject().SetActive(false); }
void GameWinKeyChallengeIcon::UpdateShow() { GetGameObject().SetActive(false); }

void GameWinKeyChallengeIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
