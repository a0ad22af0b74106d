/*
 * Turns a remaining count into text for the label's font text. The copy made by Clone still points
 * at the source's text until OnAfterClone remaps it to the copied one.
 */
#pragma once

#include "engine/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>

namespace merrowin {

// A traffic light's countdown label.
class TrafficNumShow final : public engine::Component {
public:
    engine::FontText* txtNum = nullptr;

    // Without a text component the call does nothing. The number is printed as it comes, so 0
    // shows as "0".
    void UpdateShow(int32_t remainingCount) {
        if (txtNum) txtNum->SetText(std::to_string(remainingCount));
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TrafficNumShow>(*this);
    }
    void OnAfterClone(const engine::CloneMap& map) override { map.Remap(txtNum); }
};

} // namespace merrowin
