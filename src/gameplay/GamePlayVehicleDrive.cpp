// The level controller's drives: off the board into a slot or to the stop line, over fence switches,
// fast vehicles leaving by themselves, and the hand-out of freed slots to vehicles at the stop line.

#include "engine/Transform.h"
#include "framework/EventManager.h"
#include "gameplay/FastRunToPlatformCommand.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "gameplay/RunToPlatformCommand.h"
#include "gameplay/RunToStopLineCommand.h"
#include "level/FenceSwitchObject.h"
#include "level/GamePlayPorvantaPlatform.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleObject.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace merrowin {

namespace {

// Serves two tests in GetExitRoute: whether the crossing point lies on an edge, and whether a
// vehicle leaving at the bottom points straight along z.
constexpr float EDGE_TOLERANCE = 0.00001f;
constexpr const char* DRIVE_SOUND = "Assets/Game/GameRes/Audios/sound_vehicle_move.mp3";
// A vehicle pauses this long on each fence switch it drives over.
constexpr float FENCE_SWITCH_DURATION = 0.5f;

// Compares addresses, not contents, and takes out at most one entry. False means the vehicle was
// not listed, which is no error.
template <class List> bool RemoveFirst(List& list, const VehicleEntity& vehicle) {
    const auto found = std::find(list.begin(), list.end(), &vehicle);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// A vehicle without a scene object counts as standing still, so without a scene slots can be
// handed out at once.
bool IsDriving(const VehicleEntity& vehicle) {
    const VehicleObject* object = GamePlayVehicle::SceneObjectOf(vehicle);
    return object && object->IsDriving();
}

} // namespace

// ---- Paths ----

GamePlayVehicle::ExitRoute GamePlayVehicle::GetExitRoute(const PlaneRect& rect, glm::vec3 worldPos,
                                                         glm::vec3 worldForward, float shortOfRoad) {
    // Finds where the vehicle's straight way crosses the board's edge and lists the corner points
    // from there to the road. The rectangle lies flat, so its y is world z. With edges at x -5 and
    // 5 and z -8 and 8, a vehicle leaving at x -5, z 2 gets the nodes (-5, 0, 2) and (-5, 0, 8).
    const glm::vec3 exit = RaycastRectangle::RayCastRectIntersectPoint(rect, worldPos, worldForward);
    const float left = rect.xMin, right = rect.xMin + rect.width, bottom = rect.yMin;
    const float top = rect.yMin + rect.height;
    // The order must match the values of ExitEdge, because the position in this array is cast to
    // that type below. It also settles corners: a crossing at the top left is within the tolerance
    // of two edges and counts as Left.
    const float distances[] = {std::fabs(exit.x - left), std::fabs(exit.x - right),
                               std::fabs(exit.z - bottom), std::fabs(exit.z - top)};
    // The first edge within the tolerance, in this order; a crossing point rounded beyond it on every
    // edge takes the nearest.
    auto edgeAt =
        std::find_if(std::begin(distances), std::end(distances), [](float d) { return d < EDGE_TOLERANCE; });
    if (edgeAt == std::end(distances)) edgeAt = std::min_element(std::begin(distances), std::end(distances));
    const auto edge = static_cast<ExitEdge>(edgeAt - std::begin(distances));

    // Callers that want the vehicle to halt before the road pass a distance here: with the top at
    // 8 and a distance of 2, the route ends at z 6.
    const float road = top - shortOfRoad;
    switch (edge) {
    case ExitEdge::Left:
        return {edge, {{left, 0.0f, exit.z}, {left, 0.0f, road}}};
    case ExitEdge::Right:
        return {edge, {{right, 0.0f, exit.z}, {right, 0.0f, road}}};
    case ExitEdge::Bottom: {
        float side;
        // The road is at the opposite edge, so the vehicle has to go round a side. Pointing
        // straight down it takes the nearer one, and right on a tie: between -5 and 5, a crossing
        // at -2 goes left and one at 0 goes right. A slanted vehicle keeps to the side it is
        // heading for.
        if (std::fabs(worldForward.x) < EDGE_TOLERANCE)
            side = exit.x - left < right - exit.x ? left : right;
        else
            side = worldForward.x < 0 ? left : right;
        return {edge, {{exit.x, 0.0f, bottom}, {side, 0.0f, bottom}, {side, 0.0f, road}}};
    }
    case ExitEdge::Top:
        break;
    }
    return {edge, {{exit.x, 0.0f, road}}};
}

DrivePath GamePlayVehicle::PlatformPath(glm::vec3 worldPos, const ExitRoute& route, glm::vec3 roadPoint,
                                        glm::vec3 slotPos, std::function<void()> toParkedLook,
                                        std::function<void()> toBoardLook) {
    // Builds start, route, road point and slot, in that order. A top exit gives four nodes, a side
    // exit five and a bottom exit six, which matters to anyone who jumps to a node by index.
    std::vector<PathNode> nodes{PathNode(worldPos, 0.0f)};
    for (const glm::vec3& node : route.Nodes)
        nodes.emplace_back(node, 0.0f);
    // Set while the last route node is still at the back of the list, and copied because the next
    // line moves the callback away. It is what restores the board look when the path is driven in
    // reverse.
    nodes.back().ReserveStartCallback = toBoardLook;
    nodes.emplace_back(roadPoint, 0.0f, std::move(toParkedLook), std::move(toBoardLook));
    nodes.emplace_back(slotPos, 0.0f);
    return DrivePath(std::move(nodes));
}

// Needs PlatformIndex to be set already. Returns nothing when that slot has no platform or the
// vehicle has no scene object; RunVehiclePath accepts such an empty path and reports that no drive
// began.
std::optional<DrivePath> GamePlayVehicle::GetPlatformPath(const VehicleEntity& vehicle) const {
    const GamePlayPorvantaPlatform* platform = mParkingQueue->GetPlatformByIndex(vehicle.PlatformIndex);
    if (!platform || !SceneObjectOf(vehicle)) return std::nullopt;
    return PlatformPath(
        vehicle.WorldPos, GetExitRoute(mBoxColliderRect, vehicle.WorldPos, vehicle.WorldForward, 0.0f),
        GetPlatformRayRoadIntersect(*platform), platform->GetTransform().Position(),
        ChangeStateAction(vehicle, VehicleState::WithSeat), ChangeStateAction(vehicle, VehicleState::NoSeat));
}

std::optional<DrivePath> GamePlayVehicle::GetStopLinePath(const VehicleEntity& vehicle) const {
    if (!SceneObjectOf(vehicle)) return std::nullopt;
    // Half the vehicle's size along x is kept free, since the path moves its centre: with a size
    // of 4 and the road edge at z 8, the centre stops at z 6 and the front at the edge.
    const ExitRoute route =
        GetExitRoute(mBoxColliderRect, vehicle.WorldPos, vehicle.WorldForward, vehicle.GetSize().x * 0.5f);
    // The vehicle keeps its board look at the stop line, so no node changes it.
    std::vector<PathNode> nodes{PathNode(vehicle.WorldPos, 0.0f)};
    for (const glm::vec3& node : route.Nodes)
        nodes.emplace_back(node, 0.0f);
    return DrivePath(std::move(nodes));
}

glm::vec3 GamePlayVehicle::GetPlatformRayRoadIntersect(const GamePlayPorvantaPlatform& targetPlatform) const {
    const engine::Transform& transform = targetPlatform.GetTransform();
    return PlatformRayRoadIntersect(transform.Position(), transform.Rotation() * glm::vec3(0.0f, 0.0f, 1.0f),
                                    GamePlayAnimationParam::Instance().RoadPos.z);
}

// Works in the ground plane, where the second coordinate is world z. A slot at (3, 0, 20) facing
// +z with the road at z 8 gives (3, 0, 8). The road is a segment from x -100 to 100, so a slot
// whose way out runs parallel to it or meets it farther out throws.
glm::vec3 GamePlayVehicle::PlatformRayRoadIntersect(glm::vec3 origin, glm::vec3 forward, float roadZ) {
    // The way out of a slot is its forward direction turned half round.
    glm::vec2 crossing;
    if (!RaycastRectangle::RayIntersectsSegment({origin.x, origin.z}, {-forward.x, -forward.z},
                                                {-100.0f, roadZ}, {100.0f, roadZ}, crossing))
        throw std::runtime_error("platform ray cast to road error");
    return {crossing.x, 0.0f, crossing.y};
}

// ---- Moving the scene object ----

VehicleObject* GamePlayVehicle::SceneObjectOf(const VehicleEntity& vehicle) {
    // Null when the entity has no scene object or one of another type. Callers treat both as
    // playing without a scene.
    return dynamic_cast<VehicleObject*>(vehicle.VehicleObj());
}

// The entity pointer is only compared and never followed, so the action may run after the entity
// has gone.
std::function<void()> GamePlayVehicle::ChangeStateAction(const VehicleEntity& vehicle, VehicleState state) {
    // The object may have gone back to its pool, or show another vehicle, by the time a path runs.
    return [object = engine::WeakRef<VehicleObject>(SceneObjectOf(vehicle)), entity = &vehicle, state] {
        VehicleObject* shown = object.Get();
        if (shown && shown->Entity() == entity) shown->ChangeState(state);
    };
}

// Returns false when no drive can start, and then neither callback is ever called, so the caller
// must carry out the arrival itself. The sound is sent before that test and plays in both cases.
bool GamePlayVehicle::RunVehiclePath(VehicleEntity& vehicle, std::optional<DrivePath> path, float delay,
                                     std::function<void()> completed, std::function<void()> cancelled,
                                     int32_t jumpToIndex) {
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND, std::string(DRIVE_SOUND));
    VehicleObject* object = SceneObjectOf(vehicle);
    if (!path || !object || !object->flowPath) return false;
    object->DisableInput();
    object->RunPath(std::move(*path), GamePlayAnimationParam::Instance().VehicleSpeed, std::move(completed),
                    nullptr, delay);
    if (jumpToIndex > 0) object->RunPathJumpToIndex(jumpToIndex);
    object->SetCancelCallback(std::move(cancelled));
    return true;
}

