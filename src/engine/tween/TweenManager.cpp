#include "engine/tween/TweenManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace merrowin::engine {

namespace {

// One manager per engine, alive while that engine's lifetime is: the engine cancels its lifetime
// first thing when it shuts down, which unhooks the manager and marks it stale.
struct Hooked {
    Engine* engine;
    LivenessToken alive;
    std::unique_ptr<TweenManager> manager;
};

std::vector<Hooked>& Registry() {
    static std::vector<Hooked> registry;
    return registry;
}

TweenManager* FindLive(Engine& engine) {
    auto& registry = Registry();
    // Drop managers of engines that are gone; destroy them only once the registry is consistent
    // again, since destroying a tween's callbacks may reach back in here.
    std::vector<Hooked> stale;
    for (auto it = registry.begin(); it != registry.end();) {
        if (it->alive.IsAlive()) {
            ++it;
        } else {
            stale.push_back(std::move(*it));
            it = registry.erase(it);
        }
    }
    for (const Hooked& hooked : registry)
        if (hooked.engine == &engine) return hooked.manager.get();
    return nullptr;
}

} // namespace

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
    Engine& engine = Engine::Current();
    if (TweenManager* found = FindLive(engine)) return *found;
    auto manager = std::make_unique<TweenManager>();
    TweenManager* made = manager.get();
    engine
        .AddSystem(EnginePhase::Tweens,
                   [made, &engine] {
                       const Time& time = engine.GetTime();
                       made->Update(time.DeltaTime(), time.UnscaledDeltaTime());
                   })
        .AddTo(engine.Lifetime());
    Registry().push_back(Hooked{&engine, engine.Lifetime().Token(), std::move(manager)});
    return *made;
}

TweenManager* TweenManager::TryCurrent() {
    Engine* engine = Engine::TryCurrent();
    return engine ? FindLive(*engine) : nullptr;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    (mUpdating ? mAdded : mTweens).push_back(std::move(tween));
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (mUpdating) return;
    mUpdating = true;
    // Adds during the pass go to mAdded, so this list keeps its size and its elements.
    for (std::size_t i = 0; i < mTweens.size(); ++i) {
        TweenCore& tween = *mTweens[i];
        if (tween.IsKilled() || tween.IsNested()) continue;
        const float delta = tween.GetTimeKind() == TimeKind::Scaled ? deltaTime : unscaledDeltaTime;
        try {
            tween.Update(delta * mTimeScale);
        } catch (const std::exception& e) {
            Log::Error(std::string("Tween callback failed, the tween is ended: ") + e.what());
            tween.KillSilently();
        } catch (...) {
            Log::Error("Tween callback failed, the tween is ended");
            tween.KillSilently();
        }
    }
    mUpdating = false;
    Compact();
}

void TweenManager::Compact() {
    auto ended = std::stable_partition(mTweens.begin(), mTweens.end(), [](const auto& tween) {
        return !tween->IsKilled() && !tween->IsNested() && tween->LinksAlive();
    });
    std::vector<std::shared_ptr<TweenCore>> dropped(std::make_move_iterator(ended),
                                                    std::make_move_iterator(mTweens.end()));
    mTweens.erase(ended, mTweens.end());
    auto added = std::exchange(mAdded, {});
    for (auto& tween : added)
        mTweens.push_back(std::move(tween));
    // `dropped` dies here, after the lists are consistent.
}

template <class F> void TweenManager::ForEachLive(F&& visit) const {
    // Only the tweens present now: a callback run by `visit` may add more.
    for (const auto* list : {&mTweens, &mAdded}) {
        const std::size_t count = list->size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (!tween->IsNested() && tween->IsActive()) visit(*tween);
        }
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    ForEachLive([&](TweenCore& tween) {
        if (tween.Target() != target) return;
        tween.Kill(complete);
        ++killed;
    });
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    bool found = false;
    ForEachLive([&](const TweenCore& tween) { found = found || (target && tween.Target() == target); });
    return found;
}

std::size_t TweenManager::ActiveCount() const {
    std::size_t count = 0;
    ForEachLive([&](const TweenCore&) { ++count; });
    return count;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    mTweens.reserve(static_cast<std::size_t>(std::max(tweens, 0) + std::max(sequences, 0)));
}

void TweenManager::SetTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw std::invalid_argument("tween time scale must be a finite number of at least 0");
    mTimeScale = scale;
}

} // namespace merrowin::engine
