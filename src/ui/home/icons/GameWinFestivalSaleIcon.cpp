#include "ui/home/icons/GameWinFestivalSaleIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinFestivalSaleIcon::Init() { GetGameObject().SetActive(false); }
void GameWinFestivalSaleIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
