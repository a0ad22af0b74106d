#pragma once

#include "engine/Lifetime.h"
#include "gameplay/DrivePath.h"
#include "gameplay/EmojiSystem.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayParam.h"
#include "gameplay/OperateRecordManager.h"
#include "gameplay/ParallelCommand.h"
#include "gameplay/ParkingQueue.h"
#include "gameplay/VehiclePassengerQueue.h"
#include "level/ColliderInfo.h"
#include "level/Level.h"
#include "level/RaycastRectangle.h"
#include "level/VehicleMap.h"
#include "tables/TableRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace merrowin {

class GamePlayVehicleObj;
class GamePlayPorvantaPlatform;
class CheckPassengerGetOnCommand;
class PassengerGetOnCommand;
class VehicleObject;

enum class GamePlayResult : int32_t { None = 0, Win = 1, Fail = 2 };
enum class GameStartChannel : int32_t { HomePage = 1, Replay = 2 };

// The controller of one level in play. Everything the level starts later (delayed calls, tweens,
// subscriptions, commands) belongs to its one lifetime scope, so leaving the level (Dispose or
// destruction) cancels all of it. Without a scene root it runs the board headless: every step that
// places or animates scene objects is skipped.
class GamePlayVehicle final : public IUndoController {
public:
    // Tutorial steps the set-up arranges colours for.
    static constexpr int32_t GUIDE_ITEM_EXCHANGE = 15;
    static constexpr int32_t GUIDE_ITEM_SHUFFLE = 16;

    explicit GamePlayVehicle(GamePlayVehicleObj* gamePlayObj = nullptr);
    GamePlayVehicle(const GamePlayVehicle&) = delete;
    GamePlayVehicle& operator=(const GamePlayVehicle&) = delete;
    ~GamePlayVehicle() override;

    // Loads the level and its row, generates colours and passenger lines and builds the board, the
    // slots and the lines. Throws (LevelLoadError, LevelConfigError, LevelDataError, or
    // std::runtime_error for a missing row) and leaves the controller half built.
    void Initialize(std::shared_ptr<GamePlayParam> param);
    // The per-frame step; the scene root forwards it, a headless run calls it itself.
    void Update(float deltaTime);
    // Leaving the level: cancels everything the level scheduled, drops its commands and clears the board.
    void Dispose();

    static const Tab_Levelconfig* GetLevelConfigByID(LevelType levelType, int32_t levelId, int32_t diffLevel);
    static Level LoadLevel(LevelType levelType, int32_t levelId);
    int32_t GetSeed() const;
    int32_t GetThemeId() const;
    // The theme rule on its inputs: the global configuration's level list and cycles.
    static int32_t ThemeIdFor(int32_t levelId, bool challenge, bool inGroup4, bool doubleQueue,
                              const std::vector<int32_t>& changeLevels, int32_t cycle,
                              int32_t challengeCycle);
    // Inserts 100 (fire truck) or 200 (ambulance) at each such vehicle's place among the vehicle cells.
    static void InsertFireTruckColor(const std::vector<LevelCell>& sortedCells,
                                     std::vector<int32_t>& colorQueue);
    // The exit rectangle from the collider rectangle, the map bounds and the camera's visible width
    // (none without a camera).
    static PlaneRect ExitRect(PlaneRect colliderRect, float mapMinY, float mapWidth,
                              std::optional<float> cameraWidth);

