/*
 * Shows a traffic light in the scene: lamp texture, swinging arm and a pooled countdown label
 * drawn on the overlay. Generated sets the starting look without animation; afterwards the entity
 * changes its own state first and then calls in here, where the lamp and arm follow after a delay.
 * Delayed work is tied to the object's lifetime, and Destroy gives the label and the object back
 * to their pools.
 */
#include "level/TrafficLightObject.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/CommonUtils.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/TrafficLightEntity.h"
#include "level/TrafficNumShow.h"
#include "shell/NotiName.h"

namespace merrowin {

namespace {
// Closed is the arm's zero position; opening turns it about z alone.
glm::vec3 ArmAngles(TrafficLightState state) {
    return {0.0f, 0.0f, state == TrafficLightState::Opened ? TrafficLightObject::openAngle : 0.0f};
}
// The texture names count styles one higher than the enum does.
int32_t StyleNumber(TrafficLightStyle style) {
    return static_cast<int32_t>(style) + 1;
}
} // namespace

std::unique_ptr<engine::Component> TrafficLightObject::Clone() const {
    auto copy = std::make_unique<TrafficLightObject>(*this);
    // The copied members still refer to the original's label, entity and listener. Keeping them
    // would let the copy return the original's label to the pool in its own Destroy.
    copy->mTxtShow = {};
    copy->mEntity = nullptr;
    copy->mInputEventListener = nullptr;
    return copy;
}

std::string TrafficLightObject::TexturePath(int32_t style, TrafficLightState state) {
    return "Assets/Game/GameRes/Textures/GamePlay/hld" + std::to_string(style) + "_" +
           std::to_string(static_cast<int32_t>(state)) + "_BaseColor.png";
}

std::shared_ptr<const engine::Texture> TrafficLightObject::GetTexture2D(int32_t style,
                                                                        TrafficLightState state) {
    return engine::Texture::Load(TexturePath(style, state));
}

void TrafficLightObject::ShowLamp(TrafficLightState state) {
    if (lightMesh)
        lightMesh->GetMaterial().SetTexture(engine::Material::BASE_MAP,
                                            GetTexture2D(StyleNumber(trafficLightStyle), state));
}

void TrafficLightObject::ShowLabel(bool shown) {
    if (TrafficNumShow* label = mTxtShow.Get()) label->GetGameObject().SetActive(shown);
}

void TrafficLightObject::Generated(const TrafficLightParam& param, engine::Camera* cam) {
    trafficLightStyle = param.style;
    if (mEntity) GetGameObject().SetName("trafficLight_" + std::to_string(mEntity->Id));
    if (root) root->SetLocalPosition(glm::vec3(0.0f));
    mInputEventListener = GetGameObject().GetComponent<BlockInputEventListener>();
    // Without a label from the pool the light still works; later label calls find an empty
    // reference and do nothing.
    if (TrafficNumShow* label = BoardPools::TakeComponent<TrafficNumShow>(LABEL_PATH, LABEL_CAPACITY)) {
        mTxtShow = label;
        BoardOverlay::AnnounceNextFrame(
            Lifetime(), BoardOverlay::Announce::Always, NotiName::CREATE_TRAFFIC_NUM,
            [this, label = engine::WeakRef<TrafficNumShow>(label),
             camera = engine::WeakRef<engine::Camera>(cam)]() -> std::any {
                // This runs a frame later, when the label or camera may be gone, hence the weak
                // references and the empty answer.
                if (!label.Get() || !camera.Get()) return {};
                return BoardOverlay::LabelAtPoint{
                    &label->GetGameObject(),
                    camera->WorldToScreenPoint(GetAttachPoint()->Position() + glm::vec3(0.0f, 2.5f, 0.0f))};
            });
        // Then, once handed over, the label shows the countdown.
        CommonUtils::DelayFrame(1, [this] { UpdateCountDownTxt(); }).AddTo(Lifetime());
    }
    // The entity's current state wins over the cell's parameter, which serves when no entity is
    // attached.
    const TrafficLightState state = mEntity ? mEntity->trafficLightState : param.state;
    ShowLamp(state);
    if (joint) joint->GetTransform().SetLocalEulerAngles(ArmAngles(state));
}

void TrafficLightObject::UpdateTrafficLight(int32_t vehicleEntityCount, int32_t countDownTime) {
    UpdateTextNumActive(vehicleEntityCount);
    if (TrafficNumShow* label = mTxtShow.Get()) label->UpdateShow(countDownTime);
    if (!mEntity) return;
    const float delay =
        mEntity->trafficLightState == TrafficLightState::Opened ? delayClosePlayAni : delayOpenPlayAni;
    // The entity already holds its new state. ChangeState reads it again when the delay ends, so
    // the lamp and arm show the state of that moment, not of this call.
    CommonUtils::DelayExec(delay, [this] { ChangeState(); }).AddTo(Lifetime());
}

void TrafficLightObject::UpdateTextNumActive(int32_t vehicleEntityCount) {
    // With 6 vehicles left the countdown shows; with 5 it disappears, matching the count at which
    // the entity holds the light open.
    ShowLabel(vehicleEntityCount > TrafficLightEntity::GREEN_LIGHT_LAST_NUM);
}

void TrafficLightObject::UpdateCountDownTxt() {
    TrafficNumShow* label = mTxtShow.Get();
    if (label && mEntity) label->UpdateShow(mEntity->countDownTime);
}

void TrafficLightObject::HideCountDown() {
    ShowLabel(false);
}

void TrafficLightObject::ChangeState() {
    if (!mEntity) return;
    UpdateCountDownTxt();
    ShowLamp(mEntity->trafficLightState);
    if (mEntity->trafficLightState == TrafficLightState::Closed)
        PlayCloseAnimation();
    else
        PlayOpenAnimation();
}

void TrafficLightObject::PlayOpenAnimation() {
    if (!joint) return;
    // Ends a swing still under way, so that two tweens never turn the same joint; the new one
    // starts from wherever the arm is.
    engine::Tweens::Kill(&joint->GetTransform());
    engine::Tweens::LocalRotate(joint->GetTransform(), ArmAngles(TrafficLightState::Opened),
                                openAnimParam.Duration)
        .SetEase(engine::Ease::OutBack);
}

void TrafficLightObject::PlayCloseAnimation() {
    if (!joint) return;
    engine::Tweens::Kill(&joint->GetTransform());
    engine::Tweens::LocalRotate(joint->GetTransform(), ArmAngles(TrafficLightState::Closed),
                                closeAnimParam.Duration)
        .SetEase(engine::Ease::OutBack);
}

void TrafficLightObject::ResetQuaternion() {
    if (mEntity) GetTransform().SetLocalEulerAngles({0.0f, mEntity->AngleY, 0.0f});
}

engine::Transform* TrafficLightObject::GetAttachPoint() const {
    // Without a lamp mesh the object's own transform serves, so the result is never null.
    return lightMesh ? &lightMesh->GetTransform() : const_cast<engine::Transform*>(&GetTransform());
}

glm::vec3 TrafficLightObject::GetBoxCenter() const {
    return rectBox ? rectBox->GetTransform().Position() : GetTransform().Position();
}

void TrafficLightObject::EnableInput() {
    if (mInputEventListener) mInputEventListener->Enable();
}

void TrafficLightObject::DisableInput() {
    if (mInputEventListener) mInputEventListener->Disable();
}

void TrafficLightObject::Destroy() {
    if (TrafficNumShow* label = mTxtShow.Get()) BoardPools::Return(LABEL_PATH, label->GetGameObject());
    mTxtShow = {};
    // The path must be read before mEntity is cleared. Both references are empty afterwards, so a
    // second call returns nothing twice.
    if (mEntity) BoardPools::Return(mEntity->GetPrefabPath(), GetGameObject());
    mEntity = nullptr;
}

} // namespace merrowin
