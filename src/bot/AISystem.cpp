/*
 * Plays a level without graphics: it builds the board from level data and a seed, then picks
 * vehicles until the level is won or lost, and it also checks that the path order written in a
 * level can be driven. InitLevel has to come first; after it either Run or CheckPathIsRight uses
 * up the board. A pick takes a slot, leaves the map, moves the counters on and triggers a refresh,
 * which casts rays to find who is free and writes the blockers down by entity id. The strategies
 * read that list of free vehicles and those blockers, so both must be refreshed after any change
 * of the board. Simulated removals use the same board and put it back afterwards.
 */
#include "bot/AISystem.h"

#include "bot/SlowPick.h"
#include "engine/Log.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/FixedSeedRandom.h"
#include "framework/VantorelAPIExtensionRandom.h"
#include "gameplay/ColorPeopleQueueGenerator.h"
#include "gameplay/ColorQueueGenerator.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "level/GamePlayConstant.h"
#include "level/LevelCounts.h"
#include "level/LevelFlattening.h"
#include "level/VehiclePassengerEntity.h"
#include "tables/TableManager.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <sstream>
#include <unordered_set>

namespace merrowin {

namespace {

using engine::Log;

// Tells vehicles from the other things that can stand in a cell, such as garages, tunnels and
// fence switches. A new vehicle size has to be added here, or the colour queue and the checks pass
// it by.
bool IsVehicleCategory(VehicleCategory category) {
    return category == VehicleCategory::Vehicle4 || category == VehicleCategory::Vehicle6 ||
           category == VehicleCategory::Vehicle10;
}

bool Contains(const std::vector<VehicleEntity*>& list, const VehicleEntity* vehicle) {
    return std::find(list.begin(), list.end(), vehicle) != list.end();
}

// Every vehicle of the level file: the vehicle cells and the vehicles listed in garages and tunnels.
template <class Visit> void ForEachLevelVehicle(const Level& level, Visit&& visit) {
    // The visitor gets path index and colour, in the order of the file and not in path order; a
    // container's own cell is not reported, just the vehicles in it.
    for (const LevelCell& cell : level.cells) {
        if (IsVehicleCategory(cell.category)) visit(cell.pathIndex, cell.colorIndex);
        const auto contained = cell.category == VehicleCategory::Garage   ? &cell.garageParam.VehicleParam
                               : cell.category == VehicleCategory::Tunnel ? &cell.tunnelParam.VehicleParam
                                                                          : nullptr;
        if (contained)
            for (const VehicleInGarage& vehicle : *contained)
                visit(vehicle.PathIndex, vehicle.ColorIndex);
    }
}

// A mark per entity id, for set tests in the refresh's inner loop.
template <class Vehicles> std::vector<bool> MarkVehicles(const Vehicles& vehicles) {
    // The list grows to the highest id met: ids 2 and 5 give six entries with 2 and 5 set. A
    // negative id is taken as 0, and IsMarked does the same, so the two must be changed together.
    std::vector<bool> marks;
    for (const auto& vehicle : vehicles) {
        const auto id = static_cast<std::size_t>(std::max(vehicle->Id, 0));
        if (id >= marks.size()) marks.resize(id + 1);
        marks[id] = true;
    }
    return marks;
}

// The free vehicles that a real tap sends to a slot: the game shakes a locked vehicle until its key
// has left, and a chained one until its clock has run down.
std::vector<VehicleEntity*> Tappable(std::vector<VehicleEntity*> vehicles) {
    std::erase_if(vehicles, [](const VehicleEntity* vehicle) {
        return vehicle->LockCar || (vehicle->Clock && vehicle->ClockStep > 0);
    });
    return vehicles;
}

bool IsMarked(const std::vector<bool>& marks, const BaseEntity& entity) {
    const auto id = static_cast<std::size_t>(std::max(entity.Id, 0));
    // Entities of every kind draw their ids from one counter: a marked id is that vehicle.
    return id < marks.size() && marks[id];
}

std::string LevelSuffix(int32_t levelId) {
    return " in level " + std::to_string(levelId);
}

} // namespace

const Tab_Levelconfig* AISystem::ConfigRow(LevelType levelType, int32_t levelId, int32_t diffLevel) {
    // The tables with difficulties join level and difficulty into one key: level 12 with
    // difficulty 3 is row 1203. The challenge table is looked up by the plain level number, so
    // there the difficulty has no effect. InitLevel turns a null row into an AIRunError.
    const int32_t variantId = levelId * 100 + diffLevel;
    switch (levelType) {
    case LevelType::Challenge:
        return TableManager::GetLevelconfigChallengeByID(levelId);
    case LevelType::ABTest0520:
        return TableManager::GetLevelconfigAbtest20260520ByID(variantId);
    case LevelType::BLDTest0520:
        return TableManager::GetLevelconfigBldtest20260520ByID(variantId);
    case LevelType::ABTest0624:
        return TableManager::GetLevelconfigAbtest20260624ByID(variantId);
    default:
        return TableManager::GetLevelconfigByID(variantId);
    }
}

AISystem::AISystem() {
    mSteps.reserve(150);
    mSelectedPath.reserve(4);
}

AISystem::~AISystem() {
    // Passengers and slots point at the board's vehicles: drop them first.
    mPassengerQueue.reset();
    mParkingQueue.reset();
}

// The order matters: the seed is set before BuildBoard so that its random draws start from the
// same point for the same seed, and the configuration row is needed there for the colours and the
// number of slots. The result is set back to None, without which Run would return at once.
void AISystem::InitLevel(LevelType levelType, AIStrategy strategy, int32_t levelId, Level level,
                         int32_t diffLevel, int32_t stageIndex, int32_t /*weightStart*/,
                         int32_t /*weightEnd*/, int32_t seed, bool checkPath, bool railingFilter) {
    mLevel = std::move(level);
    mLevelType = levelType;
    mStrategy = strategy;
    mLevelId = levelId;
    mDiffLevel = diffLevel;
    Seed = seed;
    mCheckPath = checkPath;
    FixedSeedRandom::SetSeed(seed);
    mLevelConfig = ConfigRow(levelType, levelId, diffLevel);
    if (!mLevelConfig)
        throw AIRunError("no level configuration row for level " + std::to_string(levelId) + " difficulty " +
                         std::to_string(diffLevel));
    BuildBoard();
    // Needs the bounds of the map that BuildBoard has just filled. Only CheckPathIsRight reads the
    // rectangle.
    BuildPlayingArea();
    // As a real play's level start: garages fill their exits, no tunnel opens before the first move.
    mActiveVehicleEntities = Tappable(RefreshState(true, false, railingFilter).first);
    mStageIndex = stageIndex;
    mResult = GamePlayResult::None;
    RealPlayFault.clear();
    mGameAmbulanceSteps.clear();
    mSteps.clear();
    TotalVehicleCount = mCurrentMap->GetRemainingCount();
}

// Works out one colour per vehicle in the order of ListCells, fills the map from it, then the
// slots and the passenger queues. FillEntities and the people generator are given the same cells
// and colours, so the queue must be complete before either runs.
void AISystem::BuildBoard() {
    ListCells = SortPathIndex(mLevel);
    const int32_t vehicleCount = GetVehicleCount(ListCells);
    const int32_t fireTruckCount = GetFireTruckCount(ListCells);
    mAmbulanceCount = GetAmbulanceCount(ListCells);

    ColorQueueGenerator colorGenerator;
    // Colours are generated for plain vehicles alone: with ten vehicles, one of them a fire truck
    // and one an ambulance, eight are asked for. The fixed values of the two special kinds are
    // inserted below.
    colorGenerator.Generator(vehicleCount - fireTruckCount - mAmbulanceCount, *mLevelConfig);
    mColorQueue = std::move(colorGenerator.ColorQueue);
    std::vector<int32_t> designed;
    bool allDesigned = true;
    for (const LevelCell& cell : ListCells) {
        if (!IsVehicleCategory(cell.category) || cell.fireTruck || cell.ambulance) continue;
        allDesigned = allDesigned && cell.colorIndex > 0;
        designed.push_back(cell.colorIndex);
    }
    // The level's own colours are used only when every plain vehicle has one; a single colour of 0
    // or less keeps the generated queue for the whole level.
    if (allDesigned) mColorQueue = std::move(designed);
    std::size_t k = 0;
    for (const LevelCell& cell : ListCells) {
        if (!IsVehicleCategory(cell.category)) continue;
        if (cell.fireTruck || cell.ambulance) {
            // k is the vehicle's place among all vehicle cells. With colours 1, 2, 3 and a fire
            // truck as the second vehicle, k is 1 and the queue becomes 1, 100, 2, 3. The lower of
            // k and the size keeps the insertion point within the queue.
            const auto at =
                mColorQueue.begin() + static_cast<std::ptrdiff_t>(std::min(k, mColorQueue.size()));
            mColorQueue.insert(at, cell.fireTruck ? 100 : 200);
        }
        ++k;
    }

    mPassengerQueue.reset();
    mParkingQueue.reset();
    // Everything kept by entity id has to go here, because the ids start again at 1 below: an old
    // blocker list or free mark would otherwise be taken for that of a new entity with the same
    // number.
    mDepartedVehicles.clear();
    mVehicleObstacle.clear();
    mActiveVehicleEntities.clear();
    mCrossTrafficActiveVE.clear();
    mSelectedPath.clear();
    mFreeEpoch.clear();
    ++mBlockerEpoch;
    BaseEntity::IdIndex = 1;
    VehiclePassengerEntity::IdIndex = 1;
    mCurrentMap = std::make_unique<VehicleMap>();
    mCurrentMap->FillEntities(ListCells, mColorQueue);
    // Checking a path uses a fixed capacity; a play gets the number of slots its configuration row
    // allows.
    mParkingQueue =
        std::make_unique<ParkingQueue>(mCheckPath ? CHECK_PATH_CAPACITY : mLevelConfig->FreeCarPlace);

    ColorPeopleQueueGenerator peopleGenerator(ListCells, mColorQueue);
    peopleGenerator.Generator(*mLevelConfig);
    peopleGenerator.DIYColorPeopleQueueGenerator(*mLevelConfig);
    mPeopleQueue = peopleGenerator.ColorPeopleQueue;
    mPeopleQueue2 = peopleGenerator.ColorPeopleQueue2;
    mPassengerQueue = std::make_unique<VehiclePassengerQueue>();
    mPassengerQueue->Fill(mPeopleQueue, mPeopleQueue2);

    // Ids are assigned already; only the order in which later code meets the vehicles changes.
    mCurrentMap->ReorderVehicles([](auto& vehicles) { VantorelAPIExtension::Shuffle(vehicles); });
}

// Chooses the camera by the size of the board, then derives the rectangle in the ground plane that
// vehicles are expected to be in. A board 17 high and 20 wide takes Camera1, one 25 high and 28
// wide takes Camera2, and one 30 high keeps the general camera.
void AISystem::BuildPlayingArea() {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    const MapBound& bound = mCurrentMap->Bound();
    const CameraParam* camera = &tuning.Camera;
    if (bound.Height() <= 17.6f)
        camera = bound.Width() <= 24 ? &tuning.Camera1 : &tuning.Camera2;
    else if (bound.Height() <= 26 && bound.Width() <= 28)
        camera = &tuning.Camera2;
    float size = camera->OrthographicSize;
    constexpr float WIDE = 16.0f / 9.0f;
    if (ScreenRatio > WIDE) size *= ScreenRatio / WIDE;
    const float visibleWidth = size * 0.5625f * 2;

    const PlaneRect map{0, 0, 30, tuning.RoadPos.z};
    // One unit is left free at each side of the view. A size of 16 on a 16:9 screen shows 18, so a
    // is 16 and the area, centred in the map's width of 30, starts at x = 7.
    const float a = visibleWidth - 2;
    PlaneRect area{map.xMin, 0, std::min(map.width, a), 0};
    if (map.width > a) area.xMin += (map.width - a) / 2;
    // A board wider than the view widens the area around the same middle, with one unit to spare
    // at each side: a board 20 wide in the example above gives a width of 22 starting at x = 4.
    if (bound.Width() > area.width) {
        const float middle = area.xMin + area.width / 2;
        area.width = bound.Width() + 2;
        area.xMin = middle - area.width / 2;
    }
    // The lower edge follows the board, two units below it, while the upper edge stays at the
    // road, so the height is worked out from both.
    area.yMin = bound.MinY - 2;
    area.height = map.yMin + map.height - area.yMin;
    mBoxColliderRect = area;
}

AiRecord AISystem::ToRecord(int32_t index) const {
    return AiRecord(mResult == GamePlayResult::Win, mLevelId, Seed, mDiffLevel, mStageIndex, index, mSteps,
                    RemainingVehicleCount, FailReason);
}

// ---- board-state refresh ----

std::vector<glm::vec3> AISystem::RayPoints(const BaseEntity& entity) {
    // A tunnel holds three start points for each of its two passages, and the light state tells
    // which three apply. RayDirection has to agree with this choice, so both read the tunnel's
    // present state and must be asked again after it has toggled.
    const auto* tunnel = dynamic_cast<const TunnelEntity*>(&entity);
    if (!tunnel || entity.RayStartPoint.size() < 6) return entity.RayStartPoint;
    const auto first =
        entity.RayStartPoint.begin() + (tunnel->turnOnLightState == TunnelLightState::Head ? 0 : 3);
    return {first, first + 3};
}

glm::vec3 AISystem::RayDirection(const BaseEntity& entity) {
    if (const auto* tunnel = dynamic_cast<const TunnelEntity*>(&entity)) return tunnel->GetCurPassForward();
    return entity.WorldForward;
}

AttachRectangleType AISystem::OwnFilter(const BaseEntity& entity) {
    // The filter names what the rays ignore: for ambulances, and for vehicles that the level marks
    // as hidden, a closed railing is not in the way. It goes by the level's cell, so a vehicle
    // already revealed keeps its filter.
    const bool passesRailings = entity.GetStyle() == VehicleStyle::Ambulance ||
                                (dynamic_cast<const VehicleEntity*>(&entity) && entity.Cell.hide);
    return passesRailings ? AttachRectangleType::TrafficLightRailing : AttachRectangleType::None;
}

// The game's board query decides what blocks a container, and the bot must agree with it or its
// winning picks lose in a real play: a garage is blocked only by a hit within a 10-seat vehicle's
// length and a little, a tunnel by one within that plus half its own length.
bool AISystem::IsBlockingHit(const BaseEntity& entity, float distance) {
    const float reach = GamePlayConstant::VehicleConst::Vehicle10Size.x + 0.1f;
    if (entity.Cell.category == VehicleCategory::Garage) return distance < reach;
    if (entity.Cell.category == VehicleCategory::Tunnel) return distance < reach + entity.GetSize().x * 0.5f;
    // For anything that is not a container a hit at any distance blocks.
    return true;
}

// The new vehicle is written down as the garage's own blocker. RefreshStateSlow therefore leaves
// the garage alone until that vehicle has gone off the board, and the garage does not put out a
// second one on top of it.
VehicleEntity& AISystem::HandleGarage(GarageEntity& garage) {
    ++mBlockerEpoch;
    VehicleEntity& vehicle = mCurrentMap->AddVehicle(garage.GeneratorVehicleEntity());
    ColliderInfo released;
    released.HitPoint = released.StartPoint = vehicle.WorldPos;
    released.Distance = 0.1f;
    released.HitVehicleId = vehicle.Id;
    mVehicleObstacle[garage.Id].push_back(released);
    return vehicle;
}

VehicleEntity& AISystem::HandleTunnel(TunnelEntity& tunnel) {
    ++mBlockerEpoch; // a new vehicle on the board, and the tunnel's rays leave by its other passage
    return mCurrentMap->AddVehicle(tunnel.GeneratorVehicleEntity());
}

// A released vehicle is appended to the list that the calling refresh is still walking, so it is
// examined in the same pass and may be reported free at once. waiting counts clear garages that
// still hold vehicles but were not allowed to open; tunnels are not counted.
void AISystem::HandleContainer(BaseEntity& entity, bool handleGarage, bool handleTunnel,
                               std::vector<BaseEntity*>& entities, int32_t& waiting) {
    if (auto* garage = dynamic_cast<GarageEntity*>(&entity); garage && !garage->IsEmpty()) {
        if (handleGarage)
            entities.push_back(&HandleGarage(*garage));
        else
            ++waiting;
    } else if (auto* tunnel = dynamic_cast<TunnelEntity*>(&entity);
               tunnel && !tunnel->IsEmpty() && handleTunnel) {
        entities.push_back(&HandleTunnel(*tunnel));
        // Toggled after the release, because the vehicle has to come out of the passage that was
        // just found clear; the next refresh looks along the other one.
        tunnel->ToggleLightStateOnly();
    }
}

// Casts every ray anew and forgets all earlier blockers, unlike RefreshStateSlow, which remembers
// them. This is the refresh for the start of a level, for the Fast and Path strategies and for the
// path checker.
AISystem::RefreshResult AISystem::RefreshState(bool handleGarage, bool handleTunnel, bool railingFilter) {
    ++mBlockerEpoch; // it sets every flag anew, fence switches' too
    RefreshResult result{{}, 0};
    std::vector<BaseEntity*> entities = mCurrentMap->GetTotalEntities();
    mVehicleObstacle.clear();
    const RaycastRectangle& rays = mCurrentMap->RayCastRect();
    // Walked by index and with the size read again each time, since HandleContainer may append to
    // the vector and so invalidate iterators.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        BaseEntity& entity = *entities[i];
        const AttachRectangleType filter =
            railingFilter ? AttachRectangleType::TrafficLightRailing : OwnFilter(entity);
        const glm::vec3 direction = RayDirection(entity);
        bool blocked = false;
        for (const glm::vec3& point : RayPoints(entity)) {
            auto hits = rays.CheckIntersectionsWithRectangles(&entity, point, direction, false,
                                                              VehicleCategory::Empty, filter);
            blocked = blocked || (hits.hit && IsBlockingHit(entity, hits.distance));
            // Once one ray is blocked the hits of the following rays are collected as well, so the
            // list can name vehicles from several rays. IdPath relies on this to know what has to
            // be moved.
            if (blocked) {
                auto& obstacles = mVehicleObstacle[entity.Id];
                obstacles.insert(obstacles.end(), hits.hits.begin(), hits.hits.end());
            }
        }
        if (blocked) {
            entity.UpdateActive(false);
            continue;
        }
        entity.UpdateActive(true);
        if (auto* vehicle = dynamic_cast<VehicleEntity*>(&entity)) result.first.push_back(vehicle);
        HandleContainer(entity, handleGarage, handleTunnel, entities, result.second);
    }
    for (auto& [id, obstacles] : mVehicleObstacle) {
        // Several rays often hit the same entity. The first hit of each is kept and the order
        // stays: hits on 5, 7, 5 become 5, 7.
        std::unordered_set<int32_t> seen;
        std::erase_if(obstacles,
                      [&seen](const ColliderInfo& info) { return !seen.insert(info.HitVehicleId).second; });
    }
    return result;
}

