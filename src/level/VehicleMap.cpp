/*
 * Owns the entities of a board and keeps their collision rectangles in step with them.
 * FillEntities checks the level data, computes the offset that centres the board and turns cells
 * into entities; FillObjects then gives the entities on the board their scene objects. Entities
 * live in one list per kind, and adding or removing one registers or drops its rectangle in the
 * same call. Vehicles waiting in a garage or tunnel are in none of these lists until they are
 * released. Clear destroys what the map still holds and cancels fence removals that are under way.
 */
#include "level/VehicleMap.h"

#include "gameplay/GamePlayAnimationParam.h"
#include "level/BoardPools.h"
#include "level/FenceObject.h"
#include "level/FenceSwitchObject.h"
#include "level/GarageObject.h"
#include "level/LevelCounts.h"
#include "level/TrafficLightObject.h"
#include "level/TunnelObject.h"
#include "level/VehicleObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace merrowin {
namespace {

// 2147483646, one below the largest int32. It only words the error message here; the test is
// TrafficLightEntity::IsValidStep, so the two have to agree.
constexpr int32_t MAX_LIGHT_STEP = std::numeric_limits<int32_t>::max() - 1;

// Throws in every case. The index is the cell's place in the list being checked, counted from 0.
[[noreturn]] void FailCell(std::size_t index, const LevelCell& cell, const std::string& why) {
    throw LevelDataError("board cell " + std::to_string(index) + " (category " +
                         std::to_string(static_cast<int32_t>(cell.category)) + " at " +
                         std::to_string(cell.x) + ", " + std::to_string(cell.y) + "): " + why);
}

// Takes the entity out of its list; null when it is not there. Only addresses are compared, so the
// entity may already be gone.
template <class T> std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T* entity) {
    auto found =
        std::find_if(list.begin(), list.end(), [entity](const auto& owned) { return owned.get() == entity; });
    if (found == list.end()) return nullptr;
    // Moving the entity out leaves a null pointer in the slot, so the erase closes the gap without
    // destroying the entity. The others keep their order.
    std::unique_ptr<T> taken = std::move(*found);
    list.erase(found);
    return taken;
}

template <class T> T* FindById(const std::vector<std::unique_ptr<T>>& list, int32_t id) {
    for (const auto& entity : list)
        if (entity->Id == id) return entity.get();
    return nullptr;
}

// An instance of the template with its component T, placed under the parent at the entity's place and
// heading, at scale 1; null (nothing placed) when the template or the component is missing.
template <class T>
T* PlacedObject(std::string_view path, int capacity, engine::Transform* parent, const BaseEntity& entity) {
    T* object = BoardPools::TakeComponent<T>(path, capacity);
    if (!object) return nullptr;
    engine::Transform& t = object->GetTransform();
    // The parent goes first, because the local angles and scale set below are relative to it.
    t.SetParent(parent);
    t.SetPosition(entity.WorldPos);
    t.SetLocalEulerAngles({0.0f, entity.AngleY, 0.0f});
    t.SetLocalScale(glm::vec3(1.0f));
    return object;
}

// Destroy gives an entity the chance to let go of its scene object; clearing the list then frees
// the entities themselves.
template <class T> void DestroyAll(std::vector<std::unique_ptr<T>>& list) {
    for (const auto& entity : list)
        entity->Destroy();
    list.clear();
}

// The footprint corners of a cell as the bounds measure it, in level space.
Corners BoundsCorners(const LevelCell& cell) {
    using V = GamePlayConstant::VehicleConst;
    if (cell.category == VehicleCategory::Tunnel) {
        // The tunnel and one ten-seat vehicle length in front of each of its exits.
        const glm::vec2 c = GetCellCenter(cell);
        // The box is built unrotated and then turned about the cell's centre. With a centre x of
        // 10, a head 4 long, a body 2 long and a ten-seat vehicle 5 long, it reaches from 8 to 19.
        const float left = c.x - V::TunnelHeadSize.x / 2;
        const float right = left + V::TunnelHeadSize.x + V::TunnelBodySize.x + V::Vehicle10Size.x;
        const float bottom = c.y - V::TunnelHeadSize.z / 2 - V::TunnelBodySize.z - V::Vehicle10Size.x;
        const float top = c.y + V::TunnelHeadSize.z / 2;
        return {RotatePoint({left, bottom}, c, cell.angle), RotatePoint({left, top}, c, cell.angle),
                RotatePoint({right, top}, c, cell.angle), RotatePoint({right, bottom}, c, cell.angle)};
    }
    Corners corners = GetRotatedRectCorners(cell);
    // A negative garage index means the vehicle waits in that garage.
    if (cell.refGaragePathIndex < 0) {
        // A vehicle waiting in a garage stands where it will be released, in front of the garage.
        const float dz = BaseEntity::WorldForwardOf(GetAngle(cell.forward, cell.angle)).z *
                         (GetVehicleSize(cell.category).x + 0.5f);
        for (glm::vec2& corner : corners)
            corner.y += dz;
    }
    return corners;
}

} // namespace

