#include "level/VIPSeatShow.h"

#include "engine/tween/Tweens.h"
#include "level/BoardOverlay.h"
#include "level/BoardTweens.h"

namespace merrowin {

void VIPSeatShow::PlayUpDownAnim() {
    if (!vipImage) return;
    engine::Transform& image = vipImage->GetTransform();
    engine::Tweens::Kill(&image);
    image.SetLocalPosition(glm::vec3(0.0f));
    BoardTweens::Bob(image, 6.0f);
}

void VIPSeatShow::StopUpDownAnim() {
    if (vipImage) engine::Tweens::Kill(&vipImage->GetTransform());
}

void VIPSeatShow::LateUpdate() {
    if (const engine::GameObject* follow = followVehicle.Get())
        BoardOverlay::PlaceOver(GetTransform(), follow->GetTransform().Position());
}

} // namespace merrowin
