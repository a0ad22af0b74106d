#pragma once

// A shipped window layout of the built asset tree, for a test whose asset root is a folder of its own:
// the engine's prefab registry builds it from the tree (sprites left out).

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/prefab/PrefabBuilder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace merrowin::test {

inline void UseShippedPrefab(engine::Engine& engine, const std::string& assetPath) {
    const std::filesystem::path file = std::filesystem::path(MERROWIN_ASSET_DIR) / assetPath;
    engine.GetPrefabs().Register(assetPath, [file, assetPath](engine::GameObject& root) {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw std::runtime_error("no built layout at " + file.string());
        std::ostringstream text;
        text << in.rdbuf();
        engine::prefab::BuildFromText(
            text.str(), assetPath, root,
            [](std::string_view, std::string_view) -> const engine::Sprite* { return nullptr; });
    });
}

} // namespace merrowin::test
