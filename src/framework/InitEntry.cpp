#include "framework/InitEntry.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/audio/AudioSource.h"
#include "framework/AudioManager.h"
#include "framework/CommonUtils.h"
#include "framework/ResManager.h"
#include "services/LogManager.h"
#include "services/SoundManager.h"
#include "shop/AdsManager.h"

namespace merrowin {

std::function<bool()> GameBootServices::InitializeAssetManager() {
    // The manager keeps its initialisation request for good.
    engine::AssetRequest* request = engine::AssetBundleManager::Instance().Initialize();
    return [request] { return request->IsDone(); };
}

void GameBootServices::InitAudioManager() {
    AudioManager& audio = AudioManager::Instance();
    // The music and the effect source, on an object of their own that every scene keeps.
    engine::GameObject& holder = engine::GameObject::Create("AudioSources");
    holder.DontDestroyOnLoad();
    engine::AudioSource& music = holder.AddComponent<engine::AudioSource>();
    engine::AudioSource& effects = holder.AddComponent<engine::AudioSource>();
    audio.InitAudioSource({&music, &effects});
    audio.Init();
    // Every effect and the background track of the game; it registers its mediator when it starts.
    SoundManager::Create();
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
