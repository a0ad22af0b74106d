#include "gameplay/GameManager.h"

namespace merrowin {

void GameManager::Register(GamePlayVehicle* gamePlay) {
    mCurrentGamePlay = gamePlay;
    mSingleUseData.Reset();
}

} // namespace merrowin
