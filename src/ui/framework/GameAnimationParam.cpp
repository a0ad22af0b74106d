/*
 * Loads the shared animation settings once; if the load gives null, a later call tries again.
 */
#include "ui/framework/GameAnimationParam.h"

#include "framework/ScriptableObjectManager.h"

namespace merrowin {

void GameAnimationParam::Init() {
    if (!mInstance) mInstance = ScriptableObjectManager::Instance().GetGameAnimationParam();
}

} // namespace merrowin
