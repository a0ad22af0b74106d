#include "ui/home/icons/GameWinEndlessSaleIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinEndlessSaleIcon::Init() { GetGameObject().SetActive(false); }
void GameWinEndlessSaleIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
