#include "gameplay/GamePlayVehicle.h"

#include "framework/EventManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/ExChangeCommand.h"
#include "gameplay/ShufflePassengerCommand.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "gameplay/GameManager.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleObject.h"
#include "services/GameLogManager.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"
#include "tables/TableHelper.h"
#include "tables/TableManager.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"

#include <algorithm>

namespace merrowin {

namespace {

constexpr int32_t ITEM_EXCHANGE = 3;
constexpr int32_t ITEM_SHUFFLE = 4;
constexpr int32_t ITEM_EXPANSION = 5;
constexpr int32_t ITEM_SHUFFLE_FREE_ONCE = 24;
constexpr int32_t ITEM_EXPANSION_FREE_ONCE = 25;
constexpr int32_t ITEM_REVIVE = 15;
constexpr int32_t ITEM_TIMER_REVIVE = 16;

constexpr const char* SOUND_CARSHUFFLE = "Assets/Game/GameRes/Audios/sound_carshuffle.mp3";
constexpr const char* SOUND_QUEUESHUFFLE = "Assets/Game/GameRes/Audios/sound_queueshuffle.mp3";
constexpr const char* SOUND_VIPSLOT = "Assets/Game/GameRes/Audios/sound_vipslot.mp3";
constexpr const char* EXPANSION_VFX_PATH = "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_item_expansion.prefab";
constexpr const char* GAME_VIEW_POS = "prefab_game_view_ui";

// Unlocked slots at most, without and with the VIP slot.
constexpr int32_t MAX_FREE_PARK_COUNT = 7;
constexpr int32_t MAX_FREE_PARK_COUNT_VIP = 8;

void Toast(const char* key) {
    UIManager::Instance().PushMessage(I18N::T(key));
}

void PlaySound(const char* path) {
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(path));
}

UserProxy& User() {
    UserProxy* user = UserProxy::Instance();
    if (!user) throw std::logic_error("a booster needs the player record");
    return *user;
}

} // namespace

// ---- Spending ----

bool GamePlayVehicle::CheckItemToConsume(int32_t itemId) {
    UserProxy& user = User();
    if (ItemManager::Instance().ConsumeItem(itemId, 1)) {
        GameManager::Instance().GetSingleUseData().SaveItemConsume(itemId, 1, LevelLoseType::Normal, false);
    } else {
        const Tab_Item* item = TableManager::GetItemByID(itemId);
        if (!item) throw std::runtime_error("no item row " + std::to_string(itemId) + " to price a booster");
        const int32_t price = TableHelper::GetItemPrice(*item);
        if (user.Coins() < price) return false;
        ItemManager::Instance().ConsumeCoins(price);
        GameLogManager& log = GameLogManager::Instance();
        log.SendUseCoinsLog(price, itemId, GAME_VIEW_POS);
        log.SendGetToolsLog(itemId, 1, GAME_VIEW_POS);
        log.SendUseToolsLog(itemId, 1);
    }
    user.RecordItemUsedCount(itemId);
    if (user.GetItemUsedCount(static_cast<ItemType>(itemId)) == 1)
        GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemId);
    return true;
}

bool GamePlayVehicle::PayForBooster(int32_t itemId, bool free, const char* soundPath) {
    if (!free && !CheckItemToConsume(itemId)) {
        ItemManager::Instance().NotEnoughItemHandler(itemId);
        return false;
    }
    User().RecordItemUsedCount(itemId);
    GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemId);
    PlaySound(soundPath);
    return true;
}

// ---- Shuffle ----

void GamePlayVehicle::OnShuffle(const GamePlayEvent::Shuffle& evt) {
    const bool walking = std::any_of(mGettingOnPassengerDict.begin(), mGettingOnPassengerDict.end(),
                                     [](const auto& entry) { return !entry.second.empty(); });
    CheckPassengerGetOnCommand* check = GetPassengerGetOnCommand();
    if (walking || (check && !check->IsCompleted()) || mPassengerQueue->RemainingCount() == 0) return;
    const bool paid = evt.FreeOnce ? PayForBooster(ITEM_SHUFFLE_FREE_ONCE, false, SOUND_QUEUESHUFFLE)
                                   : PayForBooster(ITEM_SHUFFLE, evt.Free, SOUND_QUEUESHUFFLE);
    if (!paid) return;
    mRecordManager->ClearUndoQueue();
    RunShuffle(false);
    mVehicleDriving = true;
}

