#pragma once

#include "engine/Component.h"
#include "gameplay/DrivePath.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

namespace merrowin {

// Moves its object along a path at a constant speed, turning it smoothly to face where it goes, and
// runs callbacks as nodes become targets, near the last node, at the end and on cancellation. It can
// run the same path backwards (the undo of a move). Vehicles and passengers each carry one.
class VehicleRunFlowPath : public engine::Component {
public:
    enum class WalkType : int32_t { Path = 0, PathReserve = 1 };

    // Takes the path for the next run (forward), the speed in units per second and the mover's constant
    // extra turn in degrees (90 for vehicles, whose bodies point along local +x; 0 for passengers).
    void SetPath(DrivePath path, float speed, float rotateAngle);
    // A forward run from node 0: node 1 becomes the target at once. A pending cancel callback is dropped
    // without running.
    void RunPath(std::function<void()> walkPathCompletedCallback, std::function<void()> walkPathStartCallback,
                 float delay);
    // A reverse run from the node the mover stands at or heads to, down to node 0. A pending cancel
    // callback runs.
    void ReserveRunPath(std::function<void()> walkPathCompletedCallback, std::function<void()> startCallback,
                        float speed, float delay);
    // Ends the run: the cancel callback runs, the completed, start and near-end callbacks never will.
    void Stop();
    // Ends the run without calling anything back: for a mover leaving the scene, whose callbacks
    // belong to the move it is leaving.
    void Abandon();
    // Aims at node index + 1 as a forward run would from node index.
    void JumpToPathIndex(int32_t index);
    // Runs the callback once when the mover comes within the squared distance of the run's last node.
    void SetCloseCallback(float closedDistance, std::function<void()> closeCallback);
    void SetCancelCallback(std::function<void()> cancelCallBack) {
        mCancelCallback = std::move(cancelCallBack);
    }

    const std::optional<DrivePath>& Path() const { return mPath; }
    bool Completed() const { return mCompleted; }
    int32_t WalkIndex() const { return mWalkIndex; }
    WalkType GetWalkType() const { return mWalkType; }
    glm::vec3 NextTarget() const { return mNextTarget; }
    // Whether a turn is under way.
    bool IsTurning() const { return mRotateDt < mRotateDuration; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Update() override;

private:
    int32_t NodeCount() const { return mPath ? static_cast<int32_t>(mPath->Path.size()) : 0; }
    void UpdateTargetPosFollowPath();
    void UpdateTargetPosReservePath();
    // Starts the turn towards mNextTarget unless the mover already stands there.
    void StartTurn();
    // Targets a node, runs its start (or reverse-start) callback and starts the turn towards it.
    void AimAt(int32_t index, bool reverse, float& angle);
    void EndRetarget(float nodeAngle);
    void Complete();
    // Runs a callback that is then forgotten (it may set a new one while it runs).
    static void RunOnce(std::function<void()>& callback);

    std::optional<DrivePath> mPath;
    glm::vec3 mNextTarget{0.0f};
    glm::quat mTargetQuaternion = glm::identity<glm::quat>();
    float mRotateDuration = 0.1f;
    float mRotateDt = 0;
    float mSpeed = 0;
    bool mCompleted = true;
    std::function<void()> mCloseTargetCallback;
    float mCloseTargetDistance = 1;
    std::function<void()> mWalkPathCompletedCallback;
    std::function<void()> mWalkPathStartCallback;
    std::function<void()> mCancelCallback;
    int32_t mWalkIndex = 0;
    WalkType mWalkType = WalkType::Path;
    float mDelay = 0;
    float mDefaultRotateAngle = 0;
};

} // namespace merrowin
