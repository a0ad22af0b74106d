#pragma once

#include "engine/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

#include <memory>

namespace merrowin::engine {

// The animation-state component of a skeleton in the scene: every frame (scaled time, in the
// component Update) it advances its animation state and applies it to its skeleton. It draws
// nothing; a drawing backend may read the skeleton.
class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *mData; }
    AnimationState& GetAnimationState() { return *mState; }
    Skeleton& GetSkeleton() { return mSkeleton; }

    // A copy wears the same skin at the same time scale, with empty tracks.
    std::unique_ptr<Component> Clone() const override;

protected:
    SkeletonAnimation(const SkeletonAnimation& other);
    void Update() override;
    bool mFreeze = false;

private:
    std::shared_ptr<const SkeletonData> mData;
    std::unique_ptr<AnimationState> mState;
    Skeleton mSkeleton;
};

// A skeleton drawn in the user interface. While frozen its animations do not advance.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    using SkeletonAnimation::SkeletonAnimation;

    void SetFreeze(bool freeze) { mFreeze = freeze; }
    bool IsFrozen() const { return mFreeze; }

    std::unique_ptr<Component> Clone() const override;

private:
    SkeletonGraphic(const SkeletonGraphic& other) = default;
};

} // namespace merrowin::engine
