/*
 * Plays animations through SkeletonAnimHelper on a chest skeleton and compares what its callbacks
 * append to one shared log, so most checks are about order. A single play reports Start, keyed
 * events and Complete to its listener. A list is a queue: each entry names its animation, a
 * completion callback, a loop flag, timers and a callback for being abandoned. Time moves only
 * when a test steps frames of 0.1 s.
 */
#include "framework/SkeletonAnimHelper.h"

#include "engine/Engine.h"
#include "engine/skeleton/SkeletonAnimation.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace merrowin;
using engine::GameObject;
using engine::SkeletonGraphic;
using engine::SkeletonPoseEntry;

namespace {

// A chest icon: the helper on the object, its UI skeleton on a child.
class SkeletonAnimHelperTest : public ::testing::Test {
protected:
    // The order of the members matters: the engine must exist before objects are created in it,
    // and the skeleton data before the graphic that is built from it.
    engine::TestEngine engine{0.1f};
    std::shared_ptr<const engine::SkeletonData> data = std::make_shared<engine::SkeletonData>(
        engine::SkeletonData::Load(MERROWIN_FIXTURE_DIR "/skeletons/chest.json"));
    GameObject& object = GameObject::Create("chest");
    SkeletonGraphic& graphic = object.CreateChild("skeleton").AddComponent<SkeletonGraphic>(data);
    SkeletonAnimHelper& helper = object.AddComponent<SkeletonAnimHelper>();
    std::vector<std::string> log;

    // The name is captured by value, because the callback runs in later frames, when the parameter
    // is long gone. The same holds for Note.
    SkeletonAnimHelper::AnimEvent Listen(std::string who) {
        return [this, who](const std::string& event) { log.push_back(who + " " + event); };
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
};

} // namespace

TEST_F(SkeletonAnimHelperTest, ALaterPlayTakesOverTheEvents) {
    ASSERT_EQ(helper.GetSkeletonAnimation(), &graphic);
    helper.Play("open", 1.0f, Listen("a"));
    engine.Frames(3); // 0.3 s: start and the lid event
    helper.Play("close", 1.0f, Listen("b"));
    engine.Frames(20);
    // The first listener gets no Complete: its animation was replaced after 0.3 s, and later
    // events go only to the new listener.
    EXPECT_EQ(log, (std::vector<std::string>{"a Start", "a lid", "b Start", "b Complete"}));
    // A finished animation that does not loop stays the current one, so it still counts as playing
    // well after its Complete.
    EXPECT_TRUE(helper.IsAnimPlaying("close"));
    EXPECT_FALSE(helper.IsAnimPlaying("open"));
}

TEST_F(SkeletonAnimHelperTest, ALoopingAnimationCompletesEveryLoop) {
    helper.Play("idle", 2.5f, Listen("idle"), true);
    engine.Frames(8); // two seconds of animation: four half-second loops
    const std::vector<std::string> loop = {"idle blink", "idle Complete"};
    // Start comes once for the whole play, while the keyed event and Complete come again in each
    // loop. Speed 2.5 turns 0.8 s of frames into those two seconds.
    std::vector<std::string> expected = {"idle Start"};
    for (int i = 0; i < 4; ++i)
        expected.insert(expected.end(), loop.begin(), loop.end());
    EXPECT_EQ(log, expected);
}

TEST_F(SkeletonAnimHelperTest, PlayDelayStartsAfterItsDelay) {
    helper.PlayDelay("close", 1.0f, 0.35f, Listen("close"));
    // After 0.3 s the delay of 0.35 s is still running, so not even Start may have been reported.
    engine.Frames(3);
    EXPECT_TRUE(log.empty());
    engine.Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"close Start", "close Complete"}));
}

