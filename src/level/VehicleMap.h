#pragma once

#include "engine/Lifetime.h"
#include "level/FenceEntity.h"
#include "level/FenceSwitchEntity.h"
#include "level/GamePlayConstant.h"
#include "level/GarageEntity.h"
#include "level/LevelCellGeometry.h"
#include "level/RaycastRectangle.h"
#include "level/TrafficLightEntity.h"
#include "level/TunnelEntity.h"
#include "level/VehicleEntity.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace merrowin {

namespace engine {
class Camera;
class Transform;
} // namespace engine

// The board of one level: its entities by kind, the rectangles of the ray tests and the bounds of the
// placed level. It owns the flattened cells it was built from and every entity standing on it; a
// vehicle that leaves is handed to the caller, and, like every entity, borrows its cell from the map,
// so it must not outlive the map. It sends nothing, stores nothing and needs no scene.
class VehicleMap {
public:
    // Free vehicles grouped by cell category, groups in the order their category first appears on
    // the board, each group in board order.
    using VehicleGroups = std::vector<std::pair<VehicleCategory, std::vector<VehicleEntity*>>>;

    VehicleMap();
    VehicleMap(const VehicleMap&) = delete;
    VehicleMap& operator=(const VehicleMap&) = delete;

    // Builds every entity from the flattened cells (garages, then tunnels, then the rest in path
    // order) and one colour per vehicle cell, vehicles queued in garages and tunnels included, and
    // centres the level. Throws LevelDataError, naming the cell, for a cell the board cannot be built
    // from: a traffic light whose step is below 0, a colour other than 1-10, 100 or 200, a colour
    // queue with no colour left for a vehicle, a garage or tunnel reference with no container before
    // it. Nothing is built then.
    void FillEntities(std::vector<LevelCell> cells, const std::vector<int32_t>& colorQueue);
    // Whether a cell of the category takes a colour from the colour queue: every category but the
    // garage, tunnel, traffic light, fence and fence switch.
    static bool TakesColour(VehicleCategory category);
    // Bounds, centring offset and MaxCount of the cells.
    void CalculateBounds(const std::vector<LevelCell>& cells);

    glm::vec3 GetWorldPos(int32_t x, int32_t y, float xOffset, float yOffset) const;
    static float GetAngle(VehicleForward forward, float sourceAngle) {
        return merrowin::GetAngle(forward, sourceAngle);
    }

    // The map area: x 0, y 0, width 30, height the road's depth (y is world z).
    static PlaneRect GetOriginMapRect();
    static PlaneRect GetMapRect() { return GetOriginMapRect(); }
    static glm::vec3 GetCenterPoint() { return {15.0f, 0.0f, 20.0f}; }
    static glm::vec2 GetMapSize() { return {30.0f, 40.0f}; }

    // Each appends to its kind's list and adds the entity's rectangle; a traffic light also its
    // railing, enabled while the light starts Closed.
    GarageEntity& AddGarage(std::unique_ptr<GarageEntity> garage);
    TunnelEntity& AddTunnel(std::unique_ptr<TunnelEntity> tunnel);
    FenceEntity& AddFence(std::unique_ptr<FenceEntity> fence);
    FenceSwitchEntity& AddFenceSwitch(std::unique_ptr<FenceSwitchEntity> fenceSwitch);
    VehicleEntity& AddVehicle(std::unique_ptr<VehicleEntity> vehicle);
    TrafficLightEntity& AddTrafficLight(std::unique_ptr<TrafficLightEntity> light);

    // The vehicle's scene object from the pool of its template, under `parent` at the vehicle's place
    // and heading, linked both ways and set up in the map look; none when the template is missing.
    static void FillVehicleObj(engine::Transform* parent, VehicleEntity& vehicle);
    // Scene objects for every entity on the board (free vehicles, garages, fences, fence switches,
    // tunnels, traffic lights), from their pools; the map camera places the counter labels.
    void FillObjects(engine::Transform* parent, engine::Camera* camera);
    void FillObjectsForAI(engine::Transform* parent, engine::Camera* camera) { FillObjects(parent, camera); }

    // The board's one reused list, refilled with the garages, fence switches, fences, free vehicles,
    // traffic lights and tunnels, in that order. The caller may append while walking it; the next call
    // discards that.
    std::vector<BaseEntity*>& GetTotalEntities();