    // Scene parameters of the set-up. Each places part of the scene root and does nothing without one.
    // The map camera's placement for a map of that size: `screen` in pixels, `screenRatio` the
    // measured height / width (0 while not known, which lifts nothing).
    struct MapCameraPlacement {
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f}; // degrees
        float orthographicSize = 0;
    };
    static MapCameraPlacement MapCameraFor(const GamePlayAnimationParam& tuning, float mapWidth,
                                           float mapHeight, glm::vec2 screen, float screenRatio);
    void UpdateCameraParam();
    void UpdatePlatformParam();
    void UpdateTheme();
    void UpdateRoadParam();
    // The exit rectangle, narrowed to what the map camera shows when there is one.
    void UpdateBoxCollider();
    PosParam GetRoadPos() const;
    // Where the single line, line 1 and line 2 of two start.
    glm::vec3 GetPassengerStartPos() const;
    glm::vec3 GetPassengerStartPosLeft() const;
    glm::vec3 GetPassengerStartPosRight() const;
    // The screen point (pixels; z the depth) of a world point seen through the map camera; none
    // without a scene root.
    std::optional<glm::vec3> WorldPosToScreenPos(const glm::vec3& worldPos) const;
    // Screen points a little ahead of the vehicles with path indices 4, 5 and 6, in that order; empty
    // when one of them is missing or the level has no camera.
    std::vector<glm::vec2> GetGuideLevel3VehicleScreenPoints() const;
    // The one-free-slot warning: the single empty unlocked slot flashes, any other count clears every
    // slot's flash. Only the per-frame step calls it.
    void UpdateParkingWarning();
    void OnEmptyNumChanged(int32_t empty);
    // The scene object of a vehicle a garage or tunnel lets out onto the board: it grows from half size
    // at `from` to its place, as `motion` says.
    void FillVehicleObject(VehicleEntity& vehicle, glm::vec3 from, const GarageGeneratorParam& motion);

    // Scheduling that belongs to the level: cancelled when the level is left.
    void DelayCall(float seconds, std::function<void()> action);
    void DelayFrames(int frames, std::function<void()> action);
    engine::LifetimeScope& Scope() { return mScope; }

    // Board refresh and the step counters of a move.
    void RefreshState(int32_t driveAwayVehicleId);
    VehicleEntity* HandleGarage(GarageEntity& garageEntity);
    VehicleEntity* HandleTunnel(TunnelEntity& tunnelEntity);
    bool DelAmbulanceStep(int32_t step);
    bool DelClockStep(int32_t step);
    bool UpdateSwitchForwardStep(const VehicleEntity* vehicleEntity);
    void DelTrafficLightStep(int32_t step);
    std::pair<bool, std::vector<RaycastRectangle::IntersectionInfo>>
    CheckTriggerFenceSwitch(const VehicleEntity& vehicleEntity) const;

    // Board queries.
    VehicleEntity* GetVehicleEntityOnMapById(int32_t id) const;
    VehicleEntity* GetBlackVehicle() const;
    bool IsHaveBlackVehicle() const { return GetBlackVehicle() != nullptr; }
    bool IsHaveLockVehicle() const;
    VehicleEntity* GetKeyVehicle(int32_t keyCarIndex) const;
    bool IsHaveKeyVehicle() const;
    bool IsHaveVIPSeat() const;
    bool IsDoublePassengerQueue() const;
    VehicleEntity* GetSwitchForwardVehicle() const;
    bool IsHaveSwitchForwardVehicle() const { return GetSwitchForwardVehicle() != nullptr; }
    VehicleEntity* GetVehicleForBlackGuide() const;
    std::vector<RaycastRectangle::IntersectionInfo>
    GetAllIntersectionWithRectangles(const VehicleEntity& vehicleEntity, VehicleCategory checkCategory) const;
    VehicleEntity* GetVehicleForSwitchForwardGuide() const;
    VehicleEntity* GetVehicleForLockGuide() const;
    VehicleEntity* GetVehicleForKeyGuide() const;
    bool IsHaveFence() const { return mVehicleMap->IsHaveFence(); }
    bool IsHaveGarage() const { return mVehicleMap->IsHaveGarage(); }
    bool IsHaveTraffic() const { return mVehicleMap->IsHaveTraffic(); }
    bool IsHaveTunnel() const { return mVehicleMap->IsHaveTunnel(); }
    bool IsHaveFastVehicle() const { return mVehicleMap->IsHaveFastVehicle(); }
    bool IsHaveClock() const { return mVehicleMap->IsHaveClockVehicle(); }
    bool IsHaveFireTruck() const { return mVehicleMap->IsHaveFiretruckVehicle(); }
    bool IsHaveAmbulance() const { return mVehicleMap->IsHaveAmbulanceVehicle(); }
    VehicleEntity* GetActiveVehicleForGarageGuide() const;
    VehicleEntity* GetVehicleByPathID(int32_t id) const;
    VehicleEntity* GetActiveVehicleForFastGuide() const;
    VehicleEntity* GetActiveFireTruckVehicle() const;
    VehicleEntity* GetActiveAmbulanceVehicle() const;
    VehicleEntity* GetAmbulanceVehicle() const;
    VehicleEntity* GetActiveClockVehicle() const;
    bool HasVehicleBySeatCount(VehicleCategory category) const {
        return mVehicleMap->HasVehicleBySeatCount(category);
    }
    int32_t GetVehicleWhichDriveAway() const;
    int32_t GetRemainingVehicleCount() const;
    // Whether the entity is blocked on its way out, and by what (none when the cache answered).
    std::pair<bool, std::optional<ColliderInfo>> CheckVehicleIntersect(const BaseEntity& vehicle,
                                                                       VehicleCategory filterCategory,
                                                                       AttachRectangleType filterRectType);

    // IUndoController: the look-ups; the undo drives come with the drive commands.
    VehicleEntity* GetVehicleById(int32_t id) override;
    bool IsVehicleInWaitingList(int32_t vehicleId) override;
    void UndoWaitingVehicle(VehicleEntity* vehicle) override;
    void UndoClickVehicle(int32_t vehicleId) override;
    void UndoVehicleBackToGarage(int32_t vehicleId, std::function<void(int32_t)> callback) override;
    void UndoVehicleBackToTunnel(int32_t vehicleId, std::function<void(int32_t)> callback) override;

    GamePlayVehicleObj* GamePlayObj() const { return mGamePlayObj; }
    void SetGamePlayObj(GamePlayVehicleObj* gamePlayObj) { mGamePlayObj = gamePlayObj; }
    // The passenger whose same-colour count shows; its object clears both when the label goes.
    bool isShowPassengerColorNum = false;
    VehiclePassengerEntity* showColorNumPassengerEntity = nullptr;
    const Level& GetLevel() const { return mLevel; }
    const Tab_Levelconfig& LevelConfig() const { return *mLevelConfig; }
    const GamePlayParam& PlayParam() const { return *mPlayParam; }
    GamePlayParam& PlayParam() { return *mPlayParam; }
    float Duration() const { return mDuration; }
    float TimerRemaining() const { return mTimerRemaining; }
    bool TimerRunning() const { return mTimerRunning; }
    GamePlayMode Mode() const { return mPlayParam->Mode; }
    GamePlayResult Result() const { return mResult; }
    VehicleMap& GetVehicleMap() const { return *mVehicleMap; }
    ParkingQueue& GetParkingQueue() const { return *mParkingQueue; }
    VehiclePassengerQueue& PassengerQueue() const { return *mPassengerQueue; }
    merrowin::GettingOnPassengerDict& GettingOnPassengerDict() { return mGettingOnPassengerDict; }
    const std::unordered_map<const BaseEntity*, ColliderInfo>& VehicleObstacle() const {
        return mVehicleObstacle;
    }
    std::unordered_map<int32_t, BaseEntity*>& GettingCrossTrafficDic() { return mCrossTrafficDic; }
    BaseEntity* GetCrossTrafficLightEntity(int32_t vehicleId) const;
    int32_t FreeParkCount() const { return mFreeParkCount; }
    const PlaneRect& BoxColliderRect() const { return mBoxColliderRect; }
    OperateRecordManager& OpRecordManager() const { return *mRecordManager; }
    const std::vector<int32_t>& ColorQueue() const { return mColorQueue; }
    int32_t GetDiffLevel() const { return mPlayParam->DifficultyLevel; }
    int32_t GetOnPassengerCount() const { return mGetOnPassengerCount; }
    void SetGetOnPassengerCount(int32_t count) { mGetOnPassengerCount = count; }
    bool IsVip() const { return mIsVip; }
    int32_t TotalPassengerNum() const { return totalPassengerNum; }
    ParallelCommand& Commands() { return *mParallelCommand; }
    const ParallelCommand& Commands() const { return *mParallelCommand; }

    GameStartChannel gameStartChannel = GameStartChannel::HomePage;

    // Boarding: the boarding check, the walks of passengers into parked vehicles and the passenger
    // lines' scene objects.
    // Starts a boarding check, unless a shuffle runs.
    void CheckPassengerGetOn();
    // Starts the walk of a line head to the vehicle; a passenger already walking is not sent again.
    void DoPassengerGetOnCommand(VehiclePassengerEntity& passengerEntity, VehicleEntity& vehicleEntity);
    void RecordGettingOnPassenger(VehicleEntity& vehicleEntity, VehiclePassengerEntity& passengerEntity);
    // Passengers walking to the vehicle: all, those for a VIP seat, those for a normal seat.
    int32_t GetGettingOnVehicleCount(const VehicleEntity& vehicleEntity) const;
    int32_t GetGettingOnVehicleVIPSeatCount(const VehicleEntity& vehicleEntity) const;
    int32_t GetGettingOnVehicleNormalSeatCount(const VehicleEntity& vehicleEntity) const;
    bool IsVehicleWaitForPassengers(const VehicleEntity& vehicleEntity) const;
    // Where the slot's forward direction crosses the line z = worldZ (x within +-100), at y 0. Throws
    // std::runtime_error "platform ray cast to GetOnPoint error" when it does not.
    static glm::vec3 GetPassengerGetOnPointOnPlatformForward(const GamePlayPorvantaPlatform& targetPlatform,
                                                             float worldZ);
    // Seats an arrived passenger; a vehicle it fills drops its undo records and departs.
    void PassengerGetOnCarCompleted(VehicleEntity& vehicle, VehiclePassengerEntity& passenger);
    // The latest boarding check, for an undo to cancel.
    CheckPassengerGetOnCommand* GetPassengerGetOnCommand() const { return mPassengerGetOnCommand.get(); }
    // Parent of the passengers' scene objects; null without a scene root.
    engine::Transform* PassengerParent() const;
    // Start point of the single line, or of line 1 (true) or line 2 of two.
    glm::vec3 PassengerLineStartPos(bool isLeftQueue) const;

