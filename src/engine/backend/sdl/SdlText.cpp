/*
 * Finds the font file, then measures and draws text with it through two caches: the font opened
 * per pixel size, and whole text blocks rendered as white textures. Draw looks a block up by size,
 * alignment and content, renders it on a miss, then tints and places it. Measure shares the size
 * rounding and the line measuring with Draw, but renders nothing. Both caches are stamped with the
 * frame counter that EndFrame advances before it drops what has gone unused.
 */
#include "engine/backend/sdl/SdlText.h"

#include "engine/Log.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlConvert.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace merrowin::engine {

namespace {

constexpr std::size_t MAX_FONT_SIZES = 64;

// Measure and Draw both round here, so they agree on the size: 15.6 opens the font at 16, and 0
// opens it at 1.
int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
}

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::filesystem::path FindFont(const std::filesystem::path& setting, const char* environment,
                               std::span<const std::filesystem::path> defaults) {
    // A font named explicitly must exist: a missing one throws and does not fall through to the
    // next source.
    const auto named = [](const std::filesystem::path& file, const char* source) {
        if (!IsFile(file)) throw BackendError("font file not found: " + file.string() + " (" + source + ")");
        return file;
    };
    if (!setting.empty()) return named(setting, "the font setting");
    if (environment != nullptr && *environment != '\0') return named(environment, "MERROWIN_FONT");
    std::string looked;
    for (const auto& file : defaults) {
        if (IsFile(file)) return file;
        looked += (looked.empty() ? "" : ", ") + file.string();
    }
    throw BackendError("no font found (looked for " + looked +
                       "): install fonts-dejavu-core or set MERROWIN_FONT to a TrueType font file");
}

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : mRenderer(renderer), mFile(std::move(fontFile)) {
    if (TTF_Init() != 0) throw BackendError(std::string("SDL2_ttf cannot start: ") + TTF_GetError());
    // If the query fails, the limits stay 0 and TooLarge skips that check.
    if (SDL_RendererInfo info; SDL_GetRendererInfo(mRenderer, &info) == 0)
        mMaxTexture = {info.max_texture_width, info.max_texture_height};
    // Opening one size now proves the file usable at start-up. The destructor does not run when a
    // constructor throws, so the library is shut down here by hand.
    if (Font(16) == nullptr) {
        TTF_Quit();
        throw BackendError("cannot open the font " + mFile.string() + ": " + TTF_GetError());
    }
}

SdlText::~SdlText() {
    for (auto& [key, rendered] : mRendered)
        if (rendered.texture) SDL_DestroyTexture(rendered.texture);
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [size, open] : mFonts)
        TTF_CloseFont(open.font);
    TTF_Quit();
}

// The pointer is borrowed from the cache: a later call for a new size may close every open font,
// and EndFrame may close this one, so use it at once and do not store it.
TTF_Font* SdlText::Font(int pixels) const {
    if (const auto it = mFonts.find(pixels); it != mFonts.end()) {
        it->second.lastFrame = mFrame;
        return it->second.font;
    }
    if (mFonts.size() >= MAX_FONT_SIZES) { // sizes animated by a tween: start over rather than grow
        for (auto& [cached, open] : mFonts)
            TTF_CloseFont(open.font);
        mFonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(mFile.c_str(), pixels);
    // A failed open is not cached, so the next call for that size tries the file again.
    if (font != nullptr) mFonts.emplace(pixels, OpenFont{font, mFrame});
    return font;
}

glm::vec2 SdlText::Measure(std::string_view text, float size) const {
    TTF_Font* font = Font(PixelSize(size));
    if (font == nullptr) return {0, 0};
    return glm::vec2(Extent(font, text));
}

// Lines are counted by their breaks: "a\n\nb" is three lines high, and an empty text is still one
// line high with width 0.
glm::ivec2 SdlText::Extent(TTF_Font* font, std::string_view text) {
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // SDL2_ttf needs a terminated string, which a view does not promise, hence the copy. On
        // the last line the count is npos, which takes the rest of the text.
        const std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
        int width = 0, height = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0)
            widest = std::max(widest, width);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {widest, lines * TTF_FontLineSkip(font)};
}

std::string SdlText::TooLarge(glm::ivec2 block) const {
    const auto size = [](glm::ivec2 v) { return std::to_string(v.x) + " x " + std::to_string(v.y); };
    if ((mMaxTexture.x > 0 && block.x > mMaxTexture.x) || (mMaxTexture.y > 0 && block.y > mMaxTexture.y))
        return "beyond the largest texture, " + size(mMaxTexture);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    // Multiplied as long long, since a very wide and tall block could overflow int. On a 540 x 960
    // output the limit is 4 * 540 * 960 = 2,073,600 pixels. An unknown output size leaves this
    // check out.
    const auto pixels = static_cast<long long>(block.x) * block.y;
    if (width > 0 && height > 0 && pixels > static_cast<long long>(MAX_SCREENS) * width * height)
        return "more than " + std::to_string(MAX_SCREENS) + " screens of " + size({width, height});
    return {};
}

