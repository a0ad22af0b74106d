#pragma once

#include "engine/assets/Sprite.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace merrowin::engine {

// The textures sprites draw with, made when first drawn and let go once nothing has drawn them for a
// while (a closed window's art is made again if it opens again): a sprite's image file decoded by
// SDL2_image, or its shape drawn in white for the tint to colour.
class SdlImages {
public:
    explicit SdlImages(SDL_Renderer* renderer);
    ~SdlImages();
    SdlImages(const SdlImages&) = delete;
    SdlImages& operator=(const SdlImages&) = delete;

    // Null when not even the shape can be made (SDL out of memory). A grayscale texture is the file's
    // pixels without their hue (a shape is white either way).
    SDL_Texture* TextureOf(const Sprite& sprite, bool grayscale = false);
    // Drops the textures not drawn for KEEP_UNUSED_FRAMES frames.
    void EndFrame();

    // Longer than a text's: decoding a file again costs more than rendering a line.
    static constexpr long KEEP_UNUSED_FRAMES = 300;
    // Textures held now (files that failed to load not counted).
    std::size_t KeptTextures() const;

private:
    struct Kept {
        SDL_Texture* texture; // null: the file failed to load (reported once, and never dropped)
        long lastFrame;
    };
    SDL_Texture* FileTexture(const std::filesystem::path& file);
    SDL_Texture* GrayFileTexture(const std::filesystem::path& file);
    SDL_Texture* ShapeTexture(const Sprite& sprite);
    SDL_Texture* Use(Kept& kept) {
        kept.lastFrame = mFrame;
        return kept.texture;
    }

    SDL_Renderer* mRenderer;
    std::map<std::filesystem::path, Kept> mFiles;
    std::map<std::filesystem::path, Kept> mGrayFiles;
    std::map<std::tuple<int, int, int, int>, Kept> mShapes;
    long mFrame = 0;
};

} // namespace merrowin::engine