// ---- Vehicles off the board ----

bool GamePlayVehicle::RemoveFormDrivingList(const VehicleEntity& vehicle) {
    // Only the list entry goes; the entity still belongs to mLeftVehicles.
    return RemoveFirst(mDrivingToPlatformList, vehicle);
}

bool GamePlayVehicle::RemoveFromWaitingList(const VehicleEntity& vehicle) {
    return RemoveFirst(mWaitingToPlatformList, vehicle);
}

// Moves ownership from the board to mLeftVehicles. The entity keeps its address, so pointers in
// the driving and waiting lists and in the slots stay valid. A vehicle that is not on the board
// throws before mLeftVehicles is changed.
VehicleEntity& GamePlayVehicle::TakeVehicleOffBoard(const VehicleEntity& vehicle) {
    std::unique_ptr<VehicleEntity> owned = mVehicleMap->RemoveVehicle(vehicle);
    if (!owned) throw std::logic_error("vehicle " + std::to_string(vehicle.Id) + " is not on the board");
    return *mLeftVehicles.emplace_back(std::move(owned));
}

// The way back for TakeVehicleOffBoard: the caller becomes the owner, or gets null if the vehicle
// is not held here. The driving and waiting lists are not touched and must be cleaned separately.
std::unique_ptr<VehicleEntity> GamePlayVehicle::TakeLeftVehicle(const VehicleEntity& vehicle) {
    const auto found = std::find_if(mLeftVehicles.begin(), mLeftVehicles.end(),
                                    [&vehicle](const auto& held) { return held.get() == &vehicle; });
    if (found == mLeftVehicles.end()) return nullptr;
    std::unique_ptr<VehicleEntity> owned = std::move(*found);
    mLeftVehicles.erase(found);
    return owned;
}

