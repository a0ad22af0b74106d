#pragma once

#include "level/BaseEntity.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <string_view>

namespace merrowin {

// A fence switch: a plate on the road; driving over it removes it and every fence of its group. While
// it is active, rays of vehicles heading its way pass over it.
class FenceSwitchEntity : public BaseEntity {
public:
    static constexpr std::string_view PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_fenceswitch_1.prefab";

    using BaseEntity::BaseEntity;

    int32_t GroupId() const { return Cell.fenceSwitchParam.groupId; }
    IFenceSwitchObject* FenceSwitchObj() const { return mFenceSwitchObj; }
    void FillObject(IFenceSwitchObject* fenceSwitchObject);
    // Sets Active and the ray filter together.
    void UpdateActive(bool active) override;
    // Returns the scene object to its pool.
    void Destroy() override;

private:
    IFenceSwitchObject* mFenceSwitchObj = nullptr;
};

} // namespace merrowin
