/*
 * Handles the player's undo, shuffle, exchange, extra slot and revival events for the level
 * controller. InitBoosterListeners ties each event to its handler. The booster handlers first test
 * whether the booster can do anything, then pay through PayForBooster unless the slot comes with a
 * revival, and only then change the level, so a refused booster costs nothing. Shuffle, exchange
 * and revival also clear the undo queue, which bars undoing moves made before them. An undone
 * vehicle passes from mLeftVehicles back to the board, while a released one goes back into its
 * garage or tunnel and is freed.
 */
#include "gameplay/GamePlayVehicle.h"

#include "framework/EventManager.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/ExChangeCommand.h"
#include "gameplay/FreeParkLimit.h"
#include "gameplay/ShufflePassengerCommand.h"
#include "gameplay/VehicleUndoCommand.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/PoolManager.h"
#include "engine/tween/Tweens.h"
#include "gameplay/GameManager.h"
#include "gameplay/PassengerGetOnCommand.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/TrafficLightEntity.h"
#include "level/VehicleObject.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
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

// The booster ids serve both as stock ids for ItemManager and as keys of the item table, so an id
// without a row makes CheckItemToConsume throw once the player has none in stock. The two revival
// ids are not charged here: OnRevival records their use and reads the added time from the row of
// ITEM_TIMER_REVIVE.
constexpr int32_t ITEM_UNDO = 2;
constexpr int32_t ITEM_EXCHANGE = 3;
constexpr int32_t ITEM_SHUFFLE = 4;
constexpr int32_t ITEM_EXPANSION = 5;
constexpr int32_t ITEM_SHUFFLE_FREE_ONCE = 24;
constexpr int32_t ITEM_EXPANSION_FREE_ONCE = 25;
constexpr int32_t ITEM_REVIVE = 15;
constexpr int32_t ITEM_TIMER_REVIVE = 16;

constexpr const char* SOUND_UNDO = "Assets/Game/GameRes/Audios/sound_undo.mp3";
constexpr const char* SOUND_CARSHUFFLE = "Assets/Game/GameRes/Audios/sound_carshuffle.mp3";
constexpr const char* SOUND_QUEUESHUFFLE = "Assets/Game/GameRes/Audios/sound_queueshuffle.mp3";
constexpr const char* SOUND_VIPSLOT = "Assets/Game/GameRes/Audios/sound_vipslot.mp3";
constexpr const char* EXPANSION_VFX_PATH = "Assets/Game/GameRes/Prefabs/Particle/prefab_vfx_item_expansion.prefab";
constexpr const char* GAME_VIEW_POS = "prefab_game_view_ui";

// A vehicle driving back to its cell reports that it is nearly home within this squared distance of
// its end: 1.5 lengths of a 10-seat vehicle (6.2) plus 0.5, squared.
constexpr float UNDO_REACHED_DISTANCE_SQR = 96.04f;
// Seconds a released vehicle takes to shrink back into its garage or tunnel.
constexpr float RELEASE_UNDO_DURATION = 0.4f;

void Toast(const char* key) {
    UIManager::Instance().PushMessage(I18N::T(key));
}

// The path is wrapped so that the payload is a std::string, the same type RunVehiclePath sends
// with this notification.
void PlaySound(const char* path) {
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(path));
}

// Throws instead of returning null, so callers use the record without a test of their own.
UserProxy& User() {
    UserProxy* user = UserProxy::Instance();
    if (!user) throw std::logic_error("a booster needs the player record");
    return *user;
}

} // namespace

// ---- Spending ----

