#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_Color;

namespace merrowin::engine {

class AudioOutput;
class Engine;
class SdlAudio;
class SdlImages;
class SdlText;

// The window backend could not start: no display, no font, SDL failing. The message says which.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SdlBackendOptions {
    // Draw into an image in memory with the software renderer: no display and no sound needed.
    bool offscreen = false;
    glm::ivec2 size{540, 960}; // the window's first size, or the image's size
    std::string title = "Merrowin";
    std::filesystem::path font; // empty: $MERROWIN_FONT, else DejaVu Sans
    bool audio = true;          // windows only
};

// SDL2 behind the engine: a resizable window with an accelerated renderer (the software one when
// that fails) or an off-screen image; SDL2_ttf text, SDL2_image sprites, SDL2_mixer sound; mouse and
// touch as pointer events. Screen positions are converted to the engine's screen space (Geometry.h).
class SdlBackend final : public RenderBackend {
public:
    // Throws BackendError when SDL cannot start, when there is no display (SDL's invisible "offscreen"
    // and "dummy" video drivers count as none unless SDL_VIDEODRIVER names them), or when no font
    // is found.
    explicit SdlBackend(const SdlBackendOptions& options);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void Render(const DrawList& frame) override;
    glm::vec2 MeasureText(std::string_view text, float size) const override;
    // Through a render target of the output's size, in the window and off-screen alike.
    std::optional<PixelImage> ReadPixels(const DrawList& frame, const Rect& area) override;

    // Hands the engine what arrived since the last call: the drawable size as its screen size, mouse
    // and touch presses as pointer events, and a quit when the window is closed.
    void PollEvents(Engine& engine);
    // Writes the frame drawn last as a PNG (off-screen only). Throws BackendError.
    void Screenshot(const std::filesystem::path& file) const;

    // Null without an audio device: the game is then silent.
    AudioOutput* Audio() const;
    bool IsOffscreen() const { return mSurface != nullptr; }
    // The window (null off-screen), for what only the app does with it: its title, icon, size.
    SDL_Window* Window() const { return mWindow; }
    // The renderer SDL chose ("software", "opengl", ...).
    std::string RendererName() const;
    glm::ivec2 OutputSize() const;

private:
    void Release();
    void DrawCommands(const DrawList& frame);
    void FillConvex(const std::vector<glm::vec2>& outline, const Color& color);
    void Execute(const DrawCommand& command);
    static SDL_Color SpriteTint(const Sprite& sprite, const Color& tint, bool grayscale = false);
    // Adds an image's triangles to the vertices of the next geometry call.
    void AppendImageMesh(const Rect& rect, float rotation, const ImageFill& fill, const Rect& uv,
                         const SDL_Color& color);
    void SetClip(const std::optional<Rect>& clip);
    glm::vec2 ToSdl(glm::vec2 screen) const;

    std::uint32_t mSubsystems = 0;
    SDL_Window* mWindow = nullptr;
    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::unique_ptr<SdlImages> mImages;
    std::unique_ptr<SdlText> mText;
    std::unique_ptr<SdlAudio> mAudio;
    float mOutputHeight = 0;
    bool mClipEmpty = false;
    std::vector<glm::vec2> mOutline;
    std::vector<MeshVertex> mMesh;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
};

} // namespace merrowin::engine
