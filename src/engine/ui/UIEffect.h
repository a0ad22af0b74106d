#pragma once

#include "engine/Component.h"

#include <memory>

namespace merrowin::engine {

// An effect on the image of the same object. Grayscale draws the image's sprite and colour without
// their hue, keeping lightness and alpha: the look of something not available now.
class UIEffect final : public Component {
public:
    enum class EffectMode { None = 0, Grayscale = 1 };

    EffectMode Mode() const { return mMode; }
    // The image draws again: a window's kept drawing would otherwise go on showing the old look.
    void SetEffectMode(EffectMode mode) {
        if (mode == mMode) return;
        mMode = mode;
        MarkChanged();
    }
    bool IsGrayscale() const { return mMode == EffectMode::Grayscale; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIEffect>(*this); }

private:
    EffectMode mMode = EffectMode::None;
};

} // namespace merrowin::engine