void GamePlayVehicle::RunShuffle(bool revive) {
    auto command = std::make_shared<ShufflePassengerCommand>(*this, revive ? 1 : 0, revive);
    mParallelCommand->Enqueue(command);
    command->Execute();
}

void GamePlayVehicle::StartShuffle() {
    mIsShuffling = true;
    shufflePassengersCount = mPassengerQueue->GetTotalPassengerCount();
}

std::vector<VehicleEntity*> GamePlayVehicle::GetTotalVehiclesInMap() const {
    std::vector<VehicleEntity*> vehicles;
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        vehicles.push_back(vehicle.get());
    vehicles.insert(vehicles.end(), mDrivingToPlatformList.begin(), mDrivingToPlatformList.end());
    vehicles.insert(vehicles.end(), mWaitingToPlatformList.begin(), mWaitingToPlatformList.end());
    return vehicles;
}

// ---- Exchange ----

void GamePlayVehicle::OnExchange(const GamePlayEvent::Exchange& evt) {
    VehicleMap::VehicleGroups groups = mVehicleMap->GetVehicleListForExchange();
    // A vehicle about to be pulled back into its garage by an undo under way keeps its colour.
    std::unordered_set<const VehicleEntity*> leftOut;
    for (const auto& [category, vehicles] : groups)
        for (const VehicleEntity* vehicle : vehicles)
            if (vehicle->IsUndoing)
                if (const VehicleEntity* released = mVehicleMap->GetVehicleEntityById(
                        mRecordManager->GetVehicleFromGarageWithSourceId(vehicle->Id)))
                    leftOut.insert(released);
    for (auto& [category, vehicles] : groups)
        std::erase_if(vehicles, [&leftOut](const VehicleEntity* vehicle) { return leftOut.contains(vehicle); });
    std::erase_if(groups, [](const auto& group) { return group.second.empty(); });

    if (std::none_of(groups.begin(), groups.end(), [](const auto& group) { return group.second.size() >= 2; })) {
        Toast("UI_TIPS_CHANGECOLOR");
        return;
    }
    if (!PayForBooster(ITEM_EXCHANGE, evt.Free, SOUND_CARSHUFFLE)) return;
    mRecordManager->ClearUndoQueue();
    auto command = std::make_shared<ExChangeCommand>(*this, std::move(groups), evt.Free);
    mParallelCommand->Enqueue(command);
    command->Execute();
    GameFacade::Instance().SendNotification(NotiName::PLAY_EXCHANGE_VFX_ON_UI);
}

VehicleEntity* GamePlayVehicle::GetFirstPassengerNeedVehicle() const {
    VehicleEntity* first = nullptr;
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (vehicle->Cell.pathIndex < 999 && (!first || vehicle->Cell.pathIndex < first->Cell.pathIndex))
            first = vehicle.get();
    return first;
}

void GamePlayVehicle::DisableVehiclesInput(const std::unordered_set<const VehicleEntity*>& excludes) {
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (!excludes.contains(vehicle.get()))
            if (auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj())) object->DisableInput();
}

void GamePlayVehicle::EnableVehiclesInput() {
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj())) object->EnableInput();
}

// ---- Expansion and revival ----

void GamePlayVehicle::OnExpansion(const GamePlayEvent::Expansion& evt) {
    if (mFreeParkCount >= (mIsVip ? MAX_FREE_PARK_COUNT_VIP : MAX_FREE_PARK_COUNT)) {
        Toast("UI_TIPS_VIPSPACE");
        return;
    }
    if (evt.RevivalFree) {
        PlaySound(SOUND_VIPSLOT);
    } else if (evt.FreeOnce) {
        if (!PayForBooster(ITEM_EXPANSION_FREE_ONCE, false, SOUND_VIPSLOT)) return;
    } else if (!PayForBooster(ITEM_EXPANSION, evt.Free, SOUND_VIPSLOT)) {
        return;
    }

    ++mFreeParkCount;
    if (mGamePlayObj) mGamePlayObj->RefreshPlatformState(mFreeParkCount, mIsVip);
    mParkingQueue->ReSetPlatforms(mFreeParkCount, GetUsablePlatforms());
    PlayExpansionEffect();
}

