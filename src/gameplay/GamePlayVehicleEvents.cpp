// The level controller's reactions to taps and small level events, its result check, the loss and the
// exit.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "features/events/JungleAdventureProxy.h"
#include "features/events/SpaceTreasureProxy.h"
#include "features/events/WinningStreakProxy.h"
#include "features/races/TempleGoldProxy.h"
#include "framework/EventManager.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/LevelLoseParam.h"
#include "level/BoardPools.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleObject.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"
#include "services/GameVibration.h"
#include "shell/Commands.h"
#include "shell/DifficultyProxy.h"
#include "shell/GameEvents.h"
#include "shell/GameFacade.h"
#include "shell/ItemManager.h"
#include "shell/ItemType.h"
#include "shell/NotiName.h"
#include "shell/PowerProxy.h"
#include "shell/UserProxy.h"
#include "shop/GameAdsManager.h"
#include "shop/GiftRemoveAdsView.h"
#include "shop/ShopView.h"
#include "ui/framework/GameAnimationParam.h"
#include "ui/framework/I18N.h"
#include "ui/framework/UIManager.h"
#include "ui/level/GameViewPorvantaUI.h"
#include "ui/level/GameWinPorvantaUI.h"
#include "ui/level/GuideInfoView.h"
#include "ui/level/GuideManager.h"
#include "ui/level/PauseViewUI.h"

#include <limits>
#include <memory>

#include "gameplay/RunToHitCommand.h"
#include "gameplay/RunToPlatformCommand.h"
#include "gameplay/CheckPassengerGetOnCommand.h"
#include "gameplay/EmojiSystem.h"

