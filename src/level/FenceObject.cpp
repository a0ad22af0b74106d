/*
 * Textures a fence by the group of its linked entity and sinks it with a height tween.
 */
#include "level/FenceObject.h"

#include "engine/tween/Tweens.h"
#include "level/FenceEntity.h"

namespace merrowin {

std::unique_ptr<engine::Component> FenceObject::Clone() const {
    auto copy = std::make_unique<FenceObject>(*this);
    // The copy must not point at the entity of the object it was cloned from.
    copy->mFenceEntity = nullptr;
    return copy;
}

std::string FenceObject::TexturePath(int32_t groupId) {
    // Group 0 loads texture_fence_1.png.
    return "Assets/Game/GameRes/Textures/GamePlay/texture_fence_" + std::to_string(groupId + 1) + ".png";
}

void FenceObject::Generated() {
    // The group comes from the entity, so SetEntity has to run first.
    if (!mFenceEntity) return;
    const auto texture = engine::Texture::Load(TexturePath(mFenceEntity->GroupId()));
    for (engine::MeshRenderer* renderer : {meshRender1, meshRender2})
        if (renderer) renderer->GetMaterial().SetTexture(engine::Material::BASE_MAP, texture);
}

void FenceObject::Dismiss(float positionY, float duration, std::function<void()> completedCallback) {
    engine::Tweens::MoveY(GetTransform(), positionY, duration)
        .SetLink(Lifetime().Token())
        .OnComplete([callback = std::move(completedCallback)] {
            // Calling an empty std::function would throw.
            if (callback) callback();
        });
}

} // namespace merrowin