// Must name the same categories that FillEntities handles outside its default branch. Validate
// counts colours by this test and FillEntities by its switch, so a kind treated differently in the
// two would shift the colours of the vehicles after it.
bool VehicleMap::TakesColour(VehicleCategory category) {
    switch (category) {
    case VehicleCategory::Garage:
    case VehicleCategory::Tunnel:
    case VehicleCategory::TrafficLight:
    case VehicleCategory::Fence:
    case VehicleCategory::FenceSwitch:
        return false;
    default:
        return true;
    }
}

// Starting capacities, not limits; the lists grow beyond them when needed.
VehicleMap::VehicleMap() {
    mVehicleEntities.reserve(50);
    mTrafficLightEntities.reserve(5);
    mGarageEntities.reserve(5);
    mTunnelEntities.reserve(5);
    mFenceEntities.reserve(5);
    mFenceSwitchEntities.reserve(5);
    mTotalEntities.reserve(100);
    mUnUsedEntities.reserve(10);
}

// Uses the centring offset, so CalculateBounds must have run. The Add methods register rectangles
// from the entity, which is why it is placed before it reaches them.
template <class T> std::unique_ptr<T> VehicleMap::Placed(std::unique_ptr<T> entity) const {
    const LevelCell& cell = entity->Cell;
    entity->SetWorldPos(GetWorldPos(cell.x, cell.y, cell.xOffset, cell.yOffset));
    return entity;
}

// Changes nothing and throws at the first bad cell, so a faulty level is refused before
// FillEntities touches the map. It walks the cells in the same order as FillEntities, which is why
// a container has to come before the vehicles that wait in it.
void VehicleMap::Validate(const std::vector<LevelCell>& cells, const std::vector<int32_t>& colorQueue) const {
    std::vector<int32_t> garages, tunnels; // path indexes of the containers met so far
    const auto has = [](const std::vector<int32_t>& pathIndexes, int32_t pathIndex) {
        return std::find(pathIndexes.begin(), pathIndexes.end(), pathIndex) != pathIndexes.end();
    };
    // Index of the next unused colour, moved on by coloured cells alone. For the cells garage,
    // vehicle, light, vehicle and the colours 3, 7, the second cell gets 3 and the fourth gets 7.
    // Colours left over at the end are accepted.
    std::size_t colors = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const LevelCell& cell = cells[i];
        if (cell.category == VehicleCategory::Garage) garages.push_back(cell.pathIndex);
        if (cell.category == VehicleCategory::Tunnel) tunnels.push_back(cell.pathIndex);
        if (cell.category == VehicleCategory::TrafficLight &&
            !TrafficLightEntity::IsValidStep(cell.trafficLightParam.step))
            FailCell(i, cell,
                     "traffic light step " + std::to_string(cell.trafficLightParam.step) +
                         " is not within 0 to " + std::to_string(MAX_LIGHT_STEP));
        if (!TakesColour(cell.category)) continue;
        if (colors == colorQueue.size())
            FailCell(i, cell,
                     "the colour queue has no colour left (it holds " + std::to_string(colorQueue.size()) +
                         ")");
        const int32_t specie = colorQueue[colors++];
        if (!VehicleEntity::IsValidSpecie(specie))
            FailCell(i, cell, "colour " + std::to_string(specie) + " is not 1-10, 100 or 200");
        // Negative indexes are references. A garage reference takes precedence: when a cell has
        // one, its tunnel reference is not looked at, just as in FindContainer.
        if (cell.refGaragePathIndex < 0) {
            if (!has(garages, cell.refGaragePathIndex))
                FailCell(i, cell,
                         "no garage with path index " + std::to_string(cell.refGaragePathIndex) +
                             " before it");
        } else if (cell.refTunnelPathIndex < 0 && !has(tunnels, cell.refTunnelPathIndex)) {
            FailCell(i, cell,
                     "no tunnel with path index " + std::to_string(cell.refTunnelPathIndex) + " before it");
        }
    }
}

