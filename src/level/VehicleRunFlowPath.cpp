/*
 * Moves an object node by node along a shared path, forwards or backwards, turning it towards each
 * new target. SetPath stores the route and speed, then RunPath or ReserveRunPath picks the first
 * target, and Update moves, turns and asks for the next node on arrival. The walk index is the
 * shared state: it names the node being approached and survives from one run to the next, which is
 * how a backward run knows where to begin. Callbacks may stop or restart the mover, so the state
 * is settled before most of them run.
 */
#include "level/VehicleRunFlowPath.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "gameplay/GamePlayAnimationParam.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/norm.hpp>

namespace merrowin {

namespace {

const glm::vec3 UP{0.0f, 1.0f, 0.0f};

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), UP);
}

// The orientation whose local +z points along the unit vector, with the world's up as up (or, looking
// straight up or down, the world's +z).
glm::quat LookAlong(const glm::vec3& direction) {
    // The cross product vanishes when the direction is parallel to the up vector, and no sideways
    // axis could be built from it; hence the other up vector.
    const glm::vec3 up = glm::length2(glm::cross(UP, direction)) < 1e-12f ? glm::vec3(0.0f, 0.0f, 1.0f) : UP;
    return glm::quatLookAtLH(direction, up);
}

} // namespace

std::unique_ptr<engine::Component> VehicleRunFlowPath::Clone() const {
    // A copied mover starts idle: a run and its callbacks belong to the original.
    auto copy = std::make_unique<VehicleRunFlowPath>();
    copy->SetEnabled(Enabled());
    return copy;
}

// The walk index is not reset here. RunPath resets it, while ReserveRunPath relies on the old
// value.
void VehicleRunFlowPath::SetPath(DrivePath path, float speed, float rotateAngle) {
    mPath = std::move(path);
    mWalkType = WalkType::Path;
    mSpeed = speed;
    mDefaultRotateAngle = rotateAngle;
    mRotateDuration = GamePlayAnimationParam::Instance().RotateDuration;
}

void VehicleRunFlowPath::RunPath(std::function<void()> walkPathCompletedCallback,
                                 std::function<void()> walkPathStartCallback, float delay) {
    mDelay = delay;
    mWalkPathCompletedCallback = std::move(walkPathCompletedCallback);
    mWalkPathStartCallback = std::move(walkPathStartCallback);
    mCompleted = false;
    // The index is raised before use, so the first target is node 1; node 0 is taken as the
    // starting place and its StartCallback does not run. A path of one node completes at once,
    // inside this call.
    mWalkIndex = 0;
    UpdateTargetPosFollowPath();
    mCancelCallback = nullptr;
}

void VehicleRunFlowPath::ReserveRunPath(std::function<void()> walkPathCompletedCallback,
                                        std::function<void()> startCallback, float speed, float delay) {
    mDelay = delay;
    mWalkType = WalkType::PathReserve;
    mWalkPathCompletedCallback = std::move(walkPathCompletedCallback);
    mWalkPathStartCallback = std::move(startCallback);
    mSpeed = speed;
    mCompleted = false;
    UpdateTargetPosReservePath();
    RunOnce(mCancelCallback);
}

// The run is marked as ended and its callbacks dropped before the cancel callback runs, so a new
// run started from that callback is not wiped out.
void VehicleRunFlowPath::Stop() {
    mCompleted = true;
    mWalkPathCompletedCallback = nullptr;
    mWalkPathStartCallback = nullptr;
    mCloseTargetCallback = nullptr;
    RunOnce(mCancelCallback);
}

void VehicleRunFlowPath::Abandon() {
    // Cleared before Stop, which would otherwise run it.
    mCancelCallback = nullptr;
    Stop();
}

// The index is advanced before aiming: a jump to 2 makes node 3 the next target.
void VehicleRunFlowPath::JumpToPathIndex(int32_t index) {
    mWalkIndex = index;
    UpdateTargetPosFollowPath();
}

// Runs once, on the approach to the final node: the last one going forwards, node 0 going back.
// Starting another run leaves it in place, but Stop drops it.
void VehicleRunFlowPath::SetCloseCallback(float closedDistance, std::function<void()> closeCallback) {
    mCloseTargetCallback = std::move(closeCallback);
    mCloseTargetDistance = closedDistance;
}

