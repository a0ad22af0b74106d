/*
 * Hooks a service's callback onto whichever engine is current at Ensure, and unhooks it when that
 * engine's lifetime is cancelled.
 */
#include "engine/assets/CurrentEngineSystem.h"

#include "engine/Engine.h"

namespace merrowin::engine {

CurrentEngineSystem::CurrentEngineSystem(EnginePhase phase, std::function<void(Engine&)> system,
                                         std::function<void()> onEngineGone)
    : mPhase(phase), mSystem(std::move(system)), mOnEngineGone(std::move(onEngineGone)) {}

void CurrentEngineSystem::Ensure() {
    Engine* engine = Engine::TryCurrent();
    // A new engine can get the address of one that is gone, so the token is tested along with the
    // pointer.
    if (!engine || (engine == mEngine && mEngineAlive.IsAlive())) return;
    mEngine = engine;
    mEngineAlive = engine->Lifetime().Token();
    mHook = engine->AddSystem(mPhase, [this, engine] { mSystem(*engine); });
    engine->Lifetime().OnCancel(mAlive.Token().Guard([this] {
        mHook.Dispose();
        mEngine = nullptr;
        if (mOnEngineGone) mOnEngineGone();
    }));
}

} // namespace merrowin::engine