private:
    std::shared_ptr<CheckPassengerGetOnCommand> mPassengerGetOnCommand;
    bool mIsShuffling = false;

public:
    // Boosters (undo, shuffle, exchange, expansion), revival and the emoji timer.
    // Pays one use of an item: an owned one, else its coin price; false, with nothing spent, when
    // neither suffices.
    bool CheckItemToConsume(int32_t itemId);
    void OnShuffle(const GamePlayEvent::Shuffle& evt);
    void OnExchange(const GamePlayEvent::Exchange& evt);
    void OnExpansion(const GamePlayEvent::Expansion& evt);
    // Continues a lost level; refused unless the level is lost, so one loss takes one revival.
    void OnRevival(const GamePlayEvent::Revival& evt);
    // Stopped ambulances on the board get `step` steps.
    void ReviveAmbulance(int32_t step);
    // The board vehicle with the smallest path index (below 999).
    VehicleEntity* GetFirstPassengerNeedVehicle() const;
    void DisableVehiclesInput(const std::unordered_set<const VehicleEntity*>& excludes);
    void EnableVehiclesInput();
    // While a shuffle runs no boarding check starts and no full-slot loss is declared.
    void StartShuffle();
    void EndShuffle() { mIsShuffling = false; }
    int32_t ShufflePassengersCount() const { return shufflePassengersCount; }
    // The board's vehicles, then those driving to a slot, then those waiting at the stop line.
    std::vector<VehicleEntity*> GetTotalVehiclesInMap() const;
    EmojiSystem& GetEmojiSystem() const { return *mEmojiSystem; }
    std::vector<EmojiRecord>& EmojiRecords() { return mEmojiRecords; }
    bool VehicleDriving() const { return mVehicleDriving; }
    // Subscribes the booster and revival handlers in the level's scope.
    void InitBoosterListeners();

    // Takes back the newest departure; refused with a toast when there is none or the traffic light
    // its vehicle crossed has closed since.
    void OnUnDo(const GamePlayEvent::UnDo& evt);
    // Called only while a record exists.
    bool CanUnDoFromTrafficLight() const;
    // Stops and cancels the walks to the vehicle (the walkers may board again) and returns the walkers.
    std::vector<VehiclePassengerEntity*> StopGettingOnPassenger(VehicleEntity& vehicle);
    // Ambulances (reversing vehicles) whose way out is free get their step back (turn back once).
    void UnDoForAmbulanceStep();
    void UnDoForSwitchForwardStep(VehicleEntity& vehicleEntity);
    // Only the lights' labels: their countdowns and states stay.
    void UnDoForTrafficLightStep();
    // A vehicle taken back: on the board again with its step counters turned back; its slot, if it
    // had one, is freed and offered to the stop line.
    void BackOnBoard(VehicleEntity& vehicle);
    // Marks the vehicle undoing and drives it backwards along its path (at once without a scene
    // object); near the end announces UndoWillReached, at its cell refreshes the board and calls back.
    void DriveBackToCell(VehicleEntity& vehicle, std::function<void()> arrived);
    // For the undo tutorial: the first active board vehicle not of the first passenger's colour.
    VehicleEntity* GetActiveVehicleForUndo() const;

