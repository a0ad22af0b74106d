/*
 * Plays a bump as one tween sequence: out to the end position, Contact, back to the start, then
 * input on again and the command complete. Contact shows the hit effect and shakes the obstacle,
 * looked up afresh through the current level. Without a scene object only the sound plays.
 */
#include "gameplay/RunToHitCommand.h"

#include "engine/tween/Tweens.h"
#include "framework/ParticleSystemHelper.h"
#include "gameplay/GameManager.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BoardPools.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObject.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"

#include <algorithm>
#include <string>

namespace merrowin {

RunToHitCommand::RunToHitCommand(VehicleEntity& vehicleEntity, glm::vec3 endPos, glm::vec3 hitPoint,
                                 float distance, const RayTestEntity& hitVehicle)
    : mVehicle(vehicleEntity), mHitVehicleId(hitVehicle.GetId()), mEndPos(endPos), mHitPoint(hitPoint),
      mDistance(distance) {}

// At speed 20 a distance of 0.5 takes 0.5 / 5 = 0.1 seconds, while a distance of 1 takes 1 / 20 =
// 0.05. The speed must not be zero.
float RunToHitCommand::BumpDuration(float distance, float speed) {
    return distance < 1.0f ? distance / (speed * 0.25f) : distance / speed;
}

void RunToHitCommand::Execute() {
    VehicleObject* object = GamePlayVehicle::SceneObjectOf(mVehicle);
    GameFacade::Instance().SendNotification(NotiName::PLAY_SOUND,
                                            std::string("Assets/Game/GameRes/Audios/sound_vehicle_hit.mp3"));
    if (!object) {
        // Nothing to animate.
        mCompleted = true;
        return;
    }
    engine::Transform& transform = object->GetTransform();
    const glm::vec3 start = transform.Position();
    glm::vec3 end = mEndPos;
    float distance = mDistance;
    if (distance < MIN_BUMP_DISTANCE) {
        // A distance of 0.2 moves the end 0.3 further along the heading; a negative one counts as
        // 0 and adds the full 0.5.
        end += mVehicle.WorldForward * (MIN_BUMP_DISTANCE - std::max(0.0f, distance));
        // Keeps the duration in step with the lengthened way.
        distance = MIN_BUMP_DISTANCE;
    }
    const float duration = BumpDuration(distance, GamePlayAnimationParam::Instance().VehicleSpeed);
    // Input stays off until the last callback, so that a second tap can't take a position in
    // mid-bump as its start.
    object->DisableInput();
    // Linked to this use of the object: a vehicle going back to its pool mid-bump calls nothing back.
    engine::Tweens::NewSequence(object->Lifetime().Token())
        .Append(engine::Tweens::Move(transform, end, duration))
        .AppendCallback(mAlive.Token().Guard([this] { Contact(); }))
        .Append(engine::Tweens::Move(transform, start, duration))
        .AppendCallback(mAlive.Token().Guard([this, object] {
            object->EnableInput();
            mCompleted = true;
        }));
}

void RunToHitCommand::Contact() {
    if (engine::GameObject* vfx = BoardPools::Take(HIT_VFX_PATH, HIT_VFX_CAPACITY)) {
        engine::Transform& t = vfx->GetTransform();
        t.SetPosition({mHitPoint.x, 1.5f, mHitPoint.z});
        t.SetLocalScale(glm::vec3(1.0f));
        t.SetRotation(glm::identity<glm::quat>());
        vfx->SetActive(true);
        ParticleSystemHelper::Get(*vfx).SetResPath(HIT_VFX_PATH, nullptr);
    }
    const GamePlayVehicle* level = GameManager::Instance().CurrentGamePlay();
    VehicleEntity* hit = level ? level->GetVehicleEntityOnMapById(mHitVehicleId) : nullptr;
    // The obstacle may have left the map or be in an undo; the effect is already started by then,
    // and only the shake is dropped.
    if (!hit || hit->IsUndoing) return;
    if (VehicleObject* hitObject = GamePlayVehicle::SceneObjectOf(*hit)) hitObject->ShakeOnAxisX();
}

} // namespace merrowin
