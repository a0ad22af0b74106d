#include "ui/home/icons/GameWinTempleGoldIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinTempleGoldIcon::Init() { GetGameObject().SetActive(false); }
void GameWinTempleGoldIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