AISystem::RefreshResult AISystem::RefreshStateSlow(bool handleGarage, bool handleTunnel, bool handleTraffic) {
    return RefreshStateSlow(handleGarage, handleTunnel, handleTraffic, nullptr, nullptr);
}

// Keeps blocker lists from one call to the next: an entity is cast again only when all the
// vehicles it was blocked by have left. The result holds the free vehicles met and the number of
// garages waiting. With a journal each change to flags and lists is written down first, so that
// RefreshStateIfDelete can undo it.
AISystem::RefreshResult AISystem::RefreshStateSlow(bool handleGarage, bool handleTunnel, bool handleTraffic,
                                                   const std::vector<bool>* skipVehicles, Journal* journal) {
    mCrossTrafficActiveVE.clear();
    RefreshResult result{{}, 0};
    std::vector<BaseEntity*> entities = mCurrentMap->GetTotalEntities();
    const RaycastRectangle& rays = mCurrentMap->RayCastRect();
    // Railings belong to traffic lights: without lights no vehicle crosses one.
    const bool crossTraffic = handleTraffic && !mCurrentMap->TrafficLightEntities().empty();
    // Free entities are remembered between the refreshes of the play (not of a simulation, which puts
    // everything back); lights open and close railings at every move, so their boards cast afresh.
    const bool cache = !journal && mCurrentMap->TrafficLightEntities().empty();
    std::vector<bool> onBoard; // vehicle ids on the board, made when first needed
    for (std::size_t i = 0; i < entities.size(); ++i) {
        BaseEntity& entity = *entities[i];
        if (skipVehicles && IsMarked(*skipVehicles, entity)) continue;
        bool journaled = false;
        if (auto entry = mVehicleObstacle.find(entity.Id); entry != mVehicleObstacle.end()) {
            if (onBoard.empty()) onBoard = MarkVehicles(mCurrentMap->VehicleEntities());
            const auto gone = [&onBoard](const ColliderInfo& info) {
                // Only vehicles are marked, so the id of anything else, such as a fence or a
                // light, counts as gone. An entity held by those alone is therefore cast again at
                // each refresh.
                const auto id = static_cast<std::size_t>(std::max(info.HitVehicleId, 0));
                return id >= onBoard.size() || !onBoard[id];
            };
            // All known blockers are still there, so the entity is still blocked and its flag is
            // right as it stands.
            if (std::none_of(entry->second.begin(), entry->second.end(), gone)) continue;
            if (journal) {
                // The copy has to be taken before the erasure below. journaled then stops a second
                // entry for the same entity, which would say that it had no list before.
                journal->obstacles.emplace_back(entity.Id, entry->second);
                journaled = true;
            }
            std::erase_if(entry->second, gone);
            // With blockers 5 and 7, the departure of 5 leaves 7 and the entity is passed over as
            // still blocked; when 7 goes too the list is dropped and new rays decide.
            if (!entry->second.empty()) continue;
            mVehicleObstacle.erase(entry);
        }
        // Written before UpdateActive runs. Entities passed over above have not been touched and
        // need no entry, which keeps a simulation cheap.
        if (journal) {
            const auto* vehicle = dynamic_cast<const VehicleEntity*>(&entity);
            journal->flags.push_back({&entity, entity.Active, vehicle && vehicle->Hide});
        }
        const auto id = static_cast<std::size_t>(std::max(entity.Id, 0));
        // Each entry holds the epoch in which that entity was last found free, and 0 stands for
        // not known to be free. Taking something off the board does not raise the epoch, since a
        // clear way stays clear; whatever puts or turns something into a way must raise
        // mBlockerEpoch, or a blocked vehicle would still count as free.
        if (cache && id >= mFreeEpoch.size()) mFreeEpoch.resize(id + 1, 0);
        // Free when last cast and nothing has come into any way since: its rays would find it again
        // (boards with lights, whose cross-traffic test needs the rays, are never cached).
        const bool cast = !cache || mFreeEpoch[id] != mBlockerEpoch;
        const glm::vec3 direction = cast ? RayDirection(entity) : glm::vec3();
        const std::vector<glm::vec3> points = cast ? RayPoints(entity) : std::vector<glm::vec3>();
        bool blocked = false;
        if (cast)
            for (const glm::vec3& point : points) {
                auto hits = rays.CheckIntersectionsWithRectangles(&entity, point, direction, false,
                                                                  VehicleCategory::Empty, OwnFilter(entity));
                if (hits.hit && IsBlockingHit(entity, hits.distance)) {
                    // An empty value records that there was no list before, so that undoing erases
                    // it instead of leaving an empty one.
                    if (journal && !journaled) journal->obstacles.emplace_back(entity.Id, std::nullopt);
                    auto& obstacles = mVehicleObstacle[entity.Id];
                    obstacles.insert(obstacles.end(), hits.hits.begin(), hits.hits.end());
                    blocked = true;
                    // The first blocked ray is enough here. The list may thus be shorter than the
                    // one RefreshState makes, and rays that were not cast are looked at once these
                    // blockers are gone.
                    break;
                }
            }
        const bool wasActive = entity.Active;
        entity.UpdateActive(!blocked);
        // A fence switch's collider stops rays only while it is blocked itself.
        if (cache && wasActive != entity.Active && entity.Cell.category == VehicleCategory::FenceSwitch)
            ++mBlockerEpoch;
        if (cache) mFreeEpoch[id] = blocked ? 0 : mBlockerEpoch;
        if (blocked) continue;
        if (auto* vehicle = dynamic_cast<VehicleEntity*>(&entity)) {
            if (crossTraffic && std::any_of(points.begin(), points.end(), [&](const glm::vec3& point) {
                    return rays.CheckIntersectionWithRectangles(&entity, point, direction,
                                                                AttachRectangleType::TrafficLightRailing) !=
                           nullptr;
                })) {
                // The first free vehicle whose way leads over a railing ends the refresh: it is
                // not put in the result, later entities keep their old flags, and SelectOneVehicle
                // takes it before it weighs the colours.
                mCrossTrafficActiveVE.push_back(vehicle);
                return result;
            }
            result.first.push_back(vehicle);
        }
        HandleContainer(entity, handleGarage, handleTunnel, entities, result.second);
    }
    return result;
}