bool GamePlayVehicle::CheckItemToConsume(int32_t itemId) {
    // Fetched before anything is spent, so that a missing player record throws while stock and
    // coins are still untouched.
    UserProxy& user = User();
    // Stock goes first and coins are the fallback. A return of false means that neither was taken.
    if (ItemManager::Instance().ConsumeItem(itemId, 1)) {
        GameManager::Instance().GetSingleUseData().SaveItemConsume(itemId, 1, LevelLoseType::Normal, false);
    } else {
        const Tab_Item* item = TableManager::GetItemByID(itemId);
        // Thrown before the price is compared, since a missing row would leave the booster without
        // a price.
        if (!item) throw std::runtime_error("no item row " + std::to_string(itemId) + " to price a booster");
        const int32_t price = TableHelper::GetItemPrice(*item);
        // Having exactly the price is enough: at a price of 100, 99 coins are refused and 100
        // coins pay and leave 0.
        if (user.Coins() < price) return false;
        ItemManager::Instance().ConsumeCoins(price);
        GameLogManager& log = GameLogManager::Instance();
        // A booster bought with coins is used at once, so it is logged as coins spent, as an item
        // received and as an item used. The stock branch above writes none of these three entries.
        log.SendUseCoinsLog(price, itemId, GAME_VIEW_POS);
        log.SendGetToolsLog(itemId, 1, GAME_VIEW_POS);
        log.SendUseToolsLog(itemId, 1);
    }
    user.RecordItemUsedCount(itemId);
    if (user.GetItemUsedCount(static_cast<ItemType>(itemId)) == 1)
        GameFacade::Instance().SendNotification(NotiName::UPDATE_ITEM_INFO, itemId);
    return true;
}

// Returns true when the caller may go on to change the level. On false nothing has been spent, the
// shortage has been passed to NotEnoughItemHandler, and the caller must stop there. A free booster
// skips the charge but still plays its sound and refreshes the item display.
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
    // An entry can stay in the dictionary with an empty list, so the lists are looked at and not
    // just the number of entries.
    const bool walking = std::any_of(mGettingOnPassengerDict.begin(), mGettingOnPassengerDict.end(),
                                     [](const auto& entry) { return !entry.second.empty(); });
    CheckPassengerGetOnCommand* check = GetPassengerGetOnCommand();
    // Passengers on their way to a seat, an unfinished boarding check or an empty queue all refuse
    // the shuffle silently. The test comes before payment, so such a tap is not charged.
    if (walking || (check && !check->IsCompleted()) || mPassengerQueue->RemainingCount() == 0) return;
    // The once-free variant has its own item id and is passed with free set to false, so it is
    // taken from the stock of that item; evt.Free matters only for the ordinary shuffle.
    const bool paid = evt.FreeOnce ? PayForBooster(ITEM_SHUFFLE_FREE_ONCE, false, SOUND_QUEUESHUFFLE)
                                   : PayForBooster(ITEM_SHUFFLE, evt.Free, SOUND_QUEUESHUFFLE);
    if (!paid) return;
    mRecordManager->ClearUndoQueue();
    RunShuffle(false);
    mVehicleDriving = true;
}

// Shared by the paid booster and the revival after a normal loss. It neither charges nor clears
// the undo queue, so both callers clear the queue before they call it.
void GamePlayVehicle::RunShuffle(bool revive) {
    auto command = std::make_shared<ShufflePassengerCommand>(*this, revive ? 1 : 0, revive);
    mParallelCommand->Enqueue(command);
    command->Execute();
}

// Keeps the passenger total as it stands when the shuffle begins; later changes to the queue do
// not alter the stored number.
void GamePlayVehicle::StartShuffle() {
    mIsShuffling = true;
    shufflePassengersCount = mPassengerQueue->GetTotalPassengerCount();
}

