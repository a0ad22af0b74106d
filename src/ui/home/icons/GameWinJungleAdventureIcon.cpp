#include "ui/home/icons/GameWinJungleAdventureIcon.h"

#include "engine/GameObject.h"

namespace merrowin {

void GameWinJungleAdventureIcon::Init() { GetGameObject().SetActive(false); }
void GameWinJungleAdventureIcon::UpdateShow() { GetGameObject().SetActive(false); }

} // namespace merrowin
