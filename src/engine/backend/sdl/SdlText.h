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
// textures while they are drawn. A size or a text left unused for a while is let go. A text too large
// to draw (wider or taller than the renderer's largest texture, or more pixels than a few screens) is
// refused with one warning and not rendered again while it keeps being asked for.
class SdlText {
public:
    // Throws BackendError when the file is not a font SDL2_ttf can open.
    SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Frames a text's texture or a font size is kept while nothing uses it.
    static constexpr long KEEP_UNUSED_FRAMES = 120;
    // A text's texture may hold at most this many screens of pixels.
    static constexpr int MAX_SCREENS = 4;

    glm::vec2 Measure(std::string_view text, float size) const;
    // `outputHeight` turns the engine's y-up screen space into SDL's rows.
    void Draw(const draw::Text& text, float outputHeight);
    // Drops the textures of texts and the font sizes not used for a while.
    void EndFrame();

    // What is held now: the sizes the font is open at and the texts kept (refused ones included).
    std::size_t OpenFontSizes() const { return mFonts.size(); }
    std::size_t KeptTexts() const { return mRendered.size(); }

private:
    struct Rendered {
        SDL_Texture* texture; // null: refused as too large
        int width;
        int height;
        long lastFrame;
    };
    struct OpenFont {
        TTF_Font* font;
        long lastFrame;
    };
    TTF_Font* Font(int pixels) const;
    // The block the lines of `text` fill at `font`, in pixels.
    static glm::ivec2 Extent(TTF_Font* font, std::string_view text);
    // Why a block of that size is not drawn; empty when it fits.
    std::string TooLarge(glm::ivec2 block) const;

    SDL_Renderer* mRenderer;
    std::filesystem::path mFile;
    glm::ivec2 mMaxTexture{0, 0}; // 0: the renderer sets no limit
    mutable std::map<int, OpenFont> mFonts;
    std::map<std::string, Rendered, std::less<>> mRendered;
    long mFrame = 0;
};

} // namespace merrowin::engine
