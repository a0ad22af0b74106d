#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace merrowin {

// The number of waiting passengers of a tapped passenger's colour, in that colour, placed once over
// the passenger.
class PassengerColorNumShow final : public engine::Component {
public:
    engine::FontText* colorNumText = nullptr;
    engine::WeakRef<engine::GameObject> followPassenger;

    // Text colour by the colour number: its entry of the board's colour table, red for a fire-truck
    // passenger (100), white for an ambulance passenger (200); any other leaves it as it was.
    void ShowColorNum(int32_t colorNum, int32_t specie);
    // Shrinks the label to nothing over 0.3 s, then calls back (when given).
    void HideColorNum(std::function<void()> callback);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<PassengerColorNumShow>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(colorNumText); }
};

} // namespace merrowin
