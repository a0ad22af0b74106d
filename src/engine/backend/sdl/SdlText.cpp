#include "engine/backend/sdl/SdlText.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlConvert.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <system_error>

namespace merrowin::engine {

namespace {

constexpr long KEEP_UNUSED_FRAMES = 120;
constexpr std::size_t MAX_FONT_SIZES = 64;

int PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 1000);
}

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::filesystem::path FindFont(const std::filesystem::path& setting, const char* environment,
                               std::span<const std::filesystem::path> defaults) {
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
    if (Font(16) == nullptr) {
        TTF_Quit();
        throw BackendError("cannot open the font " + mFile.string() + ": " + TTF_GetError());
    }
}

SdlText::~SdlText() {
    for (auto& [key, rendered] : mRendered)
        SDL_DestroyTexture(rendered.texture);
    for (auto& [size, font] : mFonts)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* SdlText::Font(int pixels) const {
    if (const auto it = mFonts.find(pixels); it != mFonts.end()) return it->second;
    if (mFonts.size() >= MAX_FONT_SIZES) { // sizes animated by a tween: start over rather than grow
        for (auto& [cached, font] : mFonts)
            TTF_CloseFont(font);
        mFonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(mFile.c_str(), pixels);
    if (font != nullptr) mFonts.emplace(pixels, font);
    return font;
}

glm::vec2 SdlText::Measure(std::string_view text, float size) const {
    TTF_Font* font = Font(PixelSize(size));
    if (font == nullptr) return {0, 0};
    int widest = 0, lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string line(text.substr(start, end == std::string_view::npos ? end : end - start));
        int width = 0, height = 0;
        if (!line.empty() && TTF_SizeUTF8(font, line.c_str(), &width, &height) == 0)
            widest = std::max(widest, width);
        ++lines;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return {static_cast<float>(widest), static_cast<float>(lines * TTF_FontLineSkip(font))};
}

void SdlText::Draw(const draw::Text& text, float outputHeight) {
    if (text.text.empty()) return;
    const int pixels = PixelSize(text.style.size);
    TTF_Font* font = Font(pixels);
    if (font == nullptr) return;

    const int align = text.style.horizontal == HorizontalAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                      : text.style.horizontal == HorizontalAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                         : TTF_WRAPPED_ALIGN_RIGHT;
    std::string key = std::to_string(pixels) + '/' + std::to_string(align) + '/' + text.text;
    auto it = mRendered.find(key);
    if (it == mRendered.end()) {
        TTF_SetFontWrappedAlign(font, align);
        // White, so the colour of each draw can tint it; a wrap length of 0 breaks lines at '\n' only.
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), {255, 255, 255, 255}, 0);
        if (surface == nullptr) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
        const int width = surface->w, height = surface->h;
        SDL_FreeSurface(surface);
        if (texture == nullptr) return;
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        it = mRendered.emplace(std::move(key), Rendered{texture, width, height, mFrame}).first;
    }
    Rendered& rendered = it->second;
    rendered.lastFrame = mFrame;

    const glm::vec2 size(static_cast<float>(rendered.width), static_cast<float>(rendered.height));
    const glm::vec2 corner = AlignBlock(text.area, size, text.style.horizontal, text.style.vertical);
    const SDL_FRect target{std::round(corner.x), std::round(outputHeight - corner.y - size.y), size.x,
                           size.y};
    const SDL_Color color = ToSdlColor(text.style.color);
    SDL_SetTextureColorMod(rendered.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(rendered.texture, color.a);
    SDL_RenderCopyF(mRenderer, rendered.texture, nullptr, &target);
}

void SdlText::EndFrame() {
    ++mFrame;
    for (auto it = mRendered.begin(); it != mRendered.end();) {
        if (mFrame - it->second.lastFrame > KEEP_UNUSED_FRAMES) {
            SDL_DestroyTexture(it->second.texture);
            it = mRendered.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace merrowin::engine
