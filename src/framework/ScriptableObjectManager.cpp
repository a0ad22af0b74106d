#include "framework/ScriptableObjectManager.h"

#include "engine/assets/AssetRequest.h"
#include "framework/AssetLoader.h"
#include "framework/Res.h"
#include "framework/UIAssetPathConfig.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "shell/GameBaseConfig.h"
#include "ui/framework/GameAnimationParam.h"

namespace merrowin {
namespace {

// A synchronous read whose request is released at once; the shared asset outlives it.
template <class T> std::shared_ptr<T> LoadConfig(std::string_view assetPath) {
    engine::AssetRequest* request = AssetLoader::LoadAsset(assetPath, engine::AssetType::Of<T>());
    std::shared_ptr<T> asset = std::dynamic_pointer_cast<T>(request->ShareAsset());
    AssetLoader::UnloadAsset(request);
    return asset;
}

} // namespace

std::shared_ptr<UIAssetPathConfig> ScriptableObjectManager::GetUIPathConfig() {
    return LoadConfig<UIAssetPathConfig>(MerrowinConst::Res::UIASSETPATHCONFIG);
}

std::shared_ptr<GamePlayAnimationParam> ScriptableObjectManager::GetGamePlayAnimationParam() {
    return LoadConfig<GamePlayAnimationParam>(MerrowinConst::Res::GAMEPLAYANIMATIONCONFIG);
}

std::shared_ptr<GameAnimationParam> ScriptableObjectManager::GetGameAnimationParam() {
    return LoadConfig<GameAnimationParam>(MerrowinConst::Res::GAMEANIMATIONPARAM);
}

std::shared_ptr<GameProductionConfig> ScriptableObjectManager::GetServerConfig() {
    return LoadConfig<GameProductionConfig>(SERVER_CONFIG_PATH);
}

void ScriptableObjectManager::AddUIPathConfig(std::string className, std::string prefabPath) {
    if (auto config = GetUIPathConfig()) config->AddUIPath({std::move(className), std::move(prefabPath)});
}

} // namespace merrowin
