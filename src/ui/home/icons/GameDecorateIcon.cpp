#include "ui/home/icons/GameDecorateIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameDecorateIcon::Init() { GetGameObject().SetActive(false); }
void GameDecorateIcon::UpdateShow() { GetGameObject().SetActive(false); }

void GameDecorateIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
