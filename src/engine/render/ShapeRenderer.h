#pragma once

#include "engine/Color.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Drawable.h"

#include <glm/vec2.hpp>
#include <memory>

namespace merrowin::engine {

// A flat coloured shape centred on its object, in the object's plane: x–z for the world (the board),
// x–y for the user interface. Size and corner radius are in the object's local units, so the object's
// transform moves, turns and scales it.
class ShapeRenderer final : public Drawable {
public:
    ShapeRenderer() = default;
    ShapeRenderer(SpriteShape shape, glm::vec2 size, const Color& color, float cornerRadius = 0)
        : mShape(shape), mSize(size), mColor(color), mCornerRadius(cornerRadius) {}

    SpriteShape Shape() const { return mShape; }
    void SetShape(SpriteShape shape) { mShape = shape; }
    glm::vec2 Size() const { return mSize; }
    void SetSize(glm::vec2 size) { mSize = size; }
    float CornerRadius() const { return mCornerRadius; }
    void SetCornerRadius(float radius) { mCornerRadius = radius; }
    Color GetColor() const { return mColor; }
    void SetColor(const Color& color) { mColor = color; }

    void Draw(DrawContext& context) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ShapeRenderer>(*this); }

private:
    SpriteShape mShape = SpriteShape::Rectangle;
    glm::vec2 mSize{1.0f};
    Color mColor;
    float mCornerRadius = 0;
};

} // namespace merrowin::engine
