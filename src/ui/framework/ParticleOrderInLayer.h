#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"

#include <map>
#include <memory>

namespace merrowin {

namespace engine {
class Canvas;
class Drawable;
} // namespace engine

// Effects inside a window: every renderer under it is drawn on the window's canvas layer, its own
// sorting order counted from the canvas's, and follows when the canvas's order changes.
class ParticleOrderInLayer final : public engine::Component {
public:
    ParticleOrderInLayer() = default;
    ParticleOrderInLayer(const ParticleOrderInLayer& other) : Component(other) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<ParticleOrderInLayer>(*this);
    }

    void ForceRefreshSortingOrder();

protected:
    // Records every renderer under it, inactive ones too, with its own order.
    void Awake() override;
    void OnEnable() override { ForceRefreshSortingOrder(); }
    void Update() override;

private:
    engine::WeakRef<engine::Canvas> mParentCanvas;
    int mParentOrder = 0;
    std::map<engine::Drawable*, std::pair<engine::WeakRef<engine::Drawable>, int>> mRenderSortingOrderDic;
};

} // namespace merrowin
