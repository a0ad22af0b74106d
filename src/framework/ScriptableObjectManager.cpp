#include "framework/ScriptableObjectManager.h"

#include "framework/AssetLoader.h"
#include "framework/Res.h"
#include "framework/UIAssetPathConfig.h"
#include "gameplay/GamePlayAnimationParam.h"

#include <string_view>

namespace merrowin {

namespace {
// Loads, takes a share of the asset and lets the request go at once.
template <class T> std::shared_ptr<T> LoadConfig(std::string_view assetPath) {
    engine::AssetRequest* request = AssetLoader::LoadAsset(assetPath, engine::AssetType::Of<T>());
    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(request->ShareAsset());
    AssetLoader::UnloadAsset(request);
    return asset;
}
} // namespace

std::shared_ptr<UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() const {
    return LoadConfig<UIAssetPathConfig>(MerrowinConst::Res::UIASSETPATHCONFIG);
}

std::shared_ptr<GamePlayAnimationParam> ScriptableObjectManager::GetGamePlayAnimationParam() const {
    return LoadConfig<GamePlayAnimationParam>(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG);
}

} // namespace merrowin
