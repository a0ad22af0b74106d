#include "ui/framework/UIHelper.h"

#include "engine/GameObject.h"
#include "framework/AssetLoader.h"
#include "framework/ScriptableObjectManager.h"
#include "framework/UIAssetPathConfig.h"
#include "tables/TableManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <stdexcept>

namespace merrowin {

void UIHelper::InitUIAssetPath() {
    if (const auto config = ScriptableObjectManager::Instance().GetUIPathConfig())
        for (const UIPathPair& pair : config->pathList)
            if (!sUIPathDict.contains(pair.uiBaseClassName))
                AddUIPath(pair.uiBaseClassName, pair.uiPrefabPath);
    for (const auto& [name, entry] : UIWindowRegistry::Instance().Entries())
        if (!sUIPathDict.contains(name)) AddUIPath(name, entry.prefabPath);
}

void UIHelper::AddUIPath(const std::string& uiName, const std::string& uiPath) {
    if (uiName.empty() || uiPath.empty()) return;
    if (!sUIPathDict.emplace(uiName, uiPath).second)
        throw std::logic_error("window class with two template paths: " + uiName);
}

std::string UIHelper::GetAssetPathByUIName(std::string_view uiClassName) {
    const auto it = sUIPathDict.find(uiClassName);
    return it == sUIPathDict.end() ? std::string() : it->second;
}

void UIHelper::RecycleUIWindow(engine::GameObject* go) {
    if (go) go->Destroy();
}

const engine::Sprite* UIHelper::GetItemSprite(int itemId) {
    if (const auto it = sItemSpriteDict.find(itemId); it != sItemSpriteDict.end()) return it->second;
    const Tab_Item* row = TableManager::GetItemByID(itemId);
    if (!row) return nullptr;
    const engine::Sprite* sprite = AssetLoader::LoadSprite(row->ItemImage, COMMON_ATLAS);
    if (sprite) sItemSpriteDict[itemId] = sprite;
    return sprite;
}

std::string_view UIHelper::PassItemSpriteName(int itemType) {
    switch (itemType) {
    case 1:
        return "ui_pass_coin.png";
    case 2:
        return "ui_pass_undo.png";
    case 3:
        return "ui_pass_reserve.png";
    case 4:
        return "ui_pass_shuffle.png";
    case 5:
        return "ui_pass_expansion.png";
    default:
        return {};
    }
}

const engine::Sprite* UIHelper::GetPassItemSprite(int itemType) {
    if (const auto it = sPassItemSpriteDict.find(itemType); it != sPassItemSpriteDict.end())
        return it->second;
    const engine::Sprite* sprite = AssetLoader::LoadSprite(PassItemSpriteName(itemType), PASS_ATLAS);
    if (sprite) sPassItemSpriteDict[itemType] = sprite;
    return sprite;
}

} // namespace merrowin
