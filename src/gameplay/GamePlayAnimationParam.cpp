#include "gameplay/GamePlayAnimationParam.h"

#include "framework/ScriptableObjectManager.h"

namespace merrowin {

GamePlayAnimationParam& GamePlayAnimationParam::Instance() {
    static GamePlayAnimationParam instance;
    return instance;
}

void GamePlayAnimationParam::Init() {
    if (const auto asset = ScriptableObjectManager::Instance().GetGamePlayAnimationParam())
        Instance() = *asset;
}

} // namespace merrowin
