/*
 * Exercises skeleton data loading, the animation state that plays it on numbered tracks, and the
 * component that drives both from engine frames. Most tests load the same chest fixture, advance
 * an AnimationState by chosen amounts of time and compare the reported starts, events and
 * completions with an expected list. A recorder subscribes to the state's three streams to build
 * that list. Expected times follow from the fixture's durations, so editing the fixture can change
 * many results.
 */
#include "engine/Engine.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin::engine;

namespace {

// Loads the file anew on each call, so two callers get separate data objects with equal content.
// The directory macro must be a string literal, because it is joined to the file name by the
// compiler.
std::shared_ptr<const SkeletonData> Chest() {
    return std::make_shared<SkeletonData>(SkeletonData::Load(MERROWIN_FIXTURE_DIR "/skeletons/chest.json"));
}

// Records what an animation state reports, as "start open", "event lid", "complete open".
class Recorder {
public:
    // The callbacks capture this, so the recorder has to stay at the address where it was built.
    explicit Recorder(AnimationState& state) {
        mSubscriptions.push_back(state.StartStream().Subscribe([this](TrackEntry* e) { Add("start", e); }));
        mSubscriptions.push_back(
            state.CompleteStream().Subscribe([this](TrackEntry* e) { Add("complete", e); }));
        mSubscriptions.push_back(state.EventStream().Subscribe(
            [this](const SkeletonEvent& e) { log.push_back("event " + e.name); }));
    }
    std::vector<std::string> log;

private:
    void Add(const char* what, TrackEntry* entry) {
        log.push_back(std::string(what) + " " + entry->AnimationName());
    }
    // Declared after log and therefore destroyed before it, so the handles go while the log their
    // callbacks write to still exists.
    std::vector<Subscription> mSubscriptions;
};

// Splits a span of time into frames and shortens the last, so the updates add up to the requested
// seconds: 2.0 in frames of 0.3 is six full steps and one of 0.2. The frame must be positive or
// the loop would not end.
void Play(AnimationState& state, float seconds, float frame) {
    // Repeated subtraction leaves rounding residue, and the small threshold keeps that from
    // causing an extra, nearly empty update.
    for (float left = seconds; left > 1e-6f; left -= frame)
        state.Update(std::min(frame, left));
}

} // namespace

TEST(SkeletonData, LoadsTheFileFormat) {
    const auto data = Chest();
    EXPECT_EQ(data->Skins(), (std::vector<std::string>{"default", "gold"}));
    const SkeletonAnimationData* open = data->FindAnimation("open");
    ASSERT_NE(open, nullptr);
    EXPECT_FLOAT_EQ(open->duration, 1.0f);
    ASSERT_EQ(open->events.size(), 2u);
    EXPECT_EQ(open->events[0].name, "lid"); // sorted by time
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
    // A file without a skin list still offers one skin named "default". The second argument is the
    // name used in error messages.
    EXPECT_EQ(SkeletonData::Parse(R"({"animations": {"a": {"duration": 1}}})", "x").Skins(),
              std::vector<std::string>{"default"});
}

TEST(SkeletonData, BadFilesAreReportedWithTheirNameAndProblem) {
    struct Case {
        const char* json;
        // A fragment of the expected message, so the wording around it may change freely.
        const char* problem;
    };
    const Case cases[] = {
        {"{", "not JSON"},
        {"[]", "root must be an object"},
        {R"({"animations": {}})", "no animations"},
        {R"({"animations": []})", "\"animations\" must be an object"},
        {R"({"animations": {"a": {}}})", "needs a number \"duration\""},
        {R"({"animations": {"a": {"duration": -1}}})", "bad duration"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"name": "e", "time": 2}]}}})", "lies outside"},
        {R"({"animations": {"a": {"duration": 1, "events": [{"time": 0.5}]}}})", "needs a \"name\""},
        {R"({"skins": ["a", "a"], "animations": {"a": {"duration": 1}}})", "listed twice"},
        {R"({"skins": [3], "animations": {"a": {"duration": 1}}})", "must be a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            SkeletonData::Parse(c.json, "chest.json");
            // Reached when Parse accepts bad input, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const SkeletonDataError& e) {
            EXPECT_NE(std::string(e.what()).find("chest.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
        }
    }
    // A file that cannot be found is reported with the same exception type as one with bad
    // content.
    EXPECT_THROW(SkeletonData::Load(MERROWIN_FIXTURE_DIR "/skeletons/absent.json"), SkeletonDataError);
}

