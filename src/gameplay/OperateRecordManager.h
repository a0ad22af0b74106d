#pragma once

#include "engine/Lifetime.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace merrowin {

class VehicleEntity;

enum class OperateType : int32_t { ClickVehicle = 0 };

// One undoable step of the level.
struct Operate {
    OperateType OpType;

    explicit Operate(OperateType opType) : OpType(opType) {}
    virtual ~Operate() = default;
};

// A vehicle that left the board for a platform slot or the stop line.
struct ClickVehicleOperate final : Operate {
    int32_t VehicleId;

    explicit ClickVehicleOperate(int32_t vehicleId)
        : Operate(OperateType::ClickVehicle), VehicleId(vehicleId) {}
};

// A vehicle a garage let out because the departing vehicle no longer blocked its exit.
struct GarageOperate {
    int32_t SourceVehicleId = 0;
    int32_t TargetVehicleId = 0;
};

// The same for a tunnel.
struct TunnelOperate {
    int32_t SourceVehicleId = 0;
    int32_t TargetVehicleId = 0;
};

// What the undo records ask of the level controller, which carries the moves out.
class IUndoController {
public:
    virtual ~IUndoController() = default;
    // Board, then platform slots, then the driving list, then the stop-line waiting list.
    virtual VehicleEntity* GetVehicleById(int32_t id) = 0;
    virtual bool IsVehicleInWaitingList(int32_t vehicleId) = 0;
    // Both drive the vehicle back to its cell and send GamePlayEvent::UndoWillReached when it is close.
    virtual void UndoWaitingVehicle(VehicleEntity* vehicle) = 0;
    virtual void UndoClickVehicle(int32_t vehicleId) = 0;
    // Shrinks a released vehicle back into its garage (tunnel), then calls back with its id.
    virtual void UndoVehicleBackToGarage(int32_t vehicleId, std::function<void(int32_t)> callback) = 0;
    virtual void UndoVehicleBackToTunnel(int32_t vehicleId, std::function<void(int32_t)> callback) = 0;
};

// The undo stack of one level: one record per departure, newest last, and the garage and tunnel
// releases each departure caused, which an undo pulls back once the undone vehicle is nearly home
// (garages at once, tunnels 10 frames later).
class OperateRecordManager {
public:
    // Listens to GamePlayEvent::UndoWillReached until Clear or destruction.
    explicit OperateRecordManager(IUndoController& gamePlay);
    OperateRecordManager(const OperateRecordManager&) = delete;
    OperateRecordManager& operator=(const OperateRecordManager&) = delete;

    const std::vector<std::unique_ptr<Operate>>& GetUndoOperateQueue() const { return mUndoOperateQueue; }
    void Enqueue(std::unique_ptr<Operate> operate);
    void ClearUndoQueue() { mUndoOperateQueue.clear(); }
    // Puts the record in place of the first one of the same vehicle, keeping its position.
    void ReplaceOperate(std::unique_ptr<ClickVehicleOperate> operate);
    // Drops the first record of the vehicle and every older one (it filled up and departs).
    void ClearUndoQueueUntilVehicleId(int32_t vehicleId);
    bool CanUndo() const { return !mUndoOperateQueue.empty(); }
    // Takes back the newest record; callers check CanUndo first.
    void Undo();

    bool NeedDoGarage(int32_t sourceVehicleId) const;
    bool NeedDoTunnel(int32_t sourceVehicleId) const;
    // -1 when that departure released nothing from a garage.
    int32_t GetVehicleFromGarageWithSourceId(int32_t sourceVehicleId) const;
    // Ids of the released vehicles that the undos under way will pull back into their garage or
    // tunnel (the releases of every undone vehicle still on a wait list).
    std::vector<int32_t> GetVehiclesToPullBack() const;
    void EnqueueGarageSourceOperate(int32_t sourceVehicleId, int32_t targetVehicleId);
    void EnqueueTunnelSourceOperate(int32_t sourceVehicleId, int32_t targetVehicleId);

    void UndoGarage();
    void UndoTunnel();
    void UndoWillReached(int32_t vehicleId);

    // At level exit: drops every record and stops listening; pull-backs still under way call back
    // into nothing.
    void Clear();

private:
    IUndoController& mGamePlay;
    std::vector<std::unique_ptr<Operate>> mUndoOperateQueue;
    std::vector<GarageOperate> mGarageOperates;
    std::vector<TunnelOperate> mTunnelOperates;
    std::deque<int32_t> mWaitUndoBackToGarageSourceIds;
    std::deque<int32_t> mWaitUndoBackToTunnelSourceIds;
    engine::LifetimeScope mDisposables;
};

} // namespace merrowin