// Finds the switches in the vehicle's way and takes them off together with the fences of their
// groups. It needs the vehicle's rays and the present board, so it runs before the vehicle is
// removed. A simulation keeps the result for putting things back; a real move drops it.
AISystem::RemovedFences AISystem::HandleFenceSwitch(const VehicleEntity& vehicle) {
    if (mCurrentMap->FenceSwitchEntities().empty()) return {};
    // The ids are collected first and the removal comes after, because it changes the very
    // rectangles the rays are tested against. A switch hit by several rays is listed once.
    std::vector<int32_t> switchIds;
    const RaycastRectangle& rays = mCurrentMap->RayCastRect();
    for (const glm::vec3& point : vehicle.RayStartPoint)
        for (const auto& hit : rays.CheckAllIntersectionWithRectangles(&vehicle, point, vehicle.WorldForward,
                                                                       true, VehicleCategory::FenceSwitch))
            if (std::find(switchIds.begin(), switchIds.end(), hit.Entity->GetId()) == switchIds.end())
                switchIds.push_back(hit.Entity->GetId());

    RemovedFences removed;
    for (int32_t id : switchIds) {
        const auto& switches = mCurrentMap->FenceSwitchEntities();
        const auto found =
            std::find_if(switches.begin(), switches.end(), [id](const auto& s) { return s->Id == id; });
        if (found == switches.end()) continue;
        const int32_t groupId = (*found)->GroupId();
        const auto index = static_cast<std::size_t>(found - switches.begin());
        removed.switches.emplace_back(index, mCurrentMap->TakeFenceSwitch(**found));
        const auto& fences = mCurrentMap->FenceEntities();
        // Going from the back keeps the lower positions valid while fences are removed. With the
        // group at 1 and 3, first 3 and then 1 goes; putting back in the reverse order, 1 and then
        // 3, gives the old list again.
        for (std::size_t i = fences.size(); i-- > 0;)
            if (fences[i]->GroupId() == groupId)
                removed.fences.emplace_back(i, mCurrentMap->RemoveFence(*fences[i]));
    }
    return removed;
}

