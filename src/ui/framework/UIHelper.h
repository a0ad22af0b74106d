#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace merrowin {

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

// Window template paths by class name, and the item icons of reward lists.
class UIHelper {
public:
    static constexpr std::string_view COMMON_ATLAS = "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas";
    static constexpr std::string_view PASS_ATLAS = "Assets/Game/GameRes/Atlas/atlas_pass.spriteatlas";

    // Fills the path map from the window path table (content), then from the window registry for
    // every class the table leaves out; a registered path the table contradicts is logged.
    static void InitUIAssetPath();
    // Both non-empty: adds the pair; a class name added twice throws std::logic_error.
    static void AddUIPath(const std::string& uiName, const std::string& uiPath);
    // Empty for an empty or unknown name.
    static std::string GetAssetPathByUIName(std::string_view uiClassName);
    static void RecycleUIWindow(engine::GameObject* go);

    // The icon of an item id from the common atlas; cached once found.
    static const engine::Sprite* GetItemSprite(int itemId);
    // The season-pass icon of an item type (coins and the four boosters); cached once found.
    static const engine::Sprite* GetPassItemSprite(int itemType);
    static std::string_view PassItemSpriteName(int itemType);

    // A full-screen background ("Assets/Game/GameRes/Sprites/Bg/<index>.bytes", a PNG file) and its
    // small icon ("…/BgIcon/<index>.bytes") as pictures of the image's own size, pivot in the centre;
    // cached. Null (logged) when the file is missing or holds no PNG image.
    static const engine::Sprite* GetBg(int bgIndex);
    static const engine::Sprite* GetBgIcon(int bgIndex);

private:
    using PictureCache = std::map<int, std::unique_ptr<engine::Sprite>>;
    static const engine::Sprite* LoadPicture(PictureCache& cache, std::string_view folder, int index);

    static inline std::map<std::string, std::string, std::less<>> sUIPathDict;
    static inline std::map<int, const engine::Sprite*> sItemSpriteDict;
    static inline std::map<int, const engine::Sprite*> sPassItemSpriteDict;
    static inline PictureCache sBgSprDict;
    static inline PictureCache sBgIconSprDict;
};

} // namespace merrowin
