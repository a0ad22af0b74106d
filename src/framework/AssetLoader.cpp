/*
 * Forwards asset loads to the engine's bundle manager and finds sprites by name in atlases kept in
 * ResPool. A sprite lookup runs from LoadSprite through CachedAtlas to the pool and loads a
 * missing atlas on the spot. PreloadSpriteAtlas fills the same pool under the same paths ahead of
 * time, so later lookups find their atlas there without loading.
 */
#include "framework/AssetLoader.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/ResPool.h"

namespace merrowin {
namespace {

engine::AssetBundleManager& Manager() { return engine::AssetBundleManager::Instance(); }

constexpr float DELAY_RELEASE_SECONDS = 10;

// Removes ".png" wherever it occurs, not just at the end: "avatar_3.png" becomes "avatar_3".
// Lookups in the atlases use names without it.
std::string WithoutPng(std::string_view name) {
    std::string out(name);
    for (size_t at = out.find(".png"); at != std::string::npos; at = out.find(".png", at)) out.erase(at, 4);
    return out;
}

} // namespace

// The order matters twice: LoadSprite searches from the front, so the first atlas holding a name
// wins, and the first four entries form the preload list below.
const std::array<std::string_view, 6> AssetLoader::AtlasSprites = {
    "Assets/Game/GameRes/Atlas/atlas_common.spriteatlas",     "Assets/Game/GameRes/Atlas/atlas_pass.spriteatlas",
    "Assets/Game/GameRes/Atlas/atlas_tiles_1.spriteatlas",    "Assets/Game/GameRes/Atlas/atlas_background.spriteatlas",
    "Assets/Game/GameRes/Atlas/atlas_balloon.spriteatlas",    "Assets/Game/GameRes/Atlas/atlas_levelrace.spriteatlas",
};

// Built from the array above, so it must stay below it in this file. Moving an atlas into or out
// of the first four places changes what is preloaded.
const std::vector<std::string> AssetLoader::AtlasSpritesPreload(AtlasSprites.begin(), AtlasSprites.begin() + 4);

engine::AssetRequest* AssetLoader::LoadAsset(std::string_view assetPath, engine::AssetType type) {
    return Manager().LoadAsset(assetPath, type);
}

void AssetLoader::LoadAssetAsync(std::string_view assetPath, engine::AssetType type,
                                 std::function<void(engine::Asset*)> loadCallback) {
    engine::AssetRequest* request = Manager().LoadAssetAsync(assetPath, type);
    // The handler owns the callback, which therefore survives until the load completes. It
    // receives a plain pointer to the asset and should check it for null, as CachedAtlas does.
    request->AddCompletedHandler([loadCallback = std::move(loadCallback)](engine::AssetRequest& done) {
        if (loadCallback) loadCallback(done.GetAsset());
    });
}

// Takes the request rather than the asset, so a caller of LoadAsset has to keep the returned
// pointer to release it.
void AssetLoader::UnloadAsset(engine::AssetRequest* request) { Manager().Release(request); }

bool AssetLoader::IsExistPath(std::string_view assetPath) { return Manager().Exists(assetPath); }

void AssetLoader::ReleaseAsset(std::string_view) {}

void AssetLoader::DelayReleaseAsset(std::string_view assetPath) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Without a running engine there is no scheduler, and the call does nothing.
    if (!engine) return;
    // The path is copied into a string because the view's text may be gone when the timer fires.
    // The timer is tied to the engine's lifetime.
    engine->GetScheduler()
        .After(DELAY_RELEASE_SECONDS, engine::TimeKind::Scaled, [path = std::string(assetPath)] { ReleaseAsset(path); })
        .AddTo(engine->Lifetime());
}

// Returns the pooled atlas or loads it at once and pools it under its path. A failed load puts
// nothing in the pool, so the next call tries again.
engine::SpriteAtlas* AssetLoader::CachedAtlas(std::string_view atlasPath) {
    if (auto* atlas = ResPool::Get<engine::SpriteAtlas>(atlasPath)) return atlas;
    engine::AssetRequest* request = LoadAsset(atlasPath, engine::AssetType::Of<engine::SpriteAtlas>());
    if (!request->GetAsset()) return nullptr;
    ResPool::Push(atlasPath, request->ShareAsset());
    return request->GetAsset<engine::SpriteAtlas>();
}

// Tries the named atlas first, then the whole list, so a wrong or unloadable atlas name still
// finds a sprite held elsewhere. A miss in every atlas is logged and gives null, which callers
// must handle.
const engine::Sprite* AssetLoader::LoadSprite(std::string_view spriteName, std::string_view spriteAtlas) {
    const std::string name = WithoutPng(spriteName);
    if (!spriteAtlas.empty()) {
        if (const auto* atlas = CachedAtlas(spriteAtlas)) {
            if (const auto* sprite = atlas->GetSprite(name)) return sprite;
        }
    }
    for (const std::string_view atlasPath : AtlasSprites) {
        if (const auto* atlas = CachedAtlas(atlasPath)) {
            if (const auto* sprite = atlas->GetSprite(name)) return sprite;
        }
    }
    engine::Log::Error("没有找到名为" + name + "的图片...");
    return nullptr;
}

const engine::Sprite* AssetLoader::GetAvatarSprite(int avatarId) {
    return LoadSprite("avatar_" + std::to_string(avatarId));
}

const engine::Sprite* AssetLoader::GetAvatarFrameSprite(int avatarFrameId) {
    return LoadSprite("profile_frame" + std::to_string(avatarFrameId));
}

const engine::Sprite* AssetLoader::GetAvatarBadgeSprite(int avatarBadgeId) {
    return LoadSprite("profile_badge" + std::to_string(avatarBadgeId));
}

void AssetLoader::PreloadSpriteAtlas(std::function<void()> callback, const std::vector<std::string>& preloadSprites) {
    struct Progress {
        size_t loaded = 0;
        size_t total;
        std::function<void()> callback;
        // The total is fixed before the first count, so the callback runs once, on the last atlas.
        // With four paths and one already pooled, the count starts at 1 and the third finished
        // load triggers it.
        void Count() {
            if (++loaded == total && callback) callback();
        }
    };
    // Shared by the completion handlers, which keep the count alive after this function has
    // returned.
    auto progress = std::make_shared<Progress>(Progress{0, preloadSprites.size(), std::move(callback)});
    for (const std::string& path : preloadSprites) {
        // Pooled atlases count immediately; if all are pooled, the callback runs before this
        // function returns.
        if (ResPool::Get<engine::SpriteAtlas>(path)) {
            progress->Count();
            continue;
        }
        engine::AssetRequest* request =
            Manager().LoadAssetAsync(path, engine::AssetType::Of<engine::SpriteAtlas>());
        request->AddCompletedHandler([progress, path](engine::AssetRequest& done) {
            ResPool::Push(path, done.ShareAsset());
            progress->Count();
        });
    }
}

} // namespace merrowin