namespace merrowin {

namespace {

constexpr const char* LOSE_SOUND = "Assets/Game/GameRes/Audios/sound_game_lose.mp3";
// The row of slot objects a level builds; the VIP privilege never makes more usable.
constexpr int32_t MAX_PLATFORM_COUNT = 8;

int32_t PlayerLevel() {
    const UserProxy* user = UserProxy::Instance();
    return user ? user->CurLevel() : 0;
}

// The tutorial text panel of the first levels goes with the level's result.
void CloseLevelGuidePanel() {
    const int32_t level = PlayerLevel();
    if (level == 2 || level == 3) UIManager::Instance().CloseUIWindow<GuideInfoView>();
}

// Null for a vehicle with no attached object too, because dynamic_cast passes a null pointer
// through.
VehicleObjectNoSeat* NoSeatObject(const VehicleEntity& vehicle) {
    auto* object = dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
    return object ? object->noSeatVehicle : nullptr;
}

} // namespace

// The lambda deduces the event type from the handler's parameter, so a new event needs a handler
// and one line here. Each subscription captures this, so ClearListeners has to run before the
// controller goes away.
void GamePlayVehicle::InitListeners() {
    const auto listen = [this]<class Event>(void (GamePlayVehicle::*handler)(const Event&)) {
        mEventListeners.Add(EventManager::Register<Event>().Subscribe(
            [this, handler](const Event& evt) { (this->*handler)(evt); }));
    };
    listen(&GamePlayVehicle::OnClickVehicle);
    listen(&GamePlayVehicle::OnClickPassenger);
    listen(&GamePlayVehicle::OnVehicleReached);
    listen(&GamePlayVehicle::OnShuffleCompleted);
    listen(&GamePlayVehicle::OnCreateOneEmoji);
    listen(&GamePlayVehicle::OnFireTruckPassengerAppear);
    listen(&GamePlayVehicle::OnFireTruckPassengerDisAppear);
    listen(&GamePlayVehicle::OnAmbulancePassengerAppear);
    listen(&GamePlayVehicle::OnAmbulancePassengerDisAppear);
    listen(&GamePlayVehicle::OnActivePrivilege);
    listen(&GamePlayVehicle::OnPowerFreeEnd);
    listen(&GamePlayVehicle::OnCollectGold);
    listen(&GamePlayVehicle::OnTimerModeStateChanged);
    listen(&GamePlayVehicle::OnExit);
    InitBoosterListeners();
}

void GamePlayVehicle::ClearListeners() {
    mEventListeners.Dispose();
    mEventListeners = engine::CompositeDisposable();
}

// ---- Taps ----

GamePlayVehicle::ObstacleHit GamePlayVehicle::FindObstacle(const VehicleEntity& vehicle) const {
    // Casts a ray along WorldForward from each start point and keeps the nearest hit. With
    // distances 5, 3 and 3 the second ray wins, as an equal distance does not replace an earlier
    // hit. The default distance in ObstacleHit must exceed any real one, or the first hit would be
    // refused.
    ObstacleHit best;
    for (const glm::vec3& start : vehicle.RayStartPoint) {
        const RaycastRectangle::NearestHit hit = mVehicleMap->RayCastRect().CheckIntersectionWithRectangles(
            &vehicle, start, vehicle.WorldForward, false, VehicleCategory::Empty, AttachRectangleType::None);
        if (!hit.hit || !(hit.distance < best.distance)) continue;
        best = {true,
                hit.distance,
                {hit.hitPoint.x, 0.0f, hit.hitPoint.z},
                start,
                dynamic_cast<BaseEntity*>(hit.entity)};
    }
    return best;
}

void GamePlayVehicle::OnClickVehicle(const GamePlayEvent::ClickVehicle& evt) {
    VehicleEntity* vehicle = evt.Vehicle;
    if (!vehicle) return;
    // Set before the path is tested, so a tap on a blocked vehicle also counts as play;
    // BookUnwonLevel then records a failed level even if no item was used.
    mHasRecordTemp = true;

    const ObstacleHit obstacle = FindObstacle(*vehicle);
    if (obstacle.hit) {
        glm::vec3 from = vehicle->WorldPos;
        if (auto* object = dynamic_cast<VehicleObject*>(vehicle->VehicleObj()))
            from = object->GetTransform().Position();
        // The vehicle moves by the vector from the winning ray's start to the hit point, so that
        // start point, and not the vehicle's centre, ends up at the obstacle. With the object at z
        // 0, the ray starting at z 2 and the hit at z 7, endPos gets z 5.
        glm::vec3 endPos = from + (obstacle.hitPoint - obstacle.startPoint);
        endPos.y = 0.0f;
        StartHitDrive(*vehicle, endPos, obstacle.hitPoint, obstacle.distance, *obstacle.entity);
        return;
    }

    // Tested after the obstacle, so a blocked vehicle still makes its hit drive when the parking
    // is full.
    if (!mParkingQueue->IsHaveEmptyPos()) {
        UIManager::Instance().PushMessage(I18N::T("UI_TIPS_NOPARKING"));
        return;
    }

    // Remembers whose traffic light railing lies ahead of this vehicle, before the drive begins.
    // The first ray that finds one decides, and an id already in the map skips the rays.
    if (!mCrossTrafficDic.contains(vehicle->Id)) {
        for (const glm::vec3& start : vehicle->RayStartPoint) {
            const RotatedRectangle* railing = mVehicleMap->RayCastRect().CheckIntersectionWithRectangles(
                vehicle, start, vehicle->WorldForward, AttachRectangleType::TrafficLightRailing);
            if (!railing) continue;
            if (auto* light = dynamic_cast<BaseEntity*>(railing->Vehicle)) {
                mCrossTrafficDic.emplace(vehicle->Id, light);
                break;
            }
        }
    }
    StartPlatformDrive(*vehicle);
    mVehicleDriving = true;
    mEmojiSystem->ResetCd();

    const auto step = [](int32_t id) { EventManager::Send(GameEvents::GuideStep{id, false}); };
    const auto completed = [](int32_t id) { EventManager::Send(GameEvents::GuideStepCompleted{id, true}); };
    switch (PlayerLevel()) {
    case 3:
        completed(GuideManager::GUIDE_LEVEL_3);
        break;
    case 2:
        completed(GuideManager::GUIDE_LEVEL_2);
        break;
    case 1:
        step(GuideManager::GUIDE_LEVEL_1);
        break;
    default:
        break;
    }
    const GuideManager& guide = GuideManager::Instance();
    if (!guide.mGuiding) return;
    const int32_t id = guide.mGuidingId;
    // The id decides whether this tap completes the guide step or just reports it. Ids 21 to 23
    // also depend on the vehicle: with id 22, a pathIndex of 1 sends GuideStep and any other value
    // sends GuideStepCompleted.
    if ((id >= 9 && id <= 13) || (id >= 24 && id <= 26))
        completed(id);
    else if (id == 15 || id == 18)
        step(id);
    else if (id >= 21 && id <= 23)
        vehicle->Cell.pathIndex == 1 ? step(id) : completed(id);
}

// At most one passenger shows a count, so the previous number is destroyed before the field is
// overwritten. A repeated tap on the same passenger returns early and leaves its number up.
void GamePlayVehicle::OnClickPassenger(const GamePlayEvent::ClickPassenger& evt) {
    VehiclePassengerEntity* passenger = evt.Passenger;
    if (!passenger || passenger == showColorNumPassengerEntity) return;
    if (isShowPassengerColorNum && showColorNumPassengerEntity)
        if (auto* shown = dynamic_cast<VehiclePassengerObject*>(showColorNumPassengerEntity->PassengerObject))
            shown->DestroyColorNum();
    isShowPassengerColorNum = true;
    showColorNumPassengerEntity = passenger;
    const int32_t count = mPassengerQueue->GetSameColorNum(*passenger);
    if (auto* object = dynamic_cast<VehiclePassengerObject*>(passenger->PassengerObject))
        object->ShowPassengerColorNum(count);
}

// ---- Small events ----

void GamePlayVehicle::OnVehicleReached(const GamePlayEvent::VehicleReachedPlatform&) {
    CheckPassengerGetOn();
    GameVibration::Vibrate(9);
}

void GamePlayVehicle::OnShuffleCompleted(const GamePlayEvent::ShuffleCompleted&) {
    CheckPassengerGetOn();
}

void GamePlayVehicle::OnCreateOneEmoji(const GamePlayEvent::CreateOneEmoji&) {
    if (mResult != GamePlayResult::None) return;
    EmojiSystem::ShowOneEmoji(*mPassengerQueue, *mParkingQueue, mEmojiRecords);
}

// Vehicles without a no-seat object are passed over silently. The action runs while the list is
// being walked, so it must not add or remove vehicles.
template <class F> void GamePlayVehicle::ForEachVehicleOfStyle(VehicleStyle style, F action) {
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (vehicle->GetStyle() == style)
            if (VehicleObjectNoSeat* object = NoSeatObject(*vehicle)) action(*object);
}

void GamePlayVehicle::OnFireTruckPassengerAppear(const GamePlayEvent::FireTruckPassengerAppear&) {
    ForEachVehicleOfStyle(VehicleStyle::FireTruck, [](VehicleObjectNoSeat& v) { v.DoLightEffect(); });
}

void GamePlayVehicle::OnFireTruckPassengerDisAppear(const GamePlayEvent::FireTruckPassengerDisappear&) {
    ForEachVehicleOfStyle(VehicleStyle::FireTruck, [](VehicleObjectNoSeat& v) { v.ResetLightEffect(); });
}

void GamePlayVehicle::OnAmbulancePassengerAppear(const GamePlayEvent::AmbulancePassengerAppear&) {
    ForEachVehicleOfStyle(VehicleStyle::Ambulance, [](VehicleObjectNoSeat& v) { v.DoAmbulanceEffect(); });
}

void GamePlayVehicle::OnAmbulancePassengerDisAppear(const GamePlayEvent::AmbulancePassengerDisappear&) {
    ForEachVehicleOfStyle(VehicleStyle::Ambulance, [](VehicleObjectNoSeat& v) { v.ResetLightEffect(); });
}

void GamePlayVehicle::OnActivePrivilege(const GamePlayEvent::ActivePrivilege&) {
    // One VIP slot per level, and the row has only so many slot objects.
    if (mIsVip || mFreeParkCount >= MAX_PLATFORM_COUNT) return;
    mIsVip = true;
    mFreeParkCount += 1;
    if (mGamePlayObj) {
        mGamePlayObj->RefreshPlatformState(mFreeParkCount, true);
        mGamePlayObj->RefreshPlatformByIndex(0, GetThemeId(), true);
    }
    // The new slot is the first in the row, so a vehicle bound for index 2 must now aim for index
    // 3. A negative index means no slot yet and stays as it is.
    mParkingQueue->ReSetPlatformsForVip(mFreeParkCount, GetUsablePlatforms());
    // The slot row moved up by one under the vehicles already holding a slot on their way in.
    for (const auto* list : {&mDrivingToPlatformList, &mWaitingToPlatformList})
        for (VehicleEntity* vehicle : *list)
            if (vehicle->PlatformIndex >= 0) ++vehicle->PlatformIndex;

    // Waiting vehicles are served only after the shift: an index given out earlier would be raised
    // by the loop as well and point one slot too far.
    PlayExpansionEffect();
    // A vehicle at the stop line takes the new slot at once: with no departure to come it would
    // wait there for good, and the level would end in neither a win nor a loss.
    HandleWaitingListPlatformIndex();
}

void GamePlayVehicle::OnPowerFreeEnd(const GamePlayEvent::PowerFreeEnd&) {
    if (mResult != GamePlayResult::None) return;
    const PowerProxy* power = PowerProxy::Instance();
    // Only a heart really taken is given back on a win.
    if (power && power->IsPowerEnough(1) && ItemManager::Instance().ConsumeItem(7, 1))
        mPlayParam->ConsumeHeartCount = 1;
}

void GamePlayVehicle::OnCollectGold(const GamePlayEvent::CollectGold& evt) {
    // Adds to the shared parameter object, from which a won bonus level pays the sum out. On a
    // main level a coin entry in the level reward replaces it.
    mPlayParam->CollectedCoin += evt.Count;
}

void GamePlayVehicle::OnTimerModeStateChanged(const GamePlayEvent::TimerModeStateChanged& evt) {
    mTimerRunning = evt.Running;
}

// ---- Result ----

bool GamePlayVehicle::IsBoardingPending() const {
    // Boarding is pending while the boarding command runs, or when either head passenger has no
    // vehicle yet and an idle one fits it. Without the second part, CheckResult could declare a
    // loss in the gap before the next boarding command starts.
    if (mPassengerGetOnCommand && !mPassengerGetOnCommand->IsCompleted()) return true;
    const auto fits = [this](const VehiclePassengerEntity* head) {
        return head && head->getingOnVehicleId <= 0 &&
               !mParkingQueue->GetIdleVehicles(head->Specie, mGettingOnPassengerDict, head->VIPSeat).empty();
    };
    return fits(mPassengerQueue->GetFirstPassenger()) || fits(mPassengerQueue->GetFirstPassenger2());
}

void GamePlayVehicle::CheckResult(float deltaTime) {
    // Once a result is set this does nothing, so a level is won or lost once. Losses are tested
    // before the win, and each branch stores mResult before it acts on it.
    if (mResult != GamePlayResult::None) return;

    // An overflowing parking is a loss only when nothing can still change it. Dropping the test
    // for a full vehicle, for passengers on their way, for a shuffle or for pending boarding would
    // end levels that can still go on.
    if (mParkingQueue->Overflow() && !mParkingQueue->IsHaveVehicleFull() && mGettingOnPassengerDict.empty() &&
        !mIsShuffling && !IsBoardingPending()) {
        mResult = GamePlayResult::Fail;
        HandleLose(LevelLoseType::Normal);
        return;
    }

    for (const auto& vehicle : mVehicleMap->VehicleEntities()) {
        if (vehicle->Active && vehicle->Ambulance && vehicle->AmbulanceStep == 0) {
            mResult = GamePlayResult::Fail;
            HandleLose(LevelLoseType::AmbulanceDead);
            return;
        }
    }

    if (!mVehicleMap->IsEmpty() || !mParkingQueue->IsEmpty() || mPassengerQueue->RemainingCount() != 0)
        return;
    // The delay runs down only on calls that find board, parking and queue empty. With 0.5 left
    // and 0.2 per call it goes to 0.3, 0.1 and then below zero, so the win comes on the third
    // call.
    showWinUITime -= deltaTime;
    if (showWinUITime > 0) return;

    mResult = GamePlayResult::Win;
    CloseLevelGuidePanel();
    GameFacade::Instance().SendNotification(Commands::LEVEL_COMPLETED, mPlayParam);
    UIManager& ui = UIManager::Instance();
    ui.OpenUIWindow<GameWinPorvantaUI>();
    ui.CloseUIWindow<GameViewPorvantaUI>();
    if (ui.GetUI<PauseViewUI>()) ui.CloseUIWindow<PauseViewUI>();
    if (ui.GetUI<ShopView>()) ui.CloseUIWindow<ShopView>();
    if (ui.GetUI<GiftRemoveAdsView>()) ui.CloseUIWindow<GiftRemoveAdsView>();
}

void GamePlayVehicle::HandleLose(LevelLoseType levelLoseType) {
    GameFacade& facade = GameFacade::Instance();
    facade.SendNotification(NotiName::PLAY_SOUND, std::string(LOSE_SOUND));
    UIManager& ui = UIManager::Instance();
    // Touches stay locked while the banner plays, so the player cannot act on a lost level; the
    // loss itself is reported when the banner ends.
    ui.LockTouch();
    if (ui.GetUI<PauseViewUI>()) ui.CloseUIWindow<PauseViewUI>();
    facade.SendNotification(NotiName::SHOW_LOSE_BANNER, levelLoseType);

    const GameAnimationParam* animation = GameAnimationParam::Instance();
    const float banner = (animation ? animation->loseBannerParam : LoseBannerParam{}).TotalDuration();
    // The touch lock is paired with its unlock even when the level goes before the banner ends.
    auto locked = std::make_shared<bool>(true);
    // Both lambdas share the flag, so the lock is released once. The delayed call clears it before
    // unlocking, and a later cancel of mScope then does nothing; if the cancel comes first, the
    // flag is still true and this handler unlocks.
    mScope.OnCancel([locked] {
        if (*locked) UIManager::Instance().UnlockTouch();
    });
    DelayCall(banner, [this, levelLoseType, locked] {
        *locked = false;
        UIManager::Instance().UnlockTouch();
        CloseLevelGuidePanel();
        GameFacade::Instance().SendNotification(Commands::LEVEL_LOSE,
                                                LevelLoseParam(levelLoseType, mPlayParam));
    });
}

// Sets no result itself: it empties the three containers and zeroes the delay, so the next
// CheckResult finds a finished board and wins the usual way, provided no result was set before.
void GamePlayVehicle::WinManual() {
    mHasRecordTemp = true;
    showWinUITime = 0;
    mVehicleMap->Clear();
    mParkingQueue->Clear();
    mPassengerQueue->Clear();
}

// ---- Exit ----

void GamePlayVehicle::OnExit(const GamePlayEvent::Exit&) {
    // Leaving with no result counts as unwon, the same as a loss. Booking comes first because it
    // reads GameManager's data for this level, and ReleaseLevel may dispose the manager.
    if (mResult != GamePlayResult::Win) BookUnwonLevel();
    ReleaseLevel();
}

void GamePlayVehicle::BookUnwonLevel() {
    static constexpr ItemType COUNTED[] = {ItemType::Expansion, ItemType::Exchange, ItemType::Shuffle,
                                           ItemType::Revival};
    const int32_t used = GameManager::Instance().GetSingleUseData().GetItemUsedTotalCount(COUNTED);
    if (DifficultyProxy* difficulty = DifficultyProxy::Instance()) {
        // A level left without a tap or a counted item is not recorded as a failure, though
        // LevelLose still runs. With two shuffles used, FailOneLevel gets the current level and 2.
        if (used > 0 || mHasRecordTemp) difficulty->FailOneLevel(PlayerLevel(), used);
        difficulty->LevelLose();
    }
    if (SpaceTreasureProxy* spaceTreasure = SpaceTreasureProxy::Instance();
        spaceTreasure && spaceTreasure->IsRunning())
        spaceTreasure->ResetWinStreak();
    if (Mode() == GamePlayMode::MainLevel || Mode() == GamePlayMode::TimerLevel) {
        if (WinningStreakProxy* winningStreak = WinningStreakProxy::Instance()) winningStreak->LevelLose();
        if (JungleAdventureProxy* jungle = JungleAdventureProxy::Instance()) jungle->LevelLose();
        if (TempleGoldProxy* templeGold = TempleGoldProxy::Instance()) templeGold->LevelLose();
    }
    GameAdsManager::Instance().ShowInterAds("gamelose");
}

// Takes the level down in a fixed order: listeners first, so that no event reaches a half-cleared
// level, and the manager last. The null tests let it run on a level that was only partly set up.
void GamePlayVehicle::ReleaseLevel() {
    ClearListeners();
    ClearDrivingList();
    ClearWaitingList();
    if (mRecordManager) mRecordManager->Clear();
    if (mPassengerQueue) mPassengerQueue->Clear();
    if (mVehicleMap) mVehicleMap->Clear();
    if (mParkingQueue) mParkingQueue->Clear();
    ClearGettingOnPassengers();
    if (mGamePlayObj) {
        mGamePlayObj->Clear();
        engine::GameObject& root = mGamePlayObj->GetGameObject();
        // The root goes back to the pool inactive. Its link to this controller is cut as well, so
        // the pooled object does not keep a pointer to a level that is gone.
        root.SetActive(false);
        BoardPools::Return(GamePlayVehicleObj::POOL_PATH, root);
        mGamePlayObj->SetGamePlay(nullptr);
        mGamePlayObj = nullptr;
    }
    // Nothing the level scheduled outlives it.
    mScope.Cancel();
    GameManager& manager = GameManager::Instance();
    // Disposes the manager only while this level is still the current one, so a late exit cannot
    // take down its successor. Keep it last: nothing here should touch the controller after
    // Dispose.
    if (manager.CurrentGamePlay() == this) manager.Dispose();
}

void GamePlayVehicle::ClearDrivingList() {
    for (VehicleEntity* vehicle : mDrivingToPlatformList)
        vehicle->Destroy();
    mDrivingToPlatformList.clear();
}

void GamePlayVehicle::ClearWaitingList() {
    for (VehicleEntity* vehicle : mWaitingToPlatformList)
        vehicle->Destroy();
    mWaitingToPlatformList.clear();
}

void GamePlayVehicle::ClearGettingOnPassengers() {
    for (auto& [vehicle, passengers] : mGettingOnPassengerDict)
        for (VehiclePassengerEntity* passenger : passengers)
            passenger->Destroy();
    mGettingOnPassengerDict.clear();
}

// ---- The drives ----

void GamePlayVehicle::StartHitDrive(VehicleEntity& vehicle, glm::vec3 endPos, glm::vec3 hitPoint, float distance,
                                    const RayTestEntity& hitEntity) {
    // The runner calls only Update and IsCompleted, so Execute is called here. Enqueueing first
    // gives the runner its share of the command before the work starts, which keeps it alive after
    // this function returns.
    auto command = std::make_shared<RunToHitCommand>(vehicle, endPos, hitPoint, distance, hitEntity);
    mParallelCommand->Enqueue(command);
    command->Execute();
}

void GamePlayVehicle::StartPlatformDrive(VehicleEntity& vehicle) {
    auto command = std::make_shared<RunToPlatformCommand>(*this, vehicle, 0.0f);
    mParallelCommand->Enqueue(command);
    command->Execute();
}

} // namespace merrowin
