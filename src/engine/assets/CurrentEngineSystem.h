#pragma once

#include <functional>

#include "engine/Disposable.h"
#include "engine/Lifetime.h"

namespace merrowin::engine {

class Engine;
enum class EnginePhase;

// A per-frame system of a long-lived service (it outlives engines, which tests make one per test).
// Ensure() hooks it on the current engine, once per engine; when that engine shuts down,
// `onEngineGone` runs, for the service to drop what belonged to that engine's scene.
class CurrentEngineSystem {
public:
    CurrentEngineSystem(EnginePhase phase, std::function<void(Engine&)> system,
                        std::function<void()> onEngineGone = nullptr);
    CurrentEngineSystem(const CurrentEngineSystem&) = delete;
    CurrentEngineSystem& operator=(const CurrentEngineSystem&) = delete;

    // Does nothing without an engine; work waits for the next Ensure() under one.
    void Ensure();

private:
    EnginePhase mPhase;
    std::function<void(Engine&)> mSystem;
    std::function<void()> mOnEngineGone;
    Engine* mEngine = nullptr;
    LivenessToken mEngineAlive;
    Subscription mHook;
    LivenessFlag mAlive; // destroyed first: the engine's shutdown must not call into a dead service
};

} // namespace merrowin::engine
