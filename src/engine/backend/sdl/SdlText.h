#pragma once

#include "engine/render/DrawList.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace merrowin::engine {

// Where DejaVu Sans lives on the usual distributions.
inline const std::filesystem::path DEFAULT_FONT_FILES[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
};

// The font file to use: `setting` when given, else `environment` (the value of MERROWIN_FONT) when
// set, else the first of `defaults` that exists. Throws BackendError saying what was looked for.
std::filesystem::path FindFont(const std::filesystem::path& setting, const char* environment,
                               std::span<const std::filesystem::path> defaults);

// SDL2_ttf text: one font file, opened at each pixel size asked for, and the rendered lines kept as
// textures while they are drawn.
class SdlText {
public:
    // Throws BackendError when the file is not a font SDL2_ttf can open.
    SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    glm::vec2 Measure(std::string_view text, float size) const;
    // `outputHeight` turns the engine's y-up screen space into SDL's rows.
    void Draw(const draw::Text& text, float outputHeight);
    // Drops the textures of texts not drawn for a while.
    void EndFrame();

private:
    struct Rendered {
        SDL_Texture* texture;
        int width;
        int height;
        long lastFrame;
    };
    TTF_Font* Font(int pixels) const;

    SDL_Renderer* mRenderer;
    std::filesystem::path mFile;
    mutable std::map<int, TTF_Font*> mFonts;
    std::map<std::string, Rendered, std::less<>> mRendered;
    long mFrame = 0;
};

} // namespace merrowin::engine
