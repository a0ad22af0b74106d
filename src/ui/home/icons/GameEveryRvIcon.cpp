#include "ui/home/icons/GameEveryRvIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameEveryRvIcon::Init() { GetGameObject().SetActive(false); }
void GameEveryRvIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
