/*
 * Links a fence with its pooled scene object in both directions and undoes the link on Destroy.
 */
#include "level/FenceEntity.h"

#include "level/BoardPools.h"

namespace merrowin {

void FenceEntity::FillObject(IFenceObject* fenceObject) {
    mFenceObj = fenceObject;
    if (fenceObject) fenceObject->SetEntity(this);
}

void FenceEntity::Destroy() {
    // A second call does nothing.
    if (!mFenceObj) return;
    BoardPools::Return(PREFAB_PATH, mFenceObj->SceneObject());
    mFenceObj->SetEntity(nullptr);
    mFenceObj = nullptr;
}

} // namespace merrowin