TEST(SkeletonAnimationState, AQueueWithDelaysReportsInOrderWhateverTheFrameLength) {
    const std::vector<std::string> expected = {
        "start open",    "event lid",   "event sparkle", "complete open", "start idle",    "event blink",
        "complete idle", "event blink", "complete idle", "start close",   "complete close"};
    // The last frame length swallows a whole Play call in one update, so everything due within it
    // must still be reported one by one and in order. The shorter ones place the boundaries at
    // different points of the queue.
    for (float frame : {1.0f / 60.0f, 0.1f, 0.3f, 5.0f}) {
        SCOPED_TRACE(frame);
        AnimationState state(Chest());
        Recorder recorder(state);
        state.SetAnimation(0, "open", false);
        state.AddAnimation(0, "idle", true, 0.5f);   // 0.5 s after "open" ends
        // In absolute time "open" ends at 1.0, "idle" starts at 1.5, and "close" starts at 1.5 +
        // 0.5 + 0.5 = 2.5. "idle" loops through its delay, hence its two completions.
        state.AddAnimation(0, "close", false, 0.5f); // after one pass of "idle" plus 0.5 s
        Play(state, 2.0f, frame);
        EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "idle");
        Play(state, 1.5f, frame);
        EXPECT_EQ(recorder.log, expected);
        EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "close");
        // "close" started one second earlier but does not loop, so its animation time stays at its
        // end, 0.4.
        EXPECT_FLOAT_EQ(state.GetCurrent(0)->AnimationTime(), 0.4f);
    }
}

TEST(SkeletonAnimationState, AnEntryAddedToAnEmptyTrackWaitsItsDelay) {
    AnimationState state(Chest());
    Recorder recorder(state);
    TrackEntry* entry = state.AddAnimation(1, "close", false, 0.3f);
    // The entry is current as soon as it is added, although it has not started and nothing has
    // been reported.
    EXPECT_EQ(state.GetCurrent(1), entry);
    state.Update(0.2f);
    EXPECT_TRUE(recorder.log.empty());
    EXPECT_FALSE(entry->HasStarted());
    state.Update(0.2f);
    EXPECT_EQ(recorder.log, std::vector<std::string>{"start close"});
    // Of the 0.4 s that passed, 0.3 went into the delay, and the remainder is credited to the
    // entry.
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.1f);
}

TEST(SkeletonAnimationState, SettingReplacesTheTrackAndSilencesTheOldEntry) {
    AnimationState state(Chest());
    Recorder recorder(state);
    // Held weakly because replacing the animation destroys the entry, after which a plain pointer
    // would dangle.
    WeakRef<TrackEntry> open = state.SetAnimation(0, "open", false);
    state.AddAnimation(0, "idle", true, 0.0f);
    state.Update(0.5f);
    // "open" is interrupted at 0.5 of its 1.0 s, so it reports neither its second event nor a
    // completion. The queued "idle" is dropped as well.
    state.SetAnimation(0, "close", false);
    EXPECT_FALSE(open);
    state.Update(1.0f);
    EXPECT_EQ(recorder.log,
              (std::vector<std::string>{"start open", "event lid", "start close", "complete close"}));
    state.ClearTracks();
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_THROW(state.SetAnimation(0, "missing", false), SkeletonDataError);
}

