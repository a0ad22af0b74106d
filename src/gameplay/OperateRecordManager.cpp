/*
 * Keeps the undo records of a level and sequences the moves that take a departure back. Undo pops
 * the newest record, puts its vehicle on the garage or tunnel wait list if it caused releases
 * there, and asks the controller to drive it home. The controller's UndoWillReached event then
 * starts the pull-backs, and each finished pull-back serves the next waiting id. Garage and tunnel
 * keep separate release and wait lists but share one algorithm.
 */
#include "gameplay/OperateRecordManager.h"

#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "gameplay/GamePlayEvent.h"

#include <algorithm>

namespace merrowin {

namespace {

constexpr int TUNNEL_PULL_BACK_FRAMES = 10;

template <class Release> bool HasSource(const std::vector<Release>& releases, int32_t sourceVehicleId) {
    return std::ranges::any_of(releases,
                               [&](const Release& r) { return r.SourceVehicleId == sourceVehicleId; });
}

// Pulls back every release of the first id waiting; each pulled-back vehicle, once home, takes that id
// off the wait list and serves the next one.
template <class Release, class PullBack>
void PullBackFirstWaiting(std::vector<Release>& releases, std::deque<int32_t>& waiting,
                          engine::LivenessToken alive, PullBack pullBack) {
    // Ends the chain: the callbacks below call this function again until no id is waiting.
    if (waiting.empty()) return;
    const int32_t source = waiting.front();
    // Targets are gathered and their records erased before any pull-back starts. A callback that
    // ran at once would change the same list, which must not happen while it is being walked.
    std::vector<int32_t> targets;
    std::erase_if(releases, [&](const Release& r) {
        if (r.SourceVehicleId != source) return false;
        targets.push_back(r.TargetVehicleId);
        return true;
    });
    for (int32_t target : targets) {
        // The callback refers to the manager's own lists, so it is wrapped in the liveness guard;
        // without that, a pull-back finishing after the manager is gone would touch dead memory.
        pullBack(target, alive.Guard([&releases, &waiting, alive, pullBack, source](int32_t) {
            // Each target calls back separately, so the source may already be off the list. Say
            // source 5 released 8 and 9, and 6 waits behind it: the callback for 8 removes 5 and
            // starts the pull-backs of 6, then the one for 9 finds no 5 and no releases of 6 left
            // to start.
            const auto found = std::ranges::find(waiting, source);
            if (found != waiting.end()) waiting.erase(found);
            PullBackFirstWaiting(releases, waiting, alive, pullBack);
        }));
    }
}

} // namespace

OperateRecordManager::OperateRecordManager(IUndoController& gamePlay) : mGamePlay(gamePlay) {
    mDisposables.Add(EventManager::Register<GamePlayEvent::UndoWillReached>().Subscribe(
        [this](const GamePlayEvent::UndoWillReached& evt) { UndoWillReached(evt.VehicleId); }));
}

void OperateRecordManager::Enqueue(std::unique_ptr<Operate> operate) {
    mUndoOperateQueue.push_back(std::move(operate));
}

namespace {
// Finds the oldest click record of a vehicle, since new records go to the back. The type check
// comes first because it is what makes the static_cast valid.
auto FindClick(std::vector<std::unique_ptr<Operate>>& records, int32_t vehicleId) {
    return std::ranges::find_if(records, [&](const std::unique_ptr<Operate>& record) {
        return record->OpType == OperateType::ClickVehicle &&
               static_cast<const ClickVehicleOperate&>(*record).VehicleId == vehicleId;
    });
}
} // namespace

// Without an earlier record of the vehicle the new one is discarded, not appended. The argument
// must not be null.
void OperateRecordManager::ReplaceOperate(std::unique_ptr<ClickVehicleOperate> operate) {
    const auto found = FindClick(mUndoOperateQueue, operate->VehicleId);
    if (found != mUndoOperateQueue.end()) *found = std::move(operate);
}

void OperateRecordManager::ClearUndoQueueUntilVehicleId(int32_t vehicleId) {
    const auto found = FindClick(mUndoOperateQueue, vehicleId);
    // The end of the range is found + 1, so the match goes too: with records for 3, 5 and 7,
    // clearing until 5 leaves only 7. An unknown id changes nothing.
    if (found != mUndoOperateQueue.end()) mUndoOperateQueue.erase(mUndoOperateQueue.begin(), found + 1);
}

void OperateRecordManager::Undo() {
    // The record leaves the queue before the controller is called, so anything the controller
    // triggers sees the queue without it. On an empty queue back() is undefined behaviour.
    const std::unique_ptr<Operate> record = std::move(mUndoOperateQueue.back());
    mUndoOperateQueue.pop_back();
    if (record->OpType != OperateType::ClickVehicle) return;
    const int32_t vehicleId = static_cast<const ClickVehicleOperate&>(*record).VehicleId;
    // The wait lists are filled before the vehicle is sent home, because UndoWillReached acts only
    // on an id that is already waiting. A vehicle that released nothing is not added.
    if (NeedDoGarage(vehicleId)) mWaitUndoBackToGarageSourceIds.push_back(vehicleId);
    if (NeedDoTunnel(vehicleId)) mWaitUndoBackToTunnelSourceIds.push_back(vehicleId);
    if (mGamePlay.IsVehicleInWaitingList(vehicleId))
        mGamePlay.UndoWaitingVehicle(mGamePlay.GetVehicleById(vehicleId));
    else
        mGamePlay.UndoClickVehicle(vehicleId);
}

bool OperateRecordManager::NeedDoGarage(int32_t sourceVehicleId) const {
    return HasSource(mGarageOperates, sourceVehicleId);
}

bool OperateRecordManager::NeedDoTunnel(int32_t sourceVehicleId) const {
    return HasSource(mTunnelOperates, sourceVehicleId);
}

int32_t OperateRecordManager::GetVehicleFromGarageWithSourceId(int32_t sourceVehicleId) const {
    // Returns the earliest release when a departure caused several.
    const auto found = std::ranges::find(mGarageOperates, sourceVehicleId, &GarageOperate::SourceVehicleId);
    return found == mGarageOperates.end() ? -1 : found->TargetVehicleId;
}

// Garage targets come before tunnel targets. A release drops out of the result once its pull-back
// starts, because PullBackFirstWaiting erases the record first.
std::vector<int32_t> OperateRecordManager::GetVehiclesToPullBack() const {
    std::vector<int32_t> targets;
    const auto collect = [&targets](const auto& releases, const std::deque<int32_t>& waiting) {
        for (const auto& release : releases)
            if (std::ranges::find(waiting, release.SourceVehicleId) != waiting.end())
                targets.push_back(release.TargetVehicleId);
    };
    collect(mGarageOperates, mWaitUndoBackToGarageSourceIds);
    collect(mTunnelOperates, mWaitUndoBackToTunnelSourceIds);
    return targets;
}

void OperateRecordManager::EnqueueGarageSourceOperate(int32_t sourceVehicleId, int32_t targetVehicleId) {
    mGarageOperates.push_back({sourceVehicleId, targetVehicleId});
}

void OperateRecordManager::EnqueueTunnelSourceOperate(int32_t sourceVehicleId, int32_t targetVehicleId) {
    mTunnelOperates.push_back({sourceVehicleId, targetVehicleId});
}

void OperateRecordManager::UndoGarage() {
    PullBackFirstWaiting(mGarageOperates, mWaitUndoBackToGarageSourceIds, mDisposables.Token(),
                         [this](int32_t target, std::function<void(int32_t)> callback) {
                             mGamePlay.UndoVehicleBackToGarage(target, std::move(callback));
                         });
}

void OperateRecordManager::UndoTunnel() {
    PullBackFirstWaiting(mTunnelOperates, mWaitUndoBackToTunnelSourceIds, mDisposables.Token(),
                         [this](int32_t target, std::function<void(int32_t)> callback) {
                             mGamePlay.UndoVehicleBackToTunnel(target, std::move(callback));
                         });
}

void OperateRecordManager::UndoWillReached(int32_t vehicleId) {
    // Also filters out a vehicle whose releases were already taken by the callback chain of the
    // one before it.
    if (!NeedDoGarage(vehicleId) && !NeedDoTunnel(vehicleId)) return;
    // Only the head of the list may start. A vehicle that gets home ahead of its turn is served
    // when the pull-backs before it finish.
    if (!mWaitUndoBackToGarageSourceIds.empty() && mWaitUndoBackToGarageSourceIds.front() == vehicleId)
        UndoGarage();
    // The delayed call serves whichever id heads the list when it runs. It is held in
    // mDisposables, so Clear cancels it with the rest.
    if (!mWaitUndoBackToTunnelSourceIds.empty() && mWaitUndoBackToTunnelSourceIds.front() == vehicleId)
        mDisposables.Add(CommonUtils::DelayFrame(TUNNEL_PULL_BACK_FRAMES, [this] { UndoTunnel(); }));
}

void OperateRecordManager::Clear() {
    mUndoOperateQueue.clear();
    mGarageOperates.clear();
    mTunnelOperates.clear();
    mWaitUndoBackToGarageSourceIds.clear();
    mWaitUndoBackToTunnelSourceIds.clear();
    // This also ends the subscription made in the constructor, and no other method here makes it
    // again; a new level needs a new manager.
    mDisposables.Cancel();
}

} // namespace merrowin
