#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string_view>

namespace merrowin {

// The VIP mark of a vehicle or a passenger, on the heads-up display's layer, kept over the object it
// follows every frame.
class VIPSeatShow final : public engine::Component {
public:
    engine::Image* vipImage = nullptr; // the part that bobs
    engine::WeakRef<engine::GameObject> followVehicle;

    // A mark from the pool at `path`, kept over `anchor` and handed to the heads-up display with the
    // notification one frame later while a level is in play (the wait belongs to `owner`); null when
    // the template is missing.
    static VIPSeatShow* Take(std::string_view path, int capacity, engine::GameObject* anchor,
                             engine::LifetimeScope& owner, const char* notification);

    // The image bobs up by 6 and back for ever, from its rest position, after a random start delay.
    void PlayUpDownAnim();
    void StopUpDownAnim();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<VIPSeatShow>(*this); }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(vipImage); }

protected:
    void LateUpdate() override;
};

} // namespace merrowin
