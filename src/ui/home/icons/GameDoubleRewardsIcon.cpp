#include "ui/home/icons/GameDoubleRewardsIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameDoubleRewardsIcon::Init() { GetGameObject().SetActive(false); }
void GameDoubleRewardsIcon::Tick() { GetGameObject().SetActive(false); }

} // namespace merrowin