void GamePlayVehicle::DestroyLeftVehicle(VehicleEntity& vehicle) {
    vehicle.Destroy();
    // The returned owner is dropped on the spot, which frees the entity. The reference is dead
    // after this line, so lists that still name the vehicle must be cleared beforehand.
    TakeLeftVehicle(vehicle);
}

void GamePlayVehicle::DestroyLeftVehicles() {
    // Their scene objects go back to the pools, drives and all; the entities stay until the controller
    // goes, since the slots may still name them.
    for (const auto& vehicle : mLeftVehicles)
        vehicle->Destroy();
}

// ---- Leaving the board ----

void GamePlayVehicle::CountMove(const VehicleEntity& movingVehicle) {
    // One vehicle leaving counts as one step for every kind of counter. BackOnBoard has
    // counterparts for the ambulance and switch-forward steps, so a counter added here needs one
    // on the undo side too, or an undone move stays counted.
    DelAmbulanceStep(1);
    DelClockStep(1);
    UpdateSwitchForwardStep(&movingVehicle);
    DelTrafficLightStep(1);
}

// Expects the vehicle to be off the board already. The drive starts at once, or after the fence
// switches on the way have been crossed. The cancel callback covers only the switch legs; the
// drive has to deal with its own cancellation.
void GamePlayVehicle::ContinueAfterLeavingBoard(VehicleEntity& vehicle, std::function<void()> drive,
                                                std::function<void()> cancelled) {
    GameFacade::Instance().SendNotification(NotiName::GAMEPLAY_VEHICLE_REMOVED_FROM_MAP);
    RefreshState(vehicle.Id);
    auto [found, hits] = CheckTriggerFenceSwitch(vehicle);
    if (found)
        DoCrossFenceSwitch(vehicle, std::move(hits), std::move(drive), std::move(cancelled));
    else
        drive();
}

