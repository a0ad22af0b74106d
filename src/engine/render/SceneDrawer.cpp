#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace merrowin::engine {

namespace {

std::vector<SceneDrawer*>& Drawers() {
    static std::vector<SceneDrawer*> drawers;
    return drawers;
}

} // namespace

SceneDrawer::SceneDrawer(Engine& engine, RenderBackend& backend)
    : mEngine(engine), mBackend(backend),
      mHook(engine.AddSystem(EnginePhase::Draw, [this] { DrawFrame(); })) {
    TextMetrics::Install(&backend);
    Drawers().push_back(this);
}

SceneDrawer::~SceneDrawer() {
    std::erase(Drawers(), this);
    if (&TextMetrics::Current() == &mBackend) TextMetrics::Install(nullptr);
}

SceneDrawer* SceneDrawer::Of(const Engine& engine) {
    const auto& drawers = Drawers();
    for (auto drawer = drawers.rbegin(); drawer != drawers.rend(); ++drawer)
        if (&(*drawer)->mEngine == &engine) return *drawer;
    return nullptr;
}

std::size_t SceneDrawer::LayerRank(const std::string& name) {
    const auto rank = [this](std::string_view layer) {
        return static_cast<std::size_t>(std::find(mSortingLayers.begin(), mSortingLayers.end(), layer) -
                                        mSortingLayers.begin());
    };
    const std::size_t found = rank(name);
    if (found < mSortingLayers.size()) return found;
    if (mUnknownLayers.insert(name).second)
        Log::Warning("sorting layer \"" + name + "\" is not one of the sorting layers; drawn on \"" +
                     Drawable::DEFAULT_SORTING_LAYER + "\"");
    const std::size_t fallback = rank(Drawable::DEFAULT_SORTING_LAYER);
    return fallback < mSortingLayers.size() ? fallback : 0;
}

