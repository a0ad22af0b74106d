/*
 * Drives a pooled passenger figure from set-up to its return to the pool. SetEntityData links the
 * record, then Generated copies what it needs from it and dresses the figure. Animation changes
 * pass through one shared step that also stops the line-step move, and walks are handed to the
 * path mover on the same object. Emoji, smoke, VIP mark and count label are borrowed from pools
 * and held by weak references. Destroy stops the motion and gives back the borrowed pieces.
 */
#include "level/VehiclePassengerObject.h"

#include "engine/tween/Tweens.h"
#include "framework/CommonUtils.h"
#include "framework/CommonUtilsRandom.h"
#include "framework/EventManager.h"
#include "framework/ParticleSystemHelper.h"
#include "framework/TrialParticleSystemHelper.h"
#include "gameplay/GamePlayAnimationParam.h"
#include "gameplay/GamePlayEvent.h"
#include "gameplay/GamePlayVehicle.h"
#include "level/BlockAnimationController.h"
#include "level/BlockInputEventListener.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/GamePlayConstant.h"
#include "level/PassengerColorNumShow.h"
#include "level/VIPSeatShow.h"
#include "level/VehiclePassengerEntity.h"
#include "level/VehicleRunFlowPath.h"
#include "services/ABTestManager.h"
#include "shell/GameFacade.h"
#include "shell/NotiName.h"
#include "shell/UserProxy.h"