// The order matters: the check comes before any change, and the bounds come before the entities,
// whose positions need the offset. The cells are taken by value because they are moved into the
// map.
void VehicleMap::FillEntities(std::vector<LevelCell> cells, const std::vector<int32_t>& colorQueue) {
    Validate(cells, colorQueue);
    CalculateBounds(cells);
    // The loop starts at the cells added by this call, so cells already held are not made into
    // entities again.
    const std::size_t first = mCells.size();
    // Entities and queues refer to the stored cells, so these are moved in before the first entity
    // is made; the argument itself ends with this call.
    std::move(cells.begin(), cells.end(), std::back_inserter(mCells));
    std::size_t colors = 0;
    for (std::size_t i = first; i < mCells.size(); ++i) {
        LevelCell& cell = mCells[i];
        switch (cell.category) {
        case VehicleCategory::Garage:
            AddGarage(Placed(std::make_unique<GarageEntity>(cell)));
            break;
        case VehicleCategory::Tunnel:
            AddTunnel(Placed(std::make_unique<TunnelEntity>(cell)));
            break;
        case VehicleCategory::TrafficLight:
            AddTrafficLight(Placed(std::make_unique<TrafficLightEntity>(cell)));
            break;
        case VehicleCategory::Fence:
            AddFence(Placed(std::make_unique<FenceEntity>(cell)));
            break;
        case VehicleCategory::FenceSwitch:
            AddFenceSwitch(Placed(std::make_unique<FenceSwitchEntity>(cell)));
            break;
        default: {
            // The index is in range because Validate has already counted one colour for each such
            // cell.
            const int32_t specie = colorQueue[colors++];
            // A waiting vehicle becomes a queue entry, with no entity, place or rectangle until
            // its release. Cell and colour are added as a pair to keep the container's two queues
            // in step.
            if (VehicleContainerEntity* container = FindContainer(cell)) {
                container->EnqueueCell(cell);
                container->EnqueueSpecie(specie);
            } else {
                AddVehicle(Placed(std::make_unique<VehicleEntity>(cell, specie)));
            }
        }
        }
    }
}

// Matches the reference against the path index of the containers made so far; the first match
// wins. Null means the vehicle starts on the board.
VehicleContainerEntity* VehicleMap::FindContainer(const LevelCell& cell) const {
    const auto find = [](const auto& containers, int32_t pathIndex) -> VehicleContainerEntity* {
        for (const auto& container : containers)
            if (container->Cell.pathIndex == pathIndex) return container.get();
        return nullptr;
    };
    if (cell.refGaragePathIndex < 0) return find(mGarageEntities, cell.refGaragePathIndex);
    if (cell.refTunnelPathIndex < 0) return find(mTunnelEntities, cell.refTunnelPathIndex);
    return nullptr;
}

void VehicleMap::CalculateBounds(const std::vector<LevelCell>& cells) {
    // Starting values far outside a board, so the first corner replaces all four. The corners' y
    // is the world's z.
    float minX = 99999, minZ = 99999, maxX = -99999, maxZ = -99999;
    for (const LevelCell& cell : cells) {
        for (const glm::vec2& corner : BoundsCorners(cell)) {
            minX = std::min(minX, corner.x);
            maxX = std::max(maxX, corner.x);
            minZ = std::min(minZ, corner.y);
            maxZ = std::max(maxZ, corner.y);
        }
    }
    const PlaneRect map = GetOriginMapRect();
    const float cx = map.xMin + map.width / 2, cz = map.yMin + map.height / 2;
    // Half the difference between the distances from the map's centre to the two edges. With the
    // centre at 15 and cells from 0 to 20 the distances are 5 and 15, which gives an offset of 5;
    // the cells then span 5 to 25, with 15 in the middle.
    const float offsetX = -(std::fabs(cx - maxX) - std::fabs(cx - minX)) / 2;
    const float offsetZ = -(std::fabs(cz - maxZ) - std::fabs(cz - minZ)) / 2;
    // Kept for GetWorldPos, so entities placed later are shifted by the same amount as these
    // bounds.
    mOffset = {offsetX, offsetZ};
    mMapBound = MapBound(minX + offsetX, maxX + offsetX, minZ + offsetZ, maxZ + offsetZ);
    // Counts all cells, including lights, fences and vehicles still waiting in a container.
    MaxCount = static_cast<int32_t>(cells.size());
}