// Handles the first switch, then calls itself with the rest, so the list must be in driving order.
// Two switches mean drive, half a second's pause, drive, another pause, and then
// completedCallback. The vehicle is held by reference and must live until the chain ends or is
// cancelled.
void GamePlayVehicle::DoCrossFenceSwitch(VehicleEntity& vehicleEntity,
                                         std::vector<RaycastRectangle::IntersectionInfo> intersectionInfos,
                                         std::function<void()> completedCallback,
                                         std::function<void()> cancelCallback) {
    if (intersectionInfos.empty()) {
        if (completedCallback) completedCallback();
        return;
    }
    // Copied, because the erase on the next line would leave a reference pointing at another
    // element or past the end.
    const RaycastRectangle::IntersectionInfo hit = intersectionInfos.front();
    intersectionInfos.erase(intersectionInfos.begin());
    // Shared between the cancel callback and the delayed step, both of which run after this method
    // has returned. A cancel during the pause thus keeps the next leg from starting.
    auto cancelled = std::make_shared<bool>(false);

    auto onSwitch = [this, &vehicleEntity, switchEntity = hit.Entity, rest = std::move(intersectionInfos),
                     completedCallback, cancelCallback, cancelled] {
        // The remembered pointer is only compared with the switches still on the board, never
        // followed, since the switch may have been removed during the drive.
        const auto& switches = mVehicleMap->FenceSwitchEntities();
        const auto found = std::find_if(switches.begin(), switches.end(),
                                        [switchEntity](const auto& s) { return s.get() == switchEntity; });
        // Another vehicle may have driven over it first.
        if (found != switches.end()) {
            FenceSwitchEntity& fenceSwitch = **found;
            auto* switchObject = dynamic_cast<FenceSwitchObject*>(fenceSwitch.FenceSwitchObj());
            // Group and scene object are read before the removal, after which the entity must not
            // be used.
            const int32_t groupId = fenceSwitch.GroupId();
            mVehicleMap->RemoveFenceSwitch(fenceSwitch);
            mVehicleMap->RemoveFenceByGroupId(
                groupId, mScope.Token().Guard([this, id = vehicleEntity.Id] { RefreshState(id); }));
            if (switchObject) switchObject->DoSwitchOffAnimation(FENCE_SWITCH_DURATION);
        }
        // The pause and the next leg follow even if the switch was already gone, so the chain does
        // not break off there.
        DelayCall(FENCE_SWITCH_DURATION,
                  [this, &vehicleEntity, rest, completedCallback, cancelCallback, cancelled] {
                      if (!*cancelled)
                          DoCrossFenceSwitch(vehicleEntity, rest, completedCallback, cancelCallback);
                  });
    };
    std::optional<DrivePath> path;
    if (SceneObjectOf(vehicleEntity))
        path = DrivePath({PathNode(vehicleEntity.WorldPos, 0.0f), PathNode(hit.HitPoint, 0.0f)});
    const bool driving =
        RunVehiclePath(vehicleEntity, std::move(path), 0.0f, onSwitch, [cancelled, cancelCallback] {
            *cancelled = true;
            if (cancelCallback) cancelCallback();
        });
    // Without a scene no arrival is reported, so the switch is thrown right here; the pause before
    // the next one still applies.
    if (!driving) onSwitch();
}

// ---- Arrival ----

void GamePlayVehicle::ParkVehicle(VehicleEntity& vehicle, bool resetSlotWarning) {
    // Needs the vehicle's PlatformIndex to be set. The vehicle is off the driving list and in the
    // parking queue before the event is sent, so listeners find it parked.
    RemoveFormDrivingList(vehicle);
    mParkingQueue->AddEntity(vehicle);
    if (resetSlotWarning && mGamePlayObj)
        if (GamePlayPorvantaPlatform* platform = mGamePlayObj->GetUsedPlatformByIndex(vehicle.PlatformIndex))
            platform->ResetColor();
    // Turns the vehicle to the slot's angle less a quarter turn: a PlatformRotateAngle of 30 gives
    // -60 degrees about y.
    if (VehicleObject* object = SceneObjectOf(vehicle))
        object->GetTransform().SetLocalRotation(engine::Transform::Euler(
            {0.0f, GamePlayAnimationParam::Instance().PlatformRotateAngle - 90.0f, 0.0f}));
    EventManager::Send(GamePlayEvent::VehicleReachedPlatform{});
    if (vehicle.KeyCar) vehicle.PlayUnlockAnim(GetLockVehicle(vehicle.KeyCarIndex));
}

