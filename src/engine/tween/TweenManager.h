#pragma once

#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace merrowin::engine {

class Engine;

// Runs the free tweens of one engine, once per frame in its Tweens phase, in the order they were
// made. Tweens made during that pass first move in the next frame. Killed and finished tweens (and
// those whose owner is gone) are dropped after the pass. A callback that throws is logged and ends
// its tween; the others carry on.
class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, made and hooked on its Tweens phase on first use; it lives as
    // long as the engine's lifetime. Throws std::logic_error when no engine runs.
    static TweenManager& Current();
    // The current engine's manager, or null when there is none (nothing is made).
    static TweenManager* TryCurrent();

    void Add(std::shared_ptr<TweenCore> tween);
    // Advances every free tween by its kind of frame time, times the tween time scale.
    void Update(float deltaTime, float unscaledDeltaTime);

    // Kills the free tweens whose target is `target` (completing them first when asked); returns
    // how many. Tweens inside sequences are their sequence's business and are left alone.
    int Kill(const void* target, bool complete = false);
    bool IsTweening(const void* target) const;
    // Free tweens still running (or waiting to start).
    std::size_t ActiveCount() const;

    // Room for this many tweens and sequences; a sizing hint, nothing more.
    void SetCapacity(int tweens, int sequences);
    // Scales the time of every tween, scaled or unscaled; throws std::invalid_argument below 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return mTimeScale; }

private:
    template <class F> void ForEachLive(F&& visit) const;
    void Compact();

    std::vector<std::shared_ptr<TweenCore>> mTweens;
    std::vector<std::shared_ptr<TweenCore>> mAdded; // made during the pass
    float mTimeScale = 1.0f;
    bool mUpdating = false;
};

} // namespace merrowin::engine
