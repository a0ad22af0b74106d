#pragma once

#include "engine/Disposable.h"

#include <vector>

namespace merrowin {

// A small frame-driven animation: owns the subscriptions that drive it, which end with it.
class AnimationTemplateBase {
public:
    AnimationTemplateBase() = default;
    virtual ~AnimationTemplateBase() = default;
    AnimationTemplateBase(const AnimationTemplateBase&) = delete;
    AnimationTemplateBase& operator=(const AnimationTemplateBase&) = delete;

    // A subscription that is missing or already over is ignored.
    void AddDisposable(engine::Subscription disposable);
    // Disposes every subscription in the order added, then forgets them.
    void Dispose();

protected:
    std::vector<engine::Subscription> mDisposables;
};

} // namespace merrowin
