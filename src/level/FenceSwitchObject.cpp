/*
 * Shows a switch: Generated resets the pooled object and textures it, UpdateShow toggles the
 * marker, and the switch-off tilts the plate.
 */
#include "level/FenceSwitchObject.h"

#include "engine/tween/Tweens.h"
#include "level/FenceSwitchEntity.h"

namespace merrowin {

std::unique_ptr<engine::Component> FenceSwitchObject::Clone() const {
    auto copy = std::make_unique<FenceSwitchObject>(*this);
    // The copy starts unlinked, until its own SetEntity.
    copy->mFenceSwitchEntity = nullptr;
    return copy;
}

std::string FenceSwitchObject::TexturePath(int32_t groupId) {
    return "Assets/Game/GameRes/Textures/GamePlay/texture_fenceswitch_" + std::to_string(groupId + 1) +
           ".png";
}

void FenceSwitchObject::Generated() {
    // A reused plate may still be tilted from its last switch-off, so it is laid flat again.
    if (platform) platform->GetTransform().SetLocalRotation(glm::identity<glm::quat>());
    // The marker starts visible and stays so until UpdateShow(true) hides it.
    if (boundFence) boundFence->SetActive(true);
    if (meshRender && mFenceSwitchEntity)
        meshRender->GetMaterial().SetTexture(
            engine::Material::BASE_MAP, engine::Texture::Load(TexturePath(mFenceSwitchEntity->GroupId())));
}

void FenceSwitchObject::UpdateShow(bool active) {
    if (boundFence) boundFence->SetActive(!active);
}

void FenceSwitchObject::DoSwitchOffAnimation(float duration) {
    if (platform) engine::Tweens::LocalRotate(platform->GetTransform(), {-15.0f, 0.0f, 0.0f}, duration);
}

} // namespace merrowin
