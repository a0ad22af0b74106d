#include "framework/UIAssetPathConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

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

UIAssetPathConfig ParseUIAssetPathConfig(std::string_view text) {
    const auto fail = [](const std::string& what) {
        throw UIAssetPathConfigError("window path map: " + what);
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        fail(std::string("not JSON: ") + error.what());
    }
    if (!json.is_object() || !json.contains("pathList") || !json["pathList"].is_array())
        fail("expected an object with a \"pathList\" array");
    for (const auto& [field, value] : json.items())
        if (field != "pathList") fail("unknown field \"" + field + "\"");
    UIAssetPathConfig config;
    std::set<std::string, std::less<>> names;
    const nlohmann::json& list = json["pathList"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& row = list[i];
        const std::string where = "pathList[" + std::to_string(i) + "]";
        if (!row.is_object() || row.size() != 2 || !row.contains("uiBaseClassName") ||
            !row.contains("uiPrefabPath") || !row["uiBaseClassName"].is_string() ||
            !row["uiPrefabPath"].is_string())
            fail(where + ": expected {\"uiBaseClassName\": text, \"uiPrefabPath\": text}");
        UIPathPair pair{row["uiBaseClassName"].get<std::string>(), row["uiPrefabPath"].get<std::string>()};
        if (pair.uiBaseClassName.empty() || pair.uiPrefabPath.empty())
            fail(where + ": an empty class name or path");
        if (!names.insert(pair.uiBaseClassName).second)
            fail(where + ": " + pair.uiBaseClassName + " has a row already");
        config.pathList.push_back(std::move(pair));
    }
    return config;
}

} // namespace merrowin
