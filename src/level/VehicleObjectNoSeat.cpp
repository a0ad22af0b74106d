/*
 * Matches a vehicle's child objects, body texture and lights to the entity passed in, and borrows
 * pooled extras (breath effect, clock counter, VIP icon) when they are needed. The extras are held
 * by weak reference, so every use checks that they still exist, and a matching call gives each
 * back to its pool. UpdateShow stores the seat count from which GetTexture2D builds its path, so
 * it has to run first. ShowClockNum and InitVIPSeat likewise come before the calls that change the
 * counter or the icon.
 */
#include "level/VehicleObjectNoSeat.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/BoardTweens.h"
#include "level/ClockChainShow.h"
#include "level/ClockNumShow.h"
#include "level/VIPSeatShow.h"
#include "level/VehicleEntity.h"
#include "shell/NotiName.h"

#include <cmath>

namespace merrowin {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

std::unique_ptr<engine::Component> VehicleObjectNoSeat::Clone() const {
    // The member-wise copy takes the weak references too; without the resets below, original and
    // clone would both return the same part to its pool.
    auto copy = std::make_unique<VehicleObjectNoSeat>(*this);
    // The pooled parts belong to the original's use.
    copy->mClockNum = {};
    copy->mVipSeatShow = {};
    copy->mAmbulanceBreathVfx = {};
    return copy;
}

// The copied pointers still name the original's children until the map swaps them for the clone's.
// A new scene pointer has to join this list, or a clone would switch parts of the original.
void VehicleObjectNoSeat::OnAfterClone(const engine::CloneMap& map) {
    map.Remap(directionArrow, directionNormalObj, directionFastObj, directionSwitchForwardObj,
              directionSwitchForwardEffectObj, meshRenderer, lightRenderer, lightRenderer2, askObject,
              ambulanceRoot, txtAmbulanceStep, clockRoot, clockChainRoot, VIPSeatRoot);
}

void VehicleObjectNoSeat::OnEnable() {
    SetActive(directionSwitchForwardEffectObj, false);
}

void VehicleObjectNoSeat::Update() {
    if (!directionSwitchForwardObj || !directionSwitchForwardObj->ActiveInHierarchy()) return;
    // The offset moves 1.5 units a second whatever the frame rate: a 0.02 s frame adds 0.03. fmod
    // bounds a single step, so a 1 s frame adds 0.5 instead of 1.5.
    const float scroll = std::fmod(engine::Engine::Current().GetTime().DeltaTime() * 1.5f, 1.0f);
    for (engine::MeshRenderer* renderer :
         directionSwitchForwardObj->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Material& material = renderer->GetMaterial();
        material.SetFloat("_offx", material.GetFloat("_offx") + scroll);
    }
}

// Four seats and specie 2 give "texture_vehicle_4_noseat_2.png".
std::string VehicleObjectNoSeat::TexturePath(int32_t seatCount, int32_t specie) {
    return "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_" + std::to_string(seatCount) + "_noseat_" +
           std::to_string(specie) + ".png";
}

std::string VehicleObjectNoSeat::BlackTexturePath(int32_t seatCount) {
    return "Assets/Game/GameRes/Textures/GamePlay/texture_vehicle_" + std::to_string(seatCount) +
           "_black.png";
}

std::shared_ptr<const engine::Texture> VehicleObjectNoSeat::GetTexture2D(int32_t specie) const {
    return engine::Texture::Load(TexturePath(mSeatCount, specie));
}

void VehicleObjectNoSeat::SetBodyTexture(std::shared_ptr<const engine::Texture> texture) {
    if (meshRenderer) meshRenderer->GetMaterial().SetTexture(engine::Material::BASE_MAP, std::move(texture));
}

void VehicleObjectNoSeat::UpdateDirectionArrowShow(VehicleForward) {
    if (directionArrow) directionArrow->SetLocalRotation(glm::identity<glm::quat>());
}

void VehicleObjectNoSeat::UpdateShow(VehicleStyle style, const VehicleEntity& vehicle) {
    // Set before anything else because both texture paths below are built from it.
    mSeatCount = vehicle.SeatCount;
    UpdateDirectionArrowShow(vehicle.Forward);
    SetActive(askObject, vehicle.Hide);
    if (directionArrow) directionArrow->GetGameObject().SetActive(!vehicle.Hide);
    // The normal arrow is the fallback, shown when none of the special cases applies; the fast and
    // switching arrows each follow their own flag.
    SetActive(directionNormalObj, !vehicle.Fast && style != VehicleStyle::FireTruck &&
                                      !vehicle.SwitchForward && !vehicle.LockCar && !vehicle.KeyCar);
    SetActive(directionFastObj, vehicle.Fast);
    SetActive(directionSwitchForwardObj, vehicle.SwitchForward);
    // The black texture depends on the seat count alone, so it does not give the colour away.
    // Returning here also keeps UpdateAmbulanceShow from setting the arrow by its own rule, which
    // would bring it back on a hidden, inactive ambulance.
    if (vehicle.Hide || vehicle.LockCar) {
        SetBodyTexture(engine::Texture::Load(BlackTexturePath(mSeatCount)));
        return;
    }
    if (style == VehicleStyle::Ambulance) {
        UpdateAmbulanceShow(vehicle.Active, vehicle.AmbulanceStep, false);
        return;
    }
    // Fire trucks keep their template's texture.
    if (style == VehicleStyle::Normal) SetBodyTexture(GetTexture2D(vehicle.Specie));
}

void VehicleObjectNoSeat::UpdateAmbulanceShow(bool active, int32_t step, bool del) {
    if (!ambulanceRoot) return;
    ambulanceRoot->SetActive(active);
    if (txtAmbulanceStep) txtAmbulanceStep->SetText(std::to_string(step));
    if (directionArrow) directionArrow->GetGameObject().SetActive(!active);
    // The breath effect belongs to the last two steps. Going from 3 to 2 takes one from the pool,
    // 2 to 1 keeps the same one, and 1 to 0 returns it.
    if (step == 1 || step == 2) {
        if (!mAmbulanceBreathVfx.Get()) {
            if (engine::GameObject* breath =
                    BoardPools::Take(AMBULANCE_BREATH_PATH, AMBULANCE_BREATH_CAPACITY)) {
                engine::Transform& t = breath->GetTransform();
                t.SetParent(&GetTransform());
                t.SetLocalScale(glm::vec3(1.0f));
                // Placed after SetParent, so the effect ends up 0.1 above the ambulance root
                // whatever the parent's own position.
                t.SetPosition(ambulanceRoot->GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f));
                t.SetLocalRotation(glm::identity<glm::quat>());
                mAmbulanceBreathVfx = breath;
            }
        }
    } else {
        RecycleVfx();
    }
    if (del) ScaleAmbulanceTxt();
}

