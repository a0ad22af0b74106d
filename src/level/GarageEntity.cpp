/*
 * Links a garage's queue to its scene object: it passes on count and colour, and places each
 * released vehicle ahead.
 */
#include "level/GarageEntity.h"

#include "level/GamePlayConstant.h"
#include "level/VehicleEntity.h"

namespace merrowin {

void GarageEntity::UpdateShow() {
    if (mGarageObject) mGarageObject->UpdateShow(RemainingCount(), NextColor());
}

void GarageEntity::SetWorldPos(glm::vec3 pos) {
    PlaceWithRays(pos, GetSize().x, GamePlayConstant::VehicleConst::Vehicle10Size.z);
}

std::unique_ptr<VehicleEntity> GarageEntity::GeneratorVehicleEntity() {
    std::unique_ptr<VehicleEntity> vehicle = TakeHead();
    if (!vehicle) return nullptr;
    vehicle->SpawnByGarageId = Id;
    // Centre to centre: sizes 4 and 2 along x give 2 + 1 plus the offset.
    const float distance =
        vehicle->GetSize().x * 0.5f + GetSize().x * 0.5f + GamePlayConstant::VehicleConst::GarageOffset;
    vehicle->SetWorldPos(WorldPos + WorldForward * distance);
    return vehicle;
}

void GarageEntity::Destroy() {
    // Clearing the link makes a second call do nothing.
    if (!mGarageObject) return;
    mGarageObject->Destroy();
    mGarageObject = nullptr;
}

} // namespace merrowin