// Gathers the vehicles on the board, those driving to a slot and those bound for the stop line, in
// that order. ParkVehicle takes a vehicle off the driving list, so that list adds no parked ones.
// The pointers do not own anything and must not be kept past a change that frees a vehicle.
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
    // A released vehicle that an undo under way will pull back into its garage or tunnel keeps its
    // colour and stays out, since the pull-back frees it mid-show: every release of every undone
    // vehicle still waiting, tunnels, undone fire trucks and ambulances, and later undos included.
    const std::vector<int32_t> pulledBack = mRecordManager->GetVehiclesToPullBack();
    for (auto& [category, vehicles] : groups)
        std::erase_if(vehicles, [&pulledBack](const VehicleEntity* vehicle) {
            return std::ranges::find(pulledBack, vehicle->Id) != pulledBack.end();
        });
    // Groups emptied by the filter are dropped, so the command is never handed one without
    // vehicles.
    std::erase_if(groups, [](const auto& group) { return group.second.empty(); });

    // Colours are swapped within a group, so one group needs at least two vehicles. Two groups of
    // one vehicle each are refused although two vehicles remain; a group of two beside a group of
    // one goes ahead.
    if (std::none_of(groups.begin(), groups.end(), [](const auto& group) { return group.second.size() >= 2; })) {
        Toast("UI_TIPS_CHANGECOLOR");
        return;
    }
    if (!PayForBooster(ITEM_EXCHANGE, evt.Free, SOUND_CARSHUFFLE)) return;
    mRecordManager->ClearUndoQueue();
    // The groups are moved into the command, so nothing below this line may read them.
    auto command = std::make_shared<ExChangeCommand>(*this, std::move(groups), evt.Free);
    mParallelCommand->Enqueue(command);
    command->Execute();
    GameFacade::Instance().SendNotification(NotiName::PLAY_EXCHANGE_VFX_ON_UI);
}

// Picks the vehicle with the lowest path index below 999, or null if there is none. On a tie the
// earlier one in the board's list stays: indices 12, 3, 3 and 999 give the second vehicle.
VehicleEntity* GamePlayVehicle::GetFirstPassengerNeedVehicle() const {
    VehicleEntity* first = nullptr;
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (vehicle->Cell.pathIndex < 999 && (!first || vehicle->Cell.pathIndex < first->Cell.pathIndex))
            first = vehicle.get();
    return first;
}

// Vehicles in the exclusion set are left as they are, not switched on. EnableVehiclesInput takes
// no such set and switches on every board vehicle that has a scene object.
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
    // Tested before the payment branches, so a player who already has the most slots keeps the
    // item and the coins. The limit applies to the slot from a revival too.
    if (mFreeParkCount >= MaxFreeParkCount(mIsVip)) {
        Toast("UI_TIPS_VIPSPACE");
        return;
    }
    // The revival has been paid for before this event arrives, so this branch only plays the sound
    // and skips PayForBooster with its item count and display refresh.
    if (evt.RevivalFree) {
        PlaySound(SOUND_VIPSLOT);
    } else if (evt.FreeOnce) {
        if (!PayForBooster(ITEM_EXPANSION_FREE_ONCE, false, SOUND_VIPSLOT)) return;
    } else if (!PayForBooster(ITEM_EXPANSION, evt.Free, SOUND_VIPSLOT)) {
        return;
    }

    // The order below matters. The count goes up first because the scene and the parking queue are
    // both given the new number; the queue must know the new slot before the last call, which
    // looks there for an empty slot for vehicles at the stop line.
    ++mFreeParkCount;
    if (mGamePlayObj) mGamePlayObj->RefreshPlatformState(mFreeParkCount, mIsVip);
    mParkingQueue->ReSetPlatforms(mFreeParkCount, GetUsablePlatforms());
    PlayExpansionEffect();
    HandleWaitingListPlatformIndex();
}

