/*
 * Copies a sorting layer and order onto the mesh renderer of the same object, and puts them back
 * whenever either side has changed.
 */
#include "ui/framework/SetMeshRenderLayer.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace merrowin {

void SetMeshRenderLayer::Refresh() {
    rend = GetGameObject().GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = rend.Get()) {
        renderer->sortingLayerName = layerName;
        renderer->sortingOrder = order;
    }
}

void SetMeshRenderLayer::Update() {
    // Only the renderer found by the last Refresh is watched; one added later needs another
    // Refresh.
    engine::MeshRenderer* renderer = rend.Get();
    if (renderer && (renderer->sortingLayerName != layerName || renderer->sortingOrder != order)) {
        renderer->sortingLayerName = layerName;
        renderer->sortingOrder = order;
    }
}

} // namespace merrowin
