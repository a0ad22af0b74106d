#include "ui/home/icons/GameWinPassNewIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinPassNewIcon::UpdateShow() { GetGameObject().SetActive(false); }
void GameWinPassNewIcon::Init() { GetGameObject().SetActive(false); }

void GameWinPassNewIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