// Purely visual: without a scene, an unlocked slot, a pool or a pooled effect it returns quietly,
// and the new slot works all the same.
void GamePlayVehicle::PlayExpansionEffect() {
    if (!mGamePlayObj) return;
    const GamePlayPorvantaPlatform* slot = mGamePlayObj->GetLastUnlockedPlatform();
    PoolManager* pools = PoolManager::Instance();
    if (!slot || !pools) return;
    engine::GameObject* vfx = pools->Take(EXPANSION_VFX_PATH, 2);
    if (!vfx) return;
    const engine::Transform& at = slot->GetTransform();
    glm::vec3 position = at.Position();
    // The effect takes the slot's x and z but is laid on the ground plane, whatever the height of
    // the slot.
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
    // Cleared before any of the work below, so another revival event for the same loss finds no
    // Fail result and is refused above.
    mResult = GamePlayResult::None;
    mRecordManager->ClearUndoQueue();
    SingleUseData& used = GameManager::Instance().GetSingleUseData();
    switch (evt.LoseType) {
    case LevelLoseType::OutOfTimer: {
        mTimerRunning = true;
        const Tab_Item* timerRevive = TableManager::GetItemByID(ITEM_TIMER_REVIVE);
        // The time is added to what is left: with 0 remaining and a Value1 of 60 the timer goes on
        // from 60. Without the row the revival still goes through, and only the error is logged.
        if (timerRevive) mTimerRemaining += static_cast<float>(timerRevive->Value1);
        else engine::Log::Error("no item row 16: a timer revival adds no time");
        used.SaveItemConsume(ITEM_TIMER_REVIVE, 1, LevelLoseType::OutOfTimer, evt.UseAds);
        break;
    }
    case LevelLoseType::AmbulanceDead:
        used.SaveItemConsume(ITEM_REVIVE, 1, LevelLoseType::AmbulanceDead, evt.UseAds);
        // An ambulance that ran out gets five steps here, against one after a normal loss.
        ReviveAmbulance(5);
        break;
    case LevelLoseType::Normal: {
        used.SaveItemConsume(ITEM_REVIVE, 1, LevelLoseType::Normal, evt.UseAds);
        RunShuffle(true);
        const GamePlayVehicle* current = GameManager::Instance().CurrentGamePlay();
        const bool privilege = !User().IsPrivilegeExpired();
        // The slot is requested through the event, so OnExpansion tests the limit once more, there
        // with mIsVip. Both tests must pass before a slot opens.
        if (current && current->mFreeParkCount < MaxFreeParkCount(privilege))
            EventManager::Send(GamePlayEvent::Expansion{false, false, true});
        ReviveAmbulance(1);
        break;
    }
    }
}

// Gives steps only to active ambulances that stand at exactly 0. One with 3 steps left keeps its
// 3, so a revival does not lengthen a countdown that is still running.
void GamePlayVehicle::ReviveAmbulance(int32_t step) {
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        if (!vehicle->Active || !vehicle->Ambulance || vehicle->AmbulanceStep != 0) continue;
        vehicle->ReviveAmbulance(step);
        vehicle->UpdateAmbulance(true, false);
    }
}

// ---- Undo ----

void GamePlayVehicle::OnUnDo(const GamePlayEvent::UnDo& evt) {
    // CanUndo has to stay on the left: CanUnDoFromTrafficLight reads the newest operation with
    // back(), which must not be called on an empty queue.
    if (!mRecordManager->CanUndo() || !CanUnDoFromTrafficLight()) {
        Toast("UI_TIPS_UNDO_1");
        return;
    }
    if (!PayForBooster(ITEM_UNDO, evt.Free, SOUND_UNDO)) return;
    // The undo starts before the passenger notification, so whoever reacts to it meets a level in
    // which the move is already being taken back.
    mRecordManager->Undo();
    mVehicleDriving = true;
    GameFacade::Instance().SendNotification(NotiName::GAMEPLAY_PASSENGER_GET_ON);
}

// Only the newest operation counts, and only a tapped vehicle can be held up. If its way crosses a
// traffic light, the light must be open now; with no light in the way the cast gives null and the
// undo is allowed.
bool GamePlayVehicle::CanUnDoFromTrafficLight() const {
    const Operate& newest = *mRecordManager->GetUndoOperateQueue().back();
    if (newest.OpType != OperateType::ClickVehicle) return true;
    const auto* click = dynamic_cast<const ClickVehicleOperate*>(&newest);
    if (!click) return false;
    const auto* light = dynamic_cast<const TrafficLightEntity*>(GetCrossTrafficLightEntity(click->VehicleId));
    return !light || light->trafficLightState == TrafficLightState::Opened;
}