private:
    // The common sequence of a booster: pays (unless free), counts the use and plays its sound. False
    // when the player could not pay: the shop has opened and the booster does nothing.
    bool PayForBooster(int32_t itemId, bool free, const char* soundPath);
    void PlayExpansionEffect();
    void RunShuffle(bool revive);

    int32_t shufflePassengersCount = 0;
    std::vector<EmojiRecord> mEmojiRecords;
    std::unique_ptr<EmojiSystem> mEmojiSystem;
    // The boarding walk of each passenger sent to a vehicle, so that an undo can cancel it.
    std::unordered_map<const VehiclePassengerEntity*, std::weak_ptr<PassengerGetOnCommand>> mBoardingWalks;

public:
    // Taps, small level events, the result and the exit
    struct ObstacleHit {
        bool hit = false;
        float distance = 9999.0f;
        glm::vec3 hitPoint{0.0f}; // y 0
        glm::vec3 startPoint{0.0f};
        RayTestEntity* entity = nullptr;
    };
    // The nearest obstacle ahead over all the vehicle's ray start points; on a tie the earlier point.
    ObstacleHit FindObstacle(const VehicleEntity& vehicle) const;
    // The result check of the per-frame step, once the player has tapped.
    void CheckResult(float deltaTime);
    // The lose banner of a Normal or AmbulanceDead loss, then "level_failed".
    void HandleLose(LevelLoseType levelLoseType);
    // Debug win: empties board, slots and lines, so the next check declares the win.
    void WinManual();
    // Disposes every gameplay-event subscription of the level.
    void ClearListeners();
    // The exit's clearing: subscriptions, lists, board, slots, lines, scene root back to its pool,
    // GameManager cleared. Also undoes a set-up that threw half way.
    void ReleaseLevel();
    bool HasRecordTemp() const { return mHasRecordTemp; }
    const merrowin::GettingOnPassengerDict& GettingOnPassengerDict() const { return mGettingOnPassengerDict; }
    bool IsShuffling() const { return mIsShuffling; }
    void SetShuffling(bool shuffling) { mIsShuffling = shuffling; }
    // Whether a line head could board a parked vehicle now, or a boarding check still runs.
    bool IsBoardingPending() const;
    // A level seed forced for every level from now on (the command line's --seed); none: the row's.
    static inline std::optional<int32_t> sSeedOverride;
