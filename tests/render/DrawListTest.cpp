/*
 * Checks the recorded list of draw commands: how clips nest and unwind, how a mark undoes later
 * drawing, and what shapes and text alignment produce. Commands are read back as variants in the
 * order they were issued, so the tests can examine exactly what a backend would receive. The
 * recording backend is then given such a list to show what it keeps between frames and how it
 * measures text.
 */
#include "engine/render/DrawList.h"

#include "engine/backend/headless/RecordingBackend.h"
#include "engine/render/Shapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace merrowin::engine;
using ::testing::ElementsAre;

TEST(DrawList, ClipsNestCutToTheOneAroundThemAndPopBackToIt) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    // Reaches to (150, 180), so only the 50 x 20 corner inside the outer clip is recorded.
    list.PushClip({50, 80, 100, 100});
    list.FillRect({0, 0, 10, 10}, {});
    list.PopClip();
    list.PopClip();

    const auto commands = list.Commands();
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(std::get<draw::PushClip>(commands[0]).rect, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(std::get<draw::PushClip>(commands[1]).rect, (Rect{50, 80, 50, 20}));
    // Index 2 is the fill. Each pop carries the clip to return to, or nothing once the last is
    // gone, so a reader of the list needs no clip stack of its own.
    EXPECT_EQ(std::get<draw::PopClip>(commands[3]).restored, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(std::get<draw::PopClip>(commands[4]).restored, std::nullopt);
    EXPECT_THROW(list.PopClip(), std::logic_error);

    list.PushClip({0, 0, 10, 10});
    list.PushClip({20, 20, 10, 10}); // apart: nothing shows
    // An empty clip is still recorded, which keeps pushes and pops paired.
    EXPECT_TRUE(std::get<draw::PushClip>(list.Commands().back()).rect.IsEmpty());
    list.PopClipsTo(0);
    EXPECT_EQ(list.ClipDepth(), 0u);
}

TEST(DrawList, RewindingDropsWhatWasDrawnAfterTheMarkAndItsClips) {
    DrawList list;
    list.FillCircle({5, 5}, 2, {});
    const DrawList::Mark mark = list.GetMark();
    list.PushClip({0, 0, 1, 1});
    list.DrawText("lost", {0, 0, 10, 10}, {});
    // The push itself is removed along with the text, so the clip depth must go back too, without
    // any pop being recorded.
    list.RewindTo(mark);
    EXPECT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.ClipDepth(), 0u);
    list.Clear();
    EXPECT_TRUE(list.Commands().empty());
}

TEST(DrawList, APolygonNeedsThreePointsAndABoxTurnsAboutItsCentre) {
    DrawList list;
    const std::vector<glm::vec2> two = {{0, 0}, {1, 1}};
    EXPECT_THROW(list.FillPolygon(two, {}), std::invalid_argument);

    list.FillOrientedBox({10, 20}, {4, 2}, 90, {1, 0, 0, 1});
    const auto& box = std::get<draw::FillPolygon>(list.Commands().back());
    ASSERT_EQ(box.points.size(), 4u);
    // Absolute distances accept the corners in whatever order or turning direction they come: x is
    // 9 or 11, y is 18 or 22.
    for (const auto& corner : box.points) { // 4 wide along y now, 2 along x
        EXPECT_NEAR(std::abs(corner.x - 10), 1, 1e-5f);
        EXPECT_NEAR(std::abs(corner.y - 20), 2, 1e-5f);
    }
}

TEST(DrawList, AlignmentPlacesTheBlockInTheArea) {
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
        glm::vec2 corner;
    };
    const Rect area{100, 200, 300, 100};
    // Y grows upwards, so Top is 200 + 100 - 20 = 280. Centred, the left edge is 100 + (300 - 100)
    // / 2 = 200; a block 500 wide gives 100 - 100 = 0.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {100, 280}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {200, 240}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {300, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlignBlock(area, {100, 20}, c.horizontal, c.vertical), c.corner);
    // Too wide: overflows both sides evenly when centred.
    EXPECT_EQ(AlignBlock(area, {500, 20}, HorizontalAlign::Center, VerticalAlign::Top), glm::vec2(0, 280));
}

TEST(Shapes, RoundOutlinesStayOnTheirShape) {
    std::vector<glm::vec2> outline;
    AppendEllipse(outline, {50, 50}, {20, 10}, ArcSegments(20));
    // The loop below would pass on an empty outline, so the count is checked first.
    ASSERT_GE(outline.size(), 12u);
    for (const auto p : outline)
        EXPECT_NEAR(std::pow((p.x - 50) / 20, 2.0f) + std::pow((p.y - 50) / 10, 2.0f), 1, 1e-4f);

    outline.clear();
    AppendRoundedRect(outline, {0, 0, 100, 40}, 50, 32); // radius clamped to 20
    // Unclamped, a radius of 50 would not fit a height of 40, and the corner arcs could leave the
    // rectangle.
    for (const auto p : outline) {
        EXPECT_GE(p.x, -1e-4f);
        EXPECT_LE(p.x, 100 + 1e-4f);
        EXPECT_GE(p.y, -1e-4f);
        EXPECT_LE(p.y, 40 + 1e-4f);
    }
    EXPECT_NEAR(outline.front().y, 0, 1e-4f); // the bottom edge, where the bottom-right arc starts
}

TEST(RecordingBackend, KeepsTheLastFrameAndMeasuresTextByCharacters) {
    RecordingBackend backend;
    DrawList frame;
    frame.SetClearColor({0.5f, 0, 0, 1});
    frame.FillRect({0, 0, 1, 1}, {});
    backend.Render(frame);
    // Clearing drops the commands but not the clear colour, so the second frame is empty yet keeps
    // the same background.
    frame.Clear();
    backend.Render(frame);
    EXPECT_EQ(backend.FrameCount(), 2);
    EXPECT_TRUE(backend.LastFrame().Commands().empty());
    EXPECT_EQ(backend.LastFrame().ClearColor(), (Color{0.5f, 0, 0, 1}));

    EXPECT_EQ(backend.MeasureText("abcd", 10), glm::vec2(24, 12));
    EXPECT_EQ(backend.MeasureText("ab\nlonger", 10), glm::vec2(36, 24));
    EXPECT_EQ(backend.MeasureText("\xC3\xA9t\xC3\xA9", 10), glm::vec2(18, 12)); // code points, not bytes
}
