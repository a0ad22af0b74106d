/*
 * Drives skeleton animations through two separate components: the play calls and the queue use the
 * SkeletonAnimation, while skipping, freezing, resetting and skins use the SkeletonGraphic. Play
 * and PlayDelay meet in PlayOnTrack, which abandons a waiting queue entry, raises mPlays and
 * stores the new name and callback before setting the animation. Events return through Forward,
 * filtered by that name, and PlayAnimationList chains its entries by reacting to the completion
 * event.
 */
#include "framework/SkeletonAnimHelper.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <stdexcept>

namespace merrowin {

using engine::AnimationState;
using engine::SkeletonAnimation;
using engine::SkeletonGraphic;
using engine::TrackEntry;

std::unique_ptr<engine::Component> SkeletonAnimHelper::Clone() const {
    // Only the two settings are copied. Subscriptions, the queue callback and the component
    // reference belong to one object, and the copy looks up its own component.
    auto copy = std::make_unique<SkeletonAnimHelper>();
    copy->testAnimName = testAnimName;
    copy->percent = percent;
    return copy;
}

void SkeletonAnimHelper::Awake() {
    mSkeletonAnim = GetGameObject().GetComponentInChildren<SkeletonAnimation>();
}

void SkeletonAnimHelper::OnDestroy() {
    // The subscribed lambdas hold a bare this, so they must not stay attached to a component that
    // outlives the helper.
    if (mAnimEventAdded && mSkeletonAnim) DetachForwarding();
}

TrackEntry* SkeletonAnimHelper::Play(const std::string& animName, float timeScale, AnimEvent eventCallback,
                                     bool loop, bool clearTrack) {
    return PlayOnTrack(animName, timeScale, std::move(eventCallback), loop, clearTrack, nullptr);
}

TrackEntry* SkeletonAnimHelper::PlayDelay(const std::string& animName, float timeScale, float delay,
                                          AnimEvent eventCallback, bool loop, bool clearTrack) {
    // The pointer's presence selects AddAnimation, so a delay of 0 still takes the queueing path.
    return PlayOnTrack(animName, timeScale, std::move(eventCallback), loop, clearTrack, &delay);
}

TrackEntry* SkeletonAnimHelper::PlayOnTrack(const std::string& animName, float timeScale,
                                            AnimEvent eventCallback, bool loop, bool clearTrack,
                                            const float* delay) {
    if (!mSkeletonAnim) {
        // Forwarding attached to a component that is gone hears nothing any more.
        DetachForwarding();
        // Looking again here picks up a component that was added or replaced after Awake.
        mSkeletonAnim = GetGameObject().GetComponentInChildren<SkeletonAnimation>();
        if (!mSkeletonAnim) return nullptr;
    }
    // Runs before the fields below change, so they end up holding this call's values even if the
    // abandoned callback plays something itself.
    AbandonQueueEntry();
    ++mPlays;
    AnimationState& state = mSkeletonAnim->GetAnimationState();
    mCurrentAnimName = animName;
    mAnimEvent = std::move(eventCallback);
    if (clearTrack) state.ClearTracks();
    state.SetTimeScale(timeScale);
    TrackEntry* entry =
        delay ? state.AddAnimation(0, animName, loop, *delay) : state.SetAnimation(0, animName, loop);
    // Subscribed once and kept across plays; later calls only change the stored name and callback.
    if (!mAnimEventAdded) AttachForwarding(state);
    return entry;
}

void SkeletonAnimHelper::AttachForwarding(AnimationState& state) {
    mForwarding.push_back(
        state.EventStream().Subscribe([this](const engine::SkeletonEvent& e) { Forward(*e.entry, e.name); }));
    mForwarding.push_back(state.CompleteStream().Subscribe(
        [this](TrackEntry* entry) { Forward(*entry, std::string(EVENT_COMPLETED)); }));
    mForwarding.push_back(state.StartStream().Subscribe(
        [this](TrackEntry* entry) { Forward(*entry, std::string(EVENT_START)); }));
    mAnimEventAdded = true;
}

void SkeletonAnimHelper::AbandonQueueEntry() {
    if (!mAbandonQueueEntry) return;
    // Emptied before the call, so a callback that plays another animation cannot trigger itself
    // again. The explicit null is needed because a moved-from std::function has no guaranteed
    // state.
    auto abandoned = std::move(mAbandonQueueEntry);
    mAbandonQueueEntry = nullptr;
    abandoned();
}

void SkeletonAnimHelper::DetachForwarding() {
    for (engine::Subscription& subscription : mForwarding)
        subscription.Dispose();
    mForwarding.clear();
    mAnimEventAdded = false;
}

void SkeletonAnimHelper::Forward(const TrackEntry& entry, const std::string& eventName) {
    // Matching is by name, so two track entries of the same animation are not told apart.
    if (entry.AnimationName() != mCurrentAnimName || !mAnimEvent) return;
    auto callback = mAnimEvent; // it may play something else, replacing mAnimEvent
    callback(eventName);
}

SkeletonGraphic* SkeletonAnimHelper::Graphic() const {
    return GetGameObject().GetComponentInChildren<SkeletonGraphic>();
}

SkeletonGraphic& SkeletonAnimHelper::RequireGraphic(std::string_view operation) const {
    SkeletonGraphic* graphic = Graphic();
    if (!graphic)
        throw std::logic_error("SkeletonAnimHelper." + std::string(operation) +
                               ": no UI skeleton graphic on \"" + GetGameObject().Name() + "\"");
    return *graphic;
}

void SkeletonAnimHelper::SkipTo(const std::string& animName, bool end) {
    SkeletonGraphic* graphic = Graphic();
    if (!graphic) return;
    AbandonQueueEntry();
    ++mPlays;
    // This also clears mAnimEventAdded, which makes the next play subscribe again.
    if (mAnimEventAdded) DetachForwarding();
    AnimationState& state = graphic->GetAnimationState();
    state.ClearTracks();
    TrackEntry* entry = state.SetAnimation(0, animName, false);
    // The pose must be the animation's own first or last one, whatever the state's time scale.
    const float timeScale = state.TimeScale();
    // At a scale of 0 the update would not advance at all, and at 0.5 a 2-second animation would
    // stop at 1 second.
    state.SetTimeScale(1.0f);
    state.Update(end ? entry->Animation().duration : 0.0f);
    state.SetTimeScale(timeScale);
    state.Apply(graphic->GetSkeleton());
}

bool SkeletonAnimHelper::PlayAnimationList(const std::shared_ptr<PlaySkeletonAnimationList>& animationList) {
    if (!animationList || animationList->empty()) return false;
    // Taken out and erased before anything runs, because callbacks can reach the shared list and a
    // reference into it could dangle.
    PlaySkeletonAnimationParam entry = std::move(animationList->front());
    animationList->erase(animationList->begin());

    // A looping entry completes on every pass, and only the first completion clears the abandon
    // callback. Each pass also tries the list again, so a looping entry with others behind it
    // gives way after one pass.
    auto completions = std::make_shared<int>(0);
    const engine::TrackEntry* track = Play(
        entry.AnimationName, 1.0f,
        [this, alive = Token(), animationList, completions,
         completed = entry.CompletedCallback](const std::string& name) {
            if (name != EVENT_COMPLETED) return;
            if (++*completions == 1) mAbandonQueueEntry = nullptr;
            // Read before the callback runs: if mPlays is 5 here and the callback plays something,
            // it becomes 6 and the queue stops. The alive test comes first below because the
            // callback may destroy this helper.
            const uint64_t playing = mPlays;
            if (completed) completed();
            // A callback that set another animation has abandoned the rest of this queue.
            if (alive.IsAlive() && mPlays == playing) PlayAnimationList(animationList);
        },
        entry.Loop, true);
    // Stored only after Play returns, since Play runs whatever abandon callback is already held
    // and would otherwise fire this entry's own.
    if (track && entry.AbandonedCallback) mAbandonQueueEntry = std::move(entry.AbandonedCallback);

    // Timed from now, whatever the animation does meanwhile; they end with this component.
    for (SkeletonEventParam& event : entry.SkeletonEventParams) {
        if (!event.callback) continue;
        // A zero delay runs inside this call, before the function returns, rather than through the
        // scheduler.
        if (event.delay == 0.0f) {
            event.callback();
            continue;
        }
        engine::Engine::Current()
            .GetScheduler()
            .After(event.delay, engine::TimeKind::Scaled, std::move(event.callback))
            .AddTo(Lifetime());
    }
    return track != nullptr;
}

bool SkeletonAnimHelper::IsAnimPlaying(std::string_view animName) const {
    SkeletonAnimation* animation = mSkeletonAnim.Get();
    // Only the SkeletonAnimation's track 0 counts, so a pose that SkipTo put on the graphic is not
    // reported.
    const TrackEntry* current = animation ? animation->GetAnimationState().GetCurrent(0) : nullptr;
    return current && current->AnimationName() == animName;
}

void SkeletonAnimHelper::Reset() {
    RequireGraphic("Reset").GetSkeleton().SetToSetupPose();
}

void SkeletonAnimHelper::Frozen() {
    if (SkeletonGraphic* graphic = Graphic()) graphic->SetFreeze(true);
}

void SkeletonAnimHelper::UnFrozen() {
    if (SkeletonGraphic* graphic = Graphic()) graphic->SetFreeze(false);
}

void SkeletonAnimHelper::SetSkin(const std::string& skinName) {
    RequireGraphic("SetSkin").GetSkeleton().SetSkin(skinName);
}

TrackEntry* SkeletonAnimHelper::Play() {
    return Play(testAnimName, 1.0f, {}, true, true);
}

void SkeletonAnimHelper::Skip() {
    SkipTo(testAnimName, true);
    // Freezing comes last, once SkipTo has applied the final pose.
    Frozen();
}

} // namespace merrowin
