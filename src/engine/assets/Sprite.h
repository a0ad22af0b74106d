#pragma once

#include "engine/assets/Asset.h"

#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

enum class SpriteShape { Rectangle, RoundedRectangle, Ellipse };

// Our sprites are mostly drawn, not decoded: a named size (pixels), colour (RGBA 0..1) and shape. A
// sprite with an image file (a PNG) shows that image, tinted by its colour, where a backend can
// decode it, and its shape otherwise.
class Sprite final : public Asset {
public:
    Sprite(std::string name, glm::vec2 size, glm::vec4 color, SpriteShape shape = SpriteShape::Rectangle,
           float cornerRadius = 0)
        : mName(std::move(name)), mSize(size), mColor(color), mShape(shape), mCornerRadius(cornerRadius) {}

    const std::string& Name() const { return mName; }
    glm::vec2 Size() const { return mSize; }
    glm::vec4 Color() const { return mColor; }
    SpriteShape Shape() const { return mShape; }
    float CornerRadius() const { return mCornerRadius; }
    const std::filesystem::path& ImageFile() const { return mImageFile; }
    void SetImageFile(std::filesystem::path file) { mImageFile = std::move(file); }
    // The nine-slice border in pixels of the sprite: left, bottom, right, top (0: not sliced there).
    // A sliced image keeps these margins unscaled and stretches what lies between them.
    glm::vec4 Border() const { return mBorder; }
    void SetBorder(glm::vec4 border) { mBorder = border; }
    bool HasBorder() const { return mBorder.x > 0 || mBorder.y > 0 || mBorder.z > 0 || mBorder.w > 0; }

private:
    std::string mName;
    glm::vec2 mSize;
    glm::vec4 mColor;
    SpriteShape mShape;
    float mCornerRadius;
    std::filesystem::path mImageFile;
    glm::vec4 mBorder{0.0f};
};

// Sprites by name. A later sprite of the same name replaces the earlier one.
class SpriteAtlas final : public Asset {
public:
    explicit SpriteAtlas(std::vector<Sprite> sprites);

    // The sprite of that name, or null.
    const Sprite* GetSprite(std::string_view name) const;
    std::size_t SpriteCount() const { return mSprites.size(); }

private:
    std::map<std::string, Sprite, std::less<>> mSprites;
};

} // namespace merrowin::engine
