#include "gameplay/GamePlayAnimationParam.h"

#include "framework/ScriptableObjectManager.h"

namespace merrowin {

void GamePlayAnimationParam::Init() {
    if (!mInstance) mInstance = ScriptableObjectManager::Instance().GetGamePlayAnimationParam();
}

} // namespace merrowin
