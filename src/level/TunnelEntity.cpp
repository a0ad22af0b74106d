/*
 * Keeps a tunnel's two exits and releases its queued vehicles through whichever one is open.
 * SetWorldPos derives both exits' places and directions from the tunnel's heading, so it has to
 * run before the getters or GeneratorVehicleEntity are used. A release does not switch exits; that
 * takes a separate toggle call. Calls that touch the scene go through the linked tunnel object and
 * do nothing while none is linked.
 */
#include "level/TunnelEntity.h"

#include "gameplay/GamePlayAnimationParam.h"
#include "level/GamePlayConstant.h"
#include "level/VehicleEntity.h"

namespace merrowin {

TunnelEntity::TunnelEntity(LevelCell& cell)
    : VehicleContainerEntity(cell),
      turnOnLightState(cell.tunnelParam.Light1On ? TunnelLightState::Head : TunnelLightState::Body) {}

// Passing null unlinks the object on this side; the old object is not told.
void TunnelEntity::FillObject(ITunnelObject* tunnelObject) {
    mTunnelObject = tunnelObject;
    if (tunnelObject) tunnelObject->SetEntity(this);
}

glm::vec3 TunnelEntity::GetCurPassWorldPos() const {
    return turnOnLightState == TunnelLightState::Head ? headWorldPos : bodyWorldPos;
}

glm::vec3 TunnelEntity::GetCurPassForward() const {
    return turnOnLightState == TunnelLightState::Head ? headForward : bodyForward;
}

void TunnelEntity::ToggleLightState() {
    ToggleLightStateOnly();
    UpdateShow();
}

void TunnelEntity::ToggleLightStateOnly() {
    turnOnLightState =
        turnOnLightState == TunnelLightState::Head ? TunnelLightState::Body : TunnelLightState::Head;
}

void TunnelEntity::UpdateShow() {
    if (mTunnelObject) mTunnelObject->UpdateShow();
}

void TunnelEntity::UpdateCount(int32_t count, int32_t nextColor) {
    if (mTunnelObject) mTunnelObject->UpdateCount(count, nextColor);
}

glm::vec3 TunnelEntity::RotateAroundYClockwise(glm::vec3 vector, float degrees) {
    return RotateAboutY(vector, -degrees);
}

// Turns an offset given in the tunnel's own axes into world axes.
glm::vec3 TunnelEntity::Turn(glm::vec3 v) const {
    return RotateAboutY(v, AngleY);
}

// Reads WorldForward and AngleY, so the heading must be set first. The ray origins are appended,
// so the indexes 0-2 and 3-5 hold for a list that starts empty.
void TunnelEntity::SetWorldPos(glm::vec3 pos) {
    using V = GamePlayConstant::VehicleConst;
    WorldPos = pos;
    headForward = WorldForward;
    headWorldPos = WorldPos + Turn(V::TunnelHeadOffset);
    bodyWorldPos = WorldPos + Turn(V::TunnelBodyOffset);
    // The heading turned by 90 degrees: a head facing (0, 0, 1) gives a body facing (1, 0, 0).
    bodyForward = {headForward.z, 0.0f, -headForward.x};
    // Half the ten-seat vehicle's z size, scaled: the distance of the two outer rays from the
    // middle one. The head spreads them along local z and the body along local x, as the exits
    // stand at right angles.
    const float p = GamePlayAnimationParam::Instance().VehicleRayCastPointScale * V::Vehicle10Size.z / 2;
    const glm::vec3 h = V::TunnelHeadOffset, b = V::TunnelBodyOffset;
    RayStartPoint.push_back(headWorldPos);
    RayStartPoint.push_back(WorldPos + Turn({h.x, 1.0f, h.z - p}));
    RayStartPoint.push_back(WorldPos + Turn({h.x, 1.0f, h.z + p}));
    RayStartPoint.push_back(bodyWorldPos);
    RayStartPoint.push_back(WorldPos + Turn({b.x - p, 1.0f, b.z}));
    RayStartPoint.push_back(WorldPos + Turn({b.x + p, 1.0f, b.z}));
}

std::unique_ptr<VehicleEntity> TunnelEntity::GeneratorVehicleEntity() {
    std::unique_ptr<VehicleEntity> vehicle = TakeHead();
    if (!vehicle) return nullptr;
    vehicle->SpawnByTunnelId = Id;
    // The vehicle's cell already carries the tunnel's heading, which suits the head exit. For the
    // body the turn goes into the cell too, because a later reversal computes the angle from
    // Cell.angle.
    if (turnOnLightState == TunnelLightState::Body) {
        vehicle->AngleY = AngleY + 90;
        vehicle->Cell.angle = AngleY + 90;
    }
    vehicle->WorldForward = GetCurPassForward();
    // Half the vehicle's length plus half the tunnel's: lengths of 4 and 6 put the vehicle's
    // centre 5 in front of the exit point.
    const float distance = vehicle->GetSize().x * 0.5f + GetSize().x * 0.5f;
    vehicle->SetWorldPos(GetCurPassWorldPos() + GetCurPassForward() * distance);
    return vehicle;
}

// The link is dropped afterwards, so a second call returns at once.
void TunnelEntity::Destroy() {
    if (!mTunnelObject) return;
    mTunnelObject->Destroy();
    mTunnelObject = nullptr;
}

} // namespace merrowin
