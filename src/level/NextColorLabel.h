#pragma once

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>

namespace merrowin {

// What the garage and tunnel counters share: the count and a background telling the next vehicle's
// colour (its colour - 1; 99 a fire truck, 199 an ambulance).
class NextColorLabel : public engine::Component {
public:
    static constexpr int32_t FIRE_TRUCK_COLOR = 99;
    static constexpr int32_t AMBULANCE_COLOR = 199;

    engine::FontText* txtNum = nullptr;
    engine::Image* colorBG = nullptr;     // tinted with the next vehicle's colour
    engine::Image* ambulanceBG = nullptr; // shown for an ambulance
    engine::Image* fireTruckBG = nullptr; // shown for a fire truck

    void OnAfterClone(const engine::CloneMap& map) override {
        map.Remap(txtNum, colorBG, ambulanceBG, fireTruckBG);
    }

protected:
    // The background for the next colour; a value outside the colour table, 99 and 199 changes none.
    void ShowNextColor(int32_t nextColor);
};

} // namespace merrowin
