#include "framework/AnimationTemplateBase.h"

#include <utility>

namespace merrowin {

void AnimationTemplateBase::AddDisposable(engine::Subscription disposable) {
    if (disposable.IsActive()) mDisposables.push_back(std::move(disposable));
}

void AnimationTemplateBase::Dispose() {
    // Disposing may run code that comes back here.
    auto disposables = std::exchange(mDisposables, {});
    for (engine::Subscription& disposable : disposables)
        disposable.Dispose();
}

} // namespace merrowin
