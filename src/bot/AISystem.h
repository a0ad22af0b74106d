#pragma once

#include "bot/AiRecord.h"
#include "bot/SlowPick.h"
#include "gameplay/GamePlayResult.h"
#include "gameplay/ParkingQueue.h"
#include "gameplay/VehiclePassengerQueue.h"
#include "level/ColliderInfo.h"
#include "level/Level.h"
#include "level/LevelCellGeometry.h"
#include "level/VehicleMap.h"
#include "tables/TableRecords.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace merrowin {

enum class AIStrategy : int32_t { Fast = 0, Slow = 1, Path = 2 };

// A run that cannot go on: no configuration row, no free platform slot, or the pick limit passed.
class AIRunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The headless player: builds a level's board, platform slots and passenger lines as a real play
// does, with no scene objects, and plays it pick by pick, or checks its path data. It draws from the
// shared seeded generator (queues) and the engine's random source (vehicle order, random picks), so a
// test pins both to repeat a run.
class AISystem {
public:
    // Free vehicles met by a refresh, in order, and the garages that were free but not allowed to
    // release.
    using RefreshResult = std::pair<std::vector<VehicleEntity*>, int32_t>;
    using PassengerCounts = VehiclePassengerQueue::SpecieCounts;

    static constexpr int32_t PICK_LIMIT = 200;
    static constexpr int32_t CHECK_PATH_CAPACITY = 50;

    AISystem();
    // The configuration row a level of that type plays with (by level type, not by install campaign);
    // null when the tables have none.
    static const Tab_Levelconfig* ConfigRow(LevelType levelType, int32_t levelId, int32_t diffLevel);
    AISystem(const AISystem&) = delete;
    AISystem& operator=(const AISystem&) = delete;
    ~AISystem();

    // Throws AIRunError when the level type has no configuration row for the level.
    void InitLevel(LevelType levelType, AIStrategy strategy, int32_t levelId, Level level, int32_t diffLevel,
                   int32_t stageIndex, int32_t weightStart, int32_t weightEnd, int32_t seed, bool checkPath,
                   bool railingFilter);
    void Run();
    // One pick of the run: parks the vehicle, records it and applies its departure.
    void PlayPick(VehicleEntity& vehicle);
    void CheckPathIsRight();
    // The departure of the checker's play in path order: other vehicles turn, a key unlocks, the
    // vehicle leaves the board and the lights step, then the board is refreshed. No slot, no boarding,
    // fence switches stay; level tools replay a clearing order with it.
    void ClearInPathOrder(VehicleEntity& vehicle);
    bool CheckAmbulanceError();

    // The screen's height/width ratio the playing area is framed for; 16/9 frames it unscaled.
    float ScreenRatio = 16.0f / 9.0f;

    const std::vector<AiStep>& Steps() const { return mSteps; }
    GamePlayResult Result() const { return mResult; }
    int32_t Seed = 0;
    std::string FailReason;
    int32_t TotalVehicleCount = 0;
    int32_t RemainingVehicleCount = 0;
    // Where the bot's looser rules part from a real play's on this run (empty when they never did): a
    // pick that a real tap would bump, or an ambulance that a real play counts down to a loss. The bot
    // plays on; such a win proves nothing to a player.
    std::string RealPlayFault;

    AiRecord ToRecord(int32_t index = 0) const;

    // The board, slots and lines the run plays on, for the driving tool and tests.
    VehicleMap& CurrentMap() { return *mCurrentMap; }
    ParkingQueue& GetParkingQueue() { return *mParkingQueue; }
    VehiclePassengerQueue& PassengerQueue() { return *mPassengerQueue; }
    const std::vector<int32_t>& ColorQueue() const { return mColorQueue; }
    const std::vector<ColorPeople>& PeopleQueue() const { return mPeopleQueue; }
    const std::vector<ColorPeople>& PeopleQueue2() const { return mPeopleQueue2; }
    const std::vector<VehicleEntity*>& ActiveVehicles() const { return mActiveVehicleEntities; }
    const std::map<int32_t, std::vector<ColliderInfo>>& VehicleObstacle() const { return mVehicleObstacle; }
    const std::vector<VehicleEntity*>& CrossTrafficVehicles() const { return mCrossTrafficActiveVE; }
    const PlaneRect& PlayingArea() const { return mBoxColliderRect; }

    // Whether a ray's nearest hit at that distance blocks the entity, by the game's board query.
    static bool IsBlockingHit(const BaseEntity& entity, float distance);
    RefreshResult RefreshState(bool handleGarage, bool handleTunnel, bool railingFilter);
    RefreshResult RefreshStateSlow(bool handleGarage, bool handleTunnel, bool handleTraffic);
    RefreshResult RefreshStateIfDelete(const std::vector<VehicleEntity*>& vehicleEntities);

