#pragma once

#include "engine/assets/Asset.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// The window path map's file that cannot be read; the message says where.
class UIAssetPathConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The window path map's file: {"pathList": [{"uiBaseClassName": ..., "uiPrefabPath": ...}, ...]}.
// Throws UIAssetPathConfigError for anything else, an empty name or path, or a class named twice.
UIAssetPathConfig ParseUIAssetPathConfig(std::string_view text);

} // namespace merrowin