// Level coordinates lie in a plane whose y becomes the world's z. A cell centre of (12, 7) with
// the offset (5, -2) gives (17, 0, 5).
glm::vec3 VehicleMap::GetWorldPos(int32_t x, int32_t y, float xOffset, float yOffset) const {
    LevelCell at;
    at.x = x;
    at.y = y;
    at.xOffset = xOffset;
    at.yOffset = yOffset;
    const glm::vec2 center = GetCellCenter(at);
    return {center.x + mOffset.x, 0.0f, center.y + mOffset.y};
}

// Starts at the origin, 30 wide and as deep as the road's z, so the board is centred on x = 15.
PlaneRect VehicleMap::GetOriginMapRect() {
    return {0.0f, 0.0f, 30.0f, GamePlayAnimationParam::Instance().RoadPos.z};
}

// The rectangle is registered before the move, since the pointer is null afterwards. The entity
// keeps its address when ownership moves into the list, so the returned reference stays good until
// it is removed. The next four Add methods work the same way.
GarageEntity& VehicleMap::AddGarage(std::unique_ptr<GarageEntity> garage) {
    mRectangles.AddRectWithEntity(*garage);
    return *mGarageEntities.emplace_back(std::move(garage));
}

TunnelEntity& VehicleMap::AddTunnel(std::unique_ptr<TunnelEntity> tunnel) {
    mRectangles.AddRectWithEntity(*tunnel);
    return *mTunnelEntities.emplace_back(std::move(tunnel));
}

FenceEntity& VehicleMap::AddFence(std::unique_ptr<FenceEntity> fence) {
    mRectangles.AddRectWithEntity(*fence);
    return *mFenceEntities.emplace_back(std::move(fence));
}

FenceSwitchEntity& VehicleMap::AddFenceSwitch(std::unique_ptr<FenceSwitchEntity> fenceSwitch) {
    mRectangles.AddRectWithEntity(*fenceSwitch);
    return *mFenceSwitchEntities.emplace_back(std::move(fenceSwitch));
}

VehicleEntity& VehicleMap::AddVehicle(std::unique_ptr<VehicleEntity> vehicle) {
    mRectangles.AddRectWithEntity(*vehicle);
    return *mVehicleEntities.emplace_back(std::move(vehicle));
}

TrafficLightEntity& VehicleMap::AddTrafficLight(std::unique_ptr<TrafficLightEntity> light) {
    using V = GamePlayConstant::VehicleConst;
    // Stored first here, unlike the other kinds, because the steps below need the entity several
    // times; the reference replaces the moved pointer.
    TrafficLightEntity& added = *mTrafficLightEntities.emplace_back(std::move(light));
    const TrafficLightParam& param = added.Cell.trafficLightParam;
    mRectangles.AddRectWithEntity(added);
    // A light has two rectangles: its own and an attached one for the railing, which can be
    // switched on and off separately.
    mRectangles.AddAttachRectWithEntity(added, GetTrafficLightSize(param.style),
                                        AttachRectangleType::TrafficLightRailing);
    const glm::vec3 railCenter =
        param.style == TrafficLightStyle::Long ? V::TrafficLightLongCenter : V::TrafficLightShortCenter;
    // The centre is given in the light's own axes, so it is turned by the heading and then added
    // to the position. At an angle of 0, a light at (10, 0, 4) with a centre of (1, 0, 2) gets its
    // rectangle at x 11, z 6.
    const glm::vec3 center = added.WorldPos + BaseEntity::RotateAboutY(railCenter, added.AngleY);
    mRectangles.UpdateRectCenterWithEntity(added, {center.x, center.z});
    // The railing blocks while the light is closed, so the starting state of the rectangle has to
    // follow the level's.
    if (param.state == TrafficLightState::Closed)
        EnableTrafficLightRectangles(added);
    else
        DisableTrafficLightRectangles(added);
    return added;
}

void VehicleMap::FillVehicleObj(engine::Transform* parent, VehicleEntity& vehicle) {
    auto* object =
        PlacedObject<VehicleObject>(vehicle.GetPrefabPath(), VehicleObject::POOL_CAPACITY, parent, vehicle);
    // Without a template the vehicle stays in play but is not drawn; its methods check for a
    // missing object.
    if (!object) return;
    vehicle.FillObject(object);
    object->Generated(VehicleState::NoSeat);
}