    VehicleEntity* SelectOneVehicle();
    VehicleEntity* SelectOneVehicle2(const PassengerCounts& passengerListWithCount);
    VehicleEntity* SelectNewOneVehicle();
    VehicleEntity* SelectOneVehiclePath();
    int32_t CheckDriveAwayVehicleCount(const std::vector<VehicleEntity*>& vehicleEntities);

private:
    struct RemovedFences {
        std::vector<std::pair<std::size_t, std::unique_ptr<FenceSwitchEntity>>> switches;
        std::vector<std::pair<std::size_t, std::unique_ptr<FenceEntity>>> fences;
    };

    // What a simulated refresh changed, to be put back: flags, and blocker lists (none: there was none).
    struct Journal {
        struct Flags {
            BaseEntity* entity;
            bool active;
            bool hide;
        };
        std::vector<Flags> flags;
        std::vector<std::pair<int32_t, std::optional<std::vector<ColliderInfo>>>> obstacles;
    };
    // The slow refresh; the vehicles marked (by id) are passed over, and changes go to the journal.
    RefreshResult RefreshStateSlow(bool handleGarage, bool handleTunnel, bool handleTraffic,
                                   const std::vector<bool>* skipVehicles, Journal* journal);
    void BuildBoard();
    void BuildPlayingArea();

    // Rays of one entity: start points and the direction they are cast along.
    static std::vector<glm::vec3> RayPoints(const BaseEntity& entity);
    static glm::vec3 RayDirection(const BaseEntity& entity);
    static AttachRectangleType OwnFilter(const BaseEntity& entity);
    void HandleContainer(BaseEntity& entity, bool handleGarage, bool handleTunnel,
                         std::vector<BaseEntity*>& entities, int32_t& waiting);
    VehicleEntity& HandleGarage(GarageEntity& garage);
    VehicleEntity& HandleTunnel(TunnelEntity& tunnel);
    RemovedFences HandleFenceSwitch(const VehicleEntity& vehicle);

    void RecordStep(const VehicleEntity& carEntity);
    void ParkInFreeSlot(VehicleEntity& vehicle);
    void CollectOneBlock(VehicleEntity& vehicleEntity);
    void CheckFastVehicle();
    void CheckPassengersGetOn();
    bool CheckPassengersGetOnOne(VehiclePassengerEntity& passenger);
    void CheckResult();
    bool DelAmbulanceStep(int32_t step);
    bool DelClockStep(int32_t step);
    bool UpdateSwitchForwardStep(const VehicleEntity& vehicleEntity);
    bool UpdateKeyStep(VehicleEntity& vehicleEntity);
    void DelTrafficLightStep(int32_t step);
    bool IsFreeInTheGame(const VehicleEntity& vehicle, AttachRectangleType filter) const;
    int32_t GameStepsOf(const VehicleEntity& vehicle);
    void CountAmbulancesAsTheGame();

    std::vector<FreedEntry> FreedMap();
    SlowPickBoard Board() { return {*mParkingQueue, *mPassengerQueue, mActiveVehicleEntities}; }
    VehicleEntity* Cascade(const PassengerCounts& list, const std::vector<FreedEntry>& freedMap,
                           bool secondLine);
    std::pair<PassengerCounts, PassengerCounts> ColourLists(int32_t emptySlots) const;
    std::vector<int32_t> IdPath(int32_t vehicleId) const;
    VehicleEntity* PlanAndPick();
    int32_t HighestBlockingPathIndex(int32_t entityId) const;

    AIStrategy mStrategy = AIStrategy::Slow;
    int32_t mStageIndex = 0;
    std::unique_ptr<VehicleMap> mCurrentMap;
    const Tab_Levelconfig* mLevelConfig = nullptr;
    Level mLevel;
    std::unique_ptr<ParkingQueue> mParkingQueue;
    int32_t mLevelId = 0;
    PlaneRect mBoxColliderRect;
    std::vector<AiStep> mSteps;
    GamePlayResult mResult = GamePlayResult::None;
    std::unique_ptr<VehiclePassengerQueue> mPassengerQueue;
    std::map<int32_t, std::vector<ColliderInfo>> mVehicleObstacle;
    std::vector<VehicleEntity*> mActiveVehicleEntities;
    std::vector<VehicleEntity*> mCrossTrafficActiveVE;
    GettingOnPassengerDict mGettingOnDict; // always empty: boarding is instant
    int32_t mDiffLevel = 0;
    LevelType mLevelType = LevelType::Main;
    bool mCheckPath = false;
    std::vector<LevelCell> ListCells;
    int32_t mAmbulanceCount = 0;
    std::vector<int32_t> mSelectedPath;
    std::vector<int32_t> mColorQueue;
    std::vector<ColorPeople> mPeopleQueue;
    std::vector<ColorPeople> mPeopleQueue2;
    // Vehicles taken off the board stay alive here: slots and passengers still point at them.
    std::vector<std::unique_ptr<VehicleEntity>> mDepartedVehicles;
    // Entity id to the blocker epoch at which the play's slow refresh last found it free; the epoch
    // moves on whenever something may have come into a way (a release, a turn, a switch's collider).
    std::vector<uint32_t> mFreeEpoch;
    uint32_t mBlockerEpoch = 1;
    // Ambulance id to the moves it has left as a real play counts them.
    std::map<int32_t, int32_t> mGameAmbulanceSteps;
};

} // namespace merrowin
