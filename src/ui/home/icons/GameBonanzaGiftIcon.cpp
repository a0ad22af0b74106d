#include "ui/home/icons/GameBonanzaGiftIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameBonanzaGiftIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
