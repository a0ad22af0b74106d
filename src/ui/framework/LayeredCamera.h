#pragma once

#include "engine/Component.h"
#include "engine/Disposable.h"
#include "engine/Lifetime.h"

#include <map>
#include <memory>
#include <vector>

namespace merrowin {

namespace engine {
class Camera;
}

// An overlay camera: while enabled it asks to be drawn after the base camera, by its priority.
class LayeredCamera final : public engine::Component {
public:
    int priority = 0;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayeredCamera>(*this); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::WeakRef<engine::Camera> mCamera;
};

// On the base camera: keeps the overlay cameras in priority order (a new one goes before the first of
// an equal or higher priority) and draws them after the base camera in that order.
class LayeredCameraManager final : public engine::Component {
public:
    // The overlay stack, drawn in this order after the base camera.
    const std::vector<engine::WeakRef<engine::Camera>>& OverlayStack() const { return mCameraStack; }
    void Add(engine::Camera& camera, int priority);
    void Remove(engine::Camera& camera);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayeredCameraManager>(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Each overlay a little after the base and the overlays before it.
    void ApplyOrder();

    std::vector<engine::Subscription> mEventListeners;
    engine::WeakRef<engine::Camera> mBaseCamera;
    std::vector<engine::WeakRef<engine::Camera>> mCameraStack;
    std::map<const engine::Camera*, int> mCameraPriorityDict;
};

} // namespace merrowin