namespace merrowin {

namespace {

using V = GamePlayConstant::VehicleConst;

bool KeepsTemplateLook(int32_t specie) {
    return specie == V::FireStruckSpecie || specie == V::AmbulanceSpecie;
}

// These numbers pick the looping emoji's file: 3 loads "prefab_vfx_emoji_3_loop.prefab". Zero is
// taken, as AfterAnimationChange reads it as no emoji.
constexpr int32_t LOOP_EMOJI_IDLE = 3;
constexpr int32_t LOOP_EMOJI_DOWN = 7;

} // namespace

// Only the template links and the enabled state are copied; OnAfterClone then points the links at
// the copy's own parts. The passenger, emoji, smoke, mark and label stay with the source, so two
// figures do not share them.
std::unique_ptr<engine::Component> VehiclePassengerObject::Clone() const {
    auto copy = std::make_unique<VehiclePassengerObject>();
    copy->SetEnabled(Enabled());
    copy->meshRenderer = meshRenderer;
    copy->VIPSeatRoot = VIPSeatRoot;
    return copy;
}

void VehiclePassengerObject::Awake() {
    mAnimationCtr = GetGameObject().GetComponent<BlockAnimationController>();
    mflowPath = GetGameObject().GetComponent<VehicleRunFlowPath>();
}

// The record must be linked first: without a live one, only an old emoji is cleared and the rest
// of the figure stays as it was.
void VehiclePassengerObject::Generated() {
    RecycleEmojiVfx();
    const VehiclePassengerEntity* entity = Entity();
    if (!entity) return;
    // Kept as a copy because the highlights and the count label use the colour without asking the
    // record, which may be gone by then. It must be set before ShowSpecularHighlights, which tests
    // it.
    mSpecie = entity->Specie;
    VIPSeat = entity->VIPSeat;
    UpdateTexture(entity->Specie);
    ChangeToIdle(true);
    ShowSpecularHighlights();
    if (VIPSeat) {
        InitVIPSeat();
        ShowVIPSeat();
    }
    mInputEventListener = GetGameObject().GetComponent<BlockInputEventListener>();
    // Assigning replaces the handler of an earlier use, so a reused object does not raise one tap
    // twice.
    if (mInputEventListener) mInputEventListener->OnPointerClicked = [this] { OnClickPassenger(); };
}

std::string VehiclePassengerObject::TexturePath(int32_t specie) {
    return "Assets/Game/GameRes/Textures/GamePlay/texture_block_" + std::to_string(specie) + ".png";
}

std::shared_ptr<const engine::Texture> VehiclePassengerObject::GetTexture2D(int32_t specie) {
    return engine::Texture::Load(TexturePath(specie));
}

void VehiclePassengerObject::UpdateTexture(int32_t specie) {
    if (KeepsTemplateLook(specie) || !meshRenderer) return;
    meshRenderer->GetMaterial().SetTexture(engine::Material::BASE_MAP, GetTexture2D(specie));
}

// Asked again at each animation change, so the answer follows the current level. Without a user
// proxy there is no looping emoji.
bool VehiclePassengerObject::HasLoopingEmoji() {
    const UserProxy* user = UserProxy::Instance();
    return ABTestManager::Instance().IsInAbTest20260330Group2() && user && user->CurLevel() == 1;
}

void VehiclePassengerObject::ChangeToIdle(bool immediately) {
    if (mAnimationCtr) mAnimationCtr->ChangeToIdle(immediately);
    AfterAnimationChange(LOOP_EMOJI_IDLE);
}

void VehiclePassengerObject::ChangeToWalk() {
    if (mAnimationCtr) mAnimationCtr->ChangeToWalk();
    AfterAnimationChange(0);
}

void VehiclePassengerObject::ChangeToDown() {
    if (mAnimationCtr) mAnimationCtr->ChangeToDown();
    AfterAnimationChange(LOOP_EMOJI_DOWN);
}

// Outside the A/B group an emoji that is playing survives the animation change. The line-step move
// is stopped for everyone, so a new move has to be stored in moveHandle after the change to
// walking; stored before, it would be killed here.
void VehiclePassengerObject::AfterAnimationChange(int32_t loopEmoji) {
    if (HasLoopingEmoji()) {
        RecycleEmojiVfx();
        if (loopEmoji != 0) ShowLoopEmoji(loopEmoji);
    }
    moveHandle.Kill();
    moveHandle = {};
}

// Bypasses AfterAnimationChange: the line-step move and the emoji are left as they are.
void VehiclePassengerObject::UpdateStateDownImmediately() {
    if (mAnimationCtr) mAnimationCtr->ChangeToDownImmediately();
}

// Finds the renderer through the object at each call instead of using meshRenderer, so the
// highlights and outline work even when that link is null.
engine::Material* VehiclePassengerObject::FirstMaterial() const {
    engine::MeshRenderer* renderer = GetGameObject().GetComponentInChildren<engine::MeshRenderer>();
    return renderer ? &renderer->GetMaterial() : nullptr;
}

void VehiclePassengerObject::ShowSpecularHighlights() {
    engine::Material* material = KeepsTemplateLook(mSpecie) ? nullptr : FirstMaterial();
    if (!material) return;
    material->DisableKeyword("_SPECGLOSSMAP");
    material->EnableKeyword("_SPECULAR_COLOR");
}

// Clears both specular keywords, where ShowSpecularHighlights clears one and sets the other.
// Passengers that keep their template's look are skipped in both, so their materials stay
// untouched.
void VehiclePassengerObject::HideSpecularHighlights() {
    engine::Material* material = KeepsTemplateLook(mSpecie) ? nullptr : FirstMaterial();
    if (!material) return;
    material->DisableKeyword("_SPECGLOSSMAP");
    material->DisableKeyword("_SPECULAR_COLOR");
}

// Unlike the highlights, this applies to the fire-truck and ambulance passengers too.
void VehiclePassengerObject::ShowOutline() {
    if (engine::Material* material = FirstMaterial())
        material->SetShaderPassEnabled(engine::Material::FORWARD_PASS, true);
}

void VehiclePassengerObject::HideOutline() {
    if (engine::Material* material = FirstMaterial())
        material->SetShaderPassEnabled(engine::Material::FORWARD_PASS, false);
}

// Without a path mover nothing happens and neither callback runs, so a caller must not count on
// completion in that case.
void VehiclePassengerObject::RunPath(DrivePath path, float speed, float delay,
                                     std::function<void()> completedCallback,
                                     std::function<void()> startCallback) {
    if (!mflowPath) return;
    mflowPath->SetPath(std::move(path), speed, 0);
    mflowPath->RunPath(std::move(completedCallback), std::move(startCallback), delay);
}

void VehiclePassengerObject::ReserveRunPath(DrivePath path, float speed, float delay,
                                            std::function<void()> completedCallback,
                                            std::function<void()> startCallback) {
    if (!mflowPath) return;
    // SetPath has to come first, because it selects forward walking and ReserveRunPath then
    // switches to backward. It leaves the walk index alone, so the way back starts from where the
    // last walk stood.
    mflowPath->SetPath(std::move(path), speed, 0);
    mflowPath->ReserveRunPath(std::move(completedCallback), std::move(startCallback), speed, delay);
}

// Set this after RunPath, which drops any cancel callback on the mover. ReserveRunPath and Stop
// run the stored callback once and forget it.
void VehiclePassengerObject::SetCancelCallback(std::function<void()> cancelCallback) {
    if (mflowPath) mflowPath->SetCancelCallback(std::move(cancelCallback));
}

void VehiclePassengerObject::StopRunPath() {
    if (mflowPath) mflowPath->Stop();
}

std::string VehiclePassengerObject::EmojiPath(int32_t index) {
    return "Assets/Game/GameRes/Prefabs/Particle/Emoji/prefab_vfx_emoji_" + std::to_string(index) + ".prefab";
}

std::string VehiclePassengerObject::LoopEmojiPath(int32_t index) {
    return "Assets/Game/GameRes/Prefabs/Particle/Emoji/prefab_vfx_emoji_" + std::to_string(index) +
           "_loop.prefab";
}

// Returns null when the pool gives nothing, and the remembered emoji then stays as it was.
engine::GameObject* VehiclePassengerObject::TakeEmoji(const std::string& path, float scale, float height) {
    engine::GameObject* emoji = BoardPools::Take(path, EMOJI_CAPACITY);
    if (!emoji) return nullptr;
    engine::Transform& t = emoji->GetTransform();
    t.SetParent(&GetTransform());
    // Dividing by the scale of what carries the emoji keeps its final size at 5: under a parent
    // scaled by 2 the local scale is 2.5, and 2 × 2.5 = 5. The scale must not be zero.
    t.SetLocalScale(glm::vec3(5.0f / scale));
    t.SetLocalRotation(glm::identity<glm::quat>());
    t.SetLocalPosition({0.0f, height, 0.0f});
    emoji->SetActive(true);
    mEmojiVfx = emoji;
    // Forgets the emoji it shows, only during this use of the passenger.
    ParticleSystemHelper::Get(*emoji).SetResPath(path, Lifetime().Token().Guard([this] { mEmojiVfx = {}; }));
    return emoji;
}

// The upper bound of the random range is excluded: 1 to 5 gives emoji 1-4 and 5 to 9 gives 5-8. An
// id of 0 counts as seated. A seated passenger is sized by the parked vehicle's scale instead of
// its own, and its emoji sits lower, at 0.75 instead of 1.8.
void VehiclePassengerObject::AttackEmoji(int32_t vehicleGetOnId) {
    const GamePlayAnimationParam& tuning = GamePlayAnimationParam::Instance();
    const bool waiting = vehicleGetOnId < 0;
    const int32_t n = waiting ? CommonUtils::GetEngineRandom(1, 5) : CommonUtils::GetEngineRandom(5, 9);
    TakeEmoji(EmojiPath(n), waiting ? tuning.PassengerSize : tuning.ParkingVehicleScale.z,
              waiting ? 1.8f : 0.75f);
}

void VehiclePassengerObject::ShowLoopEmoji(int32_t emojiIndex) {
    if (engine::GameObject* emoji =
            TakeEmoji(LoopEmojiPath(emojiIndex), GamePlayAnimationParam::Instance().PassengerSize, 1.8f))
        ParticleSystemHelper::Get(*emoji).SetLoop(true, -1);
}

// Can be called with no emoji showing; the reference is cleared either way, so a later call does
// not recycle the same one again.
void VehiclePassengerObject::RecycleEmojiVfx() {
    if (engine::GameObject* emoji = mEmojiVfx.Get()) ParticleSystemHelper::Get(*emoji).ForceRecycle();
    mEmojiVfx = {};
}

// A trail already held is switched on again instead of taking another from the pool, so repeated
// calls leave one trail per passenger.
void VehiclePassengerObject::AttachWalkSmokeVfx() {
    if (engine::GameObject* smoke = mWalkSmokeVfx.Get()) {
        smoke->SetActive(true);
        return;
    }
    engine::GameObject* smoke = BoardPools::Take(WALK_SMOKE_PATH, WALK_SMOKE_CAPACITY);
    if (!smoke) return;
    engine::Transform& t = smoke->GetTransform();
    t.SetParent(&GetTransform());
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalRotation(glm::identity<glm::quat>());
    t.SetLocalPosition({0.0f, 0.2f, 0.0f});
    smoke->SetActive(true);
    // The reset uses the passenger's world position, so it comes after the trail has been attached
    // and placed.
    TrialParticleSystemHelper::Get(*smoke).Reset(GetTransform().Position());
    mWalkSmokeVfx = smoke;
}

// Forgets the trail after returning it, so the next attach takes one from the pool instead of
// reviving one that may serve another passenger.
void VehiclePassengerObject::RecycleWalkSmokeVfx() {
    if (engine::GameObject* smoke = mWalkSmokeVfx.Get()) {
        smoke->SetActive(false);
        BoardPools::Return(WALK_SMOKE_PATH, *smoke);
    }
    mWalkSmokeVfx = {};
}

// The result may be null, which ShowVIPSeat, HideVIPSeat and DestroyVIPSeat accept.
void VehiclePassengerObject::InitVIPSeat() {
    mVipSeatShow = VIPSeatShow::Take(VIP_SEAT_PATH, VIP_SEAT_CAPACITY, VIPSeatRoot, Lifetime(),
                                     NotiName::CREATE_VIP_SEAT_PASSENGER);
}

void VehiclePassengerObject::ShowVIPSeat() {
    VIPSeatShow* icon = mVipSeatShow.Get();
    if (!icon) return;
    icon->GetGameObject().SetActive(true);
    icon->PlayUpDownAnim();
}

void VehiclePassengerObject::HideVIPSeat() {
    VIPSeatShow* icon = mVipSeatShow.Get();
    if (!icon) return;
    // The bobbing is stopped before the mark is switched off, in the reverse order of ShowVIPSeat.
    icon->StopUpDownAnim();
    icon->GetGameObject().SetActive(false);
}

void VehiclePassengerObject::DestroyVIPSeat() {
    if (VIPSeatShow* icon = mVipSeatShow.Get()) BoardPools::Return(VIP_SEAT_PATH, icon->GetGameObject());
    mVipSeatShow = {};
}

void VehiclePassengerObject::UpdateShow() {
    if (VIPSeat) ShowVIPSeat();
}

// The token is taken together with the pointer so that Entity() can tell when the record has been
// destroyed. Passing null unlinks the passenger.
void VehiclePassengerObject::SetEntityData(VehiclePassengerEntity* passengerEntity) {
    mPassengerEntity = passengerEntity;
    mEntityAlive = passengerEntity ? passengerEntity->Token() : engine::LivenessToken();
}

void VehiclePassengerObject::OnClickPassenger() {
    VehiclePassengerEntity* entity = Entity();
    // An id above 0 in either field blocks the tap: VehicleId -1 with getingOnVehicleId 0 sends
    // the event, while 7 in either one does not.
    if (!entity || entity->getingOnVehicleId > 0 || entity->VehicleId > 0) return;
    GamePlayEvent::ClickPassenger click;
    click.Passenger = entity;
    EventManager::Send(click);
}

void VehiclePassengerObject::ShowPassengerColorNum(int32_t num) {
    if (mColorNumShow.Get()) return;
    auto* label = BoardPools::TakeComponent<PassengerColorNumShow>(COLOR_NUM_PATH, COLOR_NUM_CAPACITY);
    if (!label) return;
    mColorNumShow = label;
    label->followPassenger = &GetGameObject();
    // The label takes its colour from the copied number, so Generated must have run for this
    // passenger.
    label->ShowColorNum(num, mSpecie);
    GameFacade::Instance().SendNotification(
        NotiName::CREATE_PASSENGER_COLOR_NUM,
        BoardOverlay::LabelOverObject{&label->GetGameObject(), &GetGameObject()});
    // The token is taken while the label is being shown, so the hide callback belongs to this use
    // of the pooled object. If the object has been reused when hiding ends, the guard keeps the
    // callback from clearing the new use's label.
    const engine::LivenessToken use = Lifetime().Token();
    CommonUtils::DelayExec(1.0f, [this, use] {
        // The label may have been returned during the wait, for instance by Destroy, and then
        // there is nothing to hide.
        PassengerColorNumShow* shown = mColorNumShow.Get();
        if (!shown) return;
        shown->HideColorNum(use.Guard([this] {
            DestroyColorNum();
            // The level's display flags are cleared only once the label has finished hiding, and
            // only if a level is still running.
            if (GamePlayVehicle* level = BoardOverlay::RunningLevel()) {
                level->isShowPassengerColorNum = false;
                level->showColorNumPassengerEntity = nullptr;
            }
        }));
    }).AddTo(Lifetime());
}

void VehiclePassengerObject::DestroyColorNum() {
    if (PassengerColorNumShow* label = mColorNumShow.Get())
        BoardPools::Return(COLOR_NUM_PATH, label->GetGameObject());
    mColorNumShow = {};
}

void VehiclePassengerObject::Destroy() {
    // Calls the animation controller directly: this class's own ChangeToIdle could attach a new
    // looping emoji to a figure that is being put away.
    if (mAnimationCtr) mAnimationCtr->ChangeToIdle(false);
    if (mflowPath) mflowPath->Stop();
    engine::Tweens::Kill(&GetTransform());
    // The pool path depends on the passenger's colour, so the record must still be alive at this
    // point. VehiclePassengerEntity::Destroy meets this by calling here from the record itself.
    if (const VehiclePassengerEntity* entity = Entity())
        BoardPools::Return(entity->GetResPath(), GetGameObject());
    RecycleWalkSmokeVfx();
    DestroyVIPSeat();
    RecycleEmojiVfx();
    DestroyColorNum();
}

} // namespace merrowin
