/*
 * Runs the scene side of a garage: Generated takes a label from its pool and announces its screen
 * position a frame later, UpdateShow forwards counts to it, and Destroy returns label and garage
 * to their pools. The label is held weakly, so each use first checks that it still exists.
 */
#include "level/GarageObject.h"

#include "engine/render/Camera.h"
#include "level/BoardOverlay.h"
#include "level/BoardPools.h"
#include "level/GarageEntity.h"
#include "level/GarageNumShow.h"
#include "shell/NotiName.h"

namespace merrowin {

// Label and entity stay unset in the copy; the points are still the source's until OnAfterClone
// remaps them.
std::unique_ptr<engine::Component> GarageObject::Clone() const {
    auto copy = std::make_unique<GarageObject>();
    copy->SetEnabled(Enabled());
    copy->point1 = point1;
    copy->point2 = point2;
    return copy;
}

engine::Transform* GarageObject::GetAttachPoint() const {
    // Without an entity the second point is used.
    const bool headingLeft = mEntity && mEntity->WorldForward.x < 0;
    engine::Transform* point = headingLeft ? point1 : point2;
    return point ? point : const_cast<engine::Transform*>(&GetTransform());
}

void GarageObject::Generated(engine::Camera* cam) {
    GarageNumShow* label = BoardPools::TakeComponent<GarageNumShow>(LABEL_PATH, LABEL_CAPACITY);
    if (!label) return;
    mTxtShow = label;
    // The callback runs later, so it checks label and camera again and gives an empty result if
    // either is gone.
    BoardOverlay::AnnounceNextFrame(Lifetime(), BoardOverlay::Announce::Always, NotiName::CREATE_GARAGE_NUM,
                                    [this, label = engine::WeakRef<GarageNumShow>(label),
                                     camera = engine::WeakRef<engine::Camera>(cam)]() -> std::any {
                                        if (!label.Get() || !camera.Get()) return {};
                                        return BoardOverlay::LabelAtPoint{
                                            &label->GetGameObject(),
                                            camera->WorldToScreenPoint(GetAttachPoint()->Position())};
                                    });
}

void GarageObject::UpdateShow(int32_t remainingCount, int32_t nextColor) {
    if (GarageNumShow* label = mTxtShow.Get()) label->UpdateShow(remainingCount, nextColor);
}

void GarageObject::Destroy() {
    if (GarageNumShow* label = mTxtShow.Get()) BoardPools::Return(LABEL_PATH, label->GetGameObject());
    mTxtShow = {};
    BoardPools::Return(POOL_PATH, GetGameObject());
    mEntity = nullptr;
}

} // namespace merrowin