void GamePlayVehicle::UndoClickVehicle(int32_t vehicleId) {
    // An unfinished boarding check is cancelled first, so it is no longer running when the undo
    // command takes hold of the vehicle.
    if (CheckPassengerGetOnCommand* check = GetPassengerGetOnCommand(); check && !check->IsCompleted())
        check->Cancel();
    VehicleEntity* vehicle = GetVehicleById(vehicleId);
    if (!vehicle) throw std::logic_error("undo of vehicle " + std::to_string(vehicleId) + ", which is nowhere");
    auto command = std::make_shared<VehicleUndoCommand>(*this, *vehicle);
    command->Execute();
    mParallelCommand->Enqueue(command);
}

void GamePlayVehicle::UndoWaitingVehicle(VehicleEntity* vehicle) {
    // Must come before BackOnBoard, which may hand freed slots to vehicles on the waiting list; a
    // vehicle still listed there could be given a slot while it drives home.
    RemoveFromWaitingList(*vehicle);
    BackOnBoard(*vehicle);
    DriveBackToCell(*vehicle, nullptr);
}

void GamePlayVehicle::BackOnBoard(VehicleEntity& vehicle) {
    // Ownership goes from mLeftVehicles to the board while the entity keeps its address, so the
    // reference stays valid throughout. The vehicle is on the board before the steps are given
    // back, so the ambulance loop covers it as well.
    std::unique_ptr<VehicleEntity> owned = TakeLeftVehicle(vehicle);
    if (!owned) throw std::logic_error("undo of vehicle " + std::to_string(vehicle.Id) + ", which the level does not hold");
    mVehicleMap->AddVehicle(std::move(owned));
    UnDoForAmbulanceStep();
    vehicle.SetSwitchForwardToNormal();
    UnDoForSwitchForwardStep(vehicle);
    // A negative index means that no slot was assigned. Otherwise the slot is given up first, and
    // then offered to the vehicles at the stop line.
    if (vehicle.PlatformIndex >= 0) {
        mParkingQueue->RemoveEntity(vehicle);
        HandleWaitingListPlatformIndex();
    }
}

std::vector<VehiclePassengerEntity*> GamePlayVehicle::StopGettingOnPassenger(VehicleEntity& vehicle) {
    // Returns the passengers who were still walking to this vehicle, for the caller to deal with,
    // or an empty list. Erasing the entry also stops OnShuffle from seeing a walk in progress.
    const auto found = mGettingOnPassengerDict.find(&vehicle);
    if (found == mGettingOnPassengerDict.end()) return {};
    // Moved out before the erase, which destroys the list held in the entry.
    std::vector<VehiclePassengerEntity*> walkers = std::move(found->second);
    mGettingOnPassengerDict.erase(found);
    for (VehiclePassengerEntity* walker : walkers) {
        if (VehiclePassengerObject* object = VehiclePassengerQueue::ObjectOf(*walker)) {
            object->StopRunPath();
            engine::Tweens::Kill(&object->GetTransform());
        }
        // A walker whose path has already ended is shrinking into its seat; its walk must not seat
        // it later, and it must be free to board again.
        if (const auto walk = mBoardingWalks.find(walker); walk != mBoardingWalks.end()) {
            // The map holds the walk weakly, so lock gives null when the command is already gone
            // and there is nothing to cancel.
            if (auto command = walk->second.lock()) command->Cancel();
            mBoardingWalks.erase(walk);
        }
        walker->getingOnVehicleId = 0;
    }
    return walkers;
}

