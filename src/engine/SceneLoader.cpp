/*
 * Keeps the list of scene builders and swaps scenes through the engine's scheduler: a load is
 * checked at once but carried out a frame later.
 */
#include "engine/SceneLoader.h"

#include "engine/Engine.h"

#include <stdexcept>
#include <string>

namespace merrowin::engine {

void SceneLoader::SetBuiltinScenes(std::vector<std::function<void()>> scenes) {
    mScenes = std::move(scenes);
}

std::size_t SceneLoader::BuiltinSceneCount() {
    return mScenes.size();
}

void SceneLoader::LoadSceneAsync(int sceneIndex) {
    if (sceneIndex < 0 || static_cast<std::size_t>(sceneIndex) >= mScenes.size() ||
        !mScenes[static_cast<std::size_t>(sceneIndex)])
        throw std::out_of_range("there is no built-in scene " + std::to_string(sceneIndex) +
                                " (the game has " + std::to_string(mScenes.size()) + ")");
    Engine& engine = Engine::Current();
    // The delay takes Unload out of the caller's hook, whose own object may be among those
    // destroyed. The builder is copied, so replacing the list does not affect a waiting load.
    engine.GetScheduler()
        .AfterFrames(1,
                     [build = mScenes[static_cast<std::size_t>(sceneIndex)]] {
                         Engine::Current().GetScene().Unload();
                         build();
                     })
        .AddTo(engine.Lifetime());
}

} // namespace merrowin::engine
