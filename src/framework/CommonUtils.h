#pragma once

#include "engine/Disposable.h"
#include "engine/Iterator.h"

#include <functional>
#include <vector>

// Small operations shared by windows and scene objects. Other headers add to the same namespace.
namespace merrowin::CommonUtils {

// Runs delayAction after delaySecs of game (scaled) time, on the main thread; exactly 0 runs it before
// returning. The returned subscription cancels the wait: keep it, or hand it to the owner's lifetime,
// since dropping it cancels at once.
[[nodiscard]] engine::Subscription DelayExec(float delaySecs, std::function<void()> delayAction);

// Runs delayAction frameCount frames later (0: before returning). Cancelled like DelayExec, so a
// delayed call never outlives its owner.
[[nodiscard]] engine::Subscription DelayFrame(int frameCount, std::function<void()> delayAction);

// Runs an engine-driven iterator for code that is not a scene component; it stops when the returned
// subscription is disposed.
[[nodiscard]] engine::Subscription StartIterator(engine::Iterator iterator);

// `parts` shares of `number`, each number / parts; the last (number mod parts) shares get one more.
// Zero parts give no shares; a negative count is an argument error.
std::vector<int> DistributeEvenly(int number, int parts);

} // namespace merrowin::CommonUtils
