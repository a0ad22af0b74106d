/*
 * Supplies the texture a sprite is drawn with: its decoded image file, a grey copy of that file,
 * or a white shape with smoothed edges when there is no usable file. TextureOf picks the route and
 * falls back from a failed file to the shape. Each route looks in its own map first and builds a
 * texture only on a miss, stamping the entry with the frame counter either way. EndFrame advances
 * that counter and destroys stale textures, so the maps own every texture and callers only borrow
 * the pointers.
 */
#include "engine/backend/sdl/SdlImages.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlConvert.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

namespace merrowin::engine {

namespace {

constexpr int MAX_SHAPE_SIDE = 2048;

// How much of the pixel centred at `p` lies inside the shape of half size `half` about the origin
// (signed distances, one pixel of smoothing at the edge).
float Coverage(SpriteShape shape, glm::vec2 p, glm::vec2 half, float radius) {
    // Signed distance from the outline in pixels: negative inside, positive outside.
    float distance = 0;
    switch (shape) {
    case SpriteShape::Rectangle:
        return 1;
    case SpriteShape::RoundedRectangle: {
        radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
        // With half (10, 10) and radius 4, the edge pixel (9.5, 0.5) gives q (3.5, -5.5) and
        // distance -0.5, so it is fully covered. The corner pixel (9.5, 9.5) gives q (3.5, 3.5)
        // and distance about 0.95, so it is clear.
        const glm::vec2 q = glm::abs(p) - half + radius;
        distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
        break;
    }
    case SpriteShape::Ellipse:
        // Exact for a circle, an approximation for other ellipses. The division is sound because
        // ShapeTexture keeps each side at 1 or more, so half is at least 0.5.
        distance = (glm::length(p / half) - 1.0f) * std::min(half.x, half.y);
        break;
    }
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

} // namespace

SdlImages::SdlImages(SDL_Renderer* renderer) : mRenderer(renderer) {
    IMG_Init(IMG_INIT_PNG);
}

SdlImages::~SdlImages() {
    // SDL destroys a renderer's textures along with it, so this has to run while the renderer
    // still exists.
    for (auto* files : {&mFiles, &mGrayFiles})
        for (auto& [file, kept] : *files)
            if (kept.texture) SDL_DestroyTexture(kept.texture);
    for (auto& [key, kept] : mShapes)
        SDL_DestroyTexture(kept.texture);
    IMG_Quit();
}

void SdlImages::EndFrame() {
    // An entry used in the frame just ended has age 1 below, and it goes at the first call where
    // its age reaches 301.
    ++mFrame;
    // A file that failed stays known as failed, so that it is reported once.
    const auto release = [](Kept& kept) {
        if (kept.texture == nullptr) return false;
        SDL_DestroyTexture(kept.texture);
        return true;
    };
    DropUnused(mFiles, mFrame, KEEP_UNUSED_FRAMES, release);
    DropUnused(mGrayFiles, mFrame, KEEP_UNUSED_FRAMES, release);
    DropUnused(mShapes, mFrame, KEEP_UNUSED_FRAMES, release);
}

std::size_t SdlImages::KeptTextures() const {
    std::size_t count = 0;
    for (const auto* textures : {&mFiles, &mGrayFiles})
        for (const auto& [file, kept] : *textures)
            count += kept.texture != nullptr;
    // ShapeTexture stores no null textures, so the shapes need no check.
    return count + mShapes.size();
}

SDL_Texture* SdlImages::TextureOf(const Sprite& sprite, bool grayscale) {
    if (!sprite.ImageFile().empty())
        if (SDL_Texture* texture =
                grayscale ? GrayFileTexture(sprite.ImageFile()) : FileTexture(sprite.ImageFile()))
            return texture;
    return ShapeTexture(sprite);
}

SDL_Texture* SdlImages::GrayFileTexture(const std::filesystem::path& file) {
    // A file known to fail in grey still goes through FileTexture on each call, which keeps the
    // coloured entry's stamp fresh too.
    if (const auto it = mGrayFiles.find(file); it != mGrayFiles.end()) {
        if (SDL_Texture* texture = Use(it->second)) return texture;
        return FileTexture(file);
    }
    SDL_Texture* texture = nullptr;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    // One known 32-bit layout, whatever the file holds, lets the loop below pick channels by
    // shifting.
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (surface) {
        for (int y = 0; y < surface->h; ++y) {
            // The pitch counts bytes and may include padding, so rows are stepped in bytes before
            // the cast.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                const Uint32 p = row[x];
                // The weights add up to 256, so the shift by 8 keeps the result within 0 to 255:
                // white stays 255 and pure red becomes 76.
                const Uint32 luma =
                    (((p >> 16) & 0xFF) * 77 + ((p >> 8) & 0xFF) * 150 + (p & 0xFF) * 29) >> 8;
                row[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
            }
        }
        texture = SDL_CreateTextureFromSurface(mRenderer, surface);
        SDL_FreeSurface(surface);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A file that cannot be read grey falls back to its coloured texture (which reports the failure).
    mGrayFiles.emplace(file, Kept{texture, mFrame});
    return texture ? texture : FileTexture(file);
}

SDL_Texture* SdlImages::FileTexture(const std::filesystem::path& file) {
    if (const auto it = mFiles.find(file); it != mFiles.end()) return Use(it->second);
    SDL_Texture* texture = IMG_LoadTexture(mRenderer, file.c_str());
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    } else {
        Log::Warning("cannot load the image " + file.string() + " (" + IMG_GetError() +
                     "): the sprite shows its shape");
    }
    mFiles.emplace(file, Kept{texture, mFrame});
    return texture;
}

SDL_Texture* SdlImages::ShapeTexture(const Sprite& sprite) {
    // A size of 10.2 becomes 11, and zero or less becomes 1, so the surface is never empty.
    const int width = std::clamp(static_cast<int>(std::ceil(sprite.Size().x)), 1, MAX_SHAPE_SIDE);
    const int height = std::clamp(static_cast<int>(std::ceil(sprite.Size().y)), 1, MAX_SHAPE_SIDE);
    const SpriteShape shape = sprite.Shape();
    const int radius =
        shape == SpriteShape::RoundedRectangle ? static_cast<int>(std::lround(sprite.CornerRadius())) : 0;
    // The radius is 0 for shapes without rounded corners, so it cannot split their entries. Colour
    // is left out because the texture is white and tinted later.
    const auto key = std::make_tuple(static_cast<int>(shape), width, height, radius);
    if (const auto it = mShapes.find(key); it != mShapes.end()) return Use(it->second);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Unlike a failed file, a failed shape is not remembered, so the next draw tries again.
    if (surface == nullptr) return nullptr;
    const glm::vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < width; ++x) {
            // The pixel's centre measured from the middle of the shape: at width 4, x runs from
            // -1.5 to 1.5.
            const glm::vec2 p(static_cast<float>(x) + 0.5f - half.x, static_cast<float>(y) + 0.5f - half.y);
            const auto alpha = static_cast<Uint32>(std::lround(Coverage(shape, p, half, radius) * 255.0f));
            // Clear pixels stay white too, so linear filtering does not blend a dark fringe into
            // the edge.
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    mShapes.emplace(key, Kept{texture, mFrame});
    return texture;
}

} // namespace merrowin::engine
