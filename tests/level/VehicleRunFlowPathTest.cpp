/*
 * Runs the path follower on a bare object, with no vehicle or scene around it. SetPath gives it
 * the nodes, the speed and the default angle, RunPath or ReserveRunPath starts it, and each engine
 * frame then moves it by speed times 0.125 s. The callbacks write their name and frame number into
 * one log, so a single comparison checks which ran, in what order and when. Starting a run already
 * calls the first target's callback, so tests that look at later events clear the log first.
 */
#include "level/VehicleRunFlowPath.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "gameplay/GamePlayAnimationParam.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;

namespace {

// A mover at the origin, and a log of the callbacks with the frame they ran in.
class VehicleRunFlowPathTest : public ::testing::Test {
protected:
    // The turn length of 0.1 s is shorter than one frame of 0.125 s, so a turn that has started is
    // over after a single whole frame.
    VehicleRunFlowPathTest()
        : mover(engine::GameObject::Create("mover")), follower(mover.AddComponent<VehicleRunFlowPath>()) {
        GamePlayAnimationParam::Instance().RotateDuration = 0.1f;
    }
    // The parameters are a singleton shared with other tests in the same process, so the old value
    // goes back.
    ~VehicleRunFlowPathTest() override { GamePlayAnimationParam::Instance().RotateDuration = savedRotate; }

    // Captures the text by value, since the callback runs long after this call; the frame number
    // is read when it runs. Note("start1") called before any frame logs "start1@0".
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(engine.GetTime().FrameCount())); };
    }
    // Nodes along x at the given positions, each noting its start and reverse-start callbacks.
    DrivePath Line(const std::vector<float>& xs) {
        std::vector<PathNode> nodes;
        for (std::size_t i = 0; i < xs.size(); ++i)
            nodes.emplace_back(glm::vec3(xs[i], 0, 0), 0.0f, Note("start" + std::to_string(i)),
                               Note("reverse" + std::to_string(i)));
        return DrivePath(std::move(nodes));
    }
    glm::vec3 Position() const { return mover.GetTransform().Position(); }

    // Members are initialised in this order, so the old value is saved before the constructor body
    // overwrites it, and the engine exists before the mover is created.
    float savedRotate = GamePlayAnimationParam::Instance().RotateDuration;
    engine::TestEngine engine{0.125f}; // exact in binary, so delays run out on the frame they should
    engine::GameObject& mover;
    VehicleRunFlowPath& follower;
    std::vector<std::string> log;
};

} // namespace

TEST_F(VehicleRunFlowPathTest, ATwoNodeRunTargetsNode1AtOnceStartsNextFrameAndCompletesOnArrival) {
    follower.SetPath(Line({0, 1}), 4, 0); // half a unit a frame
    follower.RunPath(Note("completed"), Note("runStart"), 0);
    // Node 0 gets no start callback, because the mover is taken to stand there; node 1 is the
    // first target.
    EXPECT_EQ(log, (std::vector<std::string>{"start1@0"}));

    engine.Frame();
    // The run's own start callback waits for the first frame that moves, one frame after node 1
    // became the target.
    EXPECT_EQ(log.back(), "runStart@1");
    EXPECT_FLOAT_EQ(Position().x, 0.5f);
    EXPECT_FALSE(follower.Completed());

    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start1@0", "runStart@1", "completed@2"}));
    // Compared exactly: on arrival the mover stands on the node itself, with no rounding rest.
    EXPECT_EQ(Position(), glm::vec3(1, 0, 0));
    EXPECT_TRUE(follower.Completed());
    engine.Frames(3);
    EXPECT_EQ(log.size(), 3u) << "a completed run calls nothing more";
}

