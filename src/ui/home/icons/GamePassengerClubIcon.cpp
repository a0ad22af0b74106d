#include "ui/home/icons/GamePassengerClubIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GamePassengerClubIcon::Init() { GetGameObject().SetActive(false); }
void GamePassengerClubIcon::UpdateShow() { GetGameObject().SetActive(false); }

void GamePassengerClubIcon::DoAnimation(std::function<void()> /*hitCallback*/, std::function<void()> completedCallback) {
    if (completedCallback) completedCallback();
}

} // namespace merrowin
