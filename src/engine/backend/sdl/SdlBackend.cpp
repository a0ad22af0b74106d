/*
 * Draws a frame's command list with an SDL renderer, either in a window or into an off-screen
 * surface, and feeds SDL's events to the engine. Render and ReadPixels share DrawCommands, which
 * replays the list through Execute; only Render presents the result. The engine's coordinates have
 * y going up from the bottom and SDL's go down from the top, so drawing, clipping, captures and
 * pointer positions are all flipped by the output height. Vertex, index, outline and mesh buffers
 * are members reused from one command to the next, so their contents last only until the next
 * draw.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/Sprite.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlConvert.h"
#include "engine/backend/sdl/SdlImages.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/render/Shapes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace merrowin::engine {

namespace {

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

// SDL falls back to drivers that show nothing when there is no display; a window there is no window,
// unless asked for by name.
bool IsInvisibleDriver(const char* driver) {
    // A null driver counts as visible here, so the caller may put the name into its error text
    // without a check.
    if (driver == nullptr || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return false;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked == nullptr || std::strstr(asked, driver) == nullptr;
}

// SDL's software renderer draws two triangles that make an axis-parallel rectangle as a scaled blit,
// which cannot turn a picture a quarter turn: an image turned by 90 degrees came out flipped. A fan
// about the centre keeps such a quad off that path (only then: at 45 degrees the fan's own halves
// would make such rectangles).
bool QuarterTurn(float degrees) {
    // Whole half turns drop out first: 270 and -90 both leave 90 and match, while 180 leaves 0 and
    // 45 stays 45. The tolerance takes in angles that rounding has moved slightly.
    return std::abs(std::fmod(std::abs(degrees), 180.0f) - 90.0f) < 0.01f;
}

// Replaces the two triangles of a quad by four that meet in its centre, 12 vertices in all. A mesh
// of any other size is left as it is.
void FanAboutCentre(std::vector<MeshVertex>& mesh) {
    if (mesh.size() != 6) return;
    // Vertices 0, 1 and 2 are the first triangle and 5 is the corner it lacks, which gives the
    // four corners in order around the quad.
    const MeshVertex corners[4] = {mesh[0], mesh[1], mesh[2], mesh[5]};
    // Corners 0 and 2 lie on a diagonal, so their midpoint is the centre, for the texture
    // coordinates as well.
    const MeshVertex centre{(corners[0].position + corners[2].position) * 0.5f,
                            (corners[0].uv + corners[2].uv) * 0.5f};
    mesh.clear();
    for (int i = 0; i < 4; ++i)
        mesh.insert(mesh.end(), {centre, corners[i], corners[(i + 1) % 4]});
}

} // namespace

SdlBackend::SdlBackend(const SdlBackendOptions& options) {
    const std::uint32_t subsystems = options.offscreen ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    if (SDL_InitSubSystem(subsystems) != 0) throw BackendError(SdlError("SDL cannot start"));
    // Noted only after the start succeeded, so that Release gives back exactly what was taken.
    mSubsystems = subsystems;
    // A constructor that throws gets no destructor call, so the handles made so far are released
    // in the catch block.
    try {
        // A size of zero or less is raised to one pixel.
        const int width = std::max(options.size.x, 1), height = std::max(options.size.y, 1);
        if (options.offscreen) {
            mSurface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (mSurface == nullptr) throw BackendError(SdlError("cannot make the off-screen image"));
            // The renderer draws straight into mSurface, which is what Screenshot saves later. The
            // surface must therefore outlive the renderer.
            mRenderer = SDL_CreateSoftwareRenderer(mSurface);
        } else {
            if (const char* driver = SDL_GetCurrentVideoDriver(); IsInvisibleDriver(driver))
                throw BackendError(std::string("no display (SDL would draw with its invisible \"") + driver +
                                   "\" video driver)");
            mWindow = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
            if (mWindow == nullptr) throw BackendError(SdlError("cannot open a window"));
            mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            // The second try does without acceleration and vertical sync, so a machine without a
            // usable graphics driver still gets a picture.
            if (mRenderer == nullptr) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
        }
        if (mRenderer == nullptr) throw BackendError(SdlError("cannot make a renderer"));
        // Shapes drawn without a texture take their blending from the renderer. Without this their
        // alpha would be ignored.
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);

        mText = std::make_unique<SdlText>(
            mRenderer, FindFont(options.font, std::getenv("MERROWIN_FONT"), DEFAULT_FONT_FILES));
        mImages = std::make_unique<SdlImages>(mRenderer);
        // Off-screen runs never open a sound device, even when audio is asked for.
        if (options.audio && !options.offscreen) mAudio = std::make_unique<SdlAudio>();
        // Gives ToSdl a valid height before the first frame is drawn.
        mOutputHeight = static_cast<float>(OutputSize().y);
    } catch (...) {
        Release();
        throw;
    }
}

SdlBackend::~SdlBackend() {
    Release();
}

// Takes everything down in the reverse order of its making. The text and image helpers were given
// the renderer and go before it, and the renderer goes before the window or surface it draws to.
// The constructor calls this when only some of the parts exist, so each handle is tested, and
// clearing them makes a second call do nothing.
void SdlBackend::Release() {
    mAudio.reset();
    mImages.reset();
    mText.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (mSurface) SDL_FreeSurface(mSurface);
    mRenderer = nullptr;
    mWindow = nullptr;
    mSurface = nullptr;
    if (mSubsystems) SDL_QuitSubSystem(mSubsystems);
    mSubsystems = 0;
}

AudioOutput* SdlBackend::Audio() const {
    // A mixer that failed to open is reported as no output at all, so callers have just the null
    // case to handle.
    return mAudio && mAudio->IsOpen() ? mAudio.get() : nullptr;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(mRenderer, &info) == 0 ? info.name : "";
}

glm::ivec2 SdlBackend::OutputSize() const {
    int width = 0, height = 0;
    // Asks for pixels, not window points; the two differ on high-density screens. While a render
    // target is set, this is the target's size.
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    return {width, height};
}

glm::vec2 SdlBackend::MeasureText(std::string_view text, float size) const {
    return mText->Measure(text, size);
}

glm::vec2 SdlBackend::ToSdl(glm::vec2 screen) const {
    // On an output 600 high, y = 100 becomes 500. The x axis is the same in both systems.
    return {screen.x, mOutputHeight - screen.y};
}

void SdlBackend::SetClip(const std::optional<Rect>& clip) {
    // An empty clip is remembered as a flag and not passed to SDL. Execute skips all drawing while
    // it is set.
    mClipEmpty = clip && clip->IsEmpty();
    if (!clip || mClipEmpty) {
        SDL_RenderSetClipRect(mRenderer, nullptr);
        return;
    }
    // Edges are rounded outward so that a partly covered pixel stays visible: x = 10.4 with width
    // 20.2 gives left 10 and right 31.
    const int left = static_cast<int>(std::floor(clip->x)),
              right = static_cast<int>(std::ceil(clip->x + clip->width));
    // The flip swaps the edges, so the upper one comes from y + height. With output height 600, y
    // = 100.5 and height 50, top is floor(449.5) = 449 and bottom is ceil(499.5) = 500.
    const int top = static_cast<int>(std::floor(mOutputHeight - clip->y - clip->height));
    const int bottom = static_cast<int>(std::ceil(mOutputHeight - clip->y));
    const SDL_Rect rect{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(mRenderer, &rect);
}

// Fills the outline as a fan of triangles from its first point. That is right only for convex
// outlines; in others some triangles would cover area outside the shape. Fewer than three points
// draw nothing.
void SdlBackend::FillConvex(const std::vector<glm::vec2>& outline, const Color& color) {
    if (outline.size() < 3) return;
    const SDL_Color sdlColor = ToSdlColor(color);
    mVertices.clear();
    for (const glm::vec2 point : outline) {
        const glm::vec2 p = ToSdl(point);
        mVertices.push_back({{p.x, p.y}, sdlColor, {0, 0}});
    }
    mIndices.clear();
    // n points give n - 2 triangles: a rectangle becomes (0, 1, 2) and (0, 2, 3).
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
        mIndices.insert(mIndices.end(), {0, i, i + 1});
    SDL_RenderGeometry(mRenderer, nullptr, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
}

// Multiplies the sprite's own colour by the command's tint. For grayscale the product is then
// reduced to its brightness, with alpha kept: (1, 0.5, 0) becomes 0.299 + 0.2935 = 0.5925 in all
// three channels. The texture is requested in grayscale separately, as gray pixels under a
// coloured tint would come out coloured.
SDL_Color SdlBackend::SpriteTint(const Sprite& sprite, const Color& tint, bool grayscale) {
    const glm::vec4 own = sprite.Color();
    Color color{own.x * tint.r, own.y * tint.g, own.z * tint.b, own.w * tint.a};
    if (grayscale) {
        const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        color = {luma, luma, luma, color.a};
    }
    return ToSdlColor(color);
}

// Adds to mVertices without clearing it, so that a sliced image can collect its pieces. The caller
// clears it before the first piece.
void SdlBackend::AppendImageMesh(const Rect& rect, float rotation, const ImageFill& fill, const Rect& uv,
                                 const SDL_Color& color) {
    BuildImageMesh(rect, rotation, fill, mMesh, uv);
    // Has to come before the loop, which copies the mesh into the vertices to be drawn.
    if (QuarterTurn(rotation)) FanAboutCentre(mMesh);
    for (const MeshVertex& vertex : mMesh) {
        const glm::vec2 p = ToSdl(vertex.position);
        mVertices.push_back({{p.x, p.y}, color, {vertex.uv.x, vertex.uv.y}});
    }
}

void SdlBackend::Execute(const DrawCommand& command) {
    // Clip commands are handled before the test for an empty clip, or nothing could ever lift one.
    if (const auto* push = std::get_if<draw::PushClip>(&command)) return SetClip(push->rect);
    // The command carries the clip to return to, so no stack is kept here.
    if (const auto* pop = std::get_if<draw::PopClip>(&command)) return SetClip(pop->restored);
    if (mClipEmpty) return;

    mOutline.clear();
    if (const auto* fill = std::get_if<draw::FillRect>(&command)) {
        // A plain rectangle is a rounded one with radius 0 and no arc segments.
        AppendRoundedRect(mOutline, fill->rect, 0, 0);
        FillConvex(mOutline, fill->color);
    } else if (const auto* rounded = std::get_if<draw::FillRoundedRect>(&command)) {
        AppendRoundedRect(mOutline, rounded->rect, rounded->radius, ArcSegments(rounded->radius));
        FillConvex(mOutline, rounded->color);
    } else if (const auto* circle = std::get_if<draw::FillCircle>(&command)) {
        AppendEllipse(mOutline, circle->center, glm::vec2(circle->radius), ArcSegments(circle->radius));
        FillConvex(mOutline, circle->color);
    } else if (const auto* polygon = std::get_if<draw::FillPolygon>(&command)) {
        FillConvex(polygon->points, polygon->color);
    } else if (const auto* line = std::get_if<draw::Line>(&command)) {
        const glm::vec2 along = line->to - line->from;
        const float length = glm::length(along);
        // Written as a negation so that NaN is turned away together with zero. Either would spoil
        // the division below.
        if (!(length > 0)) return;
        // The line is a rectangle reaching half its width to each side. From (0, 0) to (10, 0) at
        // width 4, side is (0, 2) and the corners are (0, -2), (10, -2), (10, 2) and (0, 2). The
        // ends are not extended.
        const glm::vec2 side = glm::vec2(-along.y, along.x) / length * (line->width * 0.5f);
        mOutline.insert(mOutline.end(),
                        {line->from - side, line->to - side, line->to + side, line->from + side});
        FillConvex(mOutline, line->color);
    } else if (const auto* image = std::get_if<draw::Image>(&command)) {
        SDL_Texture* texture = mImages->TextureOf(*image->sprite, image->grayscale);
        // Without a texture the command draws nothing.
        if (texture == nullptr) return;
        mVertices.clear();
        AppendImageMesh(image->rect, image->rotation, image->fill, image->uv,
                        SpriteTint(*image->sprite, image->tint, image->grayscale));
        // With no index list, SDL takes the vertices three at a time as separate triangles.
        SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr,
                           0);
    } else if (const auto* sliced = std::get_if<draw::SlicedImage>(&command)) {
        SDL_Texture* texture = mImages->TextureOf(*sliced->sprite, sliced->grayscale);
        if (texture == nullptr) return;
        const SDL_Color color = SpriteTint(*sliced->sprite, sliced->tint, sliced->grayscale);
        mVertices.clear();
        // All pieces go into one vertex list, so the whole sliced image takes a single draw call
        // with one texture and one tint.
        sliced->ForEachPiece([&](const Rect& piece, const Rect& uv) {
            AppendImageMesh(piece, sliced->rotation, {}, uv, color);
        });
        SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr,
                           0);
    } else if (const auto* text = std::get_if<draw::Text>(&command)) {
        mText->Draw(*text, mOutputHeight);
    }
}

// Draws the list to whatever target is current and does not present it, which lets a capture use
// it too.
void SdlBackend::DrawCommands(const DrawList& frame) {
    // Read for each frame, since the window can be resized between two of them.
    mOutputHeight = static_cast<float>(OutputSize().y);
    // Also resets mClipEmpty, so a list that ended inside an empty clip cannot blank the next one.
    SetClip(std::nullopt);
    const SDL_Color clear = ToSdlColor(frame.ClearColor());
    SDL_SetRenderDrawColor(mRenderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(mRenderer);
    for (const auto& command : frame.Commands())
        Execute(command);
    SetClip(std::nullopt);
}

void SdlBackend::Render(const DrawList& frame) {
    DrawCommands(frame);
    SDL_RenderPresent(mRenderer);
    // The helpers' end-of-frame calls are made here and not in DrawCommands, so a capture does not
    // count as a frame for them.
    mText->EndFrame();
    mImages->EndFrame();
}

// Draws the frame again into a texture of its own and copies out the part asked for, leaving the
// shown picture alone. An area that misses the screen gives an empty image, while a failure in SDL
// gives nullopt, so callers can tell the two apart.
std::optional<PixelImage> SdlBackend::ReadPixels(const DrawList& frame, const Rect& area) {
    const glm::ivec2 output = OutputSize();
    // Whole pixels of the area that lie on the screen; SDL counts rows from the top.
    const int left = std::max(0, static_cast<int>(std::floor(area.x)));
    const int bottom = std::max(0, static_cast<int>(std::floor(area.y)));
    // Right and top are exclusive: x = 10.2 with width 5.5 gives left 10 and right 16, which is 6
    // pixels.
    const int right = std::min(output.x, static_cast<int>(std::ceil(area.x + area.width)));
    const int top = std::min(output.y, static_cast<int>(std::ceil(area.y + area.height)));
    PixelImage image;
    if (right <= left || top <= bottom) return image;
    // The target has the full output size and not just the area's, so that DrawCommands computes
    // the same coordinates as for the screen.
    SDL_Texture* target =
        SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, output.x, output.y);
    if (target == nullptr) {
        Log::Error(std::string("no render target for a capture: ") + SDL_GetError());
        return std::nullopt;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, target);
    DrawCommands(frame);
    image.width = right - left;
    image.height = top - bottom;
    // Three bytes per pixel with no padding between rows.
    const int pitch = image.width * 3;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(image.height));
    // SDL's first row is the area's upper edge: with output height 600, top 150 and bottom 100,
    // reading starts at row 450 and takes 50 rows.
    const SDL_Rect rect{left, output.y - top, image.width, image.height};
    // Must happen while the texture is still the target, because SDL reads from the current one.
    const bool read = SDL_RenderReadPixels(mRenderer, &rect, SDL_PIXELFORMAT_RGB24, rows.data(), pitch) == 0;
    if (!read) Log::Error(std::string("a capture could not be read: ") + SDL_GetError());
    // The old target is restored and the texture destroyed before the result is tested, so a
    // failed read leaves nothing behind.
    SDL_SetRenderTarget(mRenderer, previous);
    SDL_DestroyTexture(target);
    if (!read) return std::nullopt;
    // Bottom row first, as the screen is addressed.
    image.rgb.resize(rows.size());
    // Row 0 from SDL is the top one and goes last: in an image 50 high it lands in row 49.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(y) * pitch, pitch,
                    image.rgb.begin() + static_cast<std::ptrdiff_t>(image.height - 1 - y) * pitch);
    return image;
}

// Updates the engine's resolution first, then empties SDL's event queue into its pointer and
// keyboard input. Positions are converted to pixels counted from the bottom left, the same system
// the drawing commands use.
void SdlBackend::PollEvents(Engine& engine) {
    const glm::ivec2 output = OutputSize();
    // With an output size of zero the last resolution is kept.
    if (output.x > 0 && output.y > 0) engine.GetScreen().SetResolution(output.x, output.y);
    // Mouse positions are in window points, which differ from pixels on high-density screens.
    glm::vec2 pointScale(1.0f);
    // There is no window off-screen, and the scale stays 1.
    if (mWindow) {
        int width = 0, height = 0;
        SDL_GetWindowSize(mWindow, &width, &height);
        if (width > 0 && height > 0)
            pointScale = glm::vec2(output) / glm::vec2(static_cast<float>(width), static_cast<float>(height));
    }
    // For a window of 800 x 600 points with 1600 x 1200 pixels the scale is 2, so a click at (100,
    // 50) becomes (200, 1200 - 100) = (200, 1100).
    const auto mouse = [&](int x, int y) {
        return glm::vec2(static_cast<float>(x) * pointScale.x,
                         static_cast<float>(output.y) - static_cast<float>(y) * pointScale.y);
    };
    // Fingers come as fractions of the window from its top left, so the point scale plays no part:
    // (0.5, 0.25) on 800 x 600 pixels is (400, 450).
    const auto finger = [&](float x, float y) { return glm::vec2(x, 1.0f - y) * glm::vec2(output); };

    PointerInput& input = engine.GetInput();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            // The loop goes on, so events queued behind the quit are still delivered.
            engine.Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as fingers too; only the left button taps.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN)
                input.PushDown(PointerInput::MOUSE_POINTER_ID, mouse(event.button.x, event.button.y));
            else
                input.PushUp(PointerInput::MOUSE_POINTER_ID, mouse(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            // Each finger passes its own id, which keeps several touches apart.
            input.PushDown(event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.PushUp(event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so hovering is not reported. Motion
            // that SDL makes up from touches is dropped, as the finger events already carry it.
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK) != 0)
                input.PushMove(PointerInput::MOUSE_POINTER_ID, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERMOTION:
            input.PushMove(event.tfinger.fingerId, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive here as finished text; the key cases below cover only
            // editing and control keys.
            engine.GetKeyboard().PushText(event.text.text);
            break;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
            case SDLK_BACKSPACE:
                engine.GetKeyboard().PushKey(Key::Backspace);
                break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                engine.GetKeyboard().PushKey(Key::Enter);
                break;
            case SDLK_LEFT:
                engine.GetKeyboard().PushKey(Key::Left);
                break;
            case SDLK_RIGHT:
                engine.GetKeyboard().PushKey(Key::Right);
                break;
            case SDLK_ESCAPE:
            // The back key of Android devices acts as Escape.
            case SDLK_AC_BACK:
                engine.GetKeyboard().PushKey(Key::Escape);
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
}

// Saves what the off-screen surface holds, which is the frame rendered last. With a window there
// is no surface, and the call throws before it touches the disk.
void SdlBackend::Screenshot(const std::filesystem::path& file) const {
    if (mSurface == nullptr) throw BackendError("screenshots are taken off-screen only");
    // The picture is written under a temporary name beside the target and then renamed, so a write
    // that breaks off does not damage an existing file of that name.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (IMG_SavePNG(mSurface, temporary.c_str()) != 0)
        throw BackendError("cannot write the screenshot " + file.string() + ": " + IMG_GetError());
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw BackendError("cannot write the screenshot " + file.string() + ": " + error.message());
    }
}

} // namespace merrowin::engine
