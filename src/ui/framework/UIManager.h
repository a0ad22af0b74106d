#pragma once

#include "engine/Lifetime.h"
#include "engine/render/Camera.h"
#include "framework/Singleton.h"
#include "ui/framework/UIWindowBase.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace merrowin {

// Opens and closes windows, one instance per window class, kept for reuse after closing. Layers,
// stacks, animations and the scene objects of windows come with the window framework.
class UIManager : public Singleton<UIManager> {
public:
    // Main-scene set-up: the camera of the window layer, made once on the current engine's scene.
    void Init() override;

    // The window of class T, opened (reusing its instance when there is one).
    template <class T> T* OpenUIWindow() {
        Slot& slot = mWindows[std::type_index(typeid(T))];
        if (!slot.window) slot.window = std::make_unique<T>();
        slot.open = true;
        return static_cast<T*>(slot.window.get());
    }

    template <class T> void CloseUIWindow() {
        if (auto it = mWindows.find(std::type_index(typeid(T))); it != mWindows.end())
            it->second.open = false;
    }

    // The open window of class T, or null.
    template <class T> T* GetUI() const {
        auto it = mWindows.find(std::type_index(typeid(T)));
        return it != mWindows.end() && it->second.open ? static_cast<T*>(it->second.window.get()) : nullptr;
    }

    // The camera of the window layer; null without one (labels over the board then stay put).
    engine::Camera* UICamera() const { return mUICamera.Get(); }
    void SetUICamera(engine::Camera* camera) { mUICamera = camera; }

    // While the count is above 0 a full-screen shield swallows every touch.
    void LockTouch() { ++mTouchLockCount; }
    void UnlockTouch() {
        if (mTouchLockCount > 0) --mTouchLockCount;
    }
    int TouchLockCount() const { return mTouchLockCount; }

    // Queues a toast. The toast window shows the head and takes it off when the next may start.
    void PushMessage(std::string msg) { mFloatMessageQueue.push_back(std::move(msg)); }
    const std::deque<std::string>& FloatMessageQueue() const { return mFloatMessageQueue; }

private:
    friend class Singleton<UIManager>;
    UIManager() = default;

    struct Slot {
        std::unique_ptr<UIWindowBase> window;
        bool open = false;
    };
    std::map<std::type_index, Slot> mWindows;
    engine::WeakRef<engine::Camera> mUICamera;
    int mTouchLockCount = 0;
    std::deque<std::string> mFloatMessageQueue;
};

// Holds one touch lock for its lifetime: an animation dropped before its end (its level left mid-way)
// still gives the lock back.
class ScopedTouchLock {
public:
    ScopedTouchLock() { UIManager::Instance().LockTouch(); }
    ~ScopedTouchLock() { UIManager::Instance().UnlockTouch(); }
    ScopedTouchLock(const ScopedTouchLock&) = delete;
    ScopedTouchLock& operator=(const ScopedTouchLock&) = delete;
};

} // namespace merrowin
