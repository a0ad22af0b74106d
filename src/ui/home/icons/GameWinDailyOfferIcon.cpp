#include "ui/home/icons/GameWinDailyOfferIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinDailyOfferIcon::Init() { GetGameObject().SetActive(false); }
void GameWinDailyOfferIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
