#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin {

// A marker of the board's camera object; nothing reads it.
class CameraHelper final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CameraHelper>(); }
};

} // namespace merrowin
