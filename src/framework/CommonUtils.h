#pragma once

#include "engine/Disposable.h"
#include "engine/Iterator.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <glm/vec2.hpp>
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

// Runs delayAction (when given) once frameCount frames have ended, counted by an iterator on the
// main-thread runner; 0 runs it before returning. Disposing the subscription cancels it.
[[nodiscard]] engine::Subscription DelayFrameIterator(int frameCount, std::function<void()> delayAction);

// Runs an engine-driven iterator for code that is not a scene component; it stops when the returned
// subscription is disposed.
[[nodiscard]] engine::Subscription StartIterator(engine::Iterator iterator);

// Runs callback once every given tween has completed; none handles are dropped, and with no tweens
// left it runs before returning. Each tween's completion callback is replaced, as
// VantorelAPIExtension::OnCompleteAsObservable does. A tween that ends without completing (killed,
// already over, or its owner gone) keeps the callback from ever running. The wait cannot be
// cancelled, and it holds nothing once its tweens are gone.
void WhenAllComplete(const std::vector<engine::Tween>& tweens, std::function<void()> callback);

// Whether any user-interface raycast target (as last drawn) lies at that screen position; false with no
// engine running.
bool IsPointerOverObject(glm::vec2 screenPosition);

// `parts` shares of `number`, each number / parts; the last (number mod parts) shares get one more.
// Zero parts give no shares; a negative count is an argument error.
std::vector<int> DistributeEvenly(int number, int parts);

} // namespace merrowin::CommonUtils