TEST(SkeletonAnimationState, ListenersMayChangeTheTracksWhileBeingTold) {
    AnimationState state(Chest());
    std::vector<std::string> log;
    Subscription chain = state.CompleteStream().Subscribe([&](TrackEntry* e) {
        log.push_back("complete " + e->AnimationName());
        // Replaces the track from inside the notification about its own entry, so the state has to
        // cope with its tracks changing while it is still reporting.
        if (e->AnimationName() == "open") state.SetAnimation(0, "close", false);
        if (e->AnimationName() == "close") state.ClearTracks();
    });
    Subscription starts =
        state.StartStream().Subscribe([&](TrackEntry* e) { log.push_back("start " + e->AnimationName()); });
    state.SetAnimation(0, "open", false);
    state.Update(5.0f); // "close" begins on the next update
    state.Update(5.0f);
    // By now the listener has cleared the tracks, and this update must add nothing to the log.
    state.Update(5.0f);
    EXPECT_EQ(log,
              (std::vector<std::string>{"start open", "complete open", "start close", "complete close"}));
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST(SkeletonAnimationState, TimeScaleAndZeroLengthAnimations) {
    AnimationState state(Chest());
    Recorder recorder(state);
    state.SetTimeScale(2.0f);
    TrackEntry* open = state.SetAnimation(0, "open", false);
    state.Update(0.25f);
    // The scale applies to the state's time: 0.25 s at a factor of 2 is 0.5 s of animation.
    EXPECT_FLOAT_EQ(open->AnimationTime(), 0.5f);
    state.SetAnimation(1, "flash", false);
    // Even an update without elapsed time starts "flash" and completes it, as it has no length to
    // play through.
    state.Update(0.0f);
    // Adds 0.15 * 2 = 0.3 s, which takes "open" to 0.8: past its second event but short of its end
    // at 1.0.
    state.Update(0.15f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"start open", "event lid", "start flash",
                                                      "complete flash", "event sparkle"}));
    EXPECT_THROW(state.SetTimeScale(-1.0f), std::invalid_argument);
}

TEST(SkeletonAnimationState, ApplyPutsThePoseOnTheSkeleton) {
    AnimationState state(Chest());
    Skeleton skeleton(Chest());
    state.SetAnimation(0, "idle", true);
    state.Update(0.75f);
    state.Apply(skeleton);
    // The pose holds track, animation and time. "idle" repeats after 0.5 s, so 0.75 s on the track
    // is 0.25 s into the second pass.
    EXPECT_EQ(skeleton.Pose(), (std::vector<SkeletonPoseEntry>{{0, "idle", 0.25f}}));
    skeleton.SetToSetupPose();
    EXPECT_TRUE(skeleton.IsInSetupPose());
    skeleton.SetSkin("gold");
    EXPECT_EQ(skeleton.Skin(), "gold");
    EXPECT_THROW(skeleton.SetSkin("silver"), SkeletonDataError);
}

TEST(SkeletonGraphic, AdvancesWithTheFrameUnlessFrozenAndCopiesWithItsObject) {
    // Each frame of this engine lasts 0.25 s, which is the step in the track times below.
    TestEngine engine(0.25f);
    GameObject& object = GameObject::Create("chest");
    SkeletonGraphic& graphic = object.AddComponent<SkeletonGraphic>(Chest());
    graphic.GetSkeleton().SetSkin("gold");
    TrackEntry* entry = graphic.GetAnimationState().SetAnimation(0, "open", false);
    engine.Frame();
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    graphic.SetFreeze(true);
    engine.Frames(2);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.25f);
    graphic.SetFreeze(false);
    engine.Frame();
    // Time spent frozen is not caught up: the two frozen frames are lost and the entry goes on
    // from 0.25.
    EXPECT_FLOAT_EQ(entry->TrackTime(), 0.5f);
    EXPECT_EQ(graphic.GetSkeleton().Pose(), (std::vector<SkeletonPoseEntry>{{0, "open", 0.5f}}));

    GameObject& copy = GameObject::Instantiate(object);
    auto* copied = copy.GetComponent<SkeletonGraphic>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetSkeleton().Skin(), "gold");
    // The copy takes over the skin but not the playing animation, so whoever instantiates it has
    // to start one.
    EXPECT_EQ(copied->GetAnimationState().GetCurrent(0), nullptr);
}
