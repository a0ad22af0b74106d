#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// A skeleton data file that cannot be read, or a name the data does not hold.
class SkeletonDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A named moment of an animation, reported to the animation state's event listeners.
struct SkeletonEventData {
    std::string name;
    float time = 0.0f; // seconds from the start of the animation
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;                 // seconds
    std::vector<SkeletonEventData> events; // ordered by time
};

// What the game knows of a skeleton: its animations (name, length, timed events) and its skins.
// Poses and images are a drawing backend's business. One skeleton per JSON file:
//
//   {
//     "skins": ["default", "gold"],                      optional; ["default"] when absent
//     "animations": {                                    at least one
//       "idle": { "duration": 1.0 },
//       "open": { "duration": 1.5,
//                 "events": [ { "name": "coin", "time": 0.5 } ] }   optional
//     }
//   }
//
// Durations are finite and not negative, event times lie within their animation, names are not
// empty and not repeated. The first skin is the one a new skeleton wears.
class SkeletonData {
public:
    // Checks everything above; throws SkeletonDataError naming what is wrong. Events are sorted by
    // time (events at the same time keep their order).
    SkeletonData(std::vector<std::string> skins, std::vector<SkeletonAnimationData> animations);

    // Parses the JSON form; `source` names the file in error messages.
    static SkeletonData Parse(std::string_view json, std::string_view source);
    static SkeletonData Load(const std::filesystem::path& path);

    // Null when absent.
    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
    bool HasSkin(std::string_view name) const;
    const std::vector<SkeletonAnimationData>& Animations() const { return mAnimations; }
    const std::vector<std::string>& Skins() const { return mSkins; }

private:
    SkeletonData(std::vector<std::string> skins, std::vector<SkeletonAnimationData> animations,
                 std::string_view source);

    std::vector<std::string> mSkins;
    std::vector<SkeletonAnimationData> mAnimations;
};

} // namespace merrowin::engine
