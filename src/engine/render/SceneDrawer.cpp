#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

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
    Drawers().push_back(this);
}

SceneDrawer::~SceneDrawer() {
    std::erase(Drawers(), this);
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

SceneDrawer::Sorting SceneDrawer::SortingOf(const Drawable& drawable) {
    if (drawable.Space() == DrawSpace::UI)
        for (const Transform* at = &drawable.GetTransform(); at; at = at->Parent())
            if (const Canvas* canvas = at->GetGameObject().GetComponent<Canvas>();
                canvas && canvas->overrideSorting && canvas->IsActiveAndEnabled())
                return {LayerRank(canvas->sortingLayerName), canvas->sortingOrder};
    return {LayerRank(drawable.SortingLayerName()), drawable.SortingOrder()};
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
    const Scene& scene = mEngine.GetScene();

    std::vector<Camera*> cameras;
    struct Entry {
        Drawable* drawable;
        Sorting sorting;
    };
    std::vector<Entry> drawables;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const GameObject& root = *scene.GetRoot(i);
        for (Camera* camera : root.GetComponentsInChildren<Camera>())
            if (only ? camera == only : camera->IsActiveAndEnabled()) cameras.push_back(camera);
        for (Drawable* drawable : root.GetComponentsInChildren<Drawable>())
            if (drawable->IsActiveAndEnabled()) drawables.push_back({drawable, SortingOf(*drawable)});
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::stable_sort(drawables.begin(), drawables.end(), [](const Entry& a, const Entry& b) {
        if (a.sorting.rank != b.sorting.rank) return a.sorting.rank < b.sorting.rank;
        return a.sorting.order < b.sorting.order;
    });

    for (const Camera* camera : cameras) {
        const OrthographicView view = camera->View();
        DrawContext context{list, *camera, view, mBackend};
        for (const Entry& entry : drawables) {
            Drawable& drawable = *entry.drawable;
            if (drawable.Space() != camera->Space()) continue;
            const DrawList::Mark mark = list.GetMark();
            try {
                drawable.Draw(context);
                list.PopClipsTo(mark.clips.size());
                if (auto* graphic = dynamic_cast<Graphic*>(&drawable);
                    targets && graphic && graphic->RaycastTarget()) {
                    Rect screen = graphic->ScreenRect(view);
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
    }
}

} // namespace merrowin::engine
