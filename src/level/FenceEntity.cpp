#include "level/FenceEntity.h"

#include "framework/PoolManager.h"

namespace merrowin {

void FenceEntity::FillObject(IFenceObject* fenceObject) {
    mFenceObj = fenceObject;
    if (fenceObject) fenceObject->SetEntity(this);
}

void FenceEntity::Destroy() {
    if (!mFenceObj) return;
    if (PoolManager* pools = PoolManager::Instance()) pools->Return(PREFAB_PATH, mFenceObj->SceneObject());
    mFenceObj->SetEntity(nullptr);
    mFenceObj = nullptr;
}

} // namespace merrowin
