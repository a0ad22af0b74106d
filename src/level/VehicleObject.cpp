/*
 * Shows one board vehicle in the scene and switches it between two looks: the map look without
 * seats, which can take clicks, and the parked look with seats, which cannot. Generated prepares
 * an object for the entity it is linked to, and Destroy undoes that, returns the object to its
 * pool and drops the link. In between, methods read the vehicle's data from mEntity when they are
 * called, so the entity has to be changed before the object is refreshed. Clicks leave as an
 * event, driving is handed to flowPath, and queued turns are worked off in Update.
 */
#include "level/VehicleObject.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtils.h"
#include "framework/EventManager.h"
#include "framework/TrialParticleSystemHelper.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/BoardTweens.h"
#include "level/ClockChainShow.h"
#include "level/GamePlayVehicleObj.h"
#include "level/VehicleEntity.h"
#include "level/VehicleObjectNoSeat.h"
#include "level/VehicleObjectWithSeat.h"
#include "level/VehicleRunFlowPath.h"
#include "services/GameVibration.h"
#include "ui/framework/UIManager.h"

#include <string>

namespace merrowin {

namespace {

// Yaw only: used as a local rotation, it also clears any tilt the object had.
glm::quat Heading(float angleY) {
    return engine::Transform::Euler({0.0f, angleY, 0.0f});
}

// Lock and key are matched by the index alone: with index 3 the lock wears mat_block_32_3 and its
// key mat_block_64_3.
std::string LockMaterialPath(int32_t keyCarIndex) {
    return "Assets/Game/GameRes/Materials/GamePlay/mat_block_32_" + std::to_string(keyCarIndex) + ".mat";
}

std::string KeyMaterialPath(int32_t keyCarIndex) {
    return "Assets/Game/GameRes/Materials/GamePlay/mat_block_64_" + std::to_string(keyCarIndex) + ".mat";
}

// Puts the material on every mesh renderer under the object, when it loaded.
void PutMaterial(engine::GameObject& object, const std::string& path) {
    const std::shared_ptr<const engine::Material> material = engine::Material::Load(path);
    // When the load fails, the renderers keep the material they already have.
    if (!material) return;
    for (engine::MeshRenderer* renderer : object.GetComponentsInChildren<engine::MeshRenderer>(true))
        renderer->SetMaterial(*material);
}

} // namespace

// Copies the enabled flag and the part references only. Those still point at the source's parts
// until OnAfterClone remaps them. The entity, queued turns and running tweens are left out, so a
// clone starts without a vehicle.
std::unique_ptr<engine::Component> VehicleObject::Clone() const {
    auto copy = std::make_unique<VehicleObject>();
    copy->SetEnabled(Enabled());
    copy->root = root;
    copy->noSeatVehicle = noSeatVehicle;
    copy->withSeatVehicle = withSeatVehicle;
    copy->flowPath = flowPath;
    copy->lockObj = lockObj;
    copy->lockKeyEndObj = lockKeyEndObj;
    copy->keyObj = keyObj;
    copy->lockAnim = lockAnim;
    return copy;
}

void VehicleObject::OnAfterClone(const engine::CloneMap& map) {
    map.Remap(root, noSeatVehicle, withSeatVehicle, flowPath, lockObj, lockKeyEndObj, keyObj, lockAnim);
}

// The entity must be linked before this call, otherwise nothing is set up. The order matters: the
// listener is looked up and the VIP seats are created before ChangeState, which switches input and
// shows or hides those seats.
void VehicleObject::Generated(VehicleState state) {
    if (!mEntity) return;
    GetGameObject().SetName("vehicle_" + std::to_string(mEntity->Id));
    // The fast wobble moves root sideways, so a reused object could otherwise start off centre.
    if (root) root->SetLocalPosition(glm::vec3(0.0f));
    mInputEventListener = GetGameObject().GetComponent<BlockInputEventListener>();
    if (mInputEventListener) mInputEventListener->OnPointerClicked = [this] { OnClickVehicle(); };
    if (mEntity->VIPSeat) {
        if (noSeatVehicle) noSeatVehicle->InitVIPSeat();
        if (withSeatVehicle) withSeatVehicle->InitVIPSeat(*mEntity);
    }
    ChangeState(state);
    if (noSeatVehicle) noSeatVehicle->ResetLightEffect();
    AttachVfx();
    UpdateLockKeyShow();
    if (!noSeatVehicle) return;
    if (ClockChainShow* chains = noSeatVehicle->clockChainRoot) {
        // Set in both cases, because a reused object may still show the chains of an earlier
        // vehicle.
        chains->GetGameObject().SetActive(mEntity->Clock);
        if (mEntity->Clock) chains->PlayNormalAnim();
    }
    if (mEntity->Clock) noSeatVehicle->ShowClockNum(mEntity->ClockStep);
}

void VehicleObject::AttachVfx() {
    engine::GameObject* smoke = BoardPools::Take(DRIVE_SMOKE_PATH, DRIVE_SMOKE_CAPACITY);
    if (!smoke) return;
    engine::Transform& t = smoke->GetTransform();
    // The parent is set first, since the scale, rotation and position below are local to it and
    // replace what the pooled smoke kept from its last use.
    t.SetParent(root ? root : &GetTransform());
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalRotation(glm::identity<glm::quat>());
    t.SetLocalPosition({0.0f, 0.35f, 0.0f});
    smoke->SetActive(true);
    TrialParticleSystemHelper::Get(*smoke).Reset(GetTransform().Position());
    // Kept so that Destroy can give the smoke back to its own pool.
    mDriveSmokeVfx = smoke;
}

// Switches the whole look: active child, input, scale and VIP seat. UpdateShow only refreshes what
// is drawn.
void VehicleObject::ChangeState(VehicleState state) {
    if (!mEntity) return;
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    const bool parked = state == VehicleState::WithSeat;
    // A state other than these two leaves the current look, input and scale untouched.
    if (state != VehicleState::WithSeat && state != VehicleState::NoSeat) return;
    if (noSeatVehicle) noSeatVehicle->GetGameObject().SetActive(!parked);
    if (withSeatVehicle) withSeatVehicle->GetGameObject().SetActive(parked);
    if (parked) {
        if (withSeatVehicle)
            withSeatVehicle->UpdateShow(mEntity->GetStyle(), mEntity->SeatCount, mEntity->Specie);
        DisableInput();
        GetTransform().SetLocalScale(tuning.ParkingVehicleScale);
    } else {
        if (noSeatVehicle) noSeatVehicle->UpdateShow(mEntity->GetStyle(), *mEntity);
        EnableInput();
        GetTransform().SetLocalScale(tuning.VehicleScale);
        // Started only in the map look; RunPath and Destroy stop it through KillFastAnimation.
        if (mEntity->Fast) PlayFastAnimation();
    }
    // The VIP seat shows on one look at a time: parked shows it on the seated vehicle and hides it
    // on the other, NoSeat the reverse.
    if (mEntity->VIPSeat) {
        if (noSeatVehicle) parked ? noSeatVehicle->HideVIPSeat() : noSeatVehicle->ShowVIPSeat();
        if (withSeatVehicle) parked ? withSeatVehicle->ShowVIPSeat() : withSeatVehicle->HideVIPSeat();
    }
}

void VehicleObject::UpdateShow(VehicleState state) {
    if (!mEntity) return;
    if (state == VehicleState::WithSeat) {
        if (noSeatVehicle) noSeatVehicle->Clear();
        if (withSeatVehicle)
            withSeatVehicle->UpdateShow(mEntity->GetStyle(), mEntity->SeatCount, mEntity->Specie);
    } else if (state == VehicleState::NoSeat && noSeatVehicle) {
        noSeatVehicle->UpdateShow(mEntity->GetStyle(), *mEntity);
    }
    // Runs for any state, so lock and key are refreshed even when neither look is.
    UpdateLockKeyShow();
}

void VehicleObject::UpdateLockKeyShow() {
    if (!mEntity) return;
    if (lockObj) {
        lockObj->SetActive(mEntity->LockCar);
        if (mEntity->LockCar) PutMaterial(*lockObj, LockMaterialPath(mEntity->KeyCarIndex));
    }
    if (!keyObj) return;
    keyObj->SetActive(mEntity->KeyCar);
    // Kills the earlier bob before a new one may start, so repeated calls don't stack tweens and a
    // vehicle that is no longer a key car stops bobbing.
    engine::Tweens::Kill(&keyObj->GetTransform());
    if (!mEntity->KeyCar) return;
    PutMaterial(*keyObj, KeyMaterialPath(mEntity->KeyCarIndex));
    BoardTweens::Bob(keyObj->GetTransform(), 0.25f);
}

void VehicleObject::UpdateAmbulance(bool active, bool del) {
    if (mEntity && noSeatVehicle) noSeatVehicle->UpdateAmbulanceShow(active, mEntity->AmbulanceStep, del);
}

void VehicleObject::UpdateClock(bool active, bool del) {
    if (mEntity && noSeatVehicle) noSeatVehicle->UpdateClockShow(active, mEntity->ClockStep, del);
}

void VehicleObject::PlaySwitchEffect() {
    if (!noSeatVehicle || !noSeatVehicle->directionSwitchForwardEffectObj) return;
    engine::GameObject& effect = *noSeatVehicle->directionSwitchForwardEffectObj;
    // Switching off first restarts the effect when it is already active; activating it alone would
    // change nothing.
    effect.SetActive(false);
    effect.SetActive(true);
}

// The angle is an absolute local heading, not a step: queuing 90 and then 180 ends at 180. The
// turn runs later, from Update.
void VehicleObject::QueueTurn(float angleY) {
    SwitchTimeQueue.push_back([this, angleY] {
        GetTransform().SetLocalRotation(Heading(angleY));
        PlaySwitchEffect();
    });
}

// Runs at most one queued turn per call, with a second between turns. With SwitchTimer at 0 and
// two turns queued, the first runs on the next Update and sets the timer to 1, and the second
// follows about a second later. The last turn leaves the timer at or below 0, so a turn queued
// afterwards doesn't wait.
void VehicleObject::Update() {
    if (SwitchTimeQueue.empty()) return;
    SwitchTimer -= engine::Engine::Current().GetTime().DeltaTime();
    if (SwitchTimer > 0) return;
    // Taken out of the queue before it runs, so the turn itself may change the queue.
    std::function<void()> turn = std::move(SwitchTimeQueue.front());
    SwitchTimeQueue.pop_front();
    if (!SwitchTimeQueue.empty()) SwitchTimer = 1;
    turn();
}

void VehicleObject::OnClickVehicle() {
    if (!mEntity || mEntity->IsUndoing) return;
    // A locked vehicle, or one whose clock still has steps, shakes and sends no event. With Clock
    // set, ClockStep 2 shakes, while ClockStep 0 sends the click.
    if (mEntity->LockCar || (mEntity->Clock && mEntity->ClockStep > 0)) {
        ShakeOnAxisX();
        return;
    }
    GamePlayEvent::ClickVehicle click;
    click.Vehicle = mEntity;
    EventManager::Send(click);
    GameVibration::Vibrate(3);
}

void VehicleObject::ShakeOnAxisX() {
    const merrowin::VehicleHitParam& hit = GamePlayAnimationParam::Instance().VehicleHitParam;
    // Quick clicks can interrupt a shake halfway, so the old one is stopped and its leftover x
    // tilt zeroed before the new one adds its relative turns.
    mShakeSequence.Kill();
    engine::Transform& transform = GetTransform();
    const glm::vec3 euler = transform.LocalEulerAngles();
    transform.SetLocalEulerAngles({0.0f, euler.y, euler.z});
    const auto turn = [&](float degrees, float duration) {
        return engine::Tweens::LocalRotate(transform, {degrees, 0.0f, 0.0f}, duration,
                                           engine::RotateMode::LocalAxisAdd)
            .SetEase(engine::Ease::InOutSine);
    };
    // The turns add up to zero, so each loop ends where it began. With RotateAngle 10 the tilt
    // goes 0, 10, -10, 0, and one loop lasts twice Duration.
    mShakeSequence = engine::Tweens::NewSequence(GetGameObject().Token())
                         .Append(turn(hit.RotateAngle, hit.Duration / 2))
                         .Append(turn(-2 * hit.RotateAngle, hit.Duration))
                         .Append(turn(hit.RotateAngle, hit.Duration / 2))
                         .SetLoops(hit.LoopCount);
}

// Moves root from the centre to one side, then swings it from side to side without end. The swing
// covers twice the distance in twice the time, so the speed stays even: with DistanceX 0.1 and
// Duration 0.5, first 0.1 in 0.5 s, then 0.2 in 1 s.
void VehicleObject::PlayFastAnimation() {
    if (!root) return;
    engine::Transform& wobble = *root;
    const VehicleFastParam& fast = GamePlayAnimationParam::Instance().fastVehicleParam;
    engine::Tweens::Kill(&wobble);
    engine::Tweens::LocalMoveX(wobble, fast.DistanceX, fast.Duration)
        .SetEase(engine::Ease::Linear)
        .SetLink(Lifetime().Token())
        .OnComplete([this, &wobble, fast] {
            // An object hidden by the time the first move ends doesn't start the endless swing.
            if (!wobble.GetGameObject().ActiveInHierarchy()) return;
            mFastAnimSequence =
                engine::Tweens::NewSequence(wobble.GetGameObject().Token())
                    .Append(engine::Tweens::LocalMoveX(wobble, -fast.DistanceX, 2 * fast.Duration)
                                .SetEase(engine::Ease::Linear))
                    .Append(engine::Tweens::LocalMoveX(wobble, fast.DistanceX, 2 * fast.Duration)
                                .SetEase(engine::Ease::Linear))
                    .SetLoops(-1)
                    .SetTarget(&wobble);
        });
}

void VehicleObject::KillFastAnimation() {
    // Also stops the first move, whose completion would otherwise start a new swing.
    if (root) engine::Tweens::Kill(root);
    mFastAnimSequence.Kill();
}

void VehicleObject::DisableInput() {
    if (mInputEventListener) mInputEventListener->Disable();
}

void VehicleObject::EnableInput() {
    if (mInputEventListener) mInputEventListener->Enable();
}

void VehicleObject::ResetQuaternion() {
    if (mEntity) GetTransform().SetLocalRotation(Heading(mEntity->AngleY));
}

// World position of the seat, or of the vehicle itself when there is no such seat.
glm::vec3 VehicleObject::GetSeatPositionByIndex(int32_t index) const {
    const VehicleSeatObj* seat = withSeatVehicle ? withSeatVehicle->GetSeatByIndex(index) : nullptr;
    return seat ? seat->GetTransform().Position() : GetTransform().Position();
}

void VehicleObject::RunPath(DrivePath path, float speed, std::function<void()> walkPathCompletedCallback,
                            std::function<void()> walkPathStartCallback, float delay) {
    // The wobble would otherwise go on shifting root sideways during the drive.
    KillFastAnimation();
    // Copied before the path is moved into flowPath, and recorded even when there is no flowPath.
    // In that case neither callback runs.
    mDrivePath = path;
    if (!flowPath) return;
    flowPath->SetPath(std::move(path), speed, 90);
    flowPath->RunPath(std::move(walkPathCompletedCallback), std::move(walkPathStartCallback), delay);
    // Each run starts without a cancel callback, so SetCancelCallback has to be called after
    // RunPath, not before.
    flowPath->SetCancelCallback(nullptr);
}

void VehicleObject::ReserveRunPath(float speed, std::function<void()> walkPathCompletedCallback,
                                   std::function<void()> walkPathStartCallback, float delay) {
    if (flowPath)
        flowPath->ReserveRunPath(std::move(walkPathCompletedCallback), std::move(walkPathStartCallback),
                                 speed, delay);
}

void VehicleObject::RunPathJumpToIndex(int32_t pathIndex) {
    if (flowPath) flowPath->JumpToPathIndex(pathIndex);
}

void VehicleObject::SetCancelCallback(std::function<void()> cancelCallback) {
    if (flowPath) flowPath->SetCancelCallback(std::move(cancelCallback));
}

void VehicleObject::SetCloseDistanceAndCallback(float closedDistanceSqr, std::function<void()> callback) {
    if (flowPath) flowPath->SetCloseCallback(closedDistanceSqr, std::move(callback));
}

bool VehicleObject::IsDriving() const {
    return flowPath && !flowPath->Completed();
}

// Called on the key's vehicle, with the locked one as argument. The key flies to mid-screen in 1 s
// and to the lock in another, then the lock gets 0.3 s to play its opening, so its display is
// refreshed about 2.3 s after the start.
void VehicleObject::PlayUnlockAnim(VehicleEntity& lockVehicle) {
    auto* lockObject = dynamic_cast<VehicleObject*>(lockVehicle.VehicleObj());
    const GamePlayVehicle* level = BoardOverlay::RunningLevel();
    GamePlayVehicleObj* scene = level ? level->GamePlayObj() : nullptr;
    engine::GameObject* key = scene && scene->mapCamera && keyObj && lockObject
                                  ? BoardPools::Take(FLYING_KEY_PATH, FLYING_KEY_CAPACITY)
                                  : nullptr;
    if (!key) {
        // Nothing to fly: the lock opens at once.
        lockVehicle.PlaySwitchEffect();
        lockVehicle.UpdateLockShow();
        return;
    }

    // From here on, each way out has to pass through Flight::End, which makes the matching
    // UnlockTouch call.
    UIManager::Instance().LockTouch();
    key->SetActive(true);
    engine::Transform& flying = key->GetTransform();
    flying.SetParent(scene->worldTransform ? scene->worldTransform : &scene->GetTransform());
    flying.SetPosition(keyObj->GetTransform().Position());
    flying.SetRotation(keyObj->GetTransform().Rotation());
    flying.SetLocalScale(glm::vec3(1.0f));
    PutMaterial(*key, KeyMaterialPath(mEntity ? mEntity->KeyCarIndex : 0));

    // The flight ends once: at its end, or when this vehicle goes back to its pool on the way, so the
    // touch lock is always lifted and the key always put back.
    struct Flight {
        // Weak, so that End still lifts the touch lock if the key object is already gone.
        engine::WeakRef<engine::GameObject> key;
        bool over = false;
        void End() {
            // Both the cancel callback and the normal end call End. Without this check the key
            // would go back to its pool twice and touch would be unlocked twice.
            if (over) return;
            over = true;
            if (engine::GameObject* k = key.Get()) {
                // The scale and rotate tweens aren't linked to this vehicle's lifetime, so they
                // are stopped here before the key can be reused.
                engine::Tweens::Kill(&k->GetTransform());
                k->SetActive(false);
                BoardPools::Return(FLYING_KEY_PATH, *k);
            }
            UIManager::Instance().UnlockTouch();
        }
    };
    // Shared by the cancel callback and the tween completions, so the flag outlives whichever of
    // them goes first.
    auto flight = std::make_shared<Flight>();
    flight->key = key;
    Lifetime().OnCancel([flight] { flight->End(); });

    const engine::Screen& screen = engine::Engine::Current().GetScreen();
    // Slightly below the screen centre: on a 1080 by 1920 screen the point is 540, 935.
    const glm::vec3 middle =
        scene->mapCamera->ScreenToWorldPoint({static_cast<float>(screen.Width()) * 0.5f,
                                              static_cast<float>(screen.Height()) * 0.5f - 25.0f, 12.0f});
    // Read once at the start, so the key heads for this spot even if the lock moves meanwhile.
    const glm::vec3 keyEnd = lockObject->lockKeyEndObj ? lockObject->lockKeyEndObj->GetTransform().Position()
                                                       : lockObject->GetTransform().Position();
    // The lock vehicle may go, or its object be reused, on the way: it opens only when still there.
    const auto lockStillThere = [lockRef = engine::WeakRef<VehicleObject>(lockObject),
                                 lockEntity = &lockVehicle] {
        const VehicleObject* lock = lockRef.Get();
        return lock && lock->Entity() == lockEntity ? lockRef.Get() : nullptr;
    };

    // The completions are linked to this use, so they run only while this object is in use.
    engine::Tweens::Scale(flying, 8.0f, 1.0f);
    engine::Tweens::Rotate(flying, {24.0f, 0.0f, 0.0f}, 1.0f);
    // Only the move has a completion: it starts the second leg, as the three tweens last equally
    // long.
    engine::Tweens::Move(flying, middle, 1.0f)
        .SetLink(Lifetime().Token())
        .OnComplete([this, &flying, keyEnd, flight, lockStillThere] {
            engine::Tweens::Scale(flying, 1.0f, 1.0f);
            engine::Tweens::Rotate(flying, {180.0f, -45.0f, 0.0f}, 1.0f);
            engine::Tweens::Move(flying, keyEnd, 1.0f)
                .SetLink(Lifetime().Token())
                .OnComplete([this, flight, lockStillThere] {
                    if (VehicleObject* lock = lockStillThere(); lock && lock->lockAnim)
                        lock->lockAnim->Play("open", 0, 0);
                    CommonUtils::DelayExec(0.3f, [flight, lockStillThere] {
                        // Comes before the check on the lock, so the key and the touch lock are
                        // released even when the locked vehicle has gone.
                        flight->End();
                        if (VehicleObject* lock = lockStillThere()) {
                            lock->Entity()->PlaySwitchEffect();
                            lock->Entity()->UpdateLockShow();
                        }
                    }).AddTo(Lifetime());
                });
        });
}

// Leaves the object ready for another vehicle. The entity is needed until the end because it names
// the pool to return to. Clearing it last means a second call doesn't return the object again.
void VehicleObject::Destroy() {
    KillFastAnimation();
    if (noSeatVehicle) {
        noSeatVehicle->HideClockNum();
        noSeatVehicle->DestroyVIPSeat();
    }
    if (withSeatVehicle) withSeatVehicle->DestroyVIPSeat();
    // Returned while this object is still in use, because the smoke hangs under it and belongs to
    // a different pool.
    if (engine::GameObject* smoke = mDriveSmokeVfx.Get()) BoardPools::Return(DRIVE_SMOKE_PATH, *smoke);
    mDriveSmokeVfx = {};
    if (noSeatVehicle) noSeatVehicle->Clear();
    if (flowPath) flowPath->Abandon();
    // Pooled objects stay enabled, so turns still queued would reach the next vehicle shown.
    SwitchTimeQueue.clear();
    if (mEntity) BoardPools::Return(mEntity->GetPrefabPath(), GetGameObject());
    mEntity = nullptr;
}

} // namespace merrowin