TEST_F(VehicleRunFlowPathTest, ADelayHoldsTheMoverUntilItHasRunOutAndThatFrameStillDoesNotMove) {
    follower.SetPath(Line({0, 10}), 1, 0);
    follower.RunPath(nullptr, Note("runStart"), 0.5f);
    // Drops the note of node 1, which is called at once even when the run has a delay.
    log.clear();
    engine.Frames(4); // 0.5 s: the fourth frame brings the delay to 0
    EXPECT_EQ(Position(), glm::vec3(0));
    EXPECT_TRUE(log.empty());
    // The fifth frame is the first to move, by 1 * 0.125. Time left over from the delay is not
    // made up.
    engine.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"runStart@5"}));
    EXPECT_FLOAT_EQ(Position().x, 0.125f);
}

TEST_F(VehicleRunFlowPathTest, AReverseRunAfterAFullRunCallsBackNodes3To0AndCompletesAtNode0) {
    // At speed 100 a frame could cover 12.5 units, yet the mover stops at each node and passes one
    // per frame. The three segments therefore take exactly the three frames below.
    follower.SetPath(Line({0, 1, 2, 3}), 100, 0);
    follower.RunPath(Note("completed"), nullptr, 0);
    engine.Frames(3);
    ASSERT_TRUE(follower.Completed());
    log.clear();

    follower.ReserveRunPath(Note("backAtStart"), nullptr, 100, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"reverse3@3"})) << "node 3 at once";
    engine.Frames(5);
    // Node 3, where the mover already stands, is the first target and is reached on frame 4, which
    // makes node 2 the target. Nodes 2, 1 and 0 follow on frames 5, 6 and 7, and arriving at node
    // 0 completes the run.
    EXPECT_EQ(log, (std::vector<std::string>{"reverse3@3", "reverse2@4", "reverse1@5", "reverse0@6",
                                             "backAtStart@7"}));
    EXPECT_EQ(Position(), glm::vec3(0));
    EXPECT_TRUE(follower.Completed());
}

TEST_F(VehicleRunFlowPathTest, OnlyStopAndAReverseRunCallTheCancelCallback) {
    struct Case {
        const char* name;
        void (*act)(VehicleRunFlowPath&);
        bool cancelRuns;
        bool runGoesOn;
    };
    // RunPath drops the old cancel callback without calling it, Stop and ReserveRunPath call it,
    // and Abandon ends the run in silence.
    const Case cases[] = {
        {"Stop", [](VehicleRunFlowPath& f) { f.Stop(); }, true, false},
        {"RunPath", [](VehicleRunFlowPath& f) { f.RunPath(nullptr, nullptr, 0); }, false, true},
        {"ReserveRunPath", [](VehicleRunFlowPath& f) { f.ReserveRunPath(nullptr, nullptr, 1, 0); }, true,
         true},
        {"Abandon", [](VehicleRunFlowPath& f) { f.Abandon(); }, false, false},
    };
    for (const Case& c : cases) {
        log.clear();
        // The mover and the follower are shared by all cases, so each begins from node 0 again.
        mover.GetTransform().SetPosition(glm::vec3(0));
        follower.SetPath(Line({0, 10}), 1, 0);
        follower.RunPath(Note("completed"), nullptr, 0);
        // Set after RunPath, since starting a run discards the cancel callback set before it.
        follower.SetCancelCallback(Note("cancel"));
        log.clear();
        // No frame runs in this test, so every note carries frame 0 and can be searched for as
        // "cancel@0".
        c.act(follower);
        EXPECT_EQ(std::count(log.begin(), log.end(), "cancel@0"), c.cancelRuns ? 1 : 0) << c.name;
        EXPECT_EQ(!follower.Completed(), c.runGoesOn) << c.name;
        // A second stop after the act: a callback that was called, or dropped, must not come back,
        // so the count stays the same.
        follower.Stop();
        EXPECT_EQ(std::count(log.begin(), log.end(), "cancel@0"), c.cancelRuns ? 1 : 0)
            << c.name << ": the cancel callback is gone once dealt with";
        EXPECT_EQ(std::count(log.begin(), log.end(), "completed@0"), 0) << c.name;
    }
}

