#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/assets/Sprite.h"

#include <memory>

namespace merrowin::engine {

// Draws a sprite in the world at its object's transform, tinted by a colour. The sprite is borrowed
// from its atlas, which stays loaded for the whole run.
class SpriteRenderer final : public Component {
public:
    const Sprite* GetSprite() const { return mSprite; }
    void SetSprite(const Sprite* sprite) { mSprite = sprite; }
    const Color& GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

private:
    const Sprite* mSprite = nullptr;
    Color mColor;
};

} // namespace merrowin::engine