void SceneDrawer::Collect(const GameObject& object, Inherited inherited) {
    if (!object.ActiveInHierarchy()) return;
    const std::size_t count = object.ComponentCount();
    // Each component's role, asked once (most objects hold a handful of components).
    constexpr std::size_t KNOWN = 8;
    ComponentRole known[KNOWN];
    const auto roleOf = [&](std::size_t i) { return i < KNOWN ? known[i] : object.ComponentAt(i)->Role(); };
    bool canvases = false, shaping = false, drawing = false;
    for (std::size_t i = 0; i < count; ++i) {
        const ComponentRole role = object.ComponentAt(i)->Role();
        if (i < KNOWN) known[i] = role;
        canvases = canvases || role == ComponentRole::Canvas;
        drawing = drawing || role == ComponentRole::Drawable || role == ComponentRole::Graphic;
        shaping = shaping || (role != ComponentRole::Other && role != ComponentRole::Drawable &&
                              role != ComponentRole::Graphic && role != ComponentRole::RectTransform);
    }
    bool opened = false;
    for (std::size_t i = 0; canvases && i < count; ++i) {
        const Component* component = object.ComponentAt(i);
        if (roleOf(i) != ComponentRole::Canvas || !component->Enabled()) continue;
        const auto* canvas = static_cast<const Canvas*>(component);
        if (mReusing && canvas->overrideSorting && !opened) {
            if (ReuseSegment(object, inherited)) return;
            Segment segment;
            segment.subtree = object.GetTransform().SubtreeStamp();
            segment.above = inherited.above;
            segment.alpha = inherited.alpha;
            segment.blocksRaycasts = inherited.blocksRaycasts;
            mOpen.push_back({&object, mRuns.size(), true, std::move(segment)});
            mRunClosed = true;
            opened = true;
        }
        for (OpenSegment& open : mOpen)
            open.segment.canvases.push_back(
                {canvas, canvas->overrideSorting, canvas->sortingLayerName, canvas->sortingOrder});
    }
    // What sits on the object shapes its own drawables too: groups, masks and canvases first.
    for (std::size_t i = 0; shaping && i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = roleOf(i);
        if (role == ComponentRole::Other || role == ComponentRole::Drawable ||
            role == ComponentRole::Graphic || role == ComponentRole::RectTransform || !component->Enabled())
            continue;
        if (role == ComponentRole::Camera) {
            mCameras.push_back(static_cast<Camera*>(component));
            for (OpenSegment& open : mOpen)
                open.cacheable = false;
        } else if (role == ComponentRole::CanvasGroup) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            if (group->IgnoreParentGroups()) {
                inherited.alpha = group->Alpha();
                inherited.blocksRaycasts = group->BlocksRaycasts();
            } else {
                inherited.alpha *= group->Alpha();
                inherited.blocksRaycasts = inherited.blocksRaycasts && group->BlocksRaycasts();
            }
        } else if (role == ComponentRole::Canvas) {
            const auto* canvas = static_cast<const Canvas*>(component);
            if (canvas->overrideSorting) {
                inherited.hasSorting = true;
                inherited.sorting = {LayerRank(canvas->sortingLayerName), canvas->sortingOrder};
            }
        } else if (role == ComponentRole::RectMask) {
            mMasks.push_back({RectTransform::Of(object.GetTransform()), inherited.mask});
            inherited.mask = static_cast<int>(mMasks.size() - 1);
        }
    }
    for (std::size_t i = 0; drawing && i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = roleOf(i);
        if ((role != ComponentRole::Drawable && role != ComponentRole::Graphic) || !component->Enabled())
            continue;
        auto* drawable = static_cast<Drawable*>(component);
        const bool ui = drawable->Space() == DrawSpace::UI;
        const Sorting sorting = ui && inherited.hasSorting ? inherited.sorting
                                                           : Sorting{LayerRank(drawable->SortingLayerName()),
                                                                     drawable->SortingOrder()};
        AddEntry({drawable, role == ComponentRole::Graphic ? static_cast<Graphic*>(drawable) : nullptr,
                  sorting, ui ? inherited.alpha : 1.0f, !ui || inherited.blocksRaycasts,
                  ui ? inherited.mask : -1});
    }
    const Transform& transform = object.GetTransform();
    inherited.above += transform.OwnStamp();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        Collect(transform.GetChild(i)->GetGameObject(), inherited);
    if (opened) {
        OpenSegment done = std::move(mOpen.back());
        mOpen.pop_back();
        if (done.cacheable) {
            done.segment.runs.assign(mRuns.begin() + static_cast<std::ptrdiff_t>(done.firstRun), mRuns.end());
            mNextSegments[done.object] = std::move(done.segment);
        }
        mRunClosed = true;
    }
}

bool SceneDrawer::ReuseSegment(const GameObject& object, const Inherited& inherited) {
    const auto kept = mSegments.find(&object);
    if (kept == mSegments.end()) return false;
    Segment& segment = kept->second;
    // The stamps first: a canvas of a changed subtree may be gone.
    if (segment.subtree != object.GetTransform().SubtreeStamp() || segment.above != inherited.above ||
        segment.alpha != inherited.alpha || segment.blocksRaycasts != inherited.blocksRaycasts)
        return false;
    for (const Segment::CanvasState& state : segment.canvases) {
        const auto* canvas = static_cast<const Canvas*>(state.canvas);
        if (canvas->overrideSorting != state.overrideSorting || canvas->sortingOrder != state.order ||
            canvas->sortingLayerName != state.layer)
            return false;
    }
    mRuns.insert(mRuns.end(), segment.runs.begin(), segment.runs.end());
    for (OpenSegment& open : mOpen)
        open.segment.canvases.insert(open.segment.canvases.end(), segment.canvases.begin(),
                                     segment.canvases.end());
    mNextSegments[&object] = std::move(segment);
    mRunClosed = true;
    return true;
}

