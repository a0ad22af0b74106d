#pragma once

#include "engine/Color.h"
#include "engine/Disposable.h"
#include "engine/Lifetime.h"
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
#include <utility>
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
// the frame reuses its commands and raycast targets instead of visiting its objects again. When
// something in it did change, a subtree in and above which nothing changed gives the entries it gave
// without being visited, and only the graphics whose own subtree or whose objects above changed (or
// whose alpha did) draw again: the others' commands move over from the last frame, clipped anew. A
// canvas holding drawables other than images and texts is drawn afresh each frame.
//
// The drawing check, for tests and checked runs, catches a change the drawer was not told of: each
// frame's drawing, kept parts and all, is compared with one drawn from scratch, and the first node
// whose commands or raycast target differ is reported (a logged error, and StaleDrawings). A report
// drops everything kept, so the next frames are checked afresh. It draws every frame twice.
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

    // The environment setting that turns the drawing check on for every drawer made: "1".
    static constexpr const char* DRAW_CHECK_SETTING = "MERROWIN_DRAW_CHECK";
    void SetDrawCheck(bool on);
    bool DrawCheck() const { return mCheck; }
    // What the check found: one line per node and kind of difference, first found first.
    const std::vector<std::string>& StaleDrawings() const { return mStale; }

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
        std::uint64_t raycaster = 0; // the nearest graphic raycaster's id (PointerInput::RaycastTarget)
        // The newest own stamp of the objects above: it changes with any change they pass down, and
        // with a move of any of them (a move stamps the moved object), so it cannot come back.
        std::uint64_t above = 0;
    };
    struct Run;
    struct Entry {
        Drawable* drawable;
        Graphic* graphic; // the same, when it is a user-interface graphic
        Sorting sorting;
        float alpha;
        bool blocksRaycasts;
        int mask;
        std::uint64_t raycaster;
        std::uint64_t subtree = 0; // the object's subtree stamp
        std::uint64_t above = 0;
        // The last frame's drawing of it, while it still holds (null: draw it).
        const Run* kept = nullptr;
        std::uint32_t keptIndex = 0;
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
            // Each entry's commands, from `first` on, and where it lay on the screen.
            struct Piece {
                std::uint32_t offset = 0;
                std::uint32_t count = 0;
                Rect screen;
                bool drawn = false; // false: skipped, wholly outside its mask, or failed
            };
            std::vector<Piece> pieces;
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
        // The objects collected in it, in order, and what each subtree gave: a subtree in which and
        // above which nothing changed gives the same entries again without being visited.
        struct Node {
            const GameObject* object;
            std::uint64_t subtree;
            std::uint64_t above;
            float alpha;
            bool blocksRaycasts;
            bool plain = false;    // holds no canvas, mask or camera and draws only user-interface graphics
            std::uint32_t end = 0; // past the nodes of its subtree
            // Its subtree's entries, when plain: one stretch of one of the runs.
            std::uint32_t run = 0;
            std::uint32_t first = 0;
            std::uint32_t count = 0;
        };
        std::vector<Node> nodes;
    };
    // A segment being collected afresh.
    struct OpenSegment {
        const GameObject* object;
        std::size_t firstRun;
        bool cacheable;
        Segment segment;
        // What the canvas gave last time, whose unchanged entries are drawn again as they were. The
        // entries come in the order they did, so the search goes on from the last one found.
        const Segment* kept = nullptr;
        std::size_t keptRun = 0;
        std::size_t keptEntry = 0;
        std::unordered_map<const Drawable*, std::pair<std::size_t, std::size_t>> keptAt; // once out of order
        std::size_t keptNode = 0; // the next object expected, in the kept nodes
        bool inStep = true;       // the objects come as they did so far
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
    // Collects the object and its subtree; true when the subtree is plain (see Segment::Node).
    bool Collect(const GameObject& object, const Inherited& inherited);
    // The object's own part of Collect, its children collected.
    bool Visit(const GameObject& object, Inherited inherited);
    // Gives the entries of the kept subtree of the object again, when nothing in or above it changed.
    bool SkipKept(OpenSegment& open, const GameObject& object, std::uint64_t stamp,
                  const Inherited& inherited);
    // Whether the segment kept for this canvas object still holds; adds its runs when it does.
    bool ReuseSegment(const GameObject& object, const Inherited& inherited);
    void AddEntry(Entry entry);
    void StartRun(const Sorting& sorting);
    // Links the entry to its drawing in the kept segment being collected again, when that still holds.
    void FindKept(OpenSegment& open, Entry& entry);
    // Draws into `list` what the cameras show (all active ones, or only `only`), in order of depth;
    // collects the raycast targets drawn when asked. Drawings of unchanged canvases are reused when
    // this is the frame's drawing.
    void Build(DrawList& list, const Camera* only, std::vector<PointerInput::RaycastTarget>* targets);
    // Draws camera `index`'s part of the run; records each entry's piece in `record` when given.
    void DrawRun(Run& run, DrawContext& context, std::size_t index, const glm::mat4& toScreen,
                 const OrthographicView& view, std::vector<PointerInput::RaycastTarget>* targets,
                 Run::Drawing* record);
    // The screen clip of mask `index` (its chain of masks) for the current camera.
    const Rect& MaskClip(int index, const OrthographicView& view);
    // Which drawable drew which commands of a list (the drawing check's record).
    struct Owner {
        WeakRef<const Drawable> drawable;
        const Drawable* address;
        std::size_t first;
        std::size_t count;
    };
    void Own(const Drawable& drawable, std::size_t first, std::size_t count);
    // Draws the frame again from scratch and reports the first difference from `targets` and mFrame.
    void CheckFrame(const std::vector<PointerInput::RaycastTarget>& targets);
    void ReportStale(const std::string& line);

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
    bool mReusing = false;       // collecting for the frame's drawing, with kept segments
    bool mRunClosed = true;      // the next entry starts a run
    std::size_t mEntryCount = 0; // entries collected this frame
    std::vector<Mask> mMasks;
    std::vector<Rect> mMaskClips;
    std::vector<char> mMaskClipKnown;
    std::vector<std::string> mSortingLayers{"Default"};
    std::set<std::string, std::less<>> mUnknownLayers;
    bool mCheck = false;
    std::vector<Owner>* mOwners = nullptr; // recording who draws what, while checking
    std::vector<Owner> mFrameOwners;       // of mFrame
    std::vector<Owner> mCheckOwners;       // of mCheckList
    DrawList mCheckList;
    std::vector<std::string> mStale;
    std::set<std::string, std::less<>> mStaleSeen;
    Subscription mHook;
};

} // namespace merrowin::engine
