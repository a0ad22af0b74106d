/*
 * Passes the scene index unchanged to the engine's asynchronous load.
 */
#include "framework/BuildinSceneLoader.h"

#include "engine/SceneLoader.h"

namespace merrowin {

void BuildinSceneLoader::Load(int sceneIndex) {
    engine::SceneLoader::LoadSceneAsync(sceneIndex);
}

} // namespace merrowin