void VehicleObjectNoSeat::ScaleAmbulanceTxt() {
    if (txtAmbulanceStep) BoardTweens::Pulse(txtAmbulanceStep->GetTransform());
}

// The reference is cleared after the return, so a repeated call finds nothing and cannot return
// the same effect twice.
void VehicleObjectNoSeat::RecycleVfx() {
    if (engine::GameObject* breath = mAmbulanceBreathVfx.Get())
        BoardPools::Return(AMBULANCE_BREATH_PATH, *breath);
    mAmbulanceBreathVfx = {};
}

// Only refreshes a label that ShowClockNum has already taken. With del set the label also pulses,
// and the chains unlock when the step reaches 0; a plain refresh at step 0 leaves them alone.
void VehicleObjectNoSeat::UpdateClockShow(bool, int32_t step, bool del) {
    if (!clockRoot) return;
    ClockNumShow* label = mClockNum.Get();
    if (label) label->UpdateShow(step);
    if (!del) return;
    if (label) label->ScaleClockTxt();
    if (step == 0 && clockChainRoot) clockChainRoot->PlayUnlockAnim();
}

// Each call takes a label and overwrites the held reference, so HideClockNum has to come before a
// second call, or the earlier label is no longer tracked here.
void VehicleObjectNoSeat::ShowClockNum(int32_t step) {
    if (!clockRoot) return;
    ClockNumShow* label = BoardPools::TakeComponent<ClockNumShow>(CLOCK_NUM_PATH, CLOCK_NUM_CAPACITY);
    if (!label) return;
    mClockNum = label;
    label->UpdateShow(step);
    label->followVehicle = clockRoot;
    // The callback runs a frame later, when label or anchor may be gone; hence the weak references
    // and the empty result. The screen point is worked out then too, from the anchor's position at
    // that moment.
    BoardOverlay::AnnounceNextFrame(
        Lifetime(), BoardOverlay::Announce::WhileInLevel, NotiName::CREATE_CLOCK_NUM,
        [label = engine::WeakRef<ClockNumShow>(label),
         anchor = engine::WeakRef<engine::GameObject>(clockRoot)]() -> std::any {
            const engine::Camera* camera = BoardOverlay::MapCamera();
            if (!label.Get() || !anchor.Get() || !camera) return {};
            return BoardOverlay::LabelAtPoint{&label->GetGameObject(),
                                              camera->WorldToScreenPoint(anchor->GetTransform().Position())};
        });
}

