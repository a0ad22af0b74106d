#include "ui/home/icons/GameWinPickOneIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinPickOneIcon::UpdatePickOneActivity() { GetGameObject().SetActive(false); }

} // namespace merrowin
