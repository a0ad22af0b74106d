#include "ui/home/icons/GameWinRiseUpIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinRiseUpIcon::Init() { GetGameObject().SetActive(false); }
void GameWinRiseUpIcon::UpdateRiseUpActivity() { GetGameObject().SetActive(false); }

void GameWinRiseUpIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
