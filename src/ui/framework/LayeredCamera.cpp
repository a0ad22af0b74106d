/*
 * Keeps overlay cameras stacked above a base camera. A LayeredCamera sends an event when it is
 * enabled or disabled, and the manager on the base camera listens and updates its stack. Add then
 * turns the stack order into rising depths.
 */
#include "ui/framework/LayeredCamera.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/EventManager.h"
#include "shell/GameEvents.h"

#include <algorithm>

namespace merrowin {
namespace {
// With a base depth of 0 the overlays get 0.01, 0.02, 0.03 and so on.
constexpr float OVERLAY_DEPTH_STEP = 0.01f;
}

void LayeredCamera::Awake() {
    mCamera = GetGameObject().GetComponent<engine::Camera>();
}

void LayeredCamera::OnEnable() {
    if (engine::Camera* camera = mCamera.Get())
        EventManager::Send(GameEvents::AddCameraToBase{camera, priority});
}

void LayeredCamera::OnDisable() {
    if (engine::Camera* camera = mCamera.Get()) EventManager::Send(GameEvents::RemoveCameraFromBase{camera});
}

void LayeredCameraManager::Awake() {
    mBaseCamera = GetGameObject().GetComponent<engine::Camera>();
    mEventListeners.push_back(EventManager::Register<GameEvents::AddCameraToBase>().Subscribe(
        [this](const GameEvents::AddCameraToBase& e) {
            if (e.Cam) Add(*e.Cam, e.Priority);
        }));
    mEventListeners.push_back(EventManager::Register<GameEvents::RemoveCameraFromBase>().Subscribe(
        [this](const GameEvents::RemoveCameraFromBase& e) {
            if (e.Cam) Remove(*e.Cam);
        }));
}

// The listeners capture this, so they must be disposed before the manager is gone.
void LayeredCameraManager::OnDestroy() {
    for (engine::Subscription& listener : mEventListeners)
        listener.Dispose();
    mEventListeners.clear();
}

void LayeredCameraManager::Add(engine::Camera& camera, int priority) {
    // Adding a camera again moves it to its new priority instead of listing it twice; dead
    // references go as well.
    Remove(camera);
    // Cameras placed without a priority sort as priority 0.
    const auto at = std::find_if(mCameraStack.begin(), mCameraStack.end(), [&](const auto& entry) {
        const engine::Camera* other = entry.Get();
        const auto found = mCameraPriorityDict.find(other);
        // With priorities 0, 5, 5 in the stack, a new 5 goes in at index 1, ahead of both equals.
        return (found == mCameraPriorityDict.end() ? 0 : found->second) >= priority;
    });
    mCameraStack.insert(at, engine::WeakRef<engine::Camera>(&camera));
    mCameraPriorityDict[&camera] = priority;
    ApplyOrder();
}

// The remaining depths still rise in stack order, so they are not assigned anew.
void LayeredCameraManager::Remove(engine::Camera& camera) {
    std::erase_if(mCameraStack, [&](const auto& entry) { return entry.Get() == &camera || !entry.Get(); });
    mCameraPriorityDict.erase(&camera);
}

void LayeredCameraManager::ApplyOrder() {
    const engine::Camera* base = mBaseCamera.Get();
    if (!base) return;
    float depth = base->Depth();
    for (const auto& entry : mCameraStack)
        if (engine::Camera* overlay = entry.Get()) overlay->SetDepth(depth += OVERLAY_DEPTH_STEP);
}

} // namespace merrowin