TEST_F(SkeletonAnimHelperTest, AnAnimationListPlaysInOrderAndIsConsumed) {
    auto list = std::make_shared<PlaySkeletonAnimationList>();
    // This callback records which animation is current while it runs: it must still see "open",
    // because the next entry is started only after the callback returns.
    list->push_back(
        {"open",
         [this] { log.push_back(helper.IsAnimPlaying("open") ? "open done, still open" : "open done"); },
         false,
         {{Note("timer 0.5"), 0.5f}, {Note("timer 0"), 0.0f}}});
    list->push_back({"close", Note("close done"), false, {}});
    list->push_back({"idle", {}, true, {}});
    helper.PlayAnimationList(list);
    // A timer of 0 runs inside the PlayAnimationList call, before any frame.
    EXPECT_EQ(log, std::vector<std::string>{"timer 0"});
    // The helper works on the caller's list and removes an entry as it starts, so two of three
    // remain.
    EXPECT_EQ(list->size(), 2u);
    engine.Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"timer 0", "timer 0.5", "open done, still open", "close done"}));
    EXPECT_TRUE(list->empty());
    EXPECT_TRUE(helper.IsAnimPlaying("idle"));
}

TEST_F(SkeletonAnimHelperTest, DestroyingTheObjectMidListRunsNothingMore) {
    auto list = std::make_shared<PlaySkeletonAnimationList>();
    list->push_back({"open", Note("open done"), false, {{Note("timer"), 0.5f}}});
    list->push_back({"close", Note("close done"), false, {}});
    helper.PlayAnimationList(list);
    // At 0.2 s neither the timer at 0.5 s nor the end of "open" has been reached; destroying the
    // object must cancel both.
    engine.Frames(2);
    object.Destroy();
    engine.Frames(30);
    EXPECT_TRUE(log.empty());
}

TEST_F(SkeletonAnimHelperTest, SkipToShowsTheEndsEvenFrozenOrStoppedAndSilencesTheCallback) {
    // At speed 0 the animation never advances by itself, but Start is still reported with the next
    // frame.
    helper.Play("open", 0.0f, Listen("open")); // time stopped
    engine.Frame();
    helper.Frozen();
    helper.SkipTo("open", true);
    // The last number of a pose entry is the time within the animation. With true, SkipTo shows
    // the end, 1.0 s for "open"; with false it shows the start.
    EXPECT_EQ(graphic.GetSkeleton().Pose(), (std::vector<SkeletonPoseEntry>{{0, "open", 1.0f}}));
    helper.SkipTo("close", false);
    EXPECT_EQ(graphic.GetSkeleton().Pose(), (std::vector<SkeletonPoseEntry>{{0, "close", 0.0f}}));
    EXPECT_TRUE(graphic.IsFrozen());
    helper.UnFrozen();
    engine.Frames(10);
    // Even unfrozen and with frames running, the old listener hears nothing more: SkipTo has cut
    // it off.
    EXPECT_EQ(log, std::vector<std::string>{"open Start"});
    EXPECT_THROW(helper.SkipTo("missing"), engine::SkeletonDataError);

    // The next Play forwards again.
    helper.Play("close", 1.0f, Listen("again"));
    engine.Frames(10);
    EXPECT_EQ(log.back(), "again Complete");
}

TEST_F(SkeletonAnimHelperTest, SkinSetupPoseAndTheEditorShortcuts) {
    helper.SetSkin("gold");
    EXPECT_EQ(graphic.GetSkeleton().Skin(), "gold");
    EXPECT_THROW(helper.SetSkin("silver"), engine::SkeletonDataError);
    // Play without arguments takes its animation from this field, and plays it in a loop.
    helper.testAnimName = "idle";
    ASSERT_NE(helper.Play(), nullptr);
    EXPECT_TRUE(graphic.GetAnimationState().GetCurrent(0)->Loop());
    engine.Frame();
    EXPECT_FALSE(graphic.GetSkeleton().IsInSetupPose());
    helper.Reset();
    EXPECT_TRUE(graphic.GetSkeleton().IsInSetupPose());
    helper.Skip();
    EXPECT_TRUE(graphic.IsFrozen());
    // Skip shows the end of the animation named in the field, 0.5 s for "idle", and leaves the
    // graphic frozen there.
    EXPECT_EQ(graphic.GetSkeleton().Pose(), (std::vector<SkeletonPoseEntry>{{0, "idle", 0.5f}}));
}

