/*
 * Turns JSON text into checked lists of skins and animations. Load reads a file and passes its
 * text to Parse, which checks the shape of the JSON; the constructor then checks the values, so
 * data built in code meets the same rules. Problems are thrown as SkeletonDataError, with the
 * source named when there is one. The animation state and the skeleton depend on the outcome: at
 * least one skin, finite durations and events sorted by time.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace merrowin::engine {

namespace {

using Json = nlohmann::json;

// A source of "a.json" gives "skeleton data a.json: no animations"; an empty one gives "skeleton
// data: no animations".
[[noreturn]] void Fail(std::string_view source, const std::string& what) {
    throw SkeletonDataError("skeleton data" + (source.empty() ? std::string() : " " + std::string(source)) +
                            ": " + what);
}

// Checks only that the value is a number; its range is left to the constructor.
float ReadSeconds(const Json& object, const char* key, std::string_view source, const std::string& where) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) Fail(source, where + " needs a number \"" + key + "\"");
    return it->get<float>();
}

std::string ReadName(const Json& value, std::string_view source, const std::string& where) {
    if (!value.is_string()) Fail(source, where + " must be a text");
    return value.get<std::string>();
}

} // namespace

SkeletonData::SkeletonData(std::vector<std::string> skins, std::vector<SkeletonAnimationData> animations)
    : SkeletonData(std::move(skins), std::move(animations), {}) {}

SkeletonData::SkeletonData(std::vector<std::string> skins, std::vector<SkeletonAnimationData> animations,
                           std::string_view source)
    : mSkins(std::move(skins)), mAnimations(std::move(animations)) {
    // Skeleton's constructor takes the first skin without asking, so the list must not stay empty.
    if (mSkins.empty()) mSkins.push_back("default");
    for (std::size_t i = 0; i < mSkins.size(); ++i) {
        if (mSkins[i].empty()) Fail(source, "a skin without a name");
        // Searches only the skins before this one, so each pair is compared once and a skin never
        // matches itself.
        if (std::find(mSkins.begin(), mSkins.begin() + i, mSkins[i]) != mSkins.begin() + i)
            Fail(source, "skin \"" + mSkins[i] + "\" is listed twice");
    }
    if (mAnimations.empty()) Fail(source, "no animations");
    for (std::size_t i = 0; i < mAnimations.size(); ++i) {
        SkeletonAnimationData& animation = mAnimations[i];
        const std::string where = "animation \"" + animation.name + "\"";
        if (animation.name.empty()) Fail(source, "an animation without a name");
        for (std::size_t j = 0; j < i; ++j)
            if (mAnimations[j].name == animation.name) Fail(source, where + " is defined twice");
        // A duration of 0 is allowed; AnimationState::Play handles it separately.
        if (!std::isfinite(animation.duration) || animation.duration < 0.0f)
            Fail(source, where + " has a bad duration");
        for (const SkeletonEventData& event : animation.events) {
            if (event.name.empty()) Fail(source, where + " has an event without a name");
            // Both ends count as inside, so with a duration of 2 an event may lie at 0 or at 2.
            // The negated test also refuses NaN.
            if (!(event.time >= 0.0f && event.time <= animation.duration))
                Fail(source, "event \"" + event.name + "\" lies outside " + where);
        }
        // AnimationState::Play reports events in list order, so they must be sorted by time. The
        // stable sort keeps events with equal times in the order they were given.
        std::stable_sort(
            animation.events.begin(), animation.events.end(),
            [](const SkeletonEventData& a, const SkeletonEventData& b) { return a.time < b.time; });
    }
}

SkeletonData SkeletonData::Parse(std::string_view json, std::string_view source) {
    Json root;
    try {
        root = Json::parse(json);
    } catch (const Json::parse_error& e) {
        Fail(source, std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) Fail(source, "the root must be an object");

    std::vector<std::string> skins;
    // A missing "skins" is fine and leaves the list empty for the constructor to fill; one of the
    // wrong type fails.
    if (const auto it = root.find("skins"); it != root.end()) {
        if (!it->is_array()) Fail(source, "\"skins\" must be a list of names");
        for (const Json& skin : *it)
            skins.push_back(ReadName(skin, source, "a skin"));
    }

    const auto animationsIt = root.find("animations");
    if (animationsIt == root.end() || !animationsIt->is_object())
        Fail(source, "\"animations\" must be an object");
    std::vector<SkeletonAnimationData> animations;
    // The library's default object type is ordered by key, so animations come in name order, not
    // file order. It also holds each key once, so a name repeated in the JSON never reaches the
    // constructor's duplicate check.
    for (const auto& [name, body] : animationsIt->items()) {
        const std::string where = "animation \"" + name + "\"";
        if (!body.is_object()) Fail(source, where + " must be an object");
        SkeletonAnimationData animation{name, ReadSeconds(body, "duration", source, where), {}};
        if (const auto events = body.find("events"); events != body.end()) {
            if (!events->is_array()) Fail(source, where + ": \"events\" must be a list");
            for (const Json& event : *events) {
                // Only the name is looked for here, since event["name"] on a const object requires
                // the key to exist. ReadSeconds does the same check for the time.
                if (!event.is_object() || !event.contains("name"))
                    Fail(source, where + ": an event needs a \"name\" and a \"time\"");
                animation.events.push_back({ReadName(event["name"], source, where + ": an event name"),
                                            ReadSeconds(event, "time", source, where)});
            }
        }
        animations.push_back(std::move(animation));
    }
    return SkeletonData(std::move(skins), std::move(animations), source);
}

SkeletonData SkeletonData::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SkeletonDataError("skeleton data " + path.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file arrives in Parse as empty text and fails there as not JSON.
    text << file.rdbuf();
    return Parse(text.str(), path.string());
}

// The pointer leads into this object's own list, so it must not outlive the data. Track entries
// keep such pointers, and AnimationState holds the data by shared pointer to keep them valid.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const SkeletonAnimationData& animation : mAnimations)
        if (animation.name == name) return &animation;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view name) const {
    return std::find(mSkins.begin(), mSkins.end(), name) != mSkins.end();
}

} // namespace merrowin::engine
