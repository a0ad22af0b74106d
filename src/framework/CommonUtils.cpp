#include "framework/CommonUtils.h"

#include "engine/Reactive.h"

#include <stdexcept>

namespace merrowin::CommonUtils {
namespace {

engine::Subscription RunWhenDue(const engine::Observable<engine::Unit>& due, std::function<void()> action) {
    return due.Subscribe([action = std::move(action)](const engine::Unit&) {
        if (action) action();
    });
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

engine::Subscription StartIterator(engine::Iterator iterator) {
    return engine::StartIterator(std::move(iterator));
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
