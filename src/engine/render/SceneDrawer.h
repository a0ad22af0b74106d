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
class Graphic;
class GameObject;
struct OrthographicView;
class RenderBackend;

// Draws an engine's scene once per frame, in its Draw phase, through a backend: first the
// user-interface layout pass (UILayout), then the background, then for each active camera in order of
// depth, every active drawable of the camera's space, ordered by sorting layer, sorting order and
// scene order. A user-interface drawable takes the sorting of the nearest canvas above it that
// overrides sorting, the alpha of the canvas groups above it, and the clip of the rect masks above it
// (one lying wholly outside its masks is not drawn). With no camera only the background shows. The
// user-interface raycast targets drawn (less those under a canvas group that does not block
// raycasts) go to the engine's pointer input, for the next frame's presses. While it lives, the
// backend is the user interface's text metrics.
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
    // What the canvases, groups and masks above a drawable give it.
    struct Inherited {
        bool hasSorting = false;
        Sorting sorting{0, 0};
        float alpha = 1;
        bool blocksRaycasts = true;
        int mask = -1;
    };
    struct Entry {
        Drawable* drawable;
        Graphic* graphic; // the same, when it is a user-interface graphic
        Sorting sorting;
        float alpha;
        bool blocksRaycasts;
        int mask;
    };
    struct Mask {
        const Component* rect; // the mask's rect transform (null: none, clips nothing)
        int parent;
    };
    std::size_t LayerRank(const std::string& name);
    void Collect(const GameObject& object, Inherited inherited);
    // Draws into `list` what the cameras show (all active ones, or only `only`), in order of depth;
    // collects the raycast targets drawn when asked.
    void Build(DrawList& list, const Camera* only, std::vector<PointerInput::RaycastTarget>* targets);
    // The screen clip of mask `index` (its chain of masks) for the current camera.
    const Rect& MaskClip(int index, const OrthographicView& view);

    Engine& mEngine;
    RenderBackend& mBackend;
    DrawList mFrame;
    std::vector<const Camera*> mCameras;
    std::vector<Entry> mEntries;
    std::vector<Mask> mMasks;
    std::vector<Rect> mMaskClips;
    std::vector<char> mMaskClipKnown;
    std::vector<std::string> mSortingLayers{"Default"};
    std::set<std::string, std::less<>> mUnknownLayers;
    Subscription mHook;
};

} // namespace merrowin::engine