// Needs the entities from FillEntities. An entity whose template is missing is skipped and the
// others still get theirs.
void VehicleMap::FillObjects(engine::Transform* parent, engine::Camera* camera) {
    for (const auto& vehicle : mVehicleEntities)
        FillVehicleObj(parent, *vehicle);
    for (const auto& garage : mGarageEntities)
        if (auto* object = PlacedObject<GarageObject>(GarageObject::POOL_PATH, GarageObject::POOL_CAPACITY,
                                                      parent, *garage)) {
            garage->FillObject(object);
            object->SetEntity(garage.get());
            object->Generated(camera);
            garage->UpdateShow();
        }
    for (const auto& fence : mFenceEntities)
        if (auto* object = PlacedObject<FenceObject>(FenceEntity::PREFAB_PATH, FenceObject::POOL_CAPACITY,
                                                     parent, *fence)) {
            fence->FillObject(object);
            object->Generated();
        }
    for (const auto& fenceSwitch : mFenceSwitchEntities)
        if (auto* object = PlacedObject<FenceSwitchObject>(
                FenceSwitchEntity::PREFAB_PATH, FenceSwitchObject::POOL_CAPACITY, parent, *fenceSwitch)) {
            fenceSwitch->FillObject(object);
            object->Generated();
        }
    for (const auto& tunnel : mTunnelEntities)
        if (auto* object = PlacedObject<TunnelObject>(TunnelObject::POOL_PATH, TunnelObject::POOL_CAPACITY,
                                                      parent, *tunnel)) {
            // Linking comes before Generated, which reads the entity for the open exit and the
            // next colour; without the link both lamps would stay dark.
            tunnel->FillObject(object);
            object->Generated(tunnel->Cell.tunnelParam, camera);
        }
    for (const auto& light : mTrafficLightEntities)
        if (auto* object = PlacedObject<TrafficLightObject>(
                light->GetPrefabPath(), TrafficLightObject::POOL_CAPACITY, parent, *light)) {
            light->FillObject(object);
            object->Generated(light->Cell.trafficLightParam, camera);
        }
}

// Refills one shared list and returns a reference to it, so the next call changes what an earlier
// caller still holds. The pointers do not own the entities and go stale once an entity is
// destroyed. The order by kind is fixed.
std::vector<BaseEntity*>& VehicleMap::GetTotalEntities() {
    mTotalEntities.clear();
    const auto append = [this](const auto& list) {
        for (const auto& entity : list)
            mTotalEntities.push_back(entity.get());
    };
    append(mGarageEntities);
    append(mFenceSwitchEntities);
    append(mFenceEntities);
    append(mVehicleEntities);
    append(mTrafficLightEntities);
    append(mTunnelEntities);
    return mTotalEntities;
}

// Hands ownership to the caller and leaves the scene object alone, so the vehicle can live on off
// the board. Null means it was not on the board, and then no rectangle is touched.
std::unique_ptr<VehicleEntity> VehicleMap::RemoveVehicle(const VehicleEntity& vehicle) {
    std::unique_ptr<VehicleEntity> removed = TakeOut(mVehicleEntities, &vehicle);
    if (removed) mRectangles.RemoveRectWithEntity(*removed);
    return removed;
}

std::unique_ptr<FenceEntity> VehicleMap::RemoveFence(const FenceEntity& fence) {
    std::unique_ptr<FenceEntity> removed = TakeOut(mFenceEntities, &fence);
    if (removed) mRectangles.RemoveRectWithEntity(*removed);
    return removed;
}

// The switch leaves the board but is kept alive until Clear, so pointers to it remain usable in
// the meantime. TakeFenceSwitch gives it to the caller instead.
void VehicleMap::RemoveFenceSwitch(const FenceSwitchEntity& fenceSwitch) {
    if (std::unique_ptr<FenceSwitchEntity> removed = TakeFenceSwitch(fenceSwitch))
        mUnUsedEntities.push_back(std::move(removed));
}

std::unique_ptr<FenceSwitchEntity> VehicleMap::TakeFenceSwitch(const FenceSwitchEntity& fenceSwitch) {
    std::unique_ptr<FenceSwitchEntity> removed = TakeOut(mFenceSwitchEntities, &fenceSwitch);
    if (removed) mRectangles.RemoveRectWithEntity(*removed);
    return removed;
}

