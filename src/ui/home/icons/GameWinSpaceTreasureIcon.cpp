#include "ui/home/icons/GameWinSpaceTreasureIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinSpaceTreasureIcon::Init() { GetGameObject().SetActive(false); }
void GameWinSpaceTreasureIcon::UpdateShow() { GetGameObject().SetActive(false); }

void GameWinSpaceTreasureIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