// Simulates taking the vehicles off to see what that frees, then restores the board, the flags and
// the blockers as they were: a simulation must not change the play that follows.
AISystem::RefreshResult AISystem::RefreshStateIfDelete(const std::vector<VehicleEntity*>& vehicleEntities) {
    // Only what the simulated refresh touches is written down and put back: copying every flag and
    // blocker list per simulation would cost more than the simulation.
    Journal journal;
    // RefreshStateSlow clears this list at its start, even in a simulation, so it is kept here and
    // put back at the end.
    const auto crossTraffic = mCrossTrafficActiveVE;

    std::vector<RemovedFences> fences;
    std::vector<std::pair<std::size_t, std::unique_ptr<VehicleEntity>>> vehicles;
    for (VehicleEntity* vehicle : vehicleEntities) {
        fences.push_back(HandleFenceSwitch(*vehicle));
        const auto& list = mCurrentMap->VehicleEntities();
        const auto found =
            std::find_if(list.begin(), list.end(), [vehicle](const auto& v) { return v.get() == vehicle; });
        vehicles.emplace_back(static_cast<std::size_t>(found - list.begin()),
                              mCurrentMap->RemoveVehicle(*vehicle));
    }
    // The vehicles free before the removal are dropped from the answer, so their rays need no casting:
    // what they would find touches no other entity, and flags and blockers are restored below.
    const std::vector<bool> freeBefore = MarkVehicles(mActiveVehicleEntities);
    // No container is opened, as a release could not be taken back by the journal; clear garages
    // are just counted in the second value.
    RefreshResult result = RefreshStateSlow(false, false, false, &freeBefore, &journal);

    // Undone strictly backwards, since each position was noted on the list as it was at that
    // moment. Vehicles at 2 and 5 are noted as 2 and 4; inserting at 4 and then at 2 puts both
    // back in their places.
    for (auto vehicle = vehicles.rbegin(); vehicle != vehicles.rend(); ++vehicle) {
        if (vehicle->second) mCurrentMap->InsertVehicle(vehicle->first, std::move(vehicle->second));
        RemovedFences& removed = fences[static_cast<std::size_t>(vehicles.rend() - vehicle - 1)];
        for (auto fence = removed.fences.rbegin(); fence != removed.fences.rend(); ++fence)
            mCurrentMap->InsertFence(fence->first, std::move(fence->second));
        for (auto fenceSwitch = removed.switches.rbegin(); fenceSwitch != removed.switches.rend();
             ++fenceSwitch)
            mCurrentMap->InsertFenceSwitch(fenceSwitch->first, std::move(fenceSwitch->second));
    }
    for (auto saved = journal.flags.rbegin(); saved != journal.flags.rend(); ++saved) {
        saved->entity->UpdateActive(saved->active);
        // Set directly after UpdateActive so that the flag is exactly the saved one, whatever the
        // update made of it. Hide follows for the same reason.
        saved->entity->Active = saved->active;
        if (auto* vehicle = dynamic_cast<VehicleEntity*>(saved->entity)) vehicle->Hide = saved->hide;
    }
    for (auto saved = journal.obstacles.rbegin(); saved != journal.obstacles.rend(); ++saved) {
        if (saved->second)
            mVehicleObstacle[saved->first] = std::move(*saved->second);
        else
            mVehicleObstacle.erase(saved->first);
    }
    mCrossTrafficActiveVE = crossTraffic;
    return result;
}

// ---- run loop ----

void AISystem::RecordStep(const VehicleEntity& carEntity) {
    mSteps.emplace_back(carEntity.Id, carEntity.Specie);
}

// The slot is locked before the vehicle goes there, so another one sent after it cannot get the
// same. Having none left is an error of the run and not a lost game, hence the exception.
void AISystem::ParkInFreeSlot(VehicleEntity& vehicle) {
    const int32_t slot = mParkingQueue->GetAndLockPlatformIndex();
    if (slot < 0) throw AIRunError("no empty platform");
    vehicle.PlatformIndex = slot;
}

// Picks and plays until there is a result. It does nothing on a play that is already decided, so
// InitLevel must come before another run. A strategy that finds no vehicle loses the play.
void AISystem::Run() {
    if (mResult != GamePlayResult::None) return;
    for (int32_t counter = PICK_LIMIT;; --counter) {
        VehicleEntity* vehicle = nullptr;
        switch (mStrategy) {
        case AIStrategy::Path:
            vehicle = SelectOneVehiclePath();
            if (vehicle) Log::Info("SelectOneVehiclePath:" + std::to_string(vehicle->Cell.pathIndex));
            break;
        case AIStrategy::Slow:
            vehicle = SelectOneVehicle();
            if (const VehiclePassengerEntity* head = mPassengerQueue->GetFirstPassenger(); vehicle && head) {
                const VehiclePassengerEntity* head2 = mPassengerQueue->GetFirstPassenger2();
                const int32_t specie2 = head2 ? head2->Specie : 0;
                const std::string line = "SelectOneVehiclePath:" + std::to_string(vehicle->Cell.pathIndex) +
                                         "," + std::to_string(vehicle->Specie) + "," +
                                         std::to_string(head->Specie) + "," + std::to_string(specie2);
                Log::Info(line);
                // Only a note in the log: the pick is played even if its colour is wanted by
                // neither head of the queues, since freeing others can be the reason for it.
                if (vehicle->Specie != head->Specie && vehicle->Specie != specie2)
                    Log::Info("SelectOneVehiclePath error:" +
                              line.substr(std::string("SelectOneVehiclePath:").size()));
            }
            break;
        case AIStrategy::Fast:
            vehicle = SelectNewOneVehicle();
            break;
        }
        if (!vehicle) {
            mResult = GamePlayResult::Fail;
            RemainingVehicleCount = mCurrentMap->GetRemainingCount();
            FailReason = "No Vehicle To Selected";
            return;
        }
        PlayPick(*vehicle);
        if (mResult != GamePlayResult::None) return;
        // Tested after the pick, so a limit of 2 would let the picks at 2, 1 and 0 happen. The
        // limit stops a play that never reaches a result.
        if (counter == 0)
            throw AIRunError("run fail for level " + std::to_string(mLevelId) + ", overflow limit count 200");
    }
}

