/*
 * Turns window class names into template paths, and item or picture numbers into sprites, all kept
 * in static maps shared by the whole program. InitUIAssetPath has to run before
 * GetAssetPathByUIName can find anything; UIManager::Init sees to that. The sprite getters share
 * one pattern: look in the cache, load on a miss, and store only a success, so a failed load is
 * tried again at the next call. Atlas sprites are cached as plain pointers, while pictures read
 * from files are owned by their cache.
 */
#include "ui/framework/UIHelper.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/Sprite.h"
#include "framework/AssetLoader.h"
#include "framework/ScriptableObjectManager.h"
#include "framework/UIAssetPathConfig.h"
#include "tables/TableManager.h"
#include "ui/framework/UIWindowRegistry.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace merrowin {

void UIHelper::InitUIAssetPath() {
    // Holds the config's rows apart from sUIPathDict, which may already have paths added earlier,
    // so the registry below is compared with the config alone. Of two rows for one class the first
    // counts, here and in the dictionary.
    std::map<std::string, std::string, std::less<>> table;
    if (const auto config = ScriptableObjectManager::Instance().GetUIPathConfig())
        for (const UIPathPair& pair : config->pathList) {
            table.emplace(pair.uiBaseClassName, pair.uiPrefabPath);
            if (!sUIPathDict.contains(pair.uiBaseClassName))
                AddUIPath(pair.uiBaseClassName, pair.uiPrefabPath);
        }
    // The table is where the paths live; a class it does not list yet opens from the path it was
    // registered with, and a registered path the table contradicts is a slip the table wins over.
    for (const auto& [name, entry] : UIWindowRegistry::Instance().Entries()) {
        const auto row = table.find(name);
        if (row != table.end() && row->second != entry.prefabPath)
            engine::Log::Error("window " + name + " is registered with " + entry.prefabPath +
                               " but the window path table has " + row->second);
        // AddUIPath throws on a name it already has, so this check is what lets the table's path
        // stand and lets the method run a second time.
        if (!sUIPathDict.contains(name)) AddUIPath(name, entry.prefabPath);
    }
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

namespace {

// The size a PNG file's header gives; false for bytes that are no PNG image.
bool PngSize(std::span<const uint8_t> bytes, glm::vec2& size) {
    static constexpr std::array<uint8_t, 8> SIGNATURE = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach to the end of the height field: 8 of signature, 4 of chunk length, 4 of chunk
    // type, then the width at 16 to 19 and the height at 20 to 23. Anything shorter would be read
    // past its end.
    if (bytes.size() < 24 || !std::equal(SIGNATURE.begin(), SIGNATURE.end(), bytes.begin())) return false;
    const auto word = [&](std::size_t at) {
        // PNG numbers are big-endian: the bytes 00 00 04 38 give 4 * 256 + 56 = 1080. Each byte is
        // widened first, since 0x80 or more shifted by 24 does not fit a signed int.
        return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
               static_cast<uint32_t>(bytes[at + 2]) << 8 | static_cast<uint32_t>(bytes[at + 3]);
    };
    const uint32_t width = word(16), height = word(20);
    if (width == 0 || height == 0) return false;
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

} // namespace

const engine::Sprite* UIHelper::LoadPicture(PictureCache& cache, std::string_view folder, int index) {
    if (const auto it = cache.find(index); it != cache.end()) return it->second.get();
    const std::string path =
        "Assets/Game/GameRes/Sprites/" + std::string(folder) + "/" + std::to_string(index) + ".bytes";
    engine::AssetRequest* request = AssetLoader::LoadAsset(path, engine::AssetType::Of<engine::TextAsset>());
    const auto* file = request->GetAsset<engine::TextAsset>();
    glm::vec2 size{0.0f};
    // Measured before the unload below, as the bytes come from the loaded asset; after it only
    // size and image are used.
    const bool image = file && PngSize(file->Bytes(), size);
    AssetLoader::UnloadAsset(request);
    if (!image) {
        engine::Log::Error("UIHelper: no picture at " + path);
        return nullptr;
    }
    auto picture = std::make_unique<engine::Sprite>(path, size, glm::vec4(1.0f));
    picture->SetImageFile(engine::AssetBundleManager::Instance().GetAssetRoot() / path);
    // The map holds a unique_ptr, so the pointer handed out keeps its address as the cache grows.
    return cache.emplace(index, std::move(picture)).first->second.get();
}

const engine::Sprite* UIHelper::GetBg(int bgIndex) {
    return LoadPicture(sBgSprDict, "Bg", bgIndex);
}

const engine::Sprite* UIHelper::GetBgIcon(int bgIndex) {
    return LoadPicture(sBgIconSprDict, "BgIcon", bgIndex);
}

} // namespace merrowin
