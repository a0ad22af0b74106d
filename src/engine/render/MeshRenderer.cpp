/*
 * Gives each renderer materials of its own by copying them, and works out its box in the world
 * from its local one.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Transform.h"

namespace merrowin::engine {

MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Component(other), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
      localBounds(other.localBounds) {
    for (const auto& material : other.mMaterials)
        mMaterials.push_back(std::make_unique<Material>(*material));
}

void MeshRenderer::SetMaterials(const std::vector<Material>& materials) {
    std::vector<std::unique_ptr<Material>> fresh;
    for (const Material& material : materials)
        fresh.push_back(std::make_unique<Material>(material));
    // GetMaterial() takes the front of the list unchecked, so the list must not become empty.
    if (fresh.empty()) fresh.push_back(std::make_unique<Material>());
    mMaterials = std::move(fresh);
}

Bounds MeshRenderer::WorldBounds() const {
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    const glm::vec3 min = localBounds.Min(), max = localBounds.Max();
    Bounds bounds;
    // The bits of the number choose the corner: 5 (binary 101) takes max x, min y, max z. All
    // eight are needed, since a turn can make any of them the outermost.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local(corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y,
                              corner & 4 ? max.z : min.z);
        const glm::vec3 world(toWorld * glm::vec4(local, 1.0f));
        if (corner == 0)
            bounds = {world, glm::vec3(0.0f)};
        else
            bounds.Encapsulate({world, glm::vec3(0.0f)});
    }
    return bounds;
}

} // namespace merrowin::engine
