#pragma once

#include <string>

namespace merrowin::engine {
class PrefabRegistry;
}

namespace merrowin::test {

// The game's shipped layouts of the shared pieces the window manager makes (toast, dimming mask, tips
// dialog), for tests whose asset tree is a folder of their own: each built from its file in the built
// asset tree, its images with a plain sprite. Register before the window manager starts.
void RegisterSharedLayouts(engine::PrefabRegistry& prefabs);
// One shipped layout of the built asset tree, built the same way.
void RegisterShippedLayout(engine::PrefabRegistry& prefabs, const std::string& assetPath);

} // namespace merrowin::test
