#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetBundleManager.h"
#include "engine/assets/Sprite.h"

namespace merrowin {

// The game's way to its assets: loads by full asset path through the asset-bundle manager, sprites
// by name across the sprite atlases. Loaded assets stay loaded for the whole run.
class AssetLoader {
public:
    // The common atlases, in the order a sprite is looked for; the first four are preloaded.
    static const std::array<std::string_view, 6> AtlasSprites;
    static const std::vector<std::string> AtlasSpritesPreload;

    // A done request; the caller reads the asset from it and releases it with UnloadAsset.
    static engine::AssetRequest* LoadAsset(std::string_view assetPath, engine::AssetType type);
    // The asset as a T, or null when it is missing or of another type. The request is kept, so the
    // pointer stays valid.
    template <class T>
    static T* LoadAsset(std::string_view assetPath) {
        engine::AssetRequest* request = LoadAsset(assetPath, engine::AssetType::Of<T>());
        return request->GetAsset<T>();
    }

    // On a later frame, calls `loadCallback` (when set) with the asset, null when missing. The
    // callback is added after any handlers already on the request.
    static void LoadAssetAsync(std::string_view assetPath, engine::AssetType type,
                               std::function<void(engine::Asset*)> loadCallback);
    template <class T>
    static void LoadAssetAsync(std::string_view assetPath, std::function<void(T*)> loadCallback) {
        LoadAssetAsync(assetPath, engine::AssetType::Of<T>(),
                       [loadCallback = std::move(loadCallback)](engine::Asset* asset) {
                           if (loadCallback) loadCallback(dynamic_cast<T*>(asset));
                       });
    }

    static void UnloadAsset(engine::AssetRequest* request);
    static bool IsExistPath(std::string_view assetPath);
    // Nothing is ever released; these keep the calls of the game's code meaningful.
    static void ReleaseAsset(std::string_view assetPath);
    static void DelayReleaseAsset(std::string_view assetPath);

    // A sprite by name (".png" removed from it), from `spriteAtlas` when given and there, else from
    // the common atlases in order; null and one error line when it is nowhere.
    static const engine::Sprite* LoadSprite(std::string_view spriteName, std::string_view spriteAtlas = {});
    static const engine::Sprite* GetAvatarSprite(int avatarId);
    static const engine::Sprite* GetAvatarFrameSprite(int avatarFrameId);
    static const engine::Sprite* GetAvatarBadgeSprite(int avatarBadgeId);

    // Loads the atlases into ResPool and calls back once all are there: at once when all already
    // are, never for an empty list.
    static void PreloadSpriteAtlas(std::function<void()> callback, const std::vector<std::string>& preloadSprites);

private:
    static engine::SpriteAtlas* CachedAtlas(std::string_view atlasPath);
};

} // namespace merrowin
