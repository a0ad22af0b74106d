#pragma once

#include "engine/Color.h"
#include "engine/Disposable.h"
#include "engine/input/PointerInput.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace merrowin::engine {

class Camera;
class Drawable;
struct DrawContext;
class Engine;
class Graphic;
class GameObject;
struct OrthographicView;
class RenderBackend;
class TextMetrics;

// Draws an engine's scene once per frame, in its Draw phase, through a backend: first the
// user-interface layout pass (UILayout), then the background, then for each active camera in order of
// depth, every active drawable of the camera's space, ordered by sorting layer, sorting order and
// scene order. A user-interface drawable takes the sorting of the nearest canvas above it that
// overrides sorting, the alpha of the canvas groups above it, and the clip of the rect masks above it
// (one lying wholly outside its masks is not drawn). With no camera only the background shows. The
// user-interface raycast targets drawn (less those under a canvas group that does not block
// raycasts) go to the engine's pointer input, for the next frame's presses. While it lives, the
// backend is the user interface's text metrics.
//
// A canvas that sorts on its own (a window) keeps what it drew: while nothing in its subtree or above
// it changed (see Transform::MarkChanged), nor the cameras, the text metrics or the sorting layers,
// the frame reuses its commands and raycast targets instead of visiting its objects again. A canvas
// holding drawables other than images and texts is drawn afresh each frame.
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
        bool operator==(const Sorting&) const = default;
    };
    // What the canvases, groups and masks above a drawable give it.
    struct Inherited {
        bool hasSorting = false;
        Sorting sorting{0, 0};
        float alpha = 1;
        bool blocksRaycasts = true;
        int mask = -1;
        std::uint64_t above = 0; // the sum of the own stamps of the objects above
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
    // Entries next to each other in the scene, of one sorting and one canvas, drawn as a whole: what
    // each camera drew of them is kept while their canvas stays as it was.
    struct Run {
        Sorting sorting;
        std::vector<Entry> entries;
        bool drawn = false;
        // Where its commands and targets sit in the last frame's list and targets.
        struct Drawing {
            std::size_t first = 0;
            std::size_t count = 0;
            std::size_t firstTarget = 0;
            std::size_t targetCount = 0;
        };
        std::vector<Drawing> byCamera;
    };
    // A canvas that sorts on its own (a window, usually) and what its subtree gave last time.
    struct Segment {
        std::uint64_t subtree = 0;
        std::uint64_t above = 0;
        float alpha = 1;
        bool blocksRaycasts = true;
        // The canvases in it and how they sorted, since their fields may be set directly.
        struct CanvasState {
            const Component* canvas;
            bool overrideSorting;
            std::string layer;
            int order;
        };
        std::vector<CanvasState> canvases;
        std::vector<std::shared_ptr<Run>> runs;
    };
    // A segment being collected afresh.
    struct OpenSegment {
        const GameObject* object;
        std::size_t firstRun;
        bool cacheable;
        Segment segment;
    };
    // Everything outside the tree a kept drawing depends on.
    struct Surroundings {
        std::vector<const Camera*> cameras;
        std::vector<glm::mat4> views;
        const TextMetrics* metrics = nullptr;
        std::vector<std::string> layers;
        bool operator==(const Surroundings&) const = default;
    };

    std::size_t LayerRank(const std::string& name);
    void Collect(const GameObject& object, Inherited inherited);
    // Whether the segment kept for this canvas object still holds; adds its runs when it does.
    bool ReuseSegment(const GameObject& object, const Inherited& inherited);
    void AddEntry(const Entry& entry);
    // Draws into `list` what the cameras show (all active ones, or only `only`), in order of depth;
    // collects the raycast targets drawn when asked. Drawings of unchanged canvases are reused when
    // this is the frame's drawing.
    void Build(DrawList& list, const Camera* only, std::vector<PointerInput::RaycastTarget>* targets);
    void DrawRun(Run& run, DrawContext& context, const glm::mat4& toScreen, const OrthographicView& view,
                 std::vector<PointerInput::RaycastTarget>* targets);
    // The screen clip of mask `index` (its chain of masks) for the current camera.
    const Rect& MaskClip(int index, const OrthographicView& view);

    Engine& mEngine;
    RenderBackend& mBackend;
    DrawList mFrame;
    DrawList mPrevious; // the frame before, whose kept parts move into the next
    std::vector<const Camera*> mCameras;
    std::vector<std::shared_ptr<Run>> mRuns;
    std::vector<std::shared_ptr<Run>> mDrawnRuns; // the last frame's, in drawing order
    std::vector<PointerInput::RaycastTarget> mTargets;
    std::vector<OpenSegment> mOpen;
    std::unordered_map<const GameObject*, Segment> mSegments;
    std::unordered_map<const GameObject*, Segment> mNextSegments;
    Surroundings mSurroundings;
    bool mReusing = false;  // collecting for the frame's drawing, with kept segments
    bool mRunClosed = true; // the next entry starts a run
    std::vector<Mask> mMasks;
    std::vector<Rect> mMaskClips;
    std::vector<char> mMaskClipKnown;
    std::vector<std::string> mSortingLayers{"Default"};
    std::set<std::string, std::less<>> mUnknownLayers;
    Subscription mHook;
};

} // namespace merrowin::engine