void VehicleObjectNoSeat::HideClockNum() {
    if (ClockNumShow* label = mClockNum.Get()) BoardPools::Return(CLOCK_NUM_PATH, label->GetGameObject());
    mClockNum = {};
}

void VehicleObjectNoSeat::InitVIPSeat() {
    mVipSeatShow = VIPSeatShow::Take(VIP_VEHICLE_PATH, VIP_VEHICLE_CAPACITY, VIPSeatRoot, Lifetime(),
                                     NotiName::CREATE_VIP_SEAT);
}

void VehicleObjectNoSeat::ShowVIPSeat() {
    if (VIPSeatShow* icon = mVipSeatShow.Get()) icon->GetGameObject().SetActive(true);
}

// The icon stays taken while hidden, so ShowVIPSeat can bring it back until DestroyVIPSeat returns
// it.
void VehicleObjectNoSeat::HideVIPSeat() {
    if (VIPSeatShow* icon = mVipSeatShow.Get()) icon->GetGameObject().SetActive(false);
}

void VehicleObjectNoSeat::DestroyVIPSeat() {
    if (VIPSeatShow* icon = mVipSeatShow.Get()) BoardPools::Return(VIP_VEHICLE_PATH, icon->GetGameObject());
    mVipSeatShow = {};
}

// An active light object counts as already blinking, so repeated calls do not restart the fade.
// Alpha runs from 1 to 0.1 in one second and back in the next.
void VehicleObjectNoSeat::DoLightEffect() {
    if (!lightRenderer || lightRenderer->GetGameObject().ActiveSelf()) return;
    lightRenderer->GetGameObject().SetActive(true);
    engine::Material& material = lightRenderer->GetMaterial();
    // ResetLightEffect only switches the object off, so an earlier fade may still be attached to
    // the material and would compete with the new one.
    engine::Tweens::Kill(&material);
    material.SetColor({1, 1, 1, 1});
    engine::Tweens::Fade(material, 0.1f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void VehicleObjectNoSeat::DoAmbulanceEffect() {
    if (!lightRenderer || !lightRenderer2) return;
    if (lightRenderer->GetGameObject().ActiveSelf() || lightRenderer2->GetGameObject().ActiveSelf()) return;
    // The two sirens flash in turn, 1.2 s a cycle.
    const auto flash = [](engine::MeshRenderer& light, const engine::Color& colour, bool redFirst) {
        light.GetGameObject().SetActive(true);
        engine::Material& material = light.GetMaterial();
        engine::Tweens::Kill(&material);
        material.SetColor(colour.WithAlpha(0));
        engine::Sequence cycle = engine::Tweens::NewSequence(material.Token());
        // Red fades in and out during 0 to 0.6 s, then waits; blue waits first and flashes from
        // 0.6 to 1.2 s. Equal cycle lengths keep the two alternating.
        if (!redFirst) cycle.AppendInterval(0.6f);
        cycle.Append(engine::Tweens::Fade(material, 1.0f, 0.3f))
            .Append(engine::Tweens::Fade(material, 0.0f, 0.3f));
        if (redFirst) cycle.AppendInterval(0.6f);
        // Naming the material as target lets the Kill call above find this sequence on the next
        // start.
        cycle.SetLoops(-1).SetTarget(&material);
    };
    flash(*lightRenderer, ambulanceRed, true);
    flash(*lightRenderer2, ambulanceBlue, false);
}

// Switching the lights off is also what allows the next start, since both light effects return
// early while a light is active.
void VehicleObjectNoSeat::ResetLightEffect() {
    SetActive(lightRenderer ? &lightRenderer->GetGameObject() : nullptr, false);
    SetActive(lightRenderer2 ? &lightRenderer2->GetGameObject() : nullptr, false);
}

} // namespace merrowin
