#include "engine/render/SceneDrawer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <exception>

namespace merrowin::engine {

SceneDrawer::SceneDrawer(Engine& engine, RenderBackend& backend)
    : mEngine(engine), mBackend(backend),
      mHook(engine.AddSystem(EnginePhase::Draw, [this] { DrawFrame(); })) {}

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

void SceneDrawer::DrawFrame() {
    mFrame.Clear();
    const Scene& scene = mEngine.GetScene();

    std::vector<Camera*> cameras;
    struct Entry {
        Drawable* drawable;
        std::size_t rank;
    };
    std::vector<Entry> drawables;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        const GameObject& root = *scene.GetRoot(i);
        for (Camera* camera : root.GetComponentsInChildren<Camera>())
            if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
        for (Drawable* drawable : root.GetComponentsInChildren<Drawable>())
            if (drawable->IsActiveAndEnabled())
                drawables.push_back({drawable, LayerRank(drawable->SortingLayerName())});
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    std::stable_sort(drawables.begin(), drawables.end(), [](const Entry& a, const Entry& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.drawable->SortingOrder() < b.drawable->SortingOrder();
    });

    for (const Camera* camera : cameras) {
        const OrthographicView view = camera->View();
        DrawContext context{mFrame, *camera, view, mBackend};
        for (const Entry& entry : drawables) {
            Drawable& drawable = *entry.drawable;
            if (drawable.Space() != camera->Space()) continue;
            const DrawList::Mark mark = mFrame.GetMark();
            try {
                drawable.Draw(context);
                mFrame.PopClipsTo(mark.clips.size());
            } catch (const std::exception& e) {
                mFrame.RewindTo(mark);
                if (!drawable.mFailureReported)
                    Log::Error("drawing " + drawable.TypeName() + " on \"" + drawable.GetGameObject().Name() +
                               "\" failed: " + e.what());
                drawable.mFailureReported = true;
            }
        }
    }
    mBackend.Render(mFrame);
}

} // namespace merrowin::engine
