/*
 * Drives an animation state and a skeleton built on the same data, advancing the one and then
 * posing the other in each Update.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/Engine.h"

namespace merrowin::engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : mData(std::move(data)), mState(std::make_unique<AnimationState>(mData)), mSkeleton(mData) {}

// Tracks are not copied, so the clone has its own state, entries and listeners. mData is
// initialised first because the state and skeleton are built from it.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Component(other), mFreeze(other.mFreeze), mData(other.mData),
      mState(std::make_unique<AnimationState>(mData)), mSkeleton(mData) {
    mState->SetTimeScale(other.mState->TimeScale());
    mSkeleton.SetSkin(other.mSkeleton.Skin());
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
    return std::unique_ptr<Component>(new SkeletonAnimation(*this));
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
    return std::unique_ptr<Component>(new SkeletonGraphic(*this));
}

void SkeletonAnimation::Update() {
    // The skeleton keeps the pose applied last.
    if (mFreeze) return;
    mState->Update(Engine::Current().GetTime().DeltaTime());
    mState->Apply(mSkeleton);
}

} // namespace merrowin::engine
