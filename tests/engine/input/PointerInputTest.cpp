/*
 * Checks how PointerInput turns pushed presses and releases into the pointer events of a frame,
 * clicks included. Pushed input waits until the next frame's Input phase, which makes from it the
 * list that Events() returns; that list lasts until the following frame. Each expected event holds
 * a type, a pointer id, the position now and the position of the press it belongs to, so a click
 * can be traced to its own press.
 */
#include "engine/input/PointerInput.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Type = PointerEventType;

// Returns a copy, so the matchers have a container of their own that later frames cannot change.
std::vector<PointerEvent> FrameEvents(Engine& engine) {
    const auto events = engine.GetInput().Events();
    return {events.begin(), events.end()};
}

// Copies the events it sees in its Update, as scene code reads them.
class Reader : public Component {
public:
    // Only the address is kept, so the vector must stay alive for as long as frames run.
    explicit Reader(std::vector<PointerEvent>& seen) : mSeen(&seen) {}

protected:
    void Update() override {
        const auto events = Engine::Current().GetInput().Events();
        mSeen->insert(mSeen->end(), events.begin(), events.end());
    }

private:
    std::vector<PointerEvent>* mSeen;
};

} // namespace

TEST(PointerInput, APressAndReleaseBetweenFramesAreTheNextFramesDownUpAndClick) {
    TestEngine engine;
    std::vector<PointerEvent> seen;
    GameObject::Create("reader").AddComponent<Reader>(seen);
    engine.GetInput().PushDown(PointerInput::MOUSE_POINTER_ID, {10, 20});
    engine.GetInput().PushUp(PointerInput::MOUSE_POINTER_ID, {14, 23});
    EXPECT_THAT(FrameEvents(engine), IsEmpty()) << "pushed events wait for the Input phase";

    engine.Frame();
    // One frame delivers all three events. The release lies 4 and 3 units away from the press, a
    // distance of 5, and still counts as a click; Up and Click both carry the press position last.
    EXPECT_THAT(seen, ElementsAre(PointerEvent{Type::Down, -1, {10, 20}, {10, 20}},
                                  PointerEvent{Type::Up, -1, {14, 23}, {10, 20}},
                                  PointerEvent{Type::Click, -1, {14, 23}, {10, 20}}));
    engine.Frame();
    EXPECT_THAT(FrameEvents(engine), IsEmpty()) << "events last one frame";
}

TEST(PointerInput, EachPointerClicksFromItsOwnPressAndAReleaseWithoutPressDoesNotClick) {
    TestEngine engine;
    PointerInput& input = engine.GetInput();
    input.PushUp(3, {1, 1}); // pressed before the engine saw it
    input.PushDown(1, {10, 10});
    input.PushDown(2, {50, 50});
    engine.Frame();
    // The Up without a known press is still reported, but it carries its own position as the press
    // position and no Click follows it.
    EXPECT_THAT(FrameEvents(engine), ElementsAre(PointerEvent{Type::Up, 3, {1, 1}, {1, 1}},
                                                 PointerEvent{Type::Down, 1, {10, 10}, {10, 10}},
                                                 PointerEvent{Type::Down, 2, {50, 50}, {50, 50}}));
    EXPECT_TRUE(input.IsPressed(1));
    EXPECT_TRUE(input.IsPressed(2));
    input.PushUp(2, {55, 50});
    // Pointer 1 is still down from the frame before. The new Down replaces its starting point, so
    // the later click carries {12, 10} and not {10, 10}, and no Up is made up for the lost one.
    input.PushDown(1, {12, 10}); // its up was lost: the press starts again here
    input.PushUp(1, {13, 10});
    engine.Frame();

    // Events keep the order in which they were pushed, with each Click directly after the Up that
    // caused it.
    EXPECT_THAT(FrameEvents(engine), ElementsAre(PointerEvent{Type::Up, 2, {55, 50}, {50, 50}},
                                                 PointerEvent{Type::Click, 2, {55, 50}, {50, 50}},
                                                 PointerEvent{Type::Down, 1, {12, 10}, {12, 10}},
                                                 PointerEvent{Type::Up, 1, {13, 10}, {12, 10}},
                                                 PointerEvent{Type::Click, 1, {13, 10}, {12, 10}}));
    EXPECT_FALSE(input.IsPressed(1));
    EXPECT_FALSE(input.IsPressed(2));
}

TEST(PointerInput, WithMultiTouchOffASecondFingerIsIgnoredUntilItLiftsAndTheFirstKeepsItsTap) {
    TestEngine engine;
    PointerInput& input = engine.GetInput();
    input.SetMultiTouchEnabled(false);
    input.PushDown(1, {10, 10});
    input.PushDown(2, {50, 50});
    engine.Frame();
    EXPECT_THAT(FrameEvents(engine), ElementsAre(PointerEvent{Type::Down, 1, {10, 10}, {10, 10}}));
    // An ignored finger does not count as pressed, so it cannot block other touches once the first
    // finger lifts.
    EXPECT_FALSE(input.IsPressed(2));

    // One frame handles all four pushes, but strictly in turn: when finger 1 is up nothing is
    // pressed, so finger 2 counts, and when that lifts, finger 3 may go down.
    input.PushUp(1, {11, 10});
    input.PushDown(2, {52, 50}); // its lift was lost; pressed again once the first is up, it counts
    input.PushUp(2, {52, 50});
    input.PushDown(3, {70, 70}); // a new touch once nothing is pressed
    engine.Frame();
    // The ignored press at {50, 50} leaves no trace: finger 2 starts from {52, 50}.
    EXPECT_THAT(FrameEvents(engine), ElementsAre(PointerEvent{Type::Up, 1, {11, 10}, {10, 10}},
                                                 PointerEvent{Type::Click, 1, {11, 10}, {10, 10}},
                                                 PointerEvent{Type::Down, 2, {52, 50}, {52, 50}},
                                                 PointerEvent{Type::Up, 2, {52, 50}, {52, 50}},
                                                 PointerEvent{Type::Click, 2, {52, 50}, {52, 50}},
                                                 PointerEvent{Type::Down, 3, {70, 70}, {70, 70}}));
}
