#pragma once

#include "engine/Component.h"
#include "engine/Lifetime.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrowin {

// A callback run a fixed time after its queue entry starts.
struct SkeletonEventParam {
    std::function<void()> callback;
    float delay = 0.0f; // seconds
};

// One entry of an animation queue played by SkeletonAnimHelper::PlayAnimationList.
struct PlaySkeletonAnimationParam {
    PlaySkeletonAnimationParam() = default;
    PlaySkeletonAnimationParam(std::string name, std::function<void()> completed = {}, bool loop = false,
                               std::vector<SkeletonEventParam> events = {},
                               std::function<void()> abandoned = {})
        : AnimationName(std::move(name)), CompletedCallback(std::move(completed)), Loop(loop),
          SkeletonEventParams(std::move(events)), AbandonedCallback(std::move(abandoned)) {}

    // Appends a timed callback; they run in the order they were added.
    void AddSkeletonEvent(SkeletonEventParam event) { SkeletonEventParams.push_back(std::move(event)); }

    std::string AnimationName;
    std::function<void()> CompletedCallback; // may be empty; runs before the next entry starts
    bool Loop = false;
    std::vector<SkeletonEventParam> SkeletonEventParams;
    // Runs, instead of CompletedCallback, when another animation is set on the object before this
    // entry reported its completion: whoever waits for the entry learns that it never will. Not run
    // when the object is destroyed.
    std::function<void()> AbandonedCallback;
};

// A queue is shared by whoever built it and the helper playing it, which takes entries off its front
// as they start.
using PlaySkeletonAnimationList = std::vector<PlaySkeletonAnimationParam>;

// Plays, queues and skips the skeletal animations of its object (the animation-state component on
// the object or a child) and forwards the current animation's events by name: its custom events,
// "Start" and "Complete". One object has one current callback: a later Play silences the events of
// the earlier animation.
class SkeletonAnimHelper : public engine::Component {
public:
    using AnimEvent = std::function<void(const std::string&)>;

    static constexpr std::string_view EVENT_COMPLETED = "Complete";
    static constexpr std::string_view EVENT_START = "Start";

    SkeletonAnimHelper() = default;

    // Null when there is none.
    engine::SkeletonAnimation* GetSkeletonAnimation() const { return mSkeletonAnim.Get(); }

    // Starts `animName` on track 0 at once; null (and nothing done) without an animation component.
    // An animation the skeleton does not hold is the runtime's SkeletonDataError.
    engine::TrackEntry* Play(const std::string& animName, float timeScale = 1.0f,
                             AnimEvent eventCallback = {}, bool loop = false, bool clearTrack = true);
    // Queues `animName` on track 0 after the current one, `delay` seconds later; otherwise as Play.
    engine::TrackEntry* PlayDelay(const std::string& animName, float timeScale = 1.0f, float delay = 0.0f,
                                  AnimEvent eventCallback = {}, bool loop = false, bool clearTrack = true);
    // Shows the first (`end` false) or last pose of `animName` on the UI skeleton graphic at once,
    // also while it is frozen or its time is stopped; no events reach the callback. Nothing without a
    // graphic.
    void SkipTo(const std::string& animName, bool end = true);
    // Plays the queue's entries one after another, taking each off the front as it starts. Setting
    // another animation (also from an entry's completion callback) abandons the rest of the queue; the
    // timed callbacks of the entries already started still run. False when nothing was set: the queue
    // was empty, or the object has no skeleton (the first entry's timed callbacks still run).
    bool PlayAnimationList(const std::shared_ptr<PlaySkeletonAnimationList>& animationList);
    bool IsAnimPlaying(std::string_view animName) const;
    // The UI skeleton graphic back to its setup pose; throws std::logic_error without a graphic.
    void Reset();
    // No animation updates while frozen; nothing without a UI skeleton graphic.
    void Frozen();
    void UnFrozen();
    // Throws std::logic_error without a UI skeleton graphic, SkeletonDataError for an unknown skin.
    void SetSkin(const std::string& skinName);
    // For trying the object out: `testAnimName` looping, or skipped to its end and frozen.
    engine::TrackEntry* Play();
    void Skip();

    std::string testAnimName;
    float percent = 0.0f; // set with the object; not read

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::TrackEntry* PlayOnTrack(const std::string& animName, float timeScale, AnimEvent eventCallback,
                                    bool loop, bool clearTrack, const float* delay);
    engine::SkeletonGraphic* Graphic() const;
    engine::SkeletonGraphic& RequireGraphic(std::string_view operation) const;
    void AttachForwarding(engine::AnimationState& state);
    void DetachForwarding();
    void Forward(const engine::TrackEntry& entry, const std::string& eventName);
    // The queue entry playing now was replaced before its completion.
    void AbandonQueueEntry();

    engine::WeakRef<engine::SkeletonAnimation> mSkeletonAnim;
    AnimEvent mAnimEvent;
    bool mAnimEventAdded = false;
    std::vector<engine::Subscription> mForwarding;
    std::string mCurrentAnimName;
    // Counts the animations set, so a queue knows whether its entry is still the one playing.
    uint64_t mPlays = 0;
    std::function<void()> mAbandonQueueEntry;
};

} // namespace merrowin
