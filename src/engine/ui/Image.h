#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/ImageMesh.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <memory>

namespace merrowin::engine {

// A user-interface image: its sprite (borrowed from its atlas, which stays loaded for the run), or a
// plain rectangle without one, tinted by the colour. Simple images stretch the sprite over the
// rectangle (or fit it inside, keeping its proportions, with preserve aspect). Sliced images keep the
// sprite's nine-slice border unscaled at the corners (shrunk only where the rectangle is smaller
// than the two borders) and stretch the edges and the centre; without a border they draw as simple
// ones. Filled images show the part of the sprite given by the fill amount, from 0 (nothing) to 1
// (all), by the fill method, origin and direction.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };

    const Sprite* GetSprite() const { return mSprite; }
    void SetSprite(const Sprite* sprite) {
        if (sprite == mSprite) return;
        mSprite = sprite;
        MarkChanged();
    }
    Type GetType() const { return mType; }
    void SetType(Type type) {
        if (type == mType) return;
        mType = type;
        MarkChanged();
    }
    bool PreserveAspect() const { return mPreserveAspect; }
    void SetPreserveAspect(bool preserve) {
        if (preserve == mPreserveAspect) return;
        mPreserveAspect = preserve;
        MarkChanged();
    }
    float GetFillAmount() const { return mFill.amount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount) {
        const float clamped = std::clamp(amount, 0.0f, 1.0f);
        if (clamped == mFill.amount) return;
        mFill.amount = clamped;
        MarkChanged();
    }
    // The method, origin and direction of the fill (see ImageFill); the amount stays. A method other
    // than None makes the image a filled one.
    void SetFillMethod(FillMethod method, int origin = 0, bool clockwise = true) {
        mFill.method = method;
        mFill.origin = origin;
        mFill.clockwise = clockwise;
        if (method != FillMethod::None) mType = Type::Filled;
        MarkChanged();
    }
    void SetFillOrigin(int origin) {
        mFill.origin = origin;
        MarkChanged();
    }
    void SetFillClockwise(bool clockwise) {
        mFill.clockwise = clockwise;
        MarkChanged();
    }
    const ImageFill& Fill() const { return mFill; }
    // Sizes the rectangle to the sprite's own size in pixels (nothing without a sprite).
    void SetNativeSize();
    // The sprite's size (the current size without one).
    glm::vec2 PreferredLayoutSize() const override { return mSprite ? mSprite->Size() : Size(); }

    void Draw(DrawContext& context) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

private:
    const Sprite* mSprite = nullptr;
    Type mType = Type::Simple;
    bool mPreserveAspect = false;
    ImageFill mFill;
};

} // namespace merrowin::engine
