#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace merrowin::engine {

// The scenes built into the game, by index: each a function that builds its objects in the current
// engine's scene. Loading one replaces the current scene on the next frame, in its Scheduler phase:
// every root not kept across scene loads is destroyed, then the new scene is built. A load still
// waiting when the engine shuts down is dropped.
class SceneLoader {
public:
    static void SetBuiltinScenes(std::vector<std::function<void()>> scenes);
    static std::size_t BuiltinSceneCount();
    // Throws std::out_of_range for an index with no scene, and std::logic_error with no engine running;
    // the current scene is left as it is.
    static void LoadSceneAsync(int sceneIndex);

private:
    static inline std::vector<std::function<void()>> mScenes;
};

} // namespace merrowin::engine
