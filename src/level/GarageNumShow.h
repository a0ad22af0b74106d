#pragma once

#include "level/NextColorLabel.h"

#include <cstdint>
#include <memory>

namespace merrowin {

// A garage's counter: how many vehicles it still holds and the colour of the next; hidden once empty.
class GarageNumShow final : public NextColorLabel {
public:
    void UpdateShow(int32_t remainingCount, int32_t nextColor);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GarageNumShow>(*this);
    }
};

} // namespace merrowin
