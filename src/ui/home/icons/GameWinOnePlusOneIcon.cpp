#include "ui/home/icons/GameWinOnePlusOneIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinOnePlusOneIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
