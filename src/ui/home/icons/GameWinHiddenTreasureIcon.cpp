#include "ui/home/icons/GameWinHiddenTreasureIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinHiddenTreasureIcon::Init() { GetGameObject().SetActive(false); }
void GameWinHiddenTreasureIcon::UpdateShow() { GetGameObject().SetActive(false); }

void GameWinHiddenTreasureIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
