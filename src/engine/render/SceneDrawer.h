#pragma once

#include "engine/Color.h"
#include "engine/Disposable.h"
#include "engine/input/PointerInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

class Camera;
class Drawable;
class Engine;
class RenderBackend;

// Draws an engine's scene once per frame, in its Draw phase, through a backend: the background, then
// for each active camera in order of depth, every active drawable of the camera's space, ordered by
// sorting layer, sorting order and scene order. A user-interface drawable takes the sorting of the
// nearest canvas above it that overrides sorting. With no camera only the background shows. The
// user-interface raycast targets drawn go to the engine's pointer input, for the next frame's presses.
class SceneDrawer {
public:
    SceneDrawer(Engine& engine, RenderBackend& backend);
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    void SetBackground(const Color& color) { mFrame.SetClearColor(color); }
    // The sorting layers, first drawn first. A drawable on a layer not listed draws on "Default"
    // (warned once per name), which is first when it is not listed either.
    void SetSortingLayers(std::vector<std::string> names) { mSortingLayers = std::move(names); }

    // Builds this frame's list and hands it to the backend (the Draw phase does this).
    void DrawFrame();
    // What `camera` alone shows now, drawn off the screen: the part `area` covers (screen space, cut
    // to the screen). None when the backend draws no pixels.
    std::optional<PixelImage> Capture(const Camera& camera, const Rect& area);

    // The drawer made last for that engine and still there; null when it has none.
    static SceneDrawer* Of(const Engine& engine);

private:
    struct Sorting {
        std::size_t rank;
        int order;
    };
    std::size_t LayerRank(const std::string& name);
    Sorting SortingOf(const Drawable& drawable);
    // Draws into `list` what the cameras show (all active ones, or only `only`), in order of depth;
    // collects the raycast targets drawn when asked.
    void Build(DrawList& list, const Camera* only, std::vector<PointerInput::RaycastTarget>* targets);

    Engine& mEngine;
    RenderBackend& mBackend;
    DrawList mFrame;
    std::vector<std::string> mSortingLayers{"Default"};
    std::set<std::string, std::less<>> mUnknownLayers;
    Subscription mHook;
};

} // namespace merrowin::engine
