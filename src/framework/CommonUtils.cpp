#include "framework/CommonUtils.h"

#include "engine/Engine.h"
#include "engine/Reactive.h"

#include <memory>
#include <stdexcept>

namespace merrowin::CommonUtils {
namespace {

engine::Subscription RunWhenDue(const engine::Observable<engine::Unit>& due, std::function<void()> action) {
    return due.Subscribe([action = std::move(action)](const engine::Unit&) {
        if (action) action();
    });
}

engine::Iterator DelayFrameCount(int frameCount, std::function<void()> delayAction) {
    for (int frame = 0; frame < frameCount; ++frame)
        co_yield engine::Wait::NextFrame();
    if (delayAction) delayAction();
}

} // namespace

engine::Subscription DelayExec(float delaySecs, std::function<void()> delayAction) {
    if (delaySecs == 0) {
        if (delayAction) delayAction();
        return {};
    }
    return RunWhenDue(engine::Timer(delaySecs, engine::TimeKind::Scaled), std::move(delayAction));
}

engine::Subscription DelayFrame(int frameCount, std::function<void()> delayAction) {
    if (frameCount == 0) {
        if (delayAction) delayAction();
        return {};
    }
    return RunWhenDue(engine::TimerFrame(frameCount), std::move(delayAction));
}

engine::Subscription DelayFrameIterator(int frameCount, std::function<void()> delayAction) {
    return engine::StartIterator(DelayFrameCount(frameCount, std::move(delayAction)));
}

engine::Subscription StartIterator(engine::Iterator iterator) {
    return engine::StartIterator(std::move(iterator));
}

// Built on the tweens' own completion callbacks rather than on OnCompleteAsObservable subscriptions:
// disposing such a subscription kills its tween, and the wait must neither be cancelled nor kill the
// other tweens when one of them dies. The shared count lives as long as a tween still holds it.
void WhenAllComplete(const std::vector<engine::Tween>& tweens, std::function<void()> callback) {
    std::vector<engine::Tween> waited;
    for (const engine::Tween& tween : tweens)
        if (!tween.IsNone()) waited.push_back(tween);
    if (waited.empty()) {
        if (callback) callback();
        return;
    }
    struct Wait {
        std::vector<bool> completed; // a tween nested in a looping sequence completes on every pass
        std::size_t remaining;
        std::function<void()> callback;
    };
    auto wait =
        std::make_shared<Wait>(Wait{std::vector<bool>(waited.size()), waited.size(), std::move(callback)});
    for (std::size_t i = 0; i < waited.size(); ++i)
        waited[i].OnComplete([wait, i] {
            if (wait->completed[i]) return;
            wait->completed[i] = true;
            if (--wait->remaining == 0 && wait->callback) wait->callback();
        });
}

bool IsPointerOverObject(glm::vec2 screenPosition) {
    engine::Engine* engine = engine::Engine::TryCurrent();
    return engine != nullptr && engine->GetEventSystem().UIObjectAt(screenPosition) != nullptr;
}

std::vector<int> DistributeEvenly(int number, int parts) {
    if (parts < 0) throw std::invalid_argument("DistributeEvenly: parts must not be negative");
    if (parts == 0) return {};
    const int share = number / parts;
    std::vector<int> result(static_cast<std::size_t>(parts), share);
    const int remainder = number - share * parts;
    for (int i = parts - remainder; i < parts; ++i)
        ++result[static_cast<std::size_t>(i)];
    return result;
}

} // namespace merrowin::CommonUtils
