#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

#include <algorithm>
#include <exception>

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
    // What sits on the object shapes its own drawables too: groups, masks and canvases first.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = component->Role();
        if (role == ComponentRole::Other || role == ComponentRole::Drawable ||
            role == ComponentRole::Graphic || role == ComponentRole::RectTransform || !component->Enabled())
            continue;
        if (role == ComponentRole::Camera) {
            mCameras.push_back(static_cast<Camera*>(component));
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
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = object.ComponentAt(i);
        const ComponentRole role = component->Role();
        if ((role != ComponentRole::Drawable && role != ComponentRole::Graphic) || !component->Enabled())
            continue;
        auto* drawable = static_cast<Drawable*>(component);
        const bool ui = drawable->Space() == DrawSpace::UI;
        const Sorting sorting = ui && inherited.hasSorting ? inherited.sorting
                                                           : Sorting{LayerRank(drawable->SortingLayerName()),
                                                                     drawable->SortingOrder()};
        mEntries.push_back(
            {drawable, role == ComponentRole::Graphic ? static_cast<Graphic*>(drawable) : nullptr, sorting,
             ui ? inherited.alpha : 1.0f, !ui || inherited.blocksRaycasts, ui ? inherited.mask : -1});
    }
    const Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        Collect(transform.GetChild(i)->GetGameObject(), inherited);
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
    mFrame.Clear();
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
    mCameras.clear();
    mEntries.clear();
    mMasks.clear();
    const Scene& scene = mEngine.GetScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        Collect(*scene.GetRoot(i), {});
    if (only) mCameras.assign(1, only);
    std::stable_sort(mCameras.begin(), mCameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    const auto drawnBefore = [](const Entry& a, const Entry& b) {
        if (a.sorting.rank != b.sorting.rank) return a.sorting.rank < b.sorting.rank;
        return a.sorting.order < b.sorting.order;
    };
    // Usually already in order (windows sit in the order they are drawn): no sort then.
    if (!std::is_sorted(mEntries.begin(), mEntries.end(), drawnBefore))
        std::stable_sort(mEntries.begin(), mEntries.end(), drawnBefore);

    if (targets) targets->reserve(mEntries.size());
    for (const Camera* camera : mCameras) {
        const OrthographicView view = camera->View();
        mMaskClips.assign(mMasks.size(), Rect{});
        mMaskClipKnown.assign(mMasks.size(), 0);
        const glm::mat4 toScreen = view.WorldToScreenMatrix();
        DrawContext context{list, *camera, view, mBackend};
        ScreenPlacement placement;
        int activeMask = -1;
        const std::size_t baseDepth = list.ClipDepth();
        for (const Entry& entry : mEntries) {
            Drawable& drawable = *entry.drawable;
            if (drawable.Space() != camera->Space()) continue;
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
}

} // namespace merrowin::engine
