#pragma once

#include "engine/Lifetime.h"
#include "engine/Reactive.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace merrowin::engine {

// One animation played on a track: now (the track's current entry) or later (queued behind it).
// Entries belong to their animation state; hold a WeakRef<TrackEntry> to keep one across frames.
class TrackEntry {
public:
    const SkeletonAnimationData& Animation() const { return *mAnimation; }
    const std::string& AnimationName() const { return mAnimation->name; }
    int TrackIndex() const { return mTrack; }
    bool Loop() const { return mLoop; }
    float Delay() const { return mDelay; }
    // Seconds played since the entry started (0 while it waits).
    float TrackTime() const { return mTrackTime; }
    // Where in the animation the entry is: the track time wrapped for a loop, held at the end
    // otherwise.
    float AnimationTime() const;
    bool HasStarted() const { return mStarted; }
    LivenessToken Token() const { return mAlive.Token(); }

private:
    friend class AnimationState;
    TrackEntry(const SkeletonAnimationData& animation, int track, bool loop, float delay)
        : mAnimation(&animation), mTrack(track), mLoop(loop), mDelay(delay) {}

    const SkeletonAnimationData* mAnimation;
    int mTrack;
    bool mLoop;
    float mDelay;
    float mWait = 0.0f; // delay left before a current entry starts
    float mTrackTime = 0.0f;
    bool mStarted = false;
    bool mPlayed = false; // reported from its start already
    LivenessFlag mAlive;
};

// A custom event of an animation, as its listeners receive it.
struct SkeletonEvent {
    TrackEntry* entry = nullptr;
    std::string name;
    float time = 0.0f;
};

// Plays animations on numbered tracks. Each track has a current entry and a queue. Update advances
// every track and reports, in time order: Start when an entry begins (reported in the update after
// it was set, so listeners attached right after setting it hear it), each custom event whose time
// the animation passes, and Complete each time the animation reaches its end (every loop of a
// looping entry). A queued entry takes over `delay` seconds after the entry before it reaches the
// end of its animation (a negative delay starts it that much earlier, never before the one before
// it started). A non-looping entry that has completed stays current, holding its last pose, until
// something replaces it. Listeners may change the tracks; what the change removes says nothing more.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *mData; }

    // Replaces the track's current entry and its queue. Throws SkeletonDataError for an animation
    // the data does not hold.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues behind the track's last entry; on an empty track the entry is current at once and
    // starts after `delay` seconds.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // Null when the track is empty.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // Multiplies the time of every track; throws std::invalid_argument below 0.
    void SetTimeScale(float scale);
    float TimeScale() const { return mTimeScale; }

    void Update(float deltaTime);
    // Puts every started current entry's animation time on the skeleton.
    void Apply(Skeleton& skeleton) const;

    Observable<TrackEntry*> StartStream() const { return mStart.AsObservable(); }
    Observable<TrackEntry*> CompleteStream() const { return mComplete.AsObservable(); }
    Observable<SkeletonEvent> EventStream() const { return mEvent.AsObservable(); }

private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    const SkeletonAnimationData& Find(std::string_view animation) const;
    Track& TrackAt(int track);
    void Retire(std::unique_ptr<TrackEntry> entry);
    void RetireTrack(Track& track);
    void UpdateTrack(std::size_t index, float delta);
    // Plays `entry` on from its track time by `delta` seconds, reporting what it passes. False when a
    // listener replaced the entry meanwhile.
    bool Play(TrackEntry* entry, float delta);
    bool IsCurrent(std::size_t index, const TrackEntry* entry) const;
    // When the queued entry behind `entry` takes over, in `entry`'s track time.
    static float TakeOverTime(const TrackEntry& entry, const TrackEntry& next);

    std::shared_ptr<const SkeletonData> mData;
    std::vector<Track> mTracks;
    // Entries removed while an update may still point at them; freed once it is over.
    std::vector<std::unique_ptr<TrackEntry>> mRetired;
    float mTimeScale = 1.0f;
    int mUpdating = 0;
    Subject<TrackEntry*> mStart;
    Subject<TrackEntry*> mComplete;
    Subject<SkeletonEvent> mEvent;
};

} // namespace merrowin::engine
