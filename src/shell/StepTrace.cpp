/*
 * Keeps one process-wide observer and passes step names to it; with no observer set, a report does
 * nothing.
 */
#include "shell/StepTrace.h"

#include <utility>

namespace merrowin {
namespace {

// The function-local static is built on first use, so a report made during static initialisation
// still finds it.
StepTrace::Observer& Current() {
    static StepTrace::Observer observer;
    return observer;
}

} // namespace

StepTrace::Observer StepTrace::SetObserver(Observer observer) {
    return std::exchange(Current(), std::move(observer));
}

bool StepTrace::IsWatched() {
    return static_cast<bool>(Current());
}

void StepTrace::Report(std::string_view step) {
    if (Current()) Current()(step);
}

} // namespace merrowin
