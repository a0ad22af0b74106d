#pragma once

#include "level/NextColorLabel.h"

#include <cstdint>
#include <memory>

namespace merrowin {

// A tunnel's counter: the count it shows (0 too) and the colour of the next vehicle. Whether it shows
// at all is the tunnel's business.
class TunnelNumShow final : public NextColorLabel {
public:
    void UpdateShow(int32_t remainingCount, int32_t nextColor);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<TunnelNumShow>(*this);
    }
};

} // namespace merrowin
