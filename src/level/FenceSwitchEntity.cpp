/*
 * Links a switch with its pooled scene object in both directions, and keeps the entity's flags and
 * the object's marker in step.
 */
#include "level/FenceSwitchEntity.h"

#include "level/BoardPools.h"

namespace merrowin {

void FenceSwitchEntity::FillObject(IFenceSwitchObject* fenceSwitchObject) {
    mFenceSwitchObj = fenceSwitchObject;
    if (fenceSwitchObject) fenceSwitchObject->SetEntity(this);
}

void FenceSwitchEntity::UpdateActive(bool active) {
    Active = active;
    mFilterCollider = active;
    // The flags change even without a scene object, which only mirrors them.
    if (mFenceSwitchObj) mFenceSwitchObj->UpdateShow(active);
}

void FenceSwitchEntity::Destroy() {
    if (!mFenceSwitchObj) return;
    BoardPools::Return(PREFAB_PATH, mFenceSwitchObj->SceneObject());
    mFenceSwitchObj->SetEntity(nullptr);
    mFenceSwitchObj = nullptr;
}

} // namespace merrowin
