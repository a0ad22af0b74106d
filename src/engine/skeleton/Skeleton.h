#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// The pose one track puts on a skeleton: which animation, and how far into it.
struct SkeletonPoseEntry {
    int track = 0;
    std::string animation;
    float time = 0.0f;

    bool operator==(const SkeletonPoseEntry&) const = default;
};

// One skeleton instance: the skin it wears and the pose its animation state last applied. A drawing
// backend reads these; nothing here draws.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *mData; }
    const std::string& Skin() const { return mSkin; }
    // Throws SkeletonDataError for a skin the data does not hold.
    void SetSkin(std::string_view name);

    // Back to the pose of the bones as designed, with no animation applied.
    void SetToSetupPose() { mPose.clear(); }
    bool IsInSetupPose() const { return mPose.empty(); }
    const std::vector<SkeletonPoseEntry>& Pose() const { return mPose; }
    void SetPose(std::vector<SkeletonPoseEntry> pose) { mPose = std::move(pose); }

private:
    std::shared_ptr<const SkeletonData> mData;
    std::string mSkin;
    std::vector<SkeletonPoseEntry> mPose;
};

} // namespace merrowin::engine
