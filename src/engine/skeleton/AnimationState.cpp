/*
 * Moves each track's entries through time and reports what they pass. Update hands each track to
 * UpdateTrack, which starts the current entry, lets Play advance it and swaps in the queued one
 * when its time comes; Apply then turns the started entries into a pose. Listeners run in the
 * middle of this and may change the tracks, so the code checks again after each report that its
 * entry is still current, and removed entries stay allocated until the outermost Update ends.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace merrowin::engine {

// With a duration of 2 and a track time of 5, a loop gives 1 and a single play gives 2. A loop
// exactly on its end gives 0.
float TrackEntry::AnimationTime() const {
    const float duration = mAnimation->duration;
    if (duration <= 0.0f) return 0.0f;
    return mLoop ? std::fmod(mTrackTime, duration) : std::min(mTrackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {
    if (!mData) throw std::invalid_argument("an animation state needs skeleton data");
}

const SkeletonAnimationData& AnimationState::Find(std::string_view animation) const {
    const SkeletonAnimationData* found = mData->FindAnimation(animation);
    if (!found) throw SkeletonDataError("skeleton data has no animation \"" + std::string(animation) + "\"");
    return *found;
}

// Growing the vector can move the Track objects, so a Track reference does not survive a listener
// call. Entries are held by pointer and stay where they are.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (track < 0) throw std::invalid_argument("track index below 0");
    if (static_cast<std::size_t>(track) >= mTracks.size())
        mTracks.resize(static_cast<std::size_t>(track) + 1);
    return mTracks[static_cast<std::size_t>(track)];
}

// Kills the liveness flag at once, even if the memory is kept for a running update. Outside an
// update the entry is freed on return.
void AnimationState::Retire(std::unique_ptr<TrackEntry> entry) {
    if (!entry) return;
    entry->mAlive.Kill();
    if (mUpdating > 0) mRetired.push_back(std::move(entry));
}

void AnimationState::RetireTrack(Track& track) {
    Retire(std::move(track.current));
    while (!track.queue.empty()) {
        Retire(std::move(track.queue.front()));
        track.queue.pop_front();
    }
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    // Looked up before the track is touched, so an unknown name throws and leaves the track as it
    // was.
    const SkeletonAnimationData& data = Find(animation);
    Track& t = TrackAt(track);
    RetireTrack(t);
    t.current.reset(new TrackEntry(data, track, loop, 0.0f));
    return t.current.get();
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    const SkeletonAnimationData& data = Find(animation);
    Track& t = TrackAt(track);
    std::unique_ptr<TrackEntry> entry(new TrackEntry(data, track, loop, std::isfinite(delay) ? delay : 0.0f));
    TrackEntry* added = entry.get();
    if (!t.current) {
        // With no entry before it there is nothing to overlap, so a negative delay counts as 0.
        entry->mWait = std::max(entry->mDelay, 0.0f);
        t.current = std::move(entry);
    } else {
        t.queue.push_back(std::move(entry));
    }
    return added;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= mTracks.size()) return nullptr;
    return mTracks[static_cast<std::size_t>(track)].current.get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<std::size_t>(track) < mTracks.size())
        RetireTrack(mTracks[static_cast<std::size_t>(track)]);
}

void AnimationState::ClearTracks() {
    for (Track& track : mTracks)
        RetireTrack(track);
}

void AnimationState::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(scale >= 0.0f) || !std::isfinite(scale))
        throw std::invalid_argument("animation time scale must be a finite number of at least 0");
    mTimeScale = scale;
}

float AnimationState::TakeOverTime(const TrackEntry& entry, const TrackEntry& next) {
    // With a duration of 2, a delay of -0.5 gives 1.5, and a delay of -3 gives 0 instead of -1.
    return std::max(0.0f, entry.mAnimation->duration + next.mDelay);
}

bool AnimationState::IsCurrent(std::size_t index, const TrackEntry* entry) const {
    return index < mTracks.size() && mTracks[index].current.get() == entry;
}

void AnimationState::Update(float deltaTime) {
    // Counts nested updates, as a listener may call Update itself. Only the outermost one frees
    // the retired entries, and the destructor does so even when a listener throws.
    struct Pass {
        AnimationState& state;
        explicit Pass(AnimationState& s) : state(s) { ++state.mUpdating; }
        ~Pass() {
            if (--state.mUpdating == 0) state.mRetired.clear();
        }
    } pass(*this);
    const float delta = (std::isfinite(deltaTime) ? std::max(deltaTime, 0.0f) : 0.0f) * mTimeScale;
    // The size is read on each round because a listener may add tracks.
    for (std::size_t i = 0; i < mTracks.size(); ++i)
        UpdateTrack(i, delta);
}

// Spends `delta` across as many entries as it reaches. With a take-over time of 1.5, a track time
// of 1.2 and a delta of 0.5, the current entry plays 0.3 and the next one starts with the
// remaining 0.2.
void AnimationState::UpdateTrack(std::size_t index, float delta) {
    float remaining = delta;
    for (;;) {
        TrackEntry* entry = mTracks[index].current.get();
        if (!entry) return;
        if (!entry->mStarted) {
            if (entry->mWait > remaining) {
                entry->mWait -= remaining;
                return;
            }
            remaining -= entry->mWait;
            entry->mWait = 0.0f;
            entry->mStarted = true;
            mStart.OnNext(entry);
            if (!IsCurrent(index, entry)) return;
        }
        const Track& track = mTracks[index];
        TrackEntry* next = track.queue.empty() ? nullptr : track.queue.front().get();
        // The lower bound of 0 serves an entry queued after its take-over time has passed: the
        // step is then empty and the change happens in this update.
        const float step =
            next ? std::clamp(TakeOverTime(*entry, *next) - entry->mTrackTime, 0.0f, remaining) : remaining;
        if (!Play(entry, step)) return;
        remaining -= step;

        // Fetched again, since listeners may have grown mTracks or changed the queue during Play.
        // `next` is read only once it is known to be still at the front.
        Track& after = mTracks[index];
        if (!next || after.queue.empty() || after.queue.front().get() != next ||
            entry->mTrackTime < TakeOverTime(*entry, *next))
            return;
        std::unique_ptr<TrackEntry> previous = std::move(after.current);
        after.current = std::move(after.queue.front());
        after.queue.pop_front();
        Retire(std::move(previous));
    }
}

// Sets the track time to the end of the step before reporting, so a listener that reads the entry
// sees where the step ends, not the event's own time.
bool AnimationState::Play(TrackEntry* entry, float delta) {
    const SkeletonAnimationData& animation = *entry->mAnimation;
    const std::size_t index = static_cast<std::size_t>(entry->mTrack);
    const float from = entry->mTrackTime;
    const float to = from + delta;
    const bool fresh = !entry->mPlayed;
    // An empty step still counts on the first play, so that events at time 0 are reported.
    if (!fresh && delta <= 0.0f) return true;
    entry->mPlayed = true;
    entry->mTrackTime = to;

    // Comparing addresses is enough: a removed entry stays in mRetired during the update, so a new
    // one cannot take its address.
    auto report = [&](auto& subject, const auto& value) {
        subject.OnNext(value);
        return IsCurrent(index, entry);
    };
    // Reports the events in (a, b] of one pass over the animation (and at a itself when
    // `includeStart`), then Complete when the pass reaches the end.
    auto pass = [&](float a, float b, bool includeStart) {
        for (const SkeletonEventData& event : animation.events) {
            const bool passed = (event.time > a || (includeStart && event.time == a)) && event.time <= b;
            if (passed && !report(mEvent, SkeletonEvent{entry, event.name, event.time})) return false;
        }
        return b < animation.duration || report(mComplete, entry);
    };

    const float duration = animation.duration;
    if (duration <= 0.0f) // all of it at once: once, or on every update of a loop
        return (fresh || entry->mLoop) ? pass(0.0f, 0.0f, true) : true;
    // An entry already at its end reports nothing more, which keeps Complete to a single report.
    if (!entry->mLoop) return from >= duration || pass(from, std::min(to, duration), fresh);

    // A position on a loop boundary ends the earlier pass; the next pass begins when time moves on.
    const float first = std::floor(from / duration);
    // With a duration of 1, going from 0.8 to 2.3 makes three passes: 0.8 to 1 with Complete, 0 to
    // 1 with Complete, then 0 to 0.3.
    for (float loop = first;; loop += 1.0f) {
        const float base = loop * duration;
        const bool isFirst = loop == first;
        if (!(base < to || (isFirst && fresh))) return true;
        const float a = isFirst ? from - base : 0.0f;
        // When the last step ended on a boundary, the new pass has yet to report its events at 0.
        // At track time 0 after an empty first step they have been reported, so the start is left
        // out.
        const bool includeStart = isFirst ? (fresh || (a == 0.0f && from > 0.0f)) : true;
        if (!pass(a, std::min(to - base, duration), includeStart)) return false;
    }
}

// Lists poses by ascending track index and skips entries still waiting. If none has started, the
// empty list leaves the skeleton in its setup pose.
void AnimationState::Apply(Skeleton& skeleton) const {
    std::vector<SkeletonPoseEntry> pose;
    for (const Track& track : mTracks)
        if (track.current && track.current->mStarted)
            pose.push_back(
                {track.current->mTrack, track.current->AnimationName(), track.current->AnimationTime()});
    skeleton.SetPose(std::move(pose));
}

} // namespace merrowin::engine
