/*
 * Drives the parallel and sequence runners with scripted commands and checks which calls reach
 * them, in what order and in which step. Commands made by the fixture write to one shared log, so
 * the log shows the order across commands. Completion is a flag that the test sets by hand or from
 * inside a command's own step. The parallel runner steps its commands and drops the completed
 * ones, while the sequence starts one at a time.
 */
#include "gameplay/ParallelCommand.h"
#include "gameplay/SequenceCommand.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace merrowin;
using testing::ElementsAre;

namespace {

// Records its calls in a shared log; completes when told to, optionally from its own step.
class ScriptedCommand : public ICommand {
public:
    // Keeps a reference to the log, so the log must outlive the command.
    ScriptedCommand(std::string name, std::vector<std::string>& log) : mName(std::move(name)), mLog(log) {}

    void Execute() override { mLog.push_back(mName + ".execute"); }
    bool IsCompleted() override { return completed; }
    void Update() override {
        mLog.push_back(mName + ".update");
        // Runs after the entry is written, so anything the hook causes appears later in the log.
        if (onUpdate) onUpdate();
    }

    bool completed = false;
    std::function<void()> onUpdate;

private:
    std::string mName;
    std::vector<std::string>& mLog;
};

class CommandRunnerTest : public testing::Test {
protected:
    std::shared_ptr<ScriptedCommand> Make(std::string name) {
        return std::make_shared<ScriptedCommand>(name, log);
    }

    std::vector<std::string> log;
};

} // namespace

TEST_F(CommandRunnerTest, AnEmptyRunnerIsCompleteAndItsStepDoesNothing) {
    ParallelCommand runner;
    EXPECT_TRUE(runner.IsCompleted());
    runner.Update();
    EXPECT_EQ(runner.Count(), 0u);
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandRunnerTest, ACompletedCommandLeavesItsPlaceToTheNextInTheSamePass) {
    ParallelCommand runner;
    auto first = Make("a"), second = Make("b"), third = Make("c");
    for (const auto& command : {first, second, third})
        runner.Enqueue(command);
    second->completed = true;

    // The completed command still gets its step and is then removed. The third one moves into its
    // place, so the pass must look at that place again or "c.update" would be missing.
    runner.Update();

    EXPECT_THAT(log, ElementsAre("a.update", "b.update", "c.update"));
    ASSERT_EQ(runner.Count(), 2u);
    log.clear();
    runner.Update();
    EXPECT_THAT(log, ElementsAre("a.update", "c.update"));
    EXPECT_FALSE(runner.IsCompleted());
}

TEST_F(CommandRunnerTest, ACommandDoneAtOnceIsSteppedOnceMoreAndDroppedOnTheNextFrame) {
    ParallelCommand runner;
    auto command = Make("a");
    runner.Enqueue(command);
    // The caller executes the command itself; enqueuing alone does not start it.
    command->Execute();
    command->completed = true;
    // Completion is noticed only in a step, so the command still counts until Update runs.
    EXPECT_EQ(runner.Count(), 1u);

    runner.Update();

    EXPECT_THAT(log, ElementsAre("a.execute", "a.update"));
    EXPECT_TRUE(runner.IsCompleted());
}

TEST_F(CommandRunnerTest, ACommandEnqueuedDuringThePassIsSteppedInThatPass) {
    ParallelCommand runner;
    auto driving = Make("drive"), departure = Make("depart"), other = Make("other");
    // A completion that starts a departure, as an arrival callback does.
    driving->onUpdate = [&] {
        driving->completed = true;
        // Grows the runner's list in the middle of its pass, which therefore has to cope with
        // additions while it runs. The departure joins at the end and is stepped last.
        runner.Enqueue(departure);
    };
    runner.Enqueue(driving);
    runner.Enqueue(other);

    runner.Update();

    EXPECT_THAT(log, ElementsAre("drive.update", "other.update", "depart.update"));
    // The driving command is dropped, which leaves the other one and the departure.
    EXPECT_EQ(runner.Count(), 2u);
}

TEST_F(CommandRunnerTest, ASequenceStartsItsNextCommandInTheStepThatDropsTheHead) {
    SequenceCommand sequence;
    auto head = Make("head"), next = Make("next");
    sequence.Enqueue(head);
    sequence.Enqueue(next);
    // Starts the head alone; the second command waits.
    sequence.Execute();
    for (int frame = 0; frame < 3; ++frame)
        sequence.Update();
    // Three frames add nothing to the log: the sequence asks its head whether it is complete but
    // does not pass the step on to it.
    EXPECT_THAT(log, ElementsAre("head.execute"));
    EXPECT_EQ(sequence.Count(), 2u);

    head->completed = true;
    sequence.Update();

    EXPECT_THAT(log, ElementsAre("head.execute", "next.execute"));
    EXPECT_EQ(sequence.Count(), 1u);
    next->completed = true;
    sequence.Update();
    EXPECT_TRUE(sequence.IsCompleted());
}
