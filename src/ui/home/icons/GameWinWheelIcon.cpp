#include "ui/home/icons/GameWinWheelIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinWheelIcon::Init() { GetGameObject().SetActive(false); }

void GameWinWheelIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