void GamePlayVehicle::DriveBackToCell(VehicleEntity& vehicle, std::function<void()> arrived) {
    // The flag stays set for the whole drive and is cleared in atCell. Both callbacks are guarded
    // by the controller's scope, but atCell also holds a reference to the vehicle, which must
    // therefore outlive the drive.
    vehicle.IsUndoing = true;
    const int32_t id = vehicle.Id;
    const auto reached = [id] { EventManager::Send(GamePlayEvent::UndoWillReached{id}); };
    auto atCell = mScope.Token().Guard([this, &vehicle, arrived = std::move(arrived)] {
        RefreshState(-1);
        vehicle.IsUndoing = false;
        if (auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj())) {
            object->ResetQuaternion();
            object->ChangeState(VehicleState::NoSeat);
        }
        if (arrived) arrived();
    });
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    if (!object || !object->Path()) {
        // No scene to drive through: the vehicle is home at once.
        reached();
        atCell();
        return;
    }
    // Runs the path stored from the drive out in reverse, which is why a vehicle without a path
    // takes the branch above.
    object->ReserveRunPath(GamePlayAnimationParam::Instance().VehicleSpeed, std::move(atCell), nullptr, 0.0f);
    object->SetCloseDistanceAndCallback(UNDO_REACHED_DISTANCE_SQR, mScope.Token().Guard(reached));
}

void GamePlayVehicle::UnDoForAmbulanceStep() {
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        if (!vehicle->Active || !vehicle->Ambulance) continue;
        // A vehicle with something in its way gets no step back; only an ambulance with a free way
        // is changed.
        if (CheckVehicleIntersect(*vehicle, VehicleCategory::Empty, AttachRectangleType::None).first) continue;
        vehicle->AddAmbulanceStep(1);
        vehicle->UpdateAmbulance(true, false);
    }
}

void GamePlayVehicle::UnDoForSwitchForwardStep(VehicleEntity& vehicleEntity) {
    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        // The returning vehicle is left out, since BackOnBoard has just set it to normal itself.
        if (vehicle.get() == &vehicleEntity || !vehicle->SwitchForward) continue;
        if (CheckVehicleIntersect(*vehicle, VehicleCategory::Empty, AttachRectangleType::None).first) continue;
        vehicle->UpdateSwitchForwardStep();
    }
}

void GamePlayVehicle::UnDoForTrafficLightStep() {
    // The lights receive the number of vehicles on the board, not a step, so an undone vehicle has
    // to be back on the board before this is called.
    const auto vehicles = static_cast<int32_t>(mVehicleMap->VehicleEntities().size());
    for (const auto& light : mVehicleMap->TrafficLightEntities())
        if (light->Active) light->UpdateTextNumActive(vehicles);
}

namespace {

// Shrinks a released vehicle into its garage or tunnel; the entity is freed when it is inside.
void ShrinkInto(GamePlayVehicle& level, std::unique_ptr<VehicleEntity> vehicle, glm::vec3 home,
                std::function<void()> inside) {
    auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj());
    if (!object) {
        vehicle->Destroy();
        // Runs at once here, while the entity is freed only on return. In the animated case the
        // entity is freed first, so the callback must not touch the vehicle.
        inside();
        return;
    }
    engine::Transform& transform = object->GetTransform();
    engine::Tweens::Scale(transform, 0.5f, RELEASE_UNDO_DURATION);
    // A std::function must be copyable and a unique_ptr is not, so the owner sits in a shared
    // pointer that the callback can carry.
    auto held = std::make_shared<std::unique_ptr<VehicleEntity>>(std::move(vehicle));
    // Move and scale last equally long, so the end of the move stands for both.
    engine::Tweens::Move(transform, home, RELEASE_UNDO_DURATION)
        .OnComplete(level.Scope().Token().Guard([held, inside = std::move(inside)] {
            (*held)->Destroy();
            held->reset();
            inside();
        }));
}

} // namespace

