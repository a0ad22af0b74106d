#include "ui/home/icons/GameWinFlowerCrazeIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinFlowerCrazeIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
