#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <memory>
#include <string>

namespace merrowin {

namespace engine {
class MeshRenderer;
}

// Keeps the model on the same object on a sorting layer and order among the user interface.
class SetMeshRenderLayer final : public engine::Component {
public:
    std::string layerName = "Default";
    int order = 0;

    SetMeshRenderLayer() = default;
    SetMeshRenderLayer(const SetMeshRenderLayer& other)
        : Component(other), layerName(other.layerName), order(other.order) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SetMeshRenderLayer>(*this); }

    // Takes the renderer and gives it the layer and order (also after the values changed).
    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void Update() override;

private:
    engine::WeakRef<engine::MeshRenderer> rend;
};

} // namespace merrowin