void GamePlayVehicle::PlayExpansionEffect() {
    if (!mGamePlayObj) return;
    const GamePlayPorvantaPlatform* slot = mGamePlayObj->GetLastUnlockedPlatform();
    PoolManager* pools = PoolManager::Instance();
    if (!slot || !pools) return;
    engine::GameObject* vfx = pools->Take(EXPANSION_VFX_PATH, 2);
    if (!vfx) return;
    const engine::Transform& at = slot->GetTransform();
    glm::vec3 position = at.Position();
    position.y = 0;
    vfx->GetTransform().SetPosition(position);
    vfx->GetTransform().SetLocalScale(glm::vec3(3.0f));
    vfx->GetTransform().SetLocalRotation(at.LocalRotation());
    vfx->SetActive(true);
    ParticleSystemHelper::Get(*vfx).SetResPath(EXPANSION_VFX_PATH, nullptr);
}

void GamePlayVehicle::OnRevival(const GamePlayEvent::Revival& evt) {
    // The lose window pays before it sends; a second revival of the same loss, or one while the level
    // still plays, would hand out slots and time for nothing.
    if (mResult != GamePlayResult::Fail) {
        engine::Log::Warning("revival refused: the level is not lost");
        return;
    }
    mResult = GamePlayResult::None;
    mRecordManager->ClearUndoQueue();
    SingleUseData& used = GameManager::Instance().GetSingleUseData();
    switch (evt.LoseType) {
    case LevelLoseType::OutOfTimer: {
        mTimerRunning = true;
        const Tab_Item* timerRevive = TableManager::GetItemByID(ITEM_TIMER_REVIVE);
        if (timerRevive) mTimerRemaining += static_cast<float>(timerRevive->Value1);
        else engine::Log::Error("no item row 16: a timer revival adds no time");
        used.SaveItemConsume(ITEM_TIMER_REVIVE, 1, LevelLoseType::OutOfTimer, evt.UseAds);
        break;
    }
    case LevelLoseType::AmbulanceDead:
        used.SaveItemConsume(ITEM_REVIVE, 1, LevelLoseType::AmbulanceDead, evt.UseAds);
        ReviveAmbulance(5);
        break;
    case LevelLoseType::Normal: {
        used.SaveItemConsume(ITEM_REVIVE, 1, LevelLoseType::Normal, evt.UseAds);
        RunShuffle(true);
        const GamePlayVehicle* current = GameManager::Instance().CurrentGamePlay();
        const bool privilege = !User().IsPrivilegeExpired();
        if (current && current->mFreeParkCount < (privilege ? MAX_FREE_PARK_COUNT_VIP : MAX_FREE_PARK_COUNT))
            EventManager::Send(GamePlayEvent::Expansion{false, false, true});
        ReviveAmbulance(1);
        break;
    }
    }
}

void GamePlayVehicle::ReviveAmbulance(int32_t step) {
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        if (!vehicle->Active || !vehicle->Ambulance || vehicle->AmbulanceStep != 0) continue;
        vehicle->ReviveAmbulance(step);
        vehicle->UpdateAmbulance(true, false);
    }
}

void GamePlayVehicle::InitBoosterListeners() {
    mScope.Add(EventManager::Register<GamePlayEvent::Shuffle>().Subscribe(
        [this](const GamePlayEvent::Shuffle& evt) { OnShuffle(evt); }));
    mScope.Add(EventManager::Register<GamePlayEvent::Exchange>().Subscribe(
        [this](const GamePlayEvent::Exchange& evt) { OnExchange(evt); }));
    mScope.Add(EventManager::Register<GamePlayEvent::Expansion>().Subscribe(
        [this](const GamePlayEvent::Expansion& evt) { OnExpansion(evt); }));
    mScope.Add(EventManager::Register<GamePlayEvent::Revival>().Subscribe(
        [this](const GamePlayEvent::Revival& evt) { OnRevival(evt); }));
}

} // namespace merrowin