// Matches a key vehicle with the locked vehicle of the same index. Only the board is searched, and
// null means no such vehicle is there.
VehicleEntity* GamePlayVehicle::GetLockVehicle(int32_t keyCarIndex) const {
    for (const auto& vehicle : mVehicleMap->VehicleEntities())
        if (vehicle->LockCar && vehicle->KeyCarIndex == keyCarIndex) return vehicle.get();
    return nullptr;
}

// ---- Fast vehicles and the stop line ----

void GamePlayVehicle::CheckFastVehicle() {
    // While a vehicle is on the waiting list no fast one sets off, so it cannot take a slot ahead
    // of those waiting.
    if (!mWaitingToPlatformList.empty()) return;
    const auto& vehicles = mVehicleMap->VehicleEntities();
    const auto fast = std::find_if(vehicles.begin(), vehicles.end(),
                                   [](const auto& vehicle) { return vehicle->Fast && vehicle->Active; });
    if (fast == vehicles.end()) return;
    VehicleEntity& vehicle = **fast;
    // Only the first active fast vehicle is considered in a call; if its way is blocked, nothing
    // leaves this time.
    if (CheckVehicleIntersect(vehicle, VehicleCategory::Empty, AttachRectangleType::None).first) return;
    const bool slotFree = mParkingQueue->GetEmptyPlatformIndex() != -1;
    // Clearing the mark keeps the next call from choosing the same vehicle again.
    vehicle.SetFastToNormal();
    const float delay = GamePlayAnimationParam::Instance().FastVehicleDelay;
    std::shared_ptr<ICommand> command;
    if (slotFree)
        command = std::make_shared<RunToPlatformCommand>(*this, vehicle, delay);
    else
        command = std::make_shared<RunToStopLineCommand>(*this, vehicle, delay);
    command->Execute();
    mParallelCommand->Enqueue(std::move(command));
}

// True means the vehicle is now on its way to a slot, false that it stays in line. A slot number
// given by HandleWaitingListPlatformIndex is used as it is; otherwise a free slot is looked for
// and locked before the drive, so that no one else gets it.
bool GamePlayVehicle::HandleWaitingVehicleWhenReached(VehicleEntity& vehicle) {
    if (vehicle.PlatformIndex == -1) {
        const int32_t index = mParkingQueue->GetEmptyPlatformIndex();
        if (index == -1 || IsDriving(vehicle)) return false;
        mParkingQueue->LockPlatformIndex(index);
        vehicle.PlatformIndex = index;
    }
    auto command = std::make_shared<FastRunToPlatformCommand>(*this, vehicle);
    command->Execute();
    mParallelCommand->Enqueue(std::move(command));
    return true;
}

// Hands free slots out in list order. With slots 1 and 4 free and A still driving, B takes 1, C
// takes 4 and D goes on waiting.
void GamePlayVehicle::HandleWaitingListPlatformIndex() {
    std::vector<VehicleEntity*> handed;
    for (VehicleEntity* vehicle : mWaitingToPlatformList) {
        const int32_t index = mParkingQueue->GetEmptyPlatformIndex();
        if (index == -1) break;
        // One still on its way to the stop line takes a slot itself when it arrives.
        if (IsDriving(*vehicle)) continue;
        // Locked at once, or the next round would be offered the same index.
        mParkingQueue->LockPlatformIndex(index);
        vehicle->PlatformIndex = index;
        handed.push_back(vehicle);
    }
    // Drives start in a second pass because a command may change the waiting list, which must not
    // happen while the loop above walks through it.
    for (VehicleEntity* vehicle : handed) {
        // A vehicle set moving by an earlier command in this loop is not started twice; it keeps
        // the slot number assigned above.
        if (IsDriving(*vehicle)) continue;
        auto command = std::make_shared<FastRunToPlatformCommand>(*this, *vehicle);
        command->Execute();
        mParallelCommand->Enqueue(std::move(command));
    }
}

} // namespace merrowin