namespace {

template <class T>
void InsertAt(std::vector<std::unique_ptr<T>>& list, std::size_t index, std::unique_ptr<T> entity) {
    // An index past the end appends: index 7 in a list of 3 puts the entity fourth.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), std::move(entity));
}

} // namespace

// Puts the vehicle at a chosen place, which matters because GetTotalEntities and the category
// groups follow the list's order. As in AddVehicle, the rectangle is registered before the pointer
// is moved away.
void VehicleMap::InsertVehicle(std::size_t index, std::unique_ptr<VehicleEntity> vehicle) {
    mRectangles.AddRectWithEntity(*vehicle);
    InsertAt(mVehicleEntities, index, std::move(vehicle));
}

void VehicleMap::InsertFence(std::size_t index, std::unique_ptr<FenceEntity> fence) {
    mRectangles.AddRectWithEntity(*fence);
    InsertAt(mFenceEntities, index, std::move(fence));
}

void VehicleMap::InsertFenceSwitch(std::size_t index, std::unique_ptr<FenceSwitchEntity> fenceSwitch) {
    mRectangles.AddRectWithEntity(*fenceSwitch);
    InsertAt(mFenceSwitchEntities, index, std::move(fenceSwitch));
}

std::vector<std::unique_ptr<FenceEntity>> VehicleMap::RemoveFenceByGroupId(int32_t groupId) {
    std::vector<std::unique_ptr<FenceEntity>> removed;
    // Runs from the back because RemoveFence erases from this same list: taking out entry 4 leaves
    // entries 0 to 3 where they were. The result is therefore in reverse order, and its fences
    // still have their scene objects.
    for (std::size_t i = mFenceEntities.size(); i-- > 0;)
        if (mFenceEntities[i]->GroupId() == groupId) removed.push_back(RemoveFence(*mFenceEntities[i]));
    return removed;
}

// Removes the group with an animation. A fence stays in the list, with its rectangle registered,
// until its own sinking ends.
void VehicleMap::RemoveFenceByGroupId(int32_t groupId, const std::function<void()>& completedCallback) {
    // Gathered first, because a fence without a scene object is erased at once, which would upset
    // a loop over the list itself.
    std::vector<FenceEntity*> group;
    for (auto fence = mFenceEntities.rbegin(); fence != mFenceEntities.rend(); ++fence)
        if ((*fence)->GroupId() == groupId) group.push_back(fence->get());
    for (FenceEntity* fence : group) {
        // The guard ties the callback to this map's mAlive, which Clear kills. The fence may also
        // have been removed some other way by then, so TakeOut looks for its address before
        // anything reads it.
        auto sunk = mAlive.Token().Guard([this, fence, completedCallback] {
            std::unique_ptr<FenceEntity> removed = TakeOut(mFenceEntities, fence);
            if (!removed) return;
            mRectangles.RemoveRectWithEntity(*removed);
            removed->Destroy();
            // Runs once for each fence removed here, so a group of three calls it three times; a
            // fence that was already gone does not call it.
            if (completedCallback) completedCallback();
        });
        // The target height is the fence's full height and 0.25 more below its position: from 0
        // with a height of 1, it sinks to -1.25.
        if (IFenceObject* fenceObject = fence->FenceObj())
            fenceObject->Dismiss(fence->WorldPos.y - fence->GetSize().y - 0.25f, 0.5f, std::move(sunk));
        else
            sunk();
    }
}

// Switches off the railing's rectangle alone; the light's own rectangle stays as it is.
void VehicleMap::DisableTrafficLightRectangles(const TrafficLightEntity& light) {
    mRectangles.DisableAttachRectWithEntity(light, AttachRectangleType::TrafficLightRailing);
}

void VehicleMap::EnableTrafficLightRectangles(const TrafficLightEntity& light) {
    mRectangles.EnableAttachRectWithEntity(light, AttachRectangleType::TrafficLightRailing);
}

// Finds vehicles standing on the board. One that waits in a container or has been removed gives
// null.
VehicleEntity* VehicleMap::GetVehicleEntityById(int32_t id) const {
    return FindById(mVehicleEntities, id);
}

// The path index comes from the level's cell, unlike Id, which belongs to the entity. The first
// match in list order is returned.
VehicleEntity* VehicleMap::GetVehicleEntityByPathIndex(int32_t pathIndex) const {
    for (const auto& vehicle : mVehicleEntities)
        if (vehicle->Cell.pathIndex == pathIndex) return vehicle.get();
    return nullptr;
}

