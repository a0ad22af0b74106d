#include "level/FenceSwitchEntity.h"

#include "framework/PoolManager.h"

namespace merrowin {

void FenceSwitchEntity::FillObject(IFenceSwitchObject* fenceSwitchObject) {
    mFenceSwitchObj = fenceSwitchObject;
    if (fenceSwitchObject) fenceSwitchObject->SetEntity(this);
}

void FenceSwitchEntity::UpdateActive(bool active) {
    Active = active;
    mFilterCollider = active;
    if (mFenceSwitchObj) mFenceSwitchObj->UpdateShow(active);
}

void FenceSwitchEntity::Destroy() {
    if (!mFenceSwitchObj) return;
    if (PoolManager* pools = PoolManager::Instance())
        pools->Return(PREFAB_PATH, mFenceSwitchObj->SceneObject());
    mFenceSwitchObj->SetEntity(nullptr);
    mFenceSwitchObj = nullptr;
}

} // namespace merrowin
