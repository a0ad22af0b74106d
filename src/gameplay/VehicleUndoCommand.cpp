/*
 * Undoes a vehicle's move in one pass: Execute gathers its walking and seated passengers, puts the
 * vehicle back on the board, hands the passengers to PassengersBackToQueue and starts the drive
 * home. The command completes when that drive ends; it does not wait for the lines to finish
 * moving.
 */
#include "gameplay/VehicleUndoCommand.h"

#include "engine/Transform.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleEntity.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehiclePassengerObject.h"

#include <algorithm>

namespace merrowin {

void VehicleUndoCommand::Execute() {
    std::vector<VehiclePassengerEntity*> passengers = mGamePlay.StopGettingOnPassenger(mVehicle);
    mGamePlay.RemoveFormDrivingList(mVehicle);
    mGamePlay.BackOnBoard(mVehicle);
    mGamePlay.UnDoForTrafficLightStep();

    const std::vector<VehiclePassengerEntity*>& seated = mVehicle.PassengerEntities();
    passengers.insert(passengers.end(), seated.begin(), seated.end());
    // Each passenger is inserted at the head, so the largest index must go first: 5, 7, 6 is
    // sorted to 7, 6, 5 and the line then starts 5, 6, 7.
    std::stable_sort(passengers.begin(), passengers.end(), [](const auto* a, const auto* b) {
        return a->BaseQueueIndex > b->BaseQueueIndex;
    });
    mVehicle.PassengerGetOff();
    if (!passengers.empty()) PassengersBackToQueue(passengers);

    mGamePlay.DriveBackToCell(mVehicle, [this] { mCompleted = true; });
}

void VehicleUndoCommand::PassengersBackToQueue(std::vector<VehiclePassengerEntity*>& passengers) {
    VehiclePassengerQueue& lines = mGamePlay.PassengerQueue();
    const float size = GamePlayAnimationParam::Instance().PassengerSize;
    int32_t left = 0, right = 0;
    for (VehiclePassengerEntity* passenger : passengers) {
        lines.InsertPassenger(*passenger);
        (!lines.isDouble || passenger->isLeftQueue ? left : right) += 1;
        if (VehiclePassengerObject* object = VehiclePassengerQueue::ObjectOf(*passenger)) {
            object->GetTransform().SetParent(mGamePlay.PassengerParent());
            object->GetTransform().SetLocalScale(glm::vec3(size));
        }
    }
    // The count drops by walking and seated passengers alike. The lines move only once all are
    // inserted, since left and right tell how many new heads each has.
    mGamePlay.SetGetOnPassengerCount(mGamePlay.GetOnPassengerCount() - static_cast<int32_t>(passengers.size()));
    lines.UnDoPassengersWithPath(mGamePlay.PassengerLineStartPos(true), mGamePlay.PassengerLineStartPos(false),
                                 left, right, [] {});
}

} // namespace merrowin