TEST_F(VehicleRunFlowPathTest, TheNearEndCallbackFiresOnceWithinTheSquaredDistanceOfTheLastNode) {
    follower.SetPath(Line({0, 5, 10}), 4, 0); // half a unit a frame
    // The limit is a squared distance and is exclusive. At 2 units from the end 4 is not below 4,
    // and at 1.5 units 2.25 is. Set before RunPath, it survives the start of the run, unlike the
    // cancel callback.
    follower.SetCloseCallback(4, Note("near"));
    follower.RunPath(nullptr, nullptr, 0);
    engine.Frames(10); // at node 1, where node 1 is not the last
    EXPECT_TRUE(log.empty() || log.back() != "near@10");
    engine.Frames(6); // 8 units: 2 from the end, not yet within
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("near"); }), 0);
    engine.Frame(); // 8.5: 1.5 from the end
    EXPECT_EQ(log.back(), "near@17");
    // Carries the mover to the end, three frames away, and beyond, all of it within the distance,
    // without a second call.
    engine.Frames(5);
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.starts_with("near"); }), 1);
}

TEST_F(VehicleRunFlowPathTest, JumpToPathIndexAimsAtTheNextNodeAndRunsItsStartCallback) {
    follower.SetPath(Line({0, 1, 2, 3}), 1, 0);
    follower.RunPath(nullptr, nullptr, 0);
    log.clear();
    // The index names the node taken as passed, so 1 aims at node 2; the callback of node 1 is not
    // made up for.
    follower.JumpToPathIndex(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start2@0"}));
    EXPECT_EQ(follower.NextTarget(), glm::vec3(2, 0, 0));
}

TEST_F(VehicleRunFlowPathTest, ANodeWhereTheMoverStandsStartsNoTurnAndIsPassedInTheNextStep) {
    mover.GetTransform().SetLocalEulerAngles({0, 30, 0});
    const glm::quat before = mover.GetTransform().LocalRotation();
    // Nodes 0 and 1 share one place, so the way between them has no direction to turn to, and the
    // old heading of 30 degrees has to stay.
    follower.SetPath(Line({0, 0, 4}), 1, 90);
    follower.RunPath(nullptr, nullptr, 0);
    EXPECT_FALSE(follower.IsTurning());
    // This step passes node 1 and makes node 2 the target. The turn towards it begins now, but the
    // rotation does not change before the next frame.
    engine.Frame();
    EXPECT_EQ(mover.GetTransform().LocalRotation(), before);
    EXPECT_EQ(follower.NextTarget(), glm::vec3(4, 0, 0));
    EXPECT_TRUE(follower.IsTurning());
}

TEST_F(VehicleRunFlowPathTest, AVehicleTurnsOverTheTurnLengthUntilItsBodyPointsAlongItsWay) {
    struct Case {
        float defaultAngle;
        glm::vec3 body; // the local axis that ends up pointing along the way
    };
    // The default angle tells which side of the model is its front: with 90 the local +x axis ends
    // up along the way, with 0 the local -z axis.
    for (const Case& c : {Case{90, {1, 0, 0}}, Case{0, {0, 0, -1}}}) {
        mover.GetTransform().SetPosition(glm::vec3(0));
        mover.GetTransform().SetLocalRotation(glm::identity<glm::quat>());
        // A way of 100 units at speed 1 keeps the run going, so the turn ends because its time is
        // over and not because the path is.
        follower.SetPath(DrivePath({PathNode({0, 0, 0}, 0), PathNode({0, 0, 100}, 0)}), 1, c.defaultAngle);
        follower.RunPath(nullptr, nullptr, 0);
        engine.Frame(); // longer than the whole turn
        EXPECT_FALSE(follower.IsTurning());
        // Turns the local axis into world space; the path leads along +z, so x must be 0 and z
        // must be 1.
        const glm::vec3 body = mover.GetTransform().Rotation() * c.body;
        EXPECT_NEAR(body.x, 0, 1e-5f);
        EXPECT_NEAR(body.z, 1, 1e-5f) << "default angle " << c.defaultAngle;
    }
}
