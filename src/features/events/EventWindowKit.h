#pragma once

// Small helpers the jungle, dig and flower-craze windows share.

#include "engine/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIManager.h"

namespace merrowin::EventWindowKit {

inline engine::RectTransform* RectOf(engine::GameObject* object) {
    return object ? engine::RectTransform::Of(object->GetTransform()) : nullptr;
}

inline void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// A tween eased by a template's curve, or by `fallback` while the template sets none (a curve without
// keys leaves a tween on the ease it has).
template <class T>
T Eased(T tween, const engine::AnimationCurve& curve, engine::Ease fallback = engine::Ease::Linear) {
    return tween.SetEase(fallback).SetEase(curve);
}

// A curve's value at `t`, or `t` itself for a curve without keys.
inline float CurveAt(const engine::AnimationCurve& curve, float t) {
    return curve.Empty() ? t : curve.Evaluate(t);
}

// A canvas group's fade, alive while `owner` and the group are.
inline engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration,
                               const engine::LivenessToken& owner) {
    const engine::WeakRef<engine::CanvasGroup> target(&group);
    return engine::Tweens::Value(owner, group.Alpha(), alpha, duration, [target](float a) {
        if (engine::CanvasGroup* g = target.Get()) g->SetAlpha(a);
    });
}

// The touch locks one window holds, each given back once: by its animation's end or by the window's
// close, whichever comes first.
class TouchLocks {
public:
    void Lock() {
        ++mCount;
        UIManager::Instance().LockTouch();
    }
    void Unlock() {
        if (mCount == 0) return;
        --mCount;
        UIManager::Instance().UnlockTouch();
    }
    void ReleaseAll() {
        while (mCount > 0)
            Unlock();
    }
    int Count() const { return mCount; }

private:
    int mCount = 0;
};

} // namespace merrowin::EventWindowKit