// The slot is emptied before the call, so a callback may store a successor in it, or reach this
// method again, without being run twice.
void VehicleRunFlowPath::RunOnce(std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

void VehicleRunFlowPath::Complete() {
    mCompleted = true;
    // It stays set: a copy runs, since the callback may replace it.
    if (std::function<void()> completed = mWalkPathCompletedCallback) completed();
}

void VehicleRunFlowPath::StartTurn() {
    const glm::vec3 offset = mNextTarget - GetTransform().Position();
    const float length = glm::length(offset);
    const glm::vec3 direction = length > 1e-5f ? offset / length : glm::vec3(0.0f);
    // A target at the current position gives no direction, so the turn is marked as finished and
    // the object keeps its rotation.
    if (glm::length2(direction) < 1e-10f) {
        mRotateDt = mRotateDuration;
        return;
    }
    // The direction is negated: the model's local -z faces the way it walks.
    mTargetQuaternion = LookAlong(-direction);
    mRotateDt = 0;
}

void VehicleRunFlowPath::EndRetarget(float nodeAngle) {
    mTargetQuaternion = mTargetQuaternion * Yaw(mDefaultRotateAngle) * Yaw(nodeAngle);
}

// Node callbacks run from a copy, and the node is read before: a callback may replace the path.
void VehicleRunFlowPath::AimAt(int32_t index, bool reverse, float& angle) {
    const PathNode& node = mPath->Path[static_cast<std::size_t>(index)];
    mNextTarget = node.Pos;
    angle = node.RotateAngle;
    if (std::function<void()> callback = reverse ? node.ReserveStartCallback : node.StartCallback) callback();
    StartTurn();
}

void VehicleRunFlowPath::UpdateTargetPosFollowPath() {
    const int32_t i = ++mWalkIndex;
    const int32_t n = NodeCount();
    float angle = 0;
    if (i < n)
        AimAt(i, false, angle);
    else if (i == n)
        Complete();
    EndRetarget(angle);
}

// With four nodes, a finished forward walk leaves the index at 4, so the way back aims at nodes 3,
// 2, 1 and 0 and then completes. Turned round while approaching node 2, it heads for node 1.
void VehicleRunFlowPath::UpdateTargetPosReservePath() {
    const int32_t w = mWalkIndex;
    const int32_t n = NodeCount();
    const int32_t i = w - 1;
    mWalkIndex = i;
    float angle = 0;
    if (i == n) {
        // The walk index stood one past the last node: the last node, and again the next time.
        mWalkIndex = n;
        AimAt(n - 1, true, angle);
    } else if (i >= 0 && i < n) {
        AimAt(i, true, angle);
    } else if (w == 0) {
        Complete();
    }
    EndRetarget(angle);
}

void VehicleRunFlowPath::Update() {
    if (mCompleted) return;
    const float dt = engine::Engine::Current().GetTime().DeltaTime();
    // The frame that uses up the delay does not move the object: with a delay of 0.1 and frames of
    // 0.06, the walk begins on the third frame.
    if (mDelay > 0) {
        mDelay -= dt;
        return;
    }
    RunOnce(mWalkPathStartCallback);
    if (mCompleted) return; // the start callback ended the run

    engine::Transform& transform = GetTransform();
    if (mRotateDt < mRotateDuration) {
        mRotateDt = std::min(mRotateDt + dt, mRotateDuration);
        // StartTurn resets the turn clock, so with a duration of 0.2 and frames of 0.05 t is 0.25,
        // 0.5, 0.75 and 1, the last landing exactly on the target. A zero duration never reaches
        // this division.
        const float t = mRotateDt / mRotateDuration;
        transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), mTargetQuaternion, t));
    }

    const glm::vec3 position = transform.Position();
    const float step = mSpeed * dt;
    const float distanceSqr = glm::distance2(position, mNextTarget);
    // Snaps to the target when this frame's step would reach or pass it, which prevents
    // overshooting. The zero test also keeps the division below from dividing by zero.
    if (distanceSqr == 0 || (step >= 0 && distanceSqr <= step * step))
        transform.SetPosition(mNextTarget);
    else
        transform.SetPosition(position + (mNextTarget - position) / std::sqrt(distanceSqr) * step);

    const float remainingSqr = glm::distance2(transform.Position(), mNextTarget);
    const bool approachingLast =
        mWalkType == WalkType::Path ? mWalkIndex == NodeCount() - 1 : mWalkIndex == 0;
    if (mCloseTargetCallback && remainingSqr < mCloseTargetDistance && approachingLast) {
        RunOnce(mCloseTargetCallback);
        // The close callback may have stopped the run, and aiming at another node would then be
        // wrong.
        if (mCompleted) return;
    }
    if (remainingSqr < 1e-5f) {
        if (mWalkType == WalkType::Path)
            UpdateTargetPosFollowPath();
        else
            UpdateTargetPosReservePath();
    }
}

} // namespace merrowin
