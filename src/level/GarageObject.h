#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "level/BoardObjectLinks.h"

#include <cstdint>
#include <memory>

namespace merrowin {

namespace engine {
class Camera;
}
class GarageNumShow;

// The pooled scene object of a garage, with its counter label on the heads-up display's layer.
class GarageObject final : public engine::Component, public IGarageObject {
public:
    static constexpr const char* POOL_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_garage_1.prefab";
    static constexpr int POOL_CAPACITY = 5;
    static constexpr const char* LABEL_PATH = "Assets/Game/GameRes/Prefabs/GamePlay/prefab_garage_num.prefab";
    static constexpr int LABEL_CAPACITY = 4;

    engine::Transform* point1 = nullptr;
    engine::Transform* point2 = nullptr;

    // Takes the label and hands it to the heads-up display one frame later, at the camera's projection
    // of the attach point.
    void Generated(engine::Camera* cam);
    // Where the label sits: the first point for a garage heading towards negative x, else the second.
    engine::Transform* GetAttachPoint() const;
    void UpdateShow(int32_t remainingCount, int32_t nextColor) override;
    void SetEntity(GarageEntity* entity) override { mEntity = entity; }
    GarageEntity* Entity() const { return mEntity; }
    GarageNumShow* Label() const { return mTxtShow.Get(); }
    void Destroy() override;

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(point1, point2); }

private:
    engine::WeakRef<GarageNumShow> mTxtShow;
    GarageEntity* mEntity = nullptr;
};

} // namespace merrowin