public:
    // ---- Drives to a slot, the stop line and departures ----
    // The edge of the exit rectangle a leaving vehicle crosses.
    enum class ExitEdge : int32_t { Left, Right, Bottom, Top };
    // The way from the board to the road: the nodes after the board position, along the edge of the exit
    // rectangle; the last stands `shortOfRoad` below the top edge.
    struct ExitRoute {
        ExitEdge Edge;
        std::vector<glm::vec3> Nodes;
    };
    static ExitRoute GetExitRoute(const PlaneRect& rect, glm::vec3 worldPos, glm::vec3 worldForward,
                                  float shortOfRoad);
    // Board position, exit route, road point, slot. Taking the corner onto the road backwards restores
    // the board look; heading for the road point takes the parked look, leaving it backwards the board look.
    static DrivePath PlatformPath(glm::vec3 worldPos, const ExitRoute& route, glm::vec3 roadPoint,
                                  glm::vec3 slotPos, std::function<void()> toParkedLook,
                                  std::function<void()> toBoardLook);
    // The drive into the vehicle's reserved slot; none without its scene object or the slot's object.
    std::optional<DrivePath> GetPlatformPath(const VehicleEntity& vehicle) const;
    // The drive to the stop line, half a vehicle short of the road; none without a scene object.
    std::optional<DrivePath> GetStopLinePath(const VehicleEntity& vehicle) const;
    // Where the way out of a slot meets the road. Throws std::runtime_error "platform ray cast to road
    // error" when it does not.
    glm::vec3 GetPlatformRayRoadIntersect(const GamePlayPorvantaPlatform& targetPlatform) const;
    static glm::vec3 PlatformRayRoadIntersect(glm::vec3 origin, glm::vec3 forward, float roadZ);
    // Switches the vehicle's scene object (if any) to a look; kept in paths, so it outlives the drive.
    static std::function<void()> ChangeStateAction(const VehicleEntity& vehicle, VehicleState state);
    static VehicleObject* SceneObjectOf(const VehicleEntity& vehicle);
    // Sends the drive sound and drives the vehicle's scene object along the path at VehicleSpeed with
    // taps off, continuing from node jumpToIndex when above 0. False, with nothing started, when there is
    // no path or nothing to drive: the caller then completes the drive's data side at once.
    bool RunVehiclePath(VehicleEntity& vehicle, std::optional<DrivePath> path, float delay,
                        std::function<void()> completed, std::function<void()> cancelled,
                        int32_t jumpToIndex = 0);

    void AddDrivingList(VehicleEntity& vehicle) { mDrivingToPlatformList.push_back(&vehicle); }
    bool RemoveFormDrivingList(const VehicleEntity& vehicle);
    void AddWaitingList(VehicleEntity& vehicle) { mWaitingToPlatformList.push_back(&vehicle); }
    bool RemoveFromWaitingList(const VehicleEntity& vehicle);
    const std::vector<VehicleEntity*>& DrivingToPlatformList() const { return mDrivingToPlatformList; }
    const std::vector<VehicleEntity*>& WaitingToPlatformList() const { return mWaitingToPlatformList; }
    // A vehicle leaving the board stays the controller's (driving, waiting, parked, departing) until it
    // has departed or the level ends.
    VehicleEntity& TakeVehicleOffBoard(const VehicleEntity& vehicle);
    // Hands a vehicle that left the board back, for the undo to put it on the board; null if not held.
    std::unique_ptr<VehicleEntity> TakeLeftVehicle(const VehicleEntity& vehicle);
    // The end of a departure: the scene object goes back to its pool and the entity is freed.
    void DestroyLeftVehicle(VehicleEntity& vehicle);

    // The step counters of one move into a slot: ambulances, clocks, other reversing vehicles, lights.
    void CountMove(const VehicleEntity& movingVehicle);
    // After a vehicle left the board: the notification, the board refresh, then the drive, over the
    // fence switches on its way first.
    void ContinueAfterLeavingBoard(VehicleEntity& vehicle, std::function<void()> drive,
                                   std::function<void()> cancelled);
    void DoCrossFenceSwitch(VehicleEntity& vehicleEntity,
                            std::vector<RaycastRectangle::IntersectionInfo> intersectionInfos,
                            std::function<void()> completedCallback, std::function<void()> cancelCallback);
    // Arrival in the slot: parks the vehicle, turns it, announces it and uses its key.
    void ParkVehicle(VehicleEntity& vehicle, bool resetSlotWarning);
    VehicleEntity* GetLockVehicle(int32_t keyCarIndex) const;
    LevelType GetLevelType() const { return static_cast<LevelType>(mPlayParam->LevelType); }

    // Starts at most one free fast vehicle, into a slot or to the stop line.
    void CheckFastVehicle();
    bool HandleWaitingVehicleWhenReached(VehicleEntity& vehicle);
    // Hands every free slot to the vehicles standing at the stop line, earliest first, and sends them
    // on. Whatever frees a slot calls it: a departure, an undo, the expansion, a revival.
    void HandleWaitingListPlatformIndex();

