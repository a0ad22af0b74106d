#include "gameplay/GameManager.h"

#include "gameplay/GamePlayVehicle.h"

namespace merrowin {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GamePlayVehicle& GameManager::Register(std::unique_ptr<GamePlayVehicle> gamePlay) {
    if (mOwnedGamePlay && mCurrentGamePlay == mOwnedGamePlay.get()) mOwnedGamePlay->ReleaseLevel();
    mOwnedGamePlay = std::move(gamePlay);
    Register(mOwnedGamePlay.get());
    return *mOwnedGamePlay;
}

} // namespace merrowin
