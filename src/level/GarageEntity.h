#pragma once

#include "level/BoardObjectLinks.h"
#include "level/VehicleContainerEntity.h"

namespace merrowin {

// A garage: releases its queued vehicles one at a time straight ahead, with a label showing how many
// are left and the colour of the next.
class GarageEntity : public VehicleContainerEntity {
public:
    using VehicleContainerEntity::VehicleContainerEntity;

    // Stores the object; whoever makes it sets its back-link.
    void FillObject(IGarageObject* garageObject) { mGarageObject = garageObject; }
    IGarageObject* GetGarageObject() const { return mGarageObject; }
    void UpdateShow();

    // The base placement with the garage's length and the rays spread as wide as a ten-seat vehicle.
    void SetWorldPos(glm::vec3 pos) override;
    // The head vehicle just in front of the garage, facing out.
    std::unique_ptr<VehicleEntity> GeneratorVehicleEntity() override;
    void Destroy() override;

private:
    IGarageObject* mGarageObject = nullptr;
};

} // namespace merrowin