private:
    // The colour queue of steps 9 to 13 of the set-up.
    std::vector<int32_t> BuildColorQueue(const std::vector<LevelCell>& sortedCells) const;
    // The tutorial reordering of the first passenger line.
    void ArrangeTutorialPassengers(const std::vector<LevelCell>& sortedCells,
                                   std::vector<ColorPeople>& line) const;
    bool IsExchangeTutorialLevel() const;
    bool IsShuffleTutorialLevel() const;
    std::vector<GamePlayPorvantaPlatform*> GetUsablePlatforms() const;
    // The level's gameplay-event subscriptions, kept in mEventListeners.
    void InitListeners();
    // Scene seam: each builds or places scene objects and does nothing without a scene root.
    void CreatePlatform();
    void FillBoardObjects();
    void UpdateSceneParams();
    void FillPassengerObjects();
    // Steps 2.2 to 2.6 of a refresh pass for one entity: whether it came out free.
    bool CheckEntity(BaseEntity& entity, bool& freeVehicle);
    void OpenTrafficLightsOnDeadlock(bool freeVehicle, int32_t count);

    GamePlayVehicleObj* mGamePlayObj;
    Level mLevel;
    const Tab_Levelconfig* mLevelConfig = nullptr;
    std::shared_ptr<GamePlayParam> mPlayParam = std::make_shared<GamePlayParam>();
    float mDuration = 0;
    float mTimerRemaining = 0;
    bool mTimerRunning = false;
    std::unique_ptr<ParallelCommand> mParallelCommand;
    GamePlayResult mResult = GamePlayResult::None;
    std::unique_ptr<VehicleMap> mVehicleMap;
    std::unique_ptr<ParkingQueue> mParkingQueue;
    std::unique_ptr<VehiclePassengerQueue> mPassengerQueue;
    merrowin::GettingOnPassengerDict mGettingOnPassengerDict;
    std::unordered_map<const BaseEntity*, ColliderInfo> mVehicleObstacle;
    std::vector<VehicleEntity*> mDrivingToPlatformList;
    std::vector<VehicleEntity*> mWaitingToPlatformList;
    std::unordered_map<int32_t, BaseEntity*> mCrossTrafficDic;
    PlaneRect mBoxColliderRect;
    int32_t mFreeParkCount = 0;
    std::unique_ptr<OperateRecordManager> mRecordManager;
    bool mIsVip = false;
    int32_t totalPassengerNum = 0;
    int32_t mGetOnPassengerCount = 0;

    std::vector<int32_t> mColorQueue; // one colour per vehicle, in board order, as the board was built

    // Taps, small level events, the result and the exit
    void OnClickVehicle(const GamePlayEvent::ClickVehicle& evt);
    void OnClickPassenger(const GamePlayEvent::ClickPassenger& evt);
    void OnVehicleReached(const GamePlayEvent::VehicleReachedPlatform& evt);
    void OnShuffleCompleted(const GamePlayEvent::ShuffleCompleted& evt);
    void OnCreateOneEmoji(const GamePlayEvent::CreateOneEmoji& evt);
    void OnFireTruckPassengerAppear(const GamePlayEvent::FireTruckPassengerAppear& evt);
    void OnFireTruckPassengerDisAppear(const GamePlayEvent::FireTruckPassengerDisappear& evt);
    void OnAmbulancePassengerAppear(const GamePlayEvent::AmbulancePassengerAppear& evt);
    void OnAmbulancePassengerDisAppear(const GamePlayEvent::AmbulancePassengerDisappear& evt);
    void OnActivePrivilege(const GamePlayEvent::ActivePrivilege& evt);
    void OnPowerFreeEnd(const GamePlayEvent::PowerFreeEnd& evt);
    void OnCollectGold(const GamePlayEvent::CollectGold& evt);
    void OnTimerModeStateChanged(const GamePlayEvent::TimerModeStateChanged& evt);
    void OnExit(const GamePlayEvent::Exit& evt);
    // The loss bookkeeping of a level left without a win.
    void BookUnwonLevel();
    void ClearDrivingList();
    void ClearWaitingList();
    void ClearGettingOnPassengers();
    // Each vehicle on the board of that style.
    template <class F> void ForEachVehicleOfStyle(VehicleStyle style, F action);

    // The commands a tap or an event starts.
    void StartHitDrive(VehicleEntity& vehicle, glm::vec3 endPos, glm::vec3 hitPoint, float distance,
                       const RayTestEntity& hitEntity);
    void StartPlatformDrive(VehicleEntity& vehicle);

    engine::CompositeDisposable mEventListeners;
    bool mHasRecordTemp = false;
    bool mVehicleDriving = false;
    float showWinUITime = 0;
    // Drives to a slot, the stop line and departures.
    void DestroyLeftVehicles();
    // Vehicles off the board and not yet departed; freed with the controller, after the board.
    std::vector<std::unique_ptr<VehicleEntity>> mLeftVehicles;
    engine::LifetimeScope mScope;
};

} // namespace merrowin