void GamePlayVehicle::UndoVehicleBackToGarage(int32_t vehicleId, std::function<void(int32_t)> callback) {
    VehicleEntity* vehicle = GetVehicleById(vehicleId);
    // Tapped while its releaser drove back, it has left the board and keeps its new way.
    if (vehicle && !mVehicleMap->GetVehicleEntityById(vehicleId)) return callback(vehicleId);
    GarageEntity* garage = vehicle ? mVehicleMap->GetGarageEntityById(vehicle->SpawnByGarageId) : nullptr;
    // One throw covers both an unknown vehicle and a vehicle whose garage is not on the board.
    if (!garage) throw std::logic_error("no garage to take vehicle " + std::to_string(vehicleId) + " back");
    // The cell and Specie are stored while the entity is still there; RemoveVehicle below hands it
    // to ShrinkInto, which frees it. That is also why the callback carries the id and not the
    // vehicle.
    garage->Enqueue(vehicle->Cell, vehicle->Specie);
    garage->UpdateShow();
    ShrinkInto(*this, mVehicleMap->RemoveVehicle(*vehicle), garage->WorldPos,
               [callback = std::move(callback), vehicleId] { callback(vehicleId); });
}

void GamePlayVehicle::UndoVehicleBackToTunnel(int32_t vehicleId, std::function<void(int32_t)> callback) {
    VehicleEntity* vehicle = GetVehicleById(vehicleId);
    // As with the garage, a vehicle that has left the board is not pulled in, and the callback
    // runs at once so the undo can go on.
    if (vehicle && !mVehicleMap->GetVehicleEntityById(vehicleId)) return callback(vehicleId);
    TunnelEntity* tunnel = vehicle ? mVehicleMap->GetTunnelEntityById(vehicle->SpawnByTunnelId) : nullptr;
    if (!tunnel) throw std::logic_error("no tunnel to take vehicle " + std::to_string(vehicleId) + " back");
    tunnel->Enqueue(vehicle->Cell, vehicle->Specie);
    tunnel->UpdateShow();
    const std::vector<int32_t> remaining = tunnel->GetRemainingSpecies();
    // Read after Enqueue, so the returned vehicle is counted. The second value is the first
    // remaining Specie less one: species 4, 2 and 6 give a count of 3 and the value 3, and an
    // empty list gives 0 and 0.
    tunnel->UpdateCount(static_cast<int32_t>(remaining.size()), remaining.empty() ? 0 : remaining.front() - 1);
    std::unique_ptr<VehicleEntity> owned = mVehicleMap->RemoveVehicle(*vehicle);
    // Toggled after the removal, so the light is set with the vehicle already off the board.
    tunnel->ToggleLightState();
    ShrinkInto(*this, std::move(owned), tunnel->WorldPos,
               [callback = std::move(callback), vehicleId] { callback(vehicleId); });
}

// Finds the first active board vehicle whose Specie differs from that of the first passenger in
// the queue. With no passenger left any active vehicle will do; null means that none fits.
VehicleEntity* GamePlayVehicle::GetActiveVehicleForUndo() const {
    const VehiclePassengerEntity* first = mPassengerQueue->GetFirstPassenger();
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (vehicle->Active && (!first || vehicle->Specie != first->Specie)) return vehicle.get();
    return nullptr;
}

void GamePlayVehicle::InitBoosterListeners() {
    // The handlers capture this, and mEventListeners holds their subscriptions. Calling this a
    // second time would subscribe each handler again, and one event would then be handled twice.
    mEventListeners.Add(EventManager::Register<GamePlayEvent::UnDo>().Subscribe(
        [this](const GamePlayEvent::UnDo& evt) { OnUnDo(evt); }));
    mEventListeners.Add(EventManager::Register<GamePlayEvent::Shuffle>().Subscribe(
        [this](const GamePlayEvent::Shuffle& evt) { OnShuffle(evt); }));
    mEventListeners.Add(EventManager::Register<GamePlayEvent::Exchange>().Subscribe(
        [this](const GamePlayEvent::Exchange& evt) { OnExchange(evt); }));
    mEventListeners.Add(EventManager::Register<GamePlayEvent::Expansion>().Subscribe(
        [this](const GamePlayEvent::Expansion& evt) { OnExpansion(evt); }));
    mEventListeners.Add(EventManager::Register<GamePlayEvent::Revival>().Subscribe(
        [this](const GamePlayEvent::Revival& evt) { OnRevival(evt); }));
}

} // namespace merrowin