GarageEntity* VehicleMap::GetGarageEntityById(int32_t id) const {
    return FindById(mGarageEntities, id);
}

TunnelEntity* VehicleMap::GetTunnelEntityById(int32_t id) const {
    return FindById(mTunnelEntities, id);
}

TrafficLightEntity* VehicleMap::GetTrafficLightEntityById(int32_t id) const {
    return FindById(mTrafficLightEntities, id);
}

// Compares the cell's category, not the SeatCount member, and leaves waiting vehicles out.
bool VehicleMap::HasVehicleBySeatCount(VehicleCategory category) const {
    return std::any_of(mVehicleEntities.begin(), mVehicleEntities.end(),
                       [category](const auto& vehicle) { return vehicle->Cell.category == category; });
}

// Looks at the vehicle's current flag, so one set back by SetFastToNormal no longer counts.
// Waiting vehicles are not included.
bool VehicleMap::IsHaveFastVehicle() const {
    return std::any_of(mVehicleEntities.begin(), mVehicleEntities.end(),
                       [](const auto& v) { return v->Fast; });
}

bool VehicleMap::IsHaveClockVehicle() const {
    return std::any_of(mVehicleEntities.begin(), mVehicleEntities.end(),
                       [](const auto& v) { return v->Clock; });
}

// Includes vehicles still waiting: those on the board are asked for their own flag, those in
// garages and tunnels are found through their queued cells.
bool VehicleMap::IsHaveFiretruckVehicle() const {
    const auto queued = [](const auto& container) { return container->IsHaveFireTruck(); };
    return std::any_of(mVehicleEntities.begin(), mVehicleEntities.end(),
                       [](const auto& v) { return v->FireTruck; }) ||
           std::any_of(mGarageEntities.begin(), mGarageEntities.end(), queued) ||
           std::any_of(mTunnelEntities.begin(), mTunnelEntities.end(), queued);
}

bool VehicleMap::IsHaveAmbulanceVehicle() const {
    const auto queued = [](const auto& container) { return container->IsHaveAmbulance(); };
    return std::any_of(mVehicleEntities.begin(), mVehicleEntities.end(),
                       [](const auto& v) { return v->Ambulance; }) ||
           std::any_of(mGarageEntities.begin(), mGarageEntities.end(), queued) ||
           std::any_of(mTunnelEntities.begin(), mTunnelEntities.end(), queued);
}

// Groups stand in the order their category first appears, and vehicles keep the list's order:
// categories A, B, A give A with two and B with one. For an exchange, fire trucks and ambulances
// are skipped before a group is made, so a category with nothing else gets no group.
VehicleMap::VehicleGroups VehicleMap::GroupVehicles(bool forExchange) const {
    VehicleGroups groups;
    for (const auto& vehicle : mVehicleEntities) {
        if (forExchange && (vehicle->FireTruck || vehicle->Ambulance)) continue;
        const VehicleCategory category = vehicle->Cell.category;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [category](const auto& g) { return g.first == category; });
        // The insert may move the groups in memory, so the iterator is taken anew from its result.
        if (group == groups.end()) group = groups.insert(groups.end(), {category, {}});
        group->second.push_back(vehicle.get());
    }
    return groups;
}

VehicleMap::VehicleGroups VehicleMap::GetVehicleListByCategory() const {
    return GroupVehicles(false);
}

VehicleMap::VehicleGroups VehicleMap::GetVehicleListForExchange() const {
    return GroupVehicles(true);
}

// Vehicles and fences handed out by the Remove methods belong to their callers and are not
// destroyed here.
void VehicleMap::Clear() {
    DestroyAll(mVehicleEntities);
    DestroyAll(mGarageEntities);
    DestroyAll(mFenceEntities);
    DestroyAll(mFenceSwitchEntities);
    DestroyAll(mUnUsedEntities);
    DestroyAll(mTrafficLightEntities);
    DestroyAll(mTunnelEntities);
    // The rectangles and the shared list pointed at the entities just destroyed.
    mRectangles = RaycastRectangle();
    mTotalEntities.clear();
    // Cuts off fence removals still waiting for their animation, so a late callback does not work
    // on the emptied lists.
    mAlive.Kill();
}

} // namespace merrowin
