#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "level/BoardObjectLinks.h"

#include <functional>
#include <memory>
#include <string>

namespace merrowin {

// The pooled scene object of a fence, textured by its group.
class FenceObject final : public engine::Component, public IFenceObject {
public:
    static constexpr int POOL_CAPACITY = 5;

    engine::MeshRenderer* meshRender1 = nullptr;
    engine::MeshRenderer* meshRender2 = nullptr;

    void Generated();
    static std::string TexturePath(int32_t groupId);
    // Sinks to the world height over `duration`, then calls back; nothing calls back once the fence
    // has gone back to its pool.
    void Dismiss(float positionY, float duration, std::function<void()> completedCallback) override;
    void SetEntity(FenceEntity* entity) override { mFenceEntity = entity; }
    FenceEntity* Entity() const { return mFenceEntity; }
    engine::GameObject& SceneObject() override { return GetGameObject(); }

    std::unique_ptr<engine::Component> Clone() const override;
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(meshRender1, meshRender2); }

private:
    FenceEntity* mFenceEntity = nullptr;
};

} // namespace merrowin
