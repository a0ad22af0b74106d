#pragma once

#include "level/BaseEntity.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <string_view>

namespace merrowin {

// A fence: blocks until the switch of its group is driven over, then sinks and leaves the board.
class FenceEntity : public BaseEntity {
public:
    static constexpr std::string_view PREFAB_PATH =
        "Assets/Game/GameRes/Prefabs/GamePlay/prefab_fence_1.prefab";

    using BaseEntity::BaseEntity;

    int32_t GroupId() const { return Cell.fenceParam.groupId; }
    IFenceObject* FenceObj() const { return mFenceObj; }
    void FillObject(IFenceObject* fenceObject);
    // Returns the scene object to its pool.
    void Destroy() override;

private:
    IFenceObject* mFenceObj = nullptr;
};

} // namespace merrowin
