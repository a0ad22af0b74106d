/*
 * Sends a full vehicle off in three stages. Execute credits the passenger club if the vehicle has
 * its target colour, plays the sound and schedules RunAway; RunAway starts the drive, gives up the
 * slot and adds to the counters; DriveAwayCompleted destroys the vehicle. The delayed call and the
 * drive's callback both go through the mAlive guard, so neither touches a command that is gone.
 */
#include "gameplay/VehicleRunAwayCommand.h"

#include "features/events/PassengerClubProxy.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/VehicleObject.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <string>
#include <utility>

namespace merrowin {

VehicleRunAwayCommand::VehicleRunAwayCommand(GamePlayVehicle& gamePlayVehicle, VehicleEntity& vehicleEntity)
    : mGamePlay(gamePlayVehicle), mVehicle(vehicleEntity) {}

DrivePath VehicleRunAwayCommand::RunAwayPath(glm::vec3 from, glm::vec3 roadPoint, float exitRight) {
    // With roadPoint.x 4 and exitRight 20, x runs from the start to 4, -6 and then 45. The nodes
    // reached backwards carry 180, the last one 0.
    return DrivePath({PathNode(from, 0.0f), PathNode(roadPoint, 180.0f),
                      PathNode({roadPoint.x - 10.0f, 0.0f, roadPoint.z}, 180.0f),
                      PathNode({exitRight + 25.0f, 0.0f, roadPoint.z}, 0.0f)});
}

void VehicleRunAwayCommand::Execute() {
    const PassengerClubProxy* club = PassengerClubProxy::Instance();
    if (club && club->TargetSpecie() == mVehicle.Specie)
        GameManager::Instance().GetSingleUseData().AddPassengerClub(mVehicle.SeatCount);
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND,
                                            std::string("Assets/Game/GameRes/Audios/sound_vehicle_full.mp3"));
    mGamePlay.DelayCall(0.1f, mAlive.Token().Guard([this] { RunAway(); }));
}

void VehicleRunAwayCommand::RunAway() {
    VehicleObject* object = GamePlayVehicle::SceneObjectOf(mVehicle);
    const glm::vec3 position = object ? object->GetTransform().Position() : mVehicle.WorldPos;
    if (mGamePlay.GetLevelType() == LevelType::Main) {
        GameFacade& facade = GameFacade::Instance();
        facade.SendNotification(NotiName::PLAY_COLLECT_KEY, position);
        facade.SendNotification(NotiName::PLAY_COLLECT_LIGHT, std::make_pair(position, mVehicle.SeatCount));
    }
    ParkingQueue& slots = mGamePlay.GetParkingQueue();
    // Stays empty when the vehicle has no platform or no scene object.
    std::optional<DrivePath> path;
    if (const GamePlayPorvantaPlatform* platform = slots.GetPlatformByIndex(mVehicle.PlatformIndex);
        platform && object) {
        const PlaneRect& exit = mGamePlay.BoxColliderRect();
        path =
            RunAwayPath(position, mGamePlay.GetPlatformRayRoadIntersect(*platform), exit.xMin + exit.width);
    }
    const bool driving = mGamePlay.RunVehiclePath(
        mVehicle, std::move(path), 0.0f, mAlive.Token().Guard([this] { DriveAwayCompleted(); }), nullptr);
    // The path needed the slot's platform, so the slot is given up only after it is built, and
    // before the waiting list is handled.
    slots.RemoveEntity(mVehicle);
    mGamePlay.HandleWaitingListPlatformIndex();
    SingleUseData& counters = GameManager::Instance().GetSingleUseData();
    counters.AddOneKey(1);
    counters.AddOneLight(mVehicle.SeatCount);
    // Without a drive no callback comes, so the command finishes here. This must follow the last
    // use of mVehicle, which DestroyLeftVehicle frees.
    if (!driving) DriveAwayCompleted();
}

void VehicleRunAwayCommand::DriveAwayCompleted() {
    mCompleted = true;
    mGamePlay.DestroyLeftVehicle(mVehicle); // the last use of the vehicle: it is freed here
}

} // namespace merrowin
