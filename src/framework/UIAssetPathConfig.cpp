#include "framework/UIAssetPathConfig.h"

#include <algorithm>

namespace merrowin {

std::string UIAssetPathConfig::GetUIPathByClassName(std::string_view className) const {
    if (className.empty()) return "";
    const auto it = std::find_if(pathList.begin(), pathList.end(),
                                 [&](const UIPathPair& pair) { return pair.uiBaseClassName == className; });
    return it == pathList.end() ? "" : it->uiPrefabPath;
}

void UIAssetPathConfig::AddUIPath(const UIPathPair& pair) {
    if (pair.uiPrefabPath.empty() || pair.uiBaseClassName.empty()) return;
    if (UpdatePairByClassName(pair) || UpdatePairByPath(pair)) return;
    pathList.push_back(pair);
}

bool UIAssetPathConfig::UpdatePairByClassName(const UIPathPair& pair) {
    for (auto& existing : pathList) {
        if (existing.uiBaseClassName == pair.uiBaseClassName) {
            existing.uiPrefabPath = pair.uiPrefabPath;
            return true;
        }
    }
    return false;
}

bool UIAssetPathConfig::UpdatePairByPath(const UIPathPair& pair) {
    for (auto& existing : pathList) {
        if (existing.uiPrefabPath == pair.uiPrefabPath) {
            existing.uiBaseClassName = pair.uiBaseClassName;
            return true;
        }
    }
    return false;
}

} // namespace merrowin
