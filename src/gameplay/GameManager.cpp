/*
 * Owns the controller handed over at level start and ties it to the running engine; one that is
 * still current has its level released before it is destroyed.
 */
#include "gameplay/GameManager.h"

#include "engine/Engine.h"
#include "gameplay/GamePlayVehicle.h"

namespace merrowin {

GameManager::GameManager() = default;
GameManager::~GameManager() = default;

GamePlayVehicle& GameManager::Register(std::unique_ptr<GamePlayVehicle> gamePlay) {
    if (mOwnedGamePlay && mCurrentGamePlay == mOwnedGamePlay.get()) mOwnedGamePlay->ReleaseLevel();
    mOwnedGamePlay = std::move(gamePlay);
    Register(mOwnedGamePlay.get());
    // A live token means the shutdown callback is already registered; without this check each new
    // level would add another.
    if (engine::Engine* engine = engine::Engine::TryCurrent(); engine && !mOwnerEngine.IsAlive()) {
        mOwnerEngine = engine->Lifetime().Token();
        engine->Lifetime().OnCancel([this] { ReleaseOwnedGamePlay(); });
    }
    return *mOwnedGamePlay;
}

void GameManager::ReleaseOwnedGamePlay() {
    // Cleared so that a later engine gets its own shutdown callback.
    mOwnerEngine = {};
    if (!mOwnedGamePlay) return;
    if (mCurrentGamePlay == mOwnedGamePlay.get()) mOwnedGamePlay->ReleaseLevel();
    if (mCurrentGamePlay == mOwnedGamePlay.get()) mCurrentGamePlay = nullptr;
    mOwnedGamePlay.reset();
}

} // namespace merrowin