// Holds one complete turn of the player, including the fast vehicles that drive off in its wake.
// Only the first fault is kept, because a real play would already have ended or differed there.
void AISystem::PlayPick(VehicleEntity& vehicle) {
    // Ambulances and hidden vehicles see through closed lights here; a real play's tap does not.
    if (RealPlayFault.empty() && !IsFreeInTheGame(vehicle, AttachRectangleType::None))
        RealPlayFault = "vehicle " + std::to_string(vehicle.Id) + " is blocked in a real play";
    if (vehicle.Ambulance) --mAmbulanceCount;
    ParkInFreeSlot(vehicle);
    RecordStep(vehicle);
    CollectOneBlock(vehicle);
    CheckFastVehicle();
}

// The common way off the board for picked and fast vehicles. The fixed order carries the rules:
// what depends on the old board comes first, then the removal, the counters, the refresh, the
// boarding and the result.
void AISystem::CollectOneBlock(VehicleEntity& vehicleEntity) {
    if (mAmbulanceCount > 0 || !mGameAmbulanceSteps.empty()) CountAmbulancesAsTheGame();
    // Has to come before the removal, as it looks along the way of the vehicle while it still
    // stands on the board.
    HandleFenceSwitch(vehicleEntity);
    mParkingQueue->AddEntity(vehicleEntity);
    // Ownership moves to this list and does not end here: the vehicle is now in a slot and takes
    // passengers, and both keep pointing at it.
    mDepartedVehicles.push_back(mCurrentMap->RemoveVehicle(vehicleEntity));
    // Goes by the Active flags of the last refresh, so it must run before the next one: an
    // ambulance freed by this very move does not lose a step for it.
    DelAmbulanceStep(1);
    DelClockStep(1);
    UpdateSwitchForwardStep(vehicleEntity);
    UpdateKeyStep(vehicleEntity);
    // After the removal, because the lights are given the number of vehicles left, and before the
    // refresh, because the rays must meet the railings as they are now.
    DelTrafficLightStep(1);
    mActiveVehicleEntities = Tappable(
        (mStrategy == AIStrategy::Slow ? RefreshStateSlow(true, true, true) : RefreshState(true, true, false))
            .first);
    // Boarding comes before the result: a vehicle that fills up gives its slot back, which can
    // save a play that would otherwise count as overflowing.
    CheckPassengersGetOn();
    CheckResult();
    // The bot plays on, but a real play would be lost here (its result check's ambulance rule).
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Ambulance && GameStepsOf(*vehicle) == 0 &&
            IsFreeInTheGame(*vehicle, AttachRectangleType::TrafficLightRailing) && RealPlayFault.empty())
            RealPlayFault = "an ambulance ran out of steps";
}

// The bot's own refresh may keep an ambulance blocked that a real play finds free (it remembers every
// vehicle along the blocking ray), and its counters then run slower than the game's. The game's count
// is kept beside them, by the game's rule: a move counts down every ambulance free at that moment.
bool AISystem::IsFreeInTheGame(const VehicleEntity& vehicle, AttachRectangleType filter) const {
    const RaycastRectangle& rays = mCurrentMap->RayCastRect();
    for (const glm::vec3& point : vehicle.RayStartPoint)
        if (rays.CheckIntersectionsWithRectangles(&vehicle, point, vehicle.WorldForward, false,
                                                  VehicleCategory::Empty, filter)
                .hit)
            return false;
    return true;
}

int32_t AISystem::GameStepsOf(const VehicleEntity& vehicle) {
    // The first question about an ambulance starts its count at the steps given in the level;
    // later ones return what CountAmbulancesAsTheGame has left of them.
    return mGameAmbulanceSteps.try_emplace(vehicle.Id, vehicle.Cell.ambulanceParam.step).first->second;
}

void AISystem::CountAmbulancesAsTheGame() {
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Ambulance && IsFreeInTheGame(*vehicle, AttachRectangleType::TrafficLightRailing))
            mGameAmbulanceSteps[vehicle->Id] = std::max(0, GameStepsOf(*vehicle) - 1);
}

// Fast vehicles leave by themselves as soon as they are free. They take a slot and run through
// CollectOneBlock like a pick, but are not recorded as a step, so the recorded steps hold just the
// chosen vehicles.
void AISystem::CheckFastVehicle() {
    while (mResult == GamePlayResult::None) {
        VehicleEntity* fast = nullptr;
        for (const auto& vehicle : mCurrentMap->VehicleEntities())
            if (vehicle->Fast && vehicle->Active) {
                // The search stops at the first find and starts afresh after it, because
                // CollectOneBlock changes the list being walked and may free further fast
                // vehicles.
                fast = vehicle.get();
                break;
            }
        if (!fast) return;
        // Cleared first, so that the vehicle is treated as an ordinary one from here on.
        fast->SetFastToNormal();
        ParkInFreeSlot(*fast);
        CollectOneBlock(*fast);
    }
}

// Lets one passenger board the first parked vehicle that will take them, and returns false without
// any change if there is none; the caller's loop ends on that. A vehicle that is full leaves its
// slot at once, so the next passenger sees the slot free.
bool AISystem::CheckPassengersGetOnOne(VehiclePassengerEntity& passenger) {
    const auto idle = mParkingQueue->GetIdleVehicles(passenger.Specie, mGettingOnDict, passenger.VIPSeat);
    if (idle.empty()) return false;
    VehicleEntity& vehicle = *idle.front();
    mPassengerQueue->PopPassenger(passenger.isLeftQueue);
    vehicle.PassengerGetOn(passenger);
    if (vehicle.IsFull()) mParkingQueue->RemoveEntity(vehicle);
    mPassengerQueue->AutoFill();
    return true;
}

// Repeats until neither head of the queues finds a seat. Each round that goes on seats at least
// one passenger, so the loop comes to an end.
void AISystem::CheckPassengersGetOn() {
    while (true) {
        VehiclePassengerEntity* head = mPassengerQueue->GetFirstPassenger();
        VehiclePassengerEntity* head2 = mPassengerQueue->GetFirstPassenger2();
        if (head && head2) {
            const auto idle = mParkingQueue->GetIdleVehicles(head->Specie, mGettingOnDict, head->VIPSeat);
            const auto idle2 = mParkingQueue->GetIdleVehicles(head2->Specie, mGettingOnDict, head2->VIPSeat);
            if (idle.empty() && idle2.empty()) return;
            if (idle.empty()) {
                if (!CheckPassengersGetOnOne(*head2)) return;
            } else if (idle2.empty()) {
                // Only the left-hand head has a vehicle, so that queue moves alone and the other
                // one waits.
                if (!CheckPassengersGetOnOne(*head)) return;
            } else if (idle.front()->Id == idle2.front()->Id) {
                // Both heads want the same vehicle, which may have a single seat left, so just one
                // boards per round and the queues take turns. The vehicle is looked up again in
                // the next round.
                CheckPassengersGetOnOne(mPassengerQueue->isUseLeftQueue ? *head : *head2);
                mPassengerQueue->isUseLeftQueue = !mPassengerQueue->isUseLeftQueue;
            } else {
                CheckPassengersGetOnOne(*head);
                CheckPassengersGetOnOne(*head2);
            }
            continue;
        }
        // With one queue empty, or a level with a single queue, whichever head exists boards
        // alone; with neither there is nothing left to do.
        VehiclePassengerEntity* only = head ? head : head2;
        if (!only || !CheckPassengersGetOnOne(*only)) return;
    }
}

void AISystem::CheckResult() {
    if (mParkingQueue->Overflow()) {
        mResult = GamePlayResult::Fail;
        RemainingVehicleCount = mCurrentMap->GetRemainingCount();
        FailReason = "PlatformQueue:Overflow";
    }
    // Winning needs an empty board and empty slots: vehicles still waiting for passengers keep the
    // play open even when the map is clear.
    if (mCurrentMap->IsEmpty() && mParkingQueue->EntitiesCount() == 0) mResult = GamePlayResult::Win;
}

