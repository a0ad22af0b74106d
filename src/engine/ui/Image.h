#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/ImageMesh.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <memory>

namespace merrowin::engine {

// A user-interface image: its sprite (borrowed from its atlas, which stays loaded for the run), or a
// plain rectangle without one, tinted by the colour. A filled image shows the part of its sprite given
// by the fill amount, from 0 (nothing) to 1 (all), by its fill method.
class Image final : public Graphic {
public:
    const Sprite* GetSprite() const { return mSprite; }
    void SetSprite(const Sprite* sprite) { mSprite = sprite; }
    float GetFillAmount() const { return mFill.amount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) { mFill.amount = std::clamp(amount, 0.0f, 1.0f); }
    // The method, origin and direction of the fill (see ImageFill); the amount stays.
    void SetFillMethod(FillMethod method, int origin = 0, bool clockwise = true) {
        mFill.method = method;
        mFill.origin = origin;
        mFill.clockwise = clockwise;
    }
    const ImageFill& Fill() const { return mFill; }

    void Draw(DrawContext& context) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    const Sprite* mSprite = nullptr;
    ImageFill mFill;
};

} // namespace merrowin::engine
