#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "level/BoardObjectLinks.h"

#include <memory>
#include <string>

namespace merrowin {

// The pooled scene object of a fence switch: a plate textured by its group, with a marker shown while
// the switch is not active.
class FenceSwitchObject final : public engine::Component, public IFenceSwitchObject {
public:
    static constexpr int POOL_CAPACITY = 5;

    engine::MeshRenderer* meshRender = nullptr;
    engine::GameObject* boundFence = nullptr;
    engine::GameObject* platform = nullptr; // the plate that tilts

    void Generated();
    static std::string TexturePath(int32_t groupId);
    void UpdateShow(bool active) override;
    // Tilts the plate to -15 degrees about its own x over `duration`.
    void DoSwitchOffAnimation(float duration);
    void SetEntity(FenceSwitchEntity* entity) override { mFenceSwitchEntity = entity; }
    FenceSwitchEntity* Entity() const { return mFenceSwitchEntity; }
    engine::GameObject& SceneObject() override { return GetGameObject(); }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(meshRender, boundFence, platform); }

private:
    FenceSwitchEntity* mFenceSwitchEntity = nullptr;
};

} // namespace merrowin