// Only ambulances that are free at the moment lose steps; a blocked one keeps its count. Clocks,
// in the method below, run down whether the vehicle is free or not.
bool AISystem::DelAmbulanceStep(int32_t step) {
    bool changed = false;
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Active && vehicle->Ambulance) {
            vehicle->DelAmbulanceStep(step);
            changed = true;
        }
    return changed;
}

bool AISystem::DelClockStep(int32_t step) {
    bool changed = false;
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Clock) {
            vehicle->DelClockStep(step);
            changed = true;
        }
    return changed;
}

bool AISystem::UpdateSwitchForwardStep(const VehicleEntity& vehicleEntity) {
    bool changed = false;
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->SwitchForward && vehicle.get() != &vehicleEntity) {
            vehicle->UpdateSwitchForwardStep();
            changed = true;
        }
    if (changed) ++mBlockerEpoch; // turned vehicles stand in other ways and look along others
    return changed;
}

// When a key vehicle leaves, the vehicles locked with the same index open. Tappable lets them
// through at the next refresh, so this has to happen before it.
bool AISystem::UpdateKeyStep(VehicleEntity& vehicleEntity) {
    if (!vehicleEntity.KeyCar) return false;
    vehicleEntity.SetKeyToNormal();
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->LockCar && vehicle->KeyCarIndex == vehicleEntity.KeyCarIndex) vehicle->SetLockToNormal();
    return true;
}

void AISystem::DelTrafficLightStep(int32_t /*step*/) {
    for (const auto& light : mCurrentMap->TrafficLightEntities()) {
        // The state follows from the number of vehicles left, not from a step, so the railings are
        // right again after any number of removals. The rectangles are switched to match, and the
        // rays see only those.
        light->UpdateTrafficLight(mCurrentMap->GetRemainingCount(), false);
        if (light->trafficLightState == TrafficLightState::Closed)
            mCurrentMap->EnableTrafficLightRectangles(*light);
        else
            mCurrentMap->DisableTrafficLightRectangles(*light);
    }
}

// ---- Slow strategy ----

std::pair<AISystem::PassengerCounts, AISystem::PassengerCounts>
AISystem::ColourLists(int32_t emptySlots) const {
    return merrowin::ColourLists(*mPassengerQueue, emptySlots);
}

// One simulated removal for each free vehicle: what it would set free and how many garages it
// would clear. The cost grows with the number of free vehicles times a refresh, which makes this
// the slow part of the Slow strategy.
std::vector<FreedEntry> AISystem::FreedMap() {
    std::vector<FreedEntry> freedMap;
    const std::vector<VehicleEntity*> active = mActiveVehicleEntities;
    for (VehicleEntity* vehicle : active) {
        auto [freed, waiting] = RefreshStateIfDelete({vehicle});
        freedMap.push_back({vehicle, std::move(freed), std::max(waiting, 0)});
    }
    return freedMap;
}

VehicleEntity* AISystem::Cascade(const PassengerCounts& list, const std::vector<FreedEntry>& freedMap,
                                 bool secondLine) {
    return merrowin::Cascade(Board(), list, freedMap, secondLine);
}

// Decides in three stages: an ambulance that cannot wait, then a vehicle crossing a railing, and
// only then a choice by the colours the passengers want. The second queue is consulted just when
// the first has no colours to offer.
VehicleEntity* AISystem::SelectOneVehicle() {
    if (mAmbulanceCount > 0) {
        std::vector<VehicleEntity*> ambulances;
        for (VehicleEntity* vehicle : mActiveVehicleEntities)
            if (vehicle->Ambulance) ambulances.push_back(vehicle);
        // Each move costs every free ambulance a step and only one can leave per move, so with n
        // of them free the one with n steps left goes now. With two free at 2 and 4 steps, the one
        // at 2 is taken; one alone may wait until it is down to 1.
        for (VehicleEntity* ambulance : ambulances)
            if (ambulance->AmbulanceStep == static_cast<int32_t>(ambulances.size())) return ambulance;
    }
    if (!mCrossTrafficActiveVE.empty()) {
        VehicleEntity* vehicle = mCrossTrafficActiveVE.front();
        std::erase(mActiveVehicleEntities, vehicle);
        return vehicle;
    }
    const auto [list, list2] = ColourLists(mParkingQueue->GetEmptyPosCount());
    if (list.empty()) {
        if (!mPassengerQueue->isDouble || list2.empty()) return nullptr;
        return SelectOneVehicle2(list2);
    }
    return Cascade(list, FreedMap(), false);
}

VehicleEntity* AISystem::SelectOneVehicle2(const PassengerCounts& passengerListWithCount) {
    if (mActiveVehicleEntities.empty() || passengerListWithCount.empty()) return nullptr;
    return Cascade(passengerListWithCount, FreedMap(), true);
}

int32_t AISystem::CheckDriveAwayVehicleCount(const std::vector<VehicleEntity*>& vehicleEntities) {
    return DriveAwayCount(Board(), vehicleEntities);
}

// ---- Fast and Path strategies ----

std::vector<int32_t> AISystem::IdPath(int32_t vehicleId) const {
    // Searches breadth first from the vehicle through the blockers and puts each find in front, so
    // the target ends up last. If 7 is blocked by 5 and 3, and 5 by 2, the path is 2, 3, 5, 7. The
    // visited set keeps vehicles that block one another from looping for ever.
    std::vector<int32_t> path;
    std::deque<int32_t> queue{vehicleId};
    std::unordered_set<int32_t> visited{vehicleId};
    while (!queue.empty()) {
        const int32_t id = queue.front();
        queue.pop_front();
        path.insert(path.begin(), id);
        if (auto entry = mVehicleObstacle.find(id); entry != mVehicleObstacle.end())
            for (const ColliderInfo& hit : entry->second)
                if (visited.insert(hit.HitVehicleId).second) queue.push_back(hit.HitVehicleId);
    }
    return path;
}

VehicleEntity* AISystem::SelectNewOneVehicle() {
    // The rest of an earlier plan is followed before a new one is made, one vehicle per pick.
    if (!mSelectedPath.empty()) {
        const int32_t id = mSelectedPath.front();
        mSelectedPath.erase(mSelectedPath.begin());
        // A plan made on an older board may name a vehicle that is still blocked or already gone:
        // driving it off would break the board's rules, so plan again from the board as it is.
        VehicleEntity* vehicle = mCurrentMap->GetVehicleEntityById(id);
        if (vehicle && vehicle->Active) return vehicle;
        mSelectedPath.clear();
    }
    return PlanAndPick();
}

