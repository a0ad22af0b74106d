#include "framework/InitEntry.h"

#include "engine/Engine.h"
#include "engine/assets/AssetBundleManager.h"
#include "framework/AudioManager.h"
#include "framework/CommonUtils.h"
#include "framework/ResManager.h"
#include "services/LogManager.h"
#include "shop/AdsManager.h"

namespace merrowin {

std::function<bool()> GameBootServices::InitializeAssetManager() {
    // The manager keeps its initialisation request for good.
    engine::AssetRequest* request = engine::AssetBundleManager::Instance().Initialize();
    return [request] { return request->IsDone(); };
}

void GameBootServices::InitAudioManager() {
    AudioManager::Instance().Init();
}

void GameBootServices::InitAdsManager() {
    AdsManager::Instance().Init();
}

void GameBootServices::InitLogSDK() {
    LogManager::Init3rdLogSDK();
}

void InitEntry::Init(std::function<void()> gameLogicExecuter) {
    static GameBootServices services;
    Init(std::move(gameLogicExecuter), services);
}

void InitEntry::Init(std::function<void()> gameLogicExecuter, IBootServices& services) {
    mGameLogicExecuter = std::move(gameLogicExecuter);
    mServices = &services;
    // The boot belongs to the engine: it stops if the engine shuts down first.
    CommonUtils::StartIterator(ResManager::Instance().InitAssets(services, [] {
        InitResCompleted();
    })).AddTo(engine::Engine::Current().Lifetime());
}

void InitEntry::InitResCompleted() {
    mServices->InitAudioManager();
    mServices->InitAdsManager();
    mServices->InitLogSDK();
    if (mGameLogicExecuter) mGameLogicExecuter();
}

} // namespace merrowin
