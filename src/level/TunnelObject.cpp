/*
 * Shows a tunnel's state in the scene: a lamp over each exit and a pooled counter label. Generated
 * sets everything up and reads the linked entity, so SetEntity has to come first. After that
 * UpdateShow relights the lamps when the open exit changes, and UpdateCount follows the number of
 * vehicles left. The label is held weakly and looked up again at each use, since it can disappear
 * before this object does.
 */
#include "level/TunnelObject.h"

#include "engine/render/Camera.h"
#include "framework/CommonUtils.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/TunnelEntity.h"
#include "level/TunnelNumShow.h"
#include "shell/NotiName.h"

namespace merrowin {

// Copies the enabled flag and the lamp links; the entity, label and counts start out fresh, so a
// copy is not tied to the source's tunnel. The lamp links still point into the source until
// OnAfterClone remaps them.
std::unique_ptr<engine::Component> TunnelObject::Clone() const {
    auto copy = std::make_unique<TunnelObject>();
    copy->SetEnabled(Enabled());
    copy->headLightMesh = headLightMesh;
    copy->bodyLightMesh = bodyLightMesh;
    return copy;
}

std::string TunnelObject::TexturePath(int32_t style) {
    return "Assets/Game/GameRes/Textures/GamePlay/zjsd_" + std::to_string(style) + "_BaseColor.png";
}

std::shared_ptr<const engine::Texture> TunnelObject::GetTexture2D(int32_t style) {
    return engine::Texture::Load(TexturePath(style));
}

// The label counts colours from 0 while vehicles count from 1, so a next vehicle of colour 4 gives
// 3. An empty queue gives 0, the same value as colour 1.
int32_t TunnelObject::NextColor() const {
    if (!mEntity || mEntity->IsEmpty()) return 0;
    return mEntity->GetRemainingSpecies().front() - 1;
}

void TunnelObject::Generated(const TunnelParam& param, engine::Camera* cam) {
    if (mEntity) mEntity->turnOnLightState = param.Light1On ? TunnelLightState::Head : TunnelLightState::Body;
    // Set before UpdateShow below, which keeps both lamps dark for a count of 0.
    step = countDownTime = param.Count;
    if (TunnelNumShow* label = BoardPools::TakeComponent<TunnelNumShow>(LABEL_PATH, LABEL_CAPACITY)) {
        mTxtShow = label;
        // The callback runs a frame later, when the label or camera may be gone, hence the weak
        // references; an empty result then stands for no label. The screen point is computed at
        // that time, from the tunnel's position then, raised by 2.5 and moved 0.5 along z.
        BoardOverlay::AnnounceNextFrame(
            Lifetime(), BoardOverlay::Announce::Always, NotiName::CREATE_TUNNEL_NUM,
            [this, label = engine::WeakRef<TunnelNumShow>(label),
             camera = engine::WeakRef<engine::Camera>(cam)]() -> std::any {
                if (!label.Get() || !camera.Get()) return {};
                return BoardOverlay::LabelAtPoint{
                    &label->GetGameObject(),
                    camera->WorldToScreenPoint(GetTransform().Position() + glm::vec3(0.0f, 2.5f, 0.5f))};
            });
        // Then, once handed over, the label shows the level's count and the next colour.
        CommonUtils::DelayFrame(1, [this] {
            if (TunnelNumShow* shown = mTxtShow.Get()) shown->UpdateShow(countDownTime, NextColor());
        }).AddTo(Lifetime());
    }
    UpdateShow();
}

void TunnelObject::SetLamps(int32_t head, int32_t body) {
    if (headLightMesh)
        headLightMesh->GetMaterial().SetTexture(engine::Material::BASE_MAP, GetTexture2D(head));
    if (bodyLightMesh)
        bodyLightMesh->GetMaterial().SetTexture(engine::Material::BASE_MAP, GetTexture2D(body));
}

// With nothing left to release, or no entity to ask, neither exit is lit. Otherwise exactly one
// lamp is lit, the one over the open exit.
void TunnelObject::UpdateShow() {
    if (countDownTime == 0 || !mEntity) {
        SetLamps(DARK, DARK);
        return;
    }
    const bool headOpen = mEntity->GetTurnOnLightState() == TunnelLightState::Head;
    SetLamps(headOpen ? LIT : DARK, headOpen ? DARK : LIT);
}

// A count of 0 hides the label and darkens both lamps. A count above 0 shows the label again but
// leaves the lamps as they are; UpdateShow is what lights them.
void TunnelObject::UpdateCount(int32_t count, int32_t nextColor) {
    countDownTime = count;
    if (TunnelNumShow* label = mTxtShow.Get()) {
        label->UpdateShow(count, nextColor);
        label->GetGameObject().SetActive(count > 0);
    }
    if (count == 0) SetLamps(DARK, DARK);
}

// The label goes back to its own pool first, under the path it was taken with, then this object to
// the tunnel pool. Clearing both links keeps the pooled object from acting on its former tunnel.
void TunnelObject::Destroy() {
    if (TunnelNumShow* label = mTxtShow.Get()) BoardPools::Return(LABEL_PATH, label->GetGameObject());
    mTxtShow = {};
    BoardPools::Return(POOL_PATH, GetTransform().GetGameObject());
    mEntity = nullptr;
}

} // namespace merrowin
