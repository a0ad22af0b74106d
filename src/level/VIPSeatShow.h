#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

#include <memory>

namespace merrowin {

// The VIP mark of a vehicle or a passenger, on the heads-up display's layer, kept over the object it
// follows every frame.
class VIPSeatShow final : public engine::Component {
public:
    engine::Image* vipImage = nullptr; // the part that bobs
    engine::WeakRef<engine::GameObject> followVehicle;

    // The image bobs up by 6 and back for ever, from its rest position, after a random start delay.
    void PlayUpDownAnim();
    void StopUpDownAnim();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<VIPSeatShow>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(vipImage); }

protected:
    void LateUpdate() override;
};

} // namespace merrowin