void SceneDrawer::AddEntry(const Entry& entry) {
    // Only images and texts say when they change; a canvas holding anything else is drawn afresh.
    if (!entry.graphic || entry.drawable->Space() != DrawSpace::UI)
        for (OpenSegment& open : mOpen)
            open.cacheable = false;
    if (mRunClosed || mRuns.back()->sorting != entry.sorting) {
        mRuns.push_back(std::make_shared<Run>());
        mRuns.back()->sorting = entry.sorting;
        mRunClosed = false;
    }
    mRuns.back()->entries.push_back(entry);
}

const Rect& SceneDrawer::MaskClip(int index, const OrthographicView& view) {
    const auto at = static_cast<std::size_t>(index);
    if (!mMaskClipKnown[at]) {
        const Mask& mask = mMasks[at];
        Rect clip = mask.rect ? static_cast<const RectTransform*>(mask.rect)->ScreenRect(view)
                              : Rect{-1e9f, -1e9f, 2e9f, 2e9f};
        if (mask.parent >= 0) clip = clip.Intersect(MaskClip(mask.parent, view));
        mMaskClips[at] = clip;
        mMaskClipKnown[at] = 1;
    }
    return mMaskClips[at];
}

void SceneDrawer::DrawFrame() {
    std::vector<PointerInput::RaycastTarget> targets;
    Build(mFrame, nullptr, &targets);
    mEngine.GetInput().SetRaycastTargets(std::move(targets));
    mBackend.Render(mFrame);
}

std::optional<PixelImage> SceneDrawer::Capture(const Camera& camera, const Rect& area) {
    DrawList list;
    list.SetClearColor(mFrame.ClearColor());
    Build(list, &camera, nullptr);
    return mBackend.ReadPixels(list, area);
}

