#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace merrowin {

// A window class and the asset path of its scene template.
struct UIPathPair {
    std::string uiBaseClassName;
    std::string uiPrefabPath;

    bool operator==(const UIPathPair&) const = default;
};

// The window path map, a configuration asset at "Assets/Game/GameRes/Configs/UIAssetPathConfig.asset".
class UIAssetPathConfig final : public engine::Asset {
public:
    std::vector<UIPathPair> pathList;

    // The template path of the first pair with that class name (exact case); "" when there is none.
    std::string GetUIPathByClassName(std::string_view className) const;
    // Ignores a pair with an empty path or class name; otherwise updates the pair with that class
    // name, else renames the pair with that path, else appends.
    void AddUIPath(const UIPathPair& pair);
    bool UpdatePairByClassName(const UIPathPair& pair);
    bool UpdatePairByPath(const UIPathPair& pair);
};

} // namespace merrowin
