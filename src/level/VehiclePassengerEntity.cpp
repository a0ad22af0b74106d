/*
 * Holds a passenger's record and its link to the scene object that shows it. FillObject ties the
 * two in both directions, and Destroy undoes the link and lets the object go back to its pool.
 */
#include "level/VehiclePassengerEntity.h"

#include "level/GamePlayConstant.h"

namespace merrowin {

VehiclePassengerEntity::VehiclePassengerEntity(int32_t specie, int32_t index, bool inVIPSeat,
                                               int32_t inBaseQueueIndex)
    : Id(++IdIndex), Specie(specie), QueueIndex(index), VIPSeat(inVIPSeat), BaseQueueIndex(inBaseQueueIndex) {
}

std::string VehiclePassengerEntity::GetResPath() const {
    using V = GamePlayConstant::VehicleConst;
    // The two special colours have their own templates; every other value shares the first.
    if (Specie == V::FireStruckSpecie)
        return "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_2.prefab";
    if (Specie == V::AmbulanceSpecie) return "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_3.prefab";
    return "Assets/Game/GameRes/Prefabs/GamePlay/prefab_passenger_1.prefab";
}

void VehiclePassengerEntity::FillObject(IPassengerObject* passengerObject) {
    PassengerObject = passengerObject;
    mObjectLiveness.Track(passengerObject);
    if (passengerObject) passengerObject->SetEntityData(this);
}

void VehiclePassengerEntity::Destroy() {
    // The tracked liveness is asked before the pointer is used, since the scene object may have
    // gone first.
    IPassengerObject* object = mObjectLiveness.Gone() ? nullptr : PassengerObject;
    PassengerObject = nullptr;
    if (object) object->Destroy();
}

} // namespace merrowin