TEST_F(SkeletonAnimHelperTest, WithoutASkeletonNothingPlaysAndTheGraphicOperationsFail) {
    GameObject& bare = GameObject::Create("bare");
    SkeletonAnimHelper& none = bare.AddComponent<SkeletonAnimHelper>();
    // Without a skeleton, playing returns null and freezing or skipping does nothing, whereas
    // Reset and SetSkin throw.
    EXPECT_EQ(none.Play("open", 1.0f, Listen("x")), nullptr);
    EXPECT_EQ(none.PlayDelay("open"), nullptr);
    EXPECT_FALSE(none.IsAnimPlaying("open"));
    none.Frozen();
    none.UnFrozen();
    none.SkipTo("open");
    EXPECT_THROW(none.Reset(), std::logic_error);
    EXPECT_THROW(none.SetSkin("gold"), std::logic_error);

    // A skeleton added later is found by the next Play.
    bare.AddComponent<SkeletonGraphic>(data);
    EXPECT_NE(none.Play("close", 1.0f, Listen("late")), nullptr);
    engine.Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"late Start", "late Complete"}));
}

TEST_F(SkeletonAnimHelperTest, AnotherAnimationAbandonsTheQueueOnceButItsTimersStillRun) {
    auto list = std::make_shared<PlaySkeletonAnimationList>();
    list->push_back({"open", Note("open done"), false, {{Note("timer 0.5"), 0.5f}}, Note("open abandoned")});
    list->push_back({"close", Note("close done"), false, {}, Note("close abandoned")});
    ASSERT_TRUE(helper.PlayAnimationList(list));
    engine.Frames(2);
    helper.Play("idle", 1.0f, {}, true);
    // The second call finds no queue left to abandon, so the callback must not run again.
    helper.Play("idle", 1.0f, {}, true);
    engine.Frames(30);
    // Only the entry that was running is abandoned; "close" never started and reports nothing. The
    // timer of "open" keeps its own time and still fires at 0.5 s.
    EXPECT_EQ(log, (std::vector<std::string>{"open abandoned", "timer 0.5"}));
    EXPECT_TRUE(helper.IsAnimPlaying("idle"));
    EXPECT_EQ(list->size(), 1u) << "the entries behind never start";
}

TEST_F(SkeletonAnimHelperTest, ACompletionThatSetsAnotherAnimationEndsItsQueue) {
    auto list = std::make_shared<PlaySkeletonAnimationList>();
    // The callback sets another animation from within the completion. The helper must notice this
    // afterwards and not start "close" over it.
    list->push_back(
        {"open", [this] { helper.Play("idle", 1.0f, {}, true); }, false, {}, Note("open abandoned")});
    list->push_back({"close", Note("close done"), false, {}, {}});
    helper.PlayAnimationList(list);
    engine.Frames(30);
    EXPECT_TRUE(helper.IsAnimPlaying("idle"));
    EXPECT_TRUE(log.empty()) << "a completed entry is not abandoned, and the rest does not override idle";
}

TEST_F(SkeletonAnimHelperTest, WithoutASkeletonAQueueSetsNothingButItsTimersRun) {
    GameObject& bare = GameObject::Create("bare");
    SkeletonAnimHelper& none = bare.AddComponent<SkeletonAnimHelper>();
    auto list = std::make_shared<PlaySkeletonAnimationList>();
    list->push_back({"open", Note("open done"), false, {{Note("timer"), 0.2f}}, Note("abandoned")});
    // False tells the caller that no animation was set. The entry counts as neither completed nor
    // abandoned, yet its timer fires after 0.2 s.
    EXPECT_FALSE(none.PlayAnimationList(list));
    EXPECT_FALSE(none.PlayAnimationList(std::make_shared<PlaySkeletonAnimationList>()));
    engine.Frames(10);
    EXPECT_EQ(log, std::vector<std::string>{"timer"});
}