void SceneDrawer::Build(DrawList& list, const Camera* only,
                        std::vector<PointerInput::RaycastTarget>* targets) {
    UILayout::ForceUpdateCanvases();
    mReusing = only == nullptr && targets != nullptr && &list == &mFrame;
    const auto collect = [&] {
        mCameras.clear();
        mRuns.clear();
        mMasks.clear();
        mOpen.clear();
        mNextSegments.clear();
        mRunClosed = true;
        const Scene& scene = mEngine.GetScene();
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            Collect(*scene.GetRoot(i), {});
        if (only) mCameras.assign(1, only);
        std::stable_sort(mCameras.begin(), mCameras.end(),
                         [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    };
    collect();
    if (mReusing) {
        Surroundings now;
        now.cameras = mCameras;
        for (const Camera* camera : mCameras)
            now.views.push_back(camera->View().WorldToScreenMatrix());
        now.metrics = &TextMetrics::Current();
        now.layers = mSortingLayers;
        if (now != mSurroundings) { // nothing kept holds: collect everything afresh
            mSurroundings = std::move(now);
            mSegments.clear();
            collect();
        }
        mSegments.swap(mNextSegments);
        mNextSegments.clear();
    } else {
        mDrawnRuns.clear(); // the frame's list was not built from these
    }
    const auto drawnBefore = [](const std::shared_ptr<Run>& a, const std::shared_ptr<Run>& b) {
        if (a->sorting.rank != b->sorting.rank) return a->sorting.rank < b->sorting.rank;
        return a->sorting.order < b->sorting.order;
    };
    // Usually already in order (windows sit in the order they are drawn): no sort then.
    if (!std::is_sorted(mRuns.begin(), mRuns.end(), drawnBefore))
        std::stable_sort(mRuns.begin(), mRuns.end(), drawnBefore);

    // Nothing changed: the list and the targets of the last frame stand.
    if (mReusing && mRuns == mDrawnRuns &&
        std::all_of(mRuns.begin(), mRuns.end(), [](const auto& run) { return run->drawn; })) {
        *targets = mTargets;
        return;
    }

    std::vector<PointerInput::RaycastTarget> previousTargets;
    if (mReusing) {
        std::swap(mFrame, mPrevious);
        mFrame.SetClearColor(mPrevious.ClearColor());
        previousTargets = std::move(mTargets);
    }
    list.Clear();
    for (std::size_t index = 0; index < mCameras.size(); ++index) {
        const Camera& camera = *mCameras[index];
        const OrthographicView view = camera.View();
        mMaskClips.assign(mMasks.size(), Rect{});
        mMaskClipKnown.assign(mMasks.size(), 0);
        const glm::mat4 toScreen = view.WorldToScreenMatrix();
        DrawContext context{list, camera, view, mBackend};
        const std::size_t baseDepth = list.ClipDepth();
        for (const std::shared_ptr<Run>& run : mRuns) {
            const std::size_t firstCommand = list.Commands().size();
            const std::size_t firstTarget = targets ? targets->size() : 0;
            if (run->drawn && index < run->byCamera.size()) {
                Run::Drawing& drawing = run->byCamera[index];
                list.TakeFrom(mPrevious, drawing.first, drawing.count);
                const auto kept = previousTargets.begin() + static_cast<std::ptrdiff_t>(drawing.firstTarget);
                targets->insert(
                    targets->end(), std::make_move_iterator(kept),
                    std::make_move_iterator(kept + static_cast<std::ptrdiff_t>(drawing.targetCount)));
                drawing.first = firstCommand;
                drawing.firstTarget = firstTarget;
                continue;
            }
            DrawRun(*run, context, toScreen, view, targets);
            list.PopClipsTo(baseDepth);
            if (mReusing)
                run->byCamera.push_back({firstCommand, list.Commands().size() - firstCommand, firstTarget,
                                         targets->size() - firstTarget});
        }
        list.PopClipsTo(baseDepth);
    }
    if (mReusing) {
        for (const std::shared_ptr<Run>& run : mRuns)
            run->drawn = true;
        mDrawnRuns = mRuns;
        mTargets = *targets;
    }
}

void SceneDrawer::DrawRun(Run& run, DrawContext& context, const glm::mat4& toScreen,
                          const OrthographicView& view, std::vector<PointerInput::RaycastTarget>* targets) {
    DrawList& list = context.list;
    const Camera& camera = context.camera;
    const std::size_t baseDepth = list.ClipDepth();
    ScreenPlacement placement;
    int activeMask = -1;
    for (const Entry& entry : run.entries) {
        Drawable& drawable = *entry.drawable;
        if (drawable.Space() != camera.Space()) continue;
        Graphic* graphic = drawable.Space() == DrawSpace::UI ? entry.graphic : nullptr;
        if (graphic) placement = graphic->PlaceOnScreen(toScreen);
        context.placement = graphic ? &placement : nullptr;
        if (entry.mask >= 0) {
            const Rect& clip = MaskClip(entry.mask, view);
            if (graphic && placement.rect.Intersect(clip).IsEmpty()) continue; // wholly outside its mask
            if (activeMask != entry.mask) {
                list.PopClipsTo(baseDepth);
                list.PushClip(clip);
                activeMask = entry.mask;
            }
        } else if (activeMask >= 0) {
            list.PopClipsTo(baseDepth);
            activeMask = -1;
        }
        const DrawList::Mark mark = list.GetMark();
        try {
            context.alpha = entry.alpha;
            drawable.Draw(context);
            list.PopClipsTo(mark.clips.size());
            if (targets && graphic && graphic->RaycastTarget() && entry.blocksRaycasts) {
                Rect screen = placement.rect;
                if (const auto clip = list.CurrentClip()) screen = screen.Intersect(*clip);
                targets->push_back({graphic, screen});
            }
        } catch (const std::exception& e) {
            list.RewindTo(mark);
            if (!drawable.mFailureReported)
                Log::Error("drawing " + drawable.TypeName() + " on \"" + drawable.GetGameObject().Name() +
                           "\" failed: " + e.what());
            drawable.mFailureReported = true;
        }
    }
    list.PopClipsTo(baseDepth);
}

} // namespace merrowin::engine
