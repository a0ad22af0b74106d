/*
 * Keeps drawables sorted relative to their parent canvas, using the orders recorded in Awake.
 */
#include "ui/framework/ParticleOrderInLayer.h"

#include "engine/GameObject.h"
#include "engine/render/Drawable.h"
#include "engine/ui/Canvas.h"

namespace merrowin {

void ParticleOrderInLayer::Awake() {
    for (engine::Drawable* drawable : GetGameObject().GetComponentsInChildren<engine::Drawable>(true))
        mRenderSortingOrderDic[drawable] = {drawable, drawable->SortingOrder()};
}

void ParticleOrderInLayer::ForceRefreshSortingOrder() {
    engine::Canvas* canvas = GetGameObject().GetComponentInParent<engine::Canvas>();
    mParentCanvas = canvas;
    if (!canvas) return;
    mParentOrder = canvas->sortingOrder;
    for (auto& [key, entry] : mRenderSortingOrderDic)
        if (engine::Drawable* drawable = entry.first.Get()) {
            drawable->SetSortingLayerName(canvas->sortingLayerName);
            // The recorded order is added anew: an own order of 2 gives 102 under canvas order
            // 100, and 202 after it moves to 200.
            drawable->SetSortingOrder(mParentOrder + entry.second);
        }
}

void ParticleOrderInLayer::Update() {
    // Idle until ForceRefreshSortingOrder has found a canvas; a changed layer name alone triggers
    // nothing.
    if (const engine::Canvas* canvas = mParentCanvas.Get(); canvas && canvas->sortingOrder != mParentOrder)
        ForceRefreshSortingOrder();
}

} // namespace merrowin
