#pragma once

#include "engine/ui/Graphic.h"

#include <algorithm>
#include <memory>

namespace merrowin::engine {

// A user-interface image. A filled image shows the part of its sprite given by the fill amount,
// from 0 (nothing) to 1 (all).
class Image final : public Graphic {
public:
    float GetFillAmount() const { return mFillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { mFillAmount = std::clamp(amount, 0.0f, 1.0f); }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    float mFillAmount = 1.0f;
};

} // namespace merrowin::engine
