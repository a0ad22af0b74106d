#include "ui/home/icons/GameRemoveAdsGiftIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameRemoveAdsGiftIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