void SdlText::Draw(const draw::Text& text, float outputHeight) {
    if (text.text.empty()) return;
    const int pixels = PixelSize(text.style.size);
    TTF_Font* font = Font(pixels);
    if (font == nullptr) return;

    // This aligns the lines against each other within the block; AlignBlock below places the block
    // in its area.
    const int align = text.style.horizontal == HorizontalAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                      : text.style.horizontal == HorizontalAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                         : TTF_WRAPPED_ALIGN_RIGHT;
    // The text comes last, so a slash inside it cannot be confused with the separators. Colour is
    // left out, so copies in different colours share one texture.
    std::string key = std::to_string(pixels) + '/' + std::to_string(align) + '/' + text.text;
    auto it = mRendered.find(key);
    if (it == mRendered.end()) {
        // Remembered, so that the copies of a text (its outline, its shadow) and the next frames do not
        // try again; it goes with the others once unused.
        const auto refuse = [&](glm::ivec2 block, const std::string& reason) {
            // Counts bytes, not characters: when a two-byte character fills bytes 39 and 40, the
            // cut moves back from 40 to 39.
            std::size_t shown = std::min<std::size_t>(text.text.size(), 40);
            while (shown < text.text.size() && (static_cast<unsigned char>(text.text[shown]) & 0xC0) == 0x80)
                --shown; // whole characters only
            Log::Warning("text of " + std::to_string(block.x) + " x " + std::to_string(block.y) +
                         " pixels not drawn (" + reason + "): \"" + text.text.substr(0, shown) +
                         (shown < text.text.size() ? "..." : "") + "\" at " + std::to_string(pixels) + " px");
            // The key is moved away here, so each caller has to return straight after refusing.
            mRendered.emplace(std::move(key), Rendered{nullptr, block.x, block.y, mFrame});
        };
        // Measured first: a text drawn at a size it was not made for would take hundreds of megabytes.
        const glm::ivec2 block = Extent(font, text.text);
        if (const std::string reason = TooLarge(block); !reason.empty()) return refuse(block, reason);
        // The alignment is a setting of the font, which texts of the same size share, so it is set
        // before each rendering.
        TTF_SetFontWrappedAlign(font, align);
        // White, so the colour of each draw can tint it; a wrap length of 0 breaks lines at '\n' only.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, 0);
        if (surface == nullptr) return refuse(block, std::string("SDL2_ttf: ") + TTF_GetError());
        SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
        const int width = surface->w, height = surface->h;
        SDL_FreeSurface(surface);
        if (texture == nullptr) return refuse({width, height}, std::string("SDL: ") + SDL_GetError());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = mRendered.emplace(std::move(key), Rendered{texture, width, height, mFrame}).first;
    }
    Rendered& rendered = it->second;
    // Refused texts are stamped as well, which keeps the refusal in the cache for as long as the
    // text is asked for.
    rendered.lastFrame = mFrame;
    if (rendered.texture == nullptr) return;

    const glm::vec2 size(static_cast<float>(rendered.width), static_cast<float>(rendered.height));
    const glm::vec2 corner = AlignBlock(text.area, size, text.style.horizontal, text.style.vertical);
    // SDL wants the top edge counted downwards: with an output 960 high, a block 20 high at y 100
    // starts at row 840. Rounding puts the texture on whole pixels, which keeps the glyphs sharp.
    const SDL_FRect target{std::round(corner.x), std::round(outputHeight - corner.y - size.y), size.x,
                           size.y};
    const SDL_Color color = ToSdlColor(text.style.color);
    // These settings stay on the texture, so each draw sets them again or it would take the colour
    // of the draw before.
    SDL_SetTextureColorMod(rendered.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rendered.texture, color.a);
    SDL_RenderCopyF(mRenderer, rendered.texture, nullptr, &target);
}

void SdlText::EndFrame() {
    ++mFrame;
    // A refused text holds no texture but is dropped too; if it is asked for again later, it is
    // measured and warned about anew.
    DropUnused(mRendered, mFrame, KEEP_UNUSED_FRAMES, [](Rendered& rendered) {
        if (rendered.texture) SDL_DestroyTexture(rendered.texture);
        return true;
    });
    // A size's glyph cache is the larger part of an open font.
    DropUnused(mFonts, mFrame, KEEP_UNUSED_FRAMES, [](OpenFont& open) {
        // Rendered textures do not depend on the font, so closing a size leaves its cached texts
        // drawable.
        TTF_CloseFont(open.font);
        return true;
    });
}

} // namespace merrowin::engine
