/*
 * Shows a coloured number over a passenger and shrinks it away again when hidden. Showing sets
 * position, text and colour; hiding runs a tween and then reports back through a callback.
 */
#include "level/PassengerColorNumShow.h"

#include "engine/tween/Tweens.h"
#include "level/BoardOverlay.h"
#include "level/GamePlayConstant.h"
#include "shell/ConstDefine.h"

#include <iterator>
#include <string>

namespace merrowin {

void PassengerColorNumShow::ShowColorNum(int32_t colorNum, int32_t specie) {
    // With no passenger to follow, the label stays where it is but its number is still updated.
    if (const engine::GameObject* passenger = followPassenger.Get())
        BoardOverlay::PlaceOver(GetTransform(), passenger->GetTransform().Position());
    if (!colorNumText) return;
    colorNumText->SetText(std::to_string(colorNum));
    using V = GamePlayConstant::VehicleConst;
    // specie counts from 1, so 1 reads table entry 0. An unknown value keeps the previous colour.
    if (specie >= 1 && specie <= static_cast<int32_t>(std::size(ConstDefine::VehicleUIColor))) {
        const ConstDefine::VehicleColor& c = ConstDefine::VehicleUIColor[specie - 1];
        colorNumText->SetColor({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f});
    } else if (specie == V::AmbulanceSpecie) {
        colorNumText->SetColor({1, 1, 1, 1});
    } else if (specie == V::FireStruckSpecie) {
        colorNumText->SetColor({1, 0, 0, 1});
    }
}

void PassengerColorNumShow::HideColorNum(std::function<void()> callback) {
    engine::Transform& transform = GetTransform();
    // Comes before the scale reset so that an earlier shrink does not go on changing the scale
    // beside the new one.
    engine::Tweens::Kill(&transform);
    transform.SetLocalScale(glm::vec3(1.0f));
    engine::Tweens::Scale(transform, 0.0f, 0.3f)
        .SetLink(Lifetime().Token())
        .OnComplete([callback = std::move(callback)] {
            // Calling an empty std::function would throw, so passing no callback is allowed.
            if (callback) callback();
        });
}

} // namespace merrowin