    // Take the entity off the board with its rectangle and hand it over; null when it is not there.
    std::unique_ptr<VehicleEntity> RemoveVehicle(const VehicleEntity& vehicle);
    std::unique_ptr<FenceEntity> RemoveFence(const FenceEntity& fence);
    // The switch leaves the board and the ray tests but is kept (with its scene object) until Clear.
    void RemoveFenceSwitch(const FenceSwitchEntity& fenceSwitch);
    // Takes an entity off the board and hands it over, so a simulation can put it back in its place.
    std::unique_ptr<FenceSwitchEntity> TakeFenceSwitch(const FenceSwitchEntity& fenceSwitch);
    // Reorders the vehicle list in place (ids and rectangles stay as they are).
    template <class Reorder> void ReorderVehicles(Reorder&& reorder) { reorder(mVehicleEntities); }
    void InsertVehicle(std::size_t index, std::unique_ptr<VehicleEntity> vehicle);
    void InsertFence(std::size_t index, std::unique_ptr<FenceEntity> fence);
    void InsertFenceSwitch(std::size_t index, std::unique_ptr<FenceSwitchEntity> fenceSwitch);
    // Every fence of the group, last first, taken off the board at once; their scene objects stay.
    std::vector<std::unique_ptr<FenceEntity>> RemoveFenceByGroupId(int32_t groupId);
    // Every fence of the group sinks, then leaves the board and is destroyed; completedCallback runs
    // once per fence as its sinking ends (at once for a fence without a scene object).
    void RemoveFenceByGroupId(int32_t groupId, const std::function<void()>& completedCallback);

    void DisableTrafficLightRectangles(const TrafficLightEntity& light);
    void EnableTrafficLightRectangles(const TrafficLightEntity& light);

    bool IsVehicleExistById(int32_t id) const { return GetVehicleEntityById(id) != nullptr; }
    VehicleEntity* GetVehicleEntityById(int32_t id) const;
    VehicleEntity* GetVehicleEntityByPathIndex(int32_t pathIndex) const;
    GarageEntity* GetGarageEntityById(int32_t id) const;
    TunnelEntity* GetTunnelEntityById(int32_t id) const;
    TrafficLightEntity* GetTrafficLightEntityById(int32_t id) const;

    bool HasVehicleBySeatCount(VehicleCategory category) const;
    bool IsEmpty() const { return mVehicleEntities.empty(); }
    int32_t GetRemainingCount() const { return static_cast<int32_t>(mVehicleEntities.size()); }
    bool IsHaveFence() const { return !mFenceEntities.empty(); }
    bool IsHaveGarage() const { return !mGarageEntities.empty(); }
    bool IsHaveTraffic() const { return !mTrafficLightEntities.empty(); }
    bool IsHaveTunnel() const { return !mTunnelEntities.empty(); }
    bool IsHaveFastVehicle() const;
    bool IsHaveClockVehicle() const;
    // On the board or still queued in a garage or tunnel.
    bool IsHaveFiretruckVehicle() const;
    bool IsHaveAmbulanceVehicle() const;

    VehicleGroups GetVehicleListByCategory() const;
    // The same without fire trucks and ambulances: the candidates of the colour exchange.
    VehicleGroups GetVehicleListForExchange() const;

    // Destroys every entity (vehicles, garages, fences, fence switches, removed fence switches,
    // traffic lights, tunnels) and empties the board.
    void Clear();

    const std::vector<std::unique_ptr<VehicleEntity>>& VehicleEntities() const { return mVehicleEntities; }
    const std::vector<std::unique_ptr<GarageEntity>>& GarageEntities() const { return mGarageEntities; }
    const std::vector<std::unique_ptr<TunnelEntity>>& TunnelEntities() const { return mTunnelEntities; }
    const std::vector<std::unique_ptr<TrafficLightEntity>>& TrafficLightEntities() const {
        return mTrafficLightEntities;
    }
    const std::vector<std::unique_ptr<FenceEntity>>& FenceEntities() const { return mFenceEntities; }
    const std::vector<std::unique_ptr<FenceSwitchEntity>>& FenceSwitchEntities() const {
        return mFenceSwitchEntities;
    }
    const RaycastRectangle& RayCastRect() const { return mRectangles; }
    const MapBound& Bound() const { return mMapBound; }
    glm::vec2 Offset() const { return mOffset; }

    int32_t MaxCount = 0; // flattened cells the board was built from

private:
    void Validate(const std::vector<LevelCell>& cells, const std::vector<int32_t>& colorQueue) const;
    VehicleContainerEntity* FindContainer(const LevelCell& cell) const;
    // The entity standing at its cell's place on the board.
    template <class T> std::unique_ptr<T> Placed(std::unique_ptr<T> entity) const;
    VehicleGroups GroupVehicles(bool forExchange) const;

    std::deque<LevelCell> mCells; // stable: entities and queues borrow them
    std::vector<std::unique_ptr<VehicleEntity>> mVehicleEntities;
    std::vector<std::unique_ptr<TrafficLightEntity>> mTrafficLightEntities;
    std::vector<std::unique_ptr<GarageEntity>> mGarageEntities;
    std::vector<std::unique_ptr<TunnelEntity>> mTunnelEntities;
    std::vector<std::unique_ptr<FenceEntity>> mFenceEntities;
    std::vector<std::unique_ptr<FenceSwitchEntity>> mFenceSwitchEntities;
    glm::vec2 mOffset{0.0f};
    RaycastRectangle mRectangles;
    MapBound mMapBound;
    std::vector<BaseEntity*> mTotalEntities;
    std::vector<std::unique_ptr<BaseEntity>> mUnUsedEntities;
    engine::LivenessFlag mAlive; // sinking fences report back only to a live board
};

} // namespace merrowin
