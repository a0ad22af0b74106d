#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>

namespace merrowin {

// The counter of a clock vehicle: moves left until it unlocks, hidden at 0. It lives on the heads-up
// display's layer and stays over its vehicle every frame.
class ClockNumShow final : public engine::Component {
public:
    engine::FontText* txtNum = nullptr;
    engine::WeakRef<engine::GameObject> followVehicle;

    void UpdateShow(int32_t remainingCount);
    // Pulses the text.
    void ScaleClockTxt();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ClockNumShow>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(txtNum); }

protected:
    void LateUpdate() override;
};

} // namespace merrowin