// A plan is a list of vehicle ids to drive off in order, ending with one of a wanted colour, and
// must fit in the empty slots. Plans are gathered for the colours needed first, those of the first
// two are joined where possible, and the shortest wins.
VehicleEntity* AISystem::PlanAndPick() {
    const int32_t empty = mParkingQueue->GetEmptyPosCount();
    const auto [list, list2] = ColourLists(empty);
    using Plan = std::vector<int32_t>;
    const auto groupsOf = [&](const PassengerCounts& colours) {
        std::vector<std::vector<Plan>> groups;
        // No more than three colours are looked at, and never more than there are empty slots;
        // with none empty there are no plans and no pick.
        const std::size_t entries =
            std::min({static_cast<std::size_t>(std::max(empty, 0)), std::size_t{3}, colours.size()});
        for (std::size_t i = 0; i < entries; ++i) {
            const auto [specie, count] = colours[i];
            // The size that suits the waiting passengers is tried first: seven of a colour try 6
            // seats, then 10, then 4. The first size that gives any plan ends the search for that
            // colour.
            const std::vector<int32_t> sizes = count >= 10  ? std::vector<int32_t>{10, 6, 4}
                                               : count >= 6 ? std::vector<int32_t>{6, 10, 4}
                                                            : std::vector<int32_t>{4, 6, 10};
            for (int32_t seats : sizes) {
                std::vector<Plan> plans;
                for (const auto& vehicle : mCurrentMap->VehicleEntities()) {
                    if (vehicle->Specie != specie || vehicle->SeatCount != seats) continue;
                    // A free vehicle is a plan of one; a blocked one needs everything in its way
                    // moved before it.
                    Plan plan = Contains(mActiveVehicleEntities, vehicle.get()) ? Plan{vehicle->Id}
                                                                                : IdPath(vehicle->Id);
                    if (static_cast<int32_t>(plan.size()) <= empty) plans.push_back(std::move(plan));
                }
                if (!plans.empty()) {
                    groups.push_back(std::move(plans));
                    break;
                }
            }
        }
        return groups;
    };
    std::vector<std::vector<Plan>> groups = groupsOf(list);
    if (groups.empty() && mPassengerQueue->isDouble) groups = groupsOf(list2);
    if (groups.empty()) return nullptr;

    std::vector<Plan> candidates;
    if (groups.size() >= 2)
        for (const Plan& a : groups[0])
            for (const Plan& b : groups[1]) {
                // Vehicles that both plans need count once: 3, 7 and 3, 9 join to 3, 7, 9 and take
                // three slots, not four. Pairs that need more than the empty slots are dropped.
                Plan joined = a;
                for (int32_t id : b)
                    if (std::find(a.begin(), a.end(), id) == a.end()) joined.push_back(id);
                if (static_cast<int32_t>(joined.size()) <= empty) candidates.push_back(std::move(joined));
            }
    // If no pair fits, serving the first colour alone is still worth a pick.
    if (candidates.empty()) candidates = groups[0];
    std::erase_if(candidates,
                  [empty](const Plan& plan) { return static_cast<int32_t>(plan.size()) > empty; });
    if (candidates.empty()) return nullptr;
    // Stable, so plans of equal length keep their order and the same board gives the same pick.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Plan& a, const Plan& b) { return a.size() < b.size(); });

    // The first vehicle is handed out now and the others wait in mSelectedPath for the following
    // picks, where SelectNewOneVehicle tests them again.
    mSelectedPath = candidates.front();
    const int32_t id = mSelectedPath.front();
    mSelectedPath.erase(mSelectedPath.begin());
    VehicleEntity* vehicle = mCurrentMap->GetVehicleEntityById(id);
    const std::string level = std::to_string(mLevelId);
    if (vehicle && vehicle->Active) {
        Log::Info("vehicle select " + std::to_string(id) + " ," + level);
        return vehicle;
    }
    Log::Error((vehicle ? "vehicle " + std::to_string(id) + " is not active"
                        : "vehicle " + std::to_string(id) + " is null ") +
               level);
    return nullptr;
}

// Follows the order written in the level: the vehicle with the lowest path index still on the
// board is next. If that one is blocked there is no pick, which Run turns into a loss, so a play
// won this way shows that the order can be driven.
VehicleEntity* AISystem::SelectOneVehiclePath() {
    std::vector<int32_t> pathIndices;
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        pathIndices.push_back(vehicle->Cell.pathIndex);
    if (pathIndices.empty()) return nullptr;
    std::sort(pathIndices.begin(), pathIndices.end());
    const int32_t lowest = pathIndices.front();
    mSelectedPath.assign(pathIndices.begin() + 1, pathIndices.end());
    VehicleEntity* vehicle = mCurrentMap->GetVehicleEntityByPathIndex(lowest);
    const std::string level = std::to_string(mLevelId);
    if (vehicle && vehicle->Active) {
        Log::Info("vehicle select " + std::to_string(lowest) + " ," + level);
        return vehicle;
    }
    Log::Error((vehicle ? "vehicle " + std::to_string(lowest) + " is not active"
                        : "vehicle " + std::to_string(lowest) + " is null ") +
               level);
    return nullptr;
}

// ---- level-data checker ----

int32_t AISystem::HighestBlockingPathIndex(int32_t entityId) const {
    // Returns 0 when nothing blocks the entity. Blockers that are not vehicles have no path index
    // and are left out.
    int32_t highest = 0;
    if (auto entry = mVehicleObstacle.find(entityId); entry != mVehicleObstacle.end())
        for (const ColliderInfo& hit : entry->second)
            if (const VehicleEntity* blocker = mCurrentMap->GetVehicleEntityById(hit.HitVehicleId))
                highest = std::max(highest, blocker->Cell.pathIndex);
    return highest;
}

