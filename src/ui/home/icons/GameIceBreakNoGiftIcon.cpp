#include "ui/home/icons/GameIceBreakNoGiftIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameIceBreakNoGiftIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
