#pragma once

#include "engine/assets/Sprite.h"

#include <filesystem>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace merrowin::engine {

// The textures sprites draw with, made once and kept for the run (like the atlases they come from):
// a sprite's image file decoded by SDL2_image, or its shape drawn in white for the tint to colour.
class SdlImages {
public:
    explicit SdlImages(SDL_Renderer* renderer);
    ~SdlImages();
    SdlImages(const SdlImages&) = delete;
    SdlImages& operator=(const SdlImages&) = delete;

    // Null when not even the shape can be made (SDL out of memory). A grayscale texture is the file's
    // pixels without their hue (a shape is white either way).
    SDL_Texture* TextureOf(const Sprite& sprite, bool grayscale = false);

private:
    SDL_Texture* FileTexture(const std::filesystem::path& file);
    SDL_Texture* GrayFileTexture(const std::filesystem::path& file);
    SDL_Texture* ShapeTexture(const Sprite& sprite);

    SDL_Renderer* mRenderer;
    std::map<std::filesystem::path, SDL_Texture*> mFiles; // null: the file failed to load (reported once)
    std::map<std::filesystem::path, SDL_Texture*> mGrayFiles;
    std::map<std::tuple<int, int, int, int>, SDL_Texture*> mShapes;
};

} // namespace merrowin::engine
