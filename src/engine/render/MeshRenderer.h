#pragma once

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/render/Material.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace merrowin::engine {

// A 3-D model drawn with its materials: one or more, each the renderer's own instance. Sorting layer
// and order place it among the other drawn things; the local bounds are the model's box in its
// object's space. Plain data for a drawing backend.
class MeshRenderer final : public Component {
public:
    static constexpr const char* DEFAULT_SORTING_LAYER = "Default";

    std::string sortingLayerName = DEFAULT_SORTING_LAYER;
    int sortingOrder = 0;
    Bounds localBounds{glm::vec3(0.0f), glm::vec3(0.5f)};

    MeshRenderer() { mMaterials.push_back(std::make_unique<Material>()); }
    MeshRenderer(const MeshRenderer& other);

    std::size_t MaterialCount() const { return mMaterials.size(); }
    // The first material; a renderer always has one.
    Material& GetMaterial() { return *mMaterials.front(); }
    const Material& GetMaterial() const { return *mMaterials.front(); }
    // Null past the last.
    Material* GetMaterial(std::size_t index) const {
        return index < mMaterials.size() ? mMaterials[index].get() : nullptr;
    }
    // Puts copies of the given materials on the renderer (at least one: none keeps a blank one); the
    // materials it had die, with their tweens.
    void SetMaterials(const std::vector<Material>& materials);
    void SetMaterial(const Material& material) { SetMaterials({material}); }

    // The local bounds carried into the world by the object's transform.
    Bounds WorldBounds() const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }

private:
    std::vector<std::unique_ptr<Material>> mMaterials;
};

} // namespace merrowin::engine