// Checks the path order in stages, from plain numbering to driving it on the board, and stops
// after a stage with errors, because the next one would only report their consequences. Findings
// go to the log. The last stage takes vehicles off the real board, so the level has to be set up
// again before a play.
void AISystem::CheckPathIsRight() {
    const std::string level = std::to_string(mLevelId);
    const std::string inLevel = LevelSuffix(mLevelId);
    const MapBound& bound = mCurrentMap->Bound();
    if (bound.Height() > 34) {
        std::ostringstream text;
        text << "level " << level << "上下空格不足3个" << bound.MinY << "," << bound.MaxY << "," << bound.MinX
             << "," << bound.MaxX;
        Log::Error(text.str());
    }

    std::vector<int32_t> counted;
    std::string duplicates;
    bool belowOne = false;
    for (const LevelCell& cell : ListCells) {
        if (!IsVehicleCategory(cell.category)) continue;
        if (cell.pathIndex < 1) {
            Log::Error("path is error which path index = " + std::to_string(cell.pathIndex) + inLevel +
                       ", minPathIndex = 1");
            belowOne = true;
        }
        // A count of exactly one lists each doubled index once: for 4, 4, 4 it is added at the
        // second and not at the third.
        if (std::count(counted.begin(), counted.end(), cell.pathIndex) == 1)
            duplicates += std::to_string(cell.pathIndex) + ",";
        counted.push_back(cell.pathIndex);
    }
    if (belowOne) return;

    std::vector<int32_t> sorted;
    bool anyColour = false;
    bool allColour = true;
    ForEachLevelVehicle(mLevel, [&](int32_t pathIndex, int32_t colorIndex) {
        sorted.push_back(pathIndex);
        anyColour = anyColour || colorIndex > 0;
        allColour = allColour && colorIndex > 0;
    });
    std::sort(sorted.begin(), sorted.end());
    // Sorted, the indices must read 1, 2, 3 and so on without a gap: 1, 2, 4 fails at k = 2 and
    // reports 3 as missing.
    for (std::size_t k = 0; k < sorted.size(); ++k)
        if (sorted[k] != static_cast<int32_t>(k + 1)) {
            Log::Error("pathIndex miss " + std::to_string(k + 1) + inLevel);
            return;
        }
    if (!duplicates.empty()) {
        Log::Error("pathIndex duplicate " + duplicates + " in " + level);
        return;
    }

    bool found = false;
    for (const auto& vehicle : mCurrentMap->VehicleEntities()) {
        if (!vehicle->Cell.fast || !mVehicleObstacle.contains(vehicle->Id)) continue;
        // A fast vehicle drives off the moment its last blocker has left, so its place in the
        // order is fixed: with blockers at 4 and 9 it has to be 10. Fast vehicles that are free
        // from the start have no blocker list and are passed over.
        const int32_t expected = HighestBlockingPathIndex(vehicle->Id) + 1;
        if (vehicle->Cell.pathIndex != expected) {
            Log::Error("快速车" + std::to_string(vehicle->Cell.pathIndex) + "的路径应该是" +
                       std::to_string(expected) + inLevel);
            found = true;
        }
    }
    if (found) return;

    for (const auto& lock : mCurrentMap->VehicleEntities()) {
        if (!lock->Cell.lockCar) continue;
        for (const auto& key : mCurrentMap->VehicleEntities())
            if (key->KeyCar && key->KeyCarIndex == lock->KeyCarIndex &&
                lock->Cell.pathIndex < key->Cell.pathIndex) {
                Log::Error("锁定车" + std::to_string(lock->Cell.pathIndex) + "的路径小于钥匙车的路径" +
                           std::to_string(key->Cell.pathIndex) + inLevel);
                found = true;
            }
    }
    std::vector<int32_t> keys;
    std::vector<int32_t> locks;
    for (const LevelCell& cell : mLevel.cells) {
        if (IsVehicleCategory(cell.category)) {
            if (cell.keyCar) {
                keys.push_back(cell.keyCarIndex);
                if (cell.hide) {
                    Log::Error("有key 是黑车" + std::to_string(cell.pathIndex) + inLevel);
                    found = true;
                }
            }
            if (cell.lockCar) locks.push_back(cell.keyCarIndex);
        }
        const auto contained = cell.category == VehicleCategory::Garage   ? &cell.garageParam.VehicleParam
                               : cell.category == VehicleCategory::Tunnel ? &cell.tunnelParam.VehicleParam
                                                                          : nullptr;
        if (contained)
            for (const VehicleInGarage& vehicle : *contained)
                if (vehicle.KeyCar) keys.push_back(vehicle.KeyCarIndex);
    }
    const auto distinct = [](std::vector<int32_t> list) {
        std::vector<int32_t> seen;
        for (int32_t value : list)
            if (std::find(seen.begin(), seen.end(), value) == seen.end()) seen.push_back(value);
        return seen;
    };
    const auto report = [&](const std::string& text, int32_t index) {
        Log::Error(text + std::to_string(index) + inLevel);
        found = true;
    };
    // Each index must stand once among the keys and once among the locks. Keys 1, 1, 2 with locks
    // 1, 3 report 1 as doubled and 3 and 2 as lacking a partner. The loops run over distinct
    // values so that each index is named once per test.
    for (int32_t index : distinct(keys))
        if (std::count(keys.begin(), keys.end(), index) >= 2) report("有key 配对重复的", index);
    for (int32_t index : distinct(locks))
        if (std::count(locks.begin(), locks.end(), index) >= 2) report("有lock 配对重复的", index);
    for (int32_t index : distinct(locks))
        if (std::find(keys.begin(), keys.end(), index) == keys.end()) report("有key lock 单个的配对", index);
    for (int32_t index : distinct(keys))
        if (std::find(locks.begin(), locks.end(), index) == locks.end())
            report("有key lock 单个的配对", index);
    if (found) return;

    // Either all vehicles have a colour or none has; BuildBoard drops the level's colours
    // altogether if a single plain vehicle lacks one.
    if (anyColour && !allColour) {
        Log::Error("colorIndex miss" + inLevel);
        return;
    }
    CheckAmbulanceError();

    // In path order a vehicle comes up after (its path index - 1) moves, and the game takes a tap on a
    // clock vehicle only once as many moves as its steps have been made: a path index equal to the steps
    // is one move short.
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Cell.clock && vehicle->Cell.pathIndex <= vehicle->Cell.clockStep) {
            Log::Error("时钟车" + std::to_string(vehicle->Cell.pathIndex) + "的路径小于时钟的步数" +
                       std::to_string(vehicle->Cell.clockStep) + inLevel);
            found = true;
        }
    if (found) return;

    const int32_t limit = GetVehicleCount(ListCells) + 50;
    // Drives the vehicles off in path order on the real board. An index that belongs to no vehicle
    // on the board or in a container only causes a refresh, which can open containers.
    for (int32_t k = 1; k < limit; ++k) {
        VehicleEntity* vehicle = mCurrentMap->GetVehicleEntityByPathIndex(k);
        // A vehicle still queued in a container is probed where it would appear; probes take no id.
        LevelCell probeCell;
        std::unique_ptr<VehicleEntity> probe;
        // Building the probe draws an id from the shared counter. The counter is set back
        // afterwards, so that the vehicles released later get the ids they would have had without
        // the check.
        const int32_t savedIdIndex = BaseEntity::IdIndex;
        if (!vehicle) {
            const GarageEntity* garage = nullptr;
            for (const auto& g : mCurrentMap->GarageEntities())
                for (const LevelCell* cell : g->CellsQueue())
                    if (cell->pathIndex == k) {
                        garage = g.get();
                        probeCell = *cell;
                    }
            const TunnelEntity* tunnel = nullptr;
            if (!garage)
                for (const auto& t : mCurrentMap->TunnelEntities())
                    for (const LevelCell* cell : t->CellsQueue())
                        if (cell->pathIndex == k) {
                            tunnel = t.get();
                            probeCell = *cell;
                        }
            if (garage || tunnel) {
                if (tunnel && tunnel->turnOnLightState == TunnelLightState::Body)
                    probeCell.angle = tunnel->AngleY + 90;
                probe = std::make_unique<VehicleEntity>(probeCell, 1);
                if (tunnel) {
                    if (tunnel->turnOnLightState == TunnelLightState::Body)
                        probe->AngleY = tunnel->AngleY + 90;
                    probe->WorldForward = tunnel->GetCurPassForward();
                    // Puts the probe's centre in front of the passage by half of both lengths, so
                    // that the two just touch: a probe 4 long and a tunnel 6 long are 5 apart.
                    const float distance = probe->GetSize().x * 0.5f + tunnel->GetSize().x * 0.5f;
                    probe->SetWorldPos(tunnel->GetCurPassWorldPos() + tunnel->GetCurPassForward() * distance);
                }
                BaseEntity::IdIndex = savedIdIndex;
                vehicle = probe.get();
            }
        }
        // Its turn has come, yet it is blocked or still inside a container: the order cannot be
        // driven and the check ends. The rays cast here serve just to tell whether a traffic light
        // is the nearest thing in the way, for the message.
        if (vehicle && (probe || !vehicle->Active)) {
            bool byLight = false;
            for (const glm::vec3& point : vehicle->RayStartPoint) {
                auto hits = mCurrentMap->RayCastRect().CheckIntersectionsWithRectangles(
                    vehicle, point, vehicle->WorldForward, false, VehicleCategory::Empty,
                    OwnFilter(*vehicle));
                byLight = byLight || (!hits.hits.empty() &&
                                      mCurrentMap->GetTrafficLightEntityById(hits.hits.front().HitVehicleId));
            }
            Log::Error("path is error which path id = " + std::to_string(k) + inLevel +
                       (byLight ? " 红绿灯阻挡导致" : ""));
            return;
        }
        if (vehicle) {
            // Standing outside the playing area is reported for someone to look at, but does not
            // end the check.
            if (!RaycastRectangle::CheckRayCastRectIntersectPoint(mBoxColliderRect, vehicle->WorldPos,
                                                                  vehicle->WorldForward))
                Log::Error("待人工审核: Check Level Error 超出区域 path id = " +
                           std::to_string(vehicle->Cell.pathIndex) + inLevel);
            ClearInPathOrder(*vehicle);
        } else {
            mActiveVehicleEntities = RefreshState(true, true, false).first;
        }
    }
}

// A move reduced to what can change who is free: turning vehicles, locks, lights and the
// containers. Slots and passengers are left out, since the checker asks whether the order can be
// driven and not whether it wins.
void AISystem::ClearInPathOrder(VehicleEntity& vehicle) {
    UpdateSwitchForwardStep(vehicle);
    UpdateKeyStep(vehicle);
    mDepartedVehicles.push_back(mCurrentMap->RemoveVehicle(vehicle));
    DelTrafficLightStep(1);
    mActiveVehicleEntities = RefreshState(true, true, false).first;
}

bool AISystem::CheckAmbulanceError() {
    const std::string inLevel = LevelSuffix(mLevelId);
    const auto window = [&](const char* text, int32_t pathIndex, int32_t after, int32_t steps) {
        // after is the highest path index that must have left before the ambulance is free. With
        // after 5 and 4 steps, the indices 6, 7 and 8 pass; 9 would leave it without a step.
        if (pathIndex > after && pathIndex <= after + steps - 1) return true;
        Log::Error(std::string(text) + std::to_string(pathIndex) + "的路径应该在(" + std::to_string(after) +
                   ", " + std::to_string(after + steps - 1) + "]之间," + inLevel);
        return false;
    };
    bool clean = true;
    for (const auto& vehicle : mCurrentMap->VehicleEntities())
        if (vehicle->Cell.ambulance && mVehicleObstacle.contains(vehicle->Id))
            clean = window("待人工审核: 车库救护车", vehicle->Cell.pathIndex,
                           HighestBlockingPathIndex(vehicle->Id), vehicle->Cell.ambulanceParam.step) &&
                    clean;
    if (!clean) return false;
    const auto containers = [&](const auto& list) {
        for (const auto& container : list) {
            int32_t before = HighestBlockingPathIndex(container->Id);
            for (const LevelCell* cell : container->CellsQueue()) {
                if (cell->ambulance)
                    clean = window("待人工审核: 车库里的救护车", cell->pathIndex, before,
                                   cell->ambulanceParam.step) &&
                            clean;
                // A vehicle in a container comes out only after those queued ahead of it have
                // left. With outside blockers up to 3 and queued vehicles 5 and 9, an ambulance
                // behind them is measured from 9.
                before = std::max(before, cell->pathIndex);
            }
        }
    };
    containers(mCurrentMap->GarageEntities());
    if (!clean) return false;
    containers(mCurrentMap->TunnelEntities());
    return clean;
}

} // namespace merrowin
