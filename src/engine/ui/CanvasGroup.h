#pragma once

#include "engine/Component.h"

#include <algorithm>
#include <memory>

namespace merrowin::engine {

// Fades and gates a whole subtree: the alphas of the groups above an element multiply its colour's
// alpha; a group that does not block raycasts makes its subtree invisible to taps (they go to what
// lies below); a group that is not interactable disables the selectables in it (they still block).
// A group that ignores its parent groups starts the chain afresh.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) {
        const float clamped = std::clamp(alpha, 0.0f, 1.0f);
        if (clamped == mAlpha) return;
        mAlpha = clamped;
        MarkChanged(true);
    }
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool interactable) {
        if (interactable == mInteractable) return;
        mInteractable = interactable;
        MarkChanged(true);
    }
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) {
        if (blocks == mBlocksRaycasts) return;
        mBlocksRaycasts = blocks;
        MarkChanged(true);
    }
    bool IgnoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) {
        if (ignore == mIgnoreParentGroups) return;
        mIgnoreParentGroups = ignore;
        MarkChanged(true);
    }

    // Whether the groups on `object` and above it let selectables there be used.
    static bool AllowsInteraction(const GameObject& object);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
    ComponentRole Role() const override { return ComponentRole::CanvasGroup; }

private:
    float mAlpha = 1;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

} // namespace merrowin::engine
