/*
 * Rolls a number on a real Text label and reads the label back after each frame. The engine is
 * built with a fixed frame length, so the elapsed time, and with it the expected value, can be
 * worked out exactly. The animation writes the start value on construction, then moves with the
 * engine's frames until it reaches the end, loses its label or is destroyed.
 */
#include "framework/NumberRollAnimation.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using engine::GameObject;
using engine::TestEngine;
using engine::Text;

namespace {

// The label's value after every frame, until it stops changing for a while.
std::vector<int> Roll(TestEngine& engine, Text& label, int frames) {
    // The first entry is the value shown before a frame has run, so the result holds frames + 1
    // values.
    std::vector<int> shown{std::stoi(label.GetText())};
    for (int i = 0; i < frames; ++i) {
        engine.Frame();
        shown.push_back(std::stoi(label.GetText()));
    }
    return shown;
}

} // namespace

TEST(NumberRollAnimation, CountsToTheEndAndNeverPastIt) {
    struct Case {
        int start;
        int end;
        float frame;
    };
    // Counts down and up, across zero, and with a 2 s frame that oversteps the 1 s duration in one
    // go.
    const Case cases[] = {{10, 0, 0.3f}, {10, 0, 1.0f / 60.0f}, {10, 0, 2.0f}, {0, 10, 0.3f}, {-5, 5, 0.07f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end << " by " << c.frame);
        TestEngine engine(c.frame);
        Text& label = GameObject::Create("label").AddComponent<Text>();
        NumberRollAnimation roll(label, c.start, c.end, 1.0f);
        EXPECT_EQ(label.GetText(), std::to_string(c.start));
        // Twice the duration, plus two frames for the cast's rounding down: at 0.3 s this is 6 + 2
        // = 8 frames, or 2.4 s.
        const std::vector<int> shown = Roll(engine, label, static_cast<int>(2.0f / c.frame) + 2);
        EXPECT_EQ(shown.back(), c.end);
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // Both checks flip their sign with the direction: the first forbids passing the end,
            // the second a step backwards.
            EXPECT_GE(c.end > c.start ? c.end - shown[i] : shown[i] - c.end, 0) << shown[i];
            EXPECT_GE(c.end > c.start ? shown[i] - shown[i - 1] : shown[i - 1] - shown[i], 0);
        }
        // Stopped: the label keeps what it is given afterwards.
        label.SetText("42");
        engine.Frames(3);
        EXPECT_EQ(label.GetText(), "42");
    }
}

TEST(NumberRollAnimation, MidwayValuesFollowElapsedTime) {
    TestEngine engine(0.25f);
    Text& label = GameObject::Create("label").AddComponent<Text>();
    NumberRollAnimation roll(label, 100, 200, 1.0f);
    engine.Frame();
    // A quarter of the way from 100 to 200; the next frame makes it half.
    EXPECT_EQ(label.GetText(), "125");
    engine.Frame();
    EXPECT_EQ(label.GetText(), "150");
}

TEST(NumberRollAnimation, StopsWithItsLabelOrItselfAndANonPositiveDurationShowsTheEnd) {
    TestEngine engine(0.1f);
    GameObject& object = GameObject::Create("label");
    Text& label = object.AddComponent<Text>();
    NumberRollAnimation roll(label, 0, 10, 1.0f);
    engine.Frames(3);
    object.DestroyImmediate();
    engine.Frames(20); // nothing to write to, nothing fails

    Text& other = GameObject::Create("other").AddComponent<Text>();
    {
        // Its scope ends after 0.3 s of a 1 s roll, so the label must stay at a midway value.
        NumberRollAnimation dropped(other, 0, 10, 1.0f);
        engine.Frames(3);
    }
    const std::string left = other.GetText();
    engine.Frames(20);
    EXPECT_EQ(other.GetText(), left);

    NumberRollAnimation instant(other, 3, 7, 0.0f);
    // Read without a frame in between: the constructor itself wrote the end value.
    EXPECT_EQ(other.GetText(), "7");
}
