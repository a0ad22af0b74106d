/*
 * Pins down the rectangle arithmetic of the user interface: anchors and pivots, conversions
 * between spaces, layout groups, safe areas and prefabs. Each test builds nodes under the
 * fixture's canvas, 720 x 1280 units at the start, and compares them with rectangles worked out by
 * hand. Group and fitter results are read after a layout pass, forced through
 * UILayout::ForceUpdateCanvases or run by an engine frame. Expected rectangles count from the
 * canvas's bottom-left corner with y up, while Box takes its position from the parent's top-left
 * corner, so many numbers here are 1280 minus something.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SafeArea.h"
#include "render/UIFixture.h"

#include <gtest/gtest.h>
#include <vector>

using namespace merrowin::engine;
using merrowin::test::UIFixture;

namespace {

class RectLayoutTest : public UIFixture {};

::testing::AssertionResult SameRect(const Rect& got, const Rect& want) {
    const float e = 0.01f;
    if (std::abs(got.x - want.x) < e && std::abs(got.y - want.y) < e &&
        std::abs(got.width - want.width) < e && std::abs(got.height - want.height) < e)
        return ::testing::AssertionSuccess();
    // Prints both rectangles, since a bare EXPECT_TRUE would report just "false".
    return ::testing::AssertionFailure()
           << "got (" << got.x << ", " << got.y << ", " << got.width << " x " << got.height << "), want ("
           << want.x << ", " << want.y << ", " << want.width << " x " << want.height << ")";
}

} // namespace

TEST_F(RectLayoutTest, AnchorsPivotAndSizeDeltaPlaceTheRectangleInItsParent) {
    // The size is the anchor span plus the size delta, and the pivot sits at its share of the span
    // plus the position. For "stretched across, raised" the width is 720 - 100 = 620 and the
    // height 0 + 60; the pivot lands at (360, 640 + 100), so the rectangle starts at (360 - 310,
    // 740 - 30) = (50, 710).
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect rect;        // from the canvas's bottom-left corner
        glm::vec2 origin; // where the object's transform sits, same space
    };
    const std::vector<Case> cases = {
        {"stretched, inset 20",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {20, 20, 680, 1240},
         {360, 640}},
        // The size delta is shared about the pivot: all 40 come off the top.
        {"stretched, pivot bottom centre",
         {0, 0},
         {1, 1},
         {0.5f, 0},
         {0, 0},
         {-40, -40},
         {20, 0, 680, 1240},
         {360, 0}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {10, 1220, 100, 50}, {10, 1270}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {200, 100}, {515, 5, 200, 100}, {715, 5}},
        {"stretched across, raised",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 100},
         {-100, 60},
         {50, 710, 620, 60},
         {360, 740}},
        {"middle half, pivot top-right",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {1, 1},
         {0, 0},
         {0, 0},
         {180, 320, 360, 640},
         {540, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = Node(c.what);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetSizeDelta(c.sizeDelta);
        rect.SetAnchoredPosition(c.position);
        EXPECT_TRUE(SameRect(InCanvas(rect), c.rect));
        const glm::vec3 origin = rect.GetTransform().Position();
        // World zero is the middle of the canvas, so half of 720 and half of 1280 move the origin
        // to the bottom-left corner.
        EXPECT_NEAR(origin.x + 360, c.origin.x, 0.01f);
        EXPECT_NEAR(origin.y + 640, c.origin.y, 0.01f);
        // Reading the position back shows that placing the rectangle did not shift its anchored
        // position.
        EXPECT_NEAR(rect.AnchoredPosition().x, c.position.x, 0.01f);
        EXPECT_NEAR(rect.AnchoredPosition().y, c.position.y, 0.01f);
    }
}

TEST_F(RectLayoutTest, ChildrenFollowTheirParentWhenTheCanvasChangesSize) {
    RectTransform& panel = Node("panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetSizeDelta({-40, -40});
    RectTransform& badge = Node("badge", &panel);
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({50, 50});

    engine.GetScreen().SetResolution(1440, 2560); // the scaler keeps the canvas at 720 x 1280
    UILayout::ForceUpdateCanvases();
    // The panel's top-right corner is at (700, 1260), inset by 20 on each side; the badge hangs
    // from it by its own top-right pivot, 50 units in and down.
    EXPECT_TRUE(SameRect(InCanvas(badge), {650, 1210, 50, 50}));

    engine.GetScreen().SetResolution(900, 1280); // wider: matched on the width, 720 x 1024 units
    // The orthographic size is half the visible height, 1024 / 2, and has to follow the new canvas
    // height.
    camera->SetOrthographicSize(512);
    UILayout::ForceUpdateCanvases();
    EXPECT_TRUE(SameRect(canvas->GetRect(), {-360, -512, 720, 1024}));
    // The panel keeps its inset of 20: 720 - 40 by 1024 - 40, centred on the canvas.
    EXPECT_TRUE(SameRect(panel.GetRect(), {-340, -492, 680, 984}));
    // Both anchors are the same point, so the parent's size does not enter into the badge's own.
    EXPECT_EQ(badge.Size(), glm::vec2(50, 50));
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPositionAndReparentingKeepsTheWorldPosition) {
    RectTransform& a = Box("a", {100, 100}, {200, 200});
    RectTransform& b = Box("b", {400, 100}, {200, 200});
    RectTransform& dot = Box("dot", {10, 10}, {20, 20}, &a);
    const glm::vec3 before = dot.GetTransform().Position();

    a.GetTransform().SetPosition(a.GetTransform().Position() + glm::vec3(5, -5, 0)); // a tween, say
    // World y grows upwards, so a box placed 100 below the top has y = -100, and moving down by 5
    // makes it -105.
    EXPECT_EQ(a.AnchoredPosition(), glm::vec2(105, -105));
    EXPECT_EQ(dot.GetTransform().Position(), before + glm::vec3(5, -5, 0));

    dot.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(dot.GetTransform().Position(), before + glm::vec3(5, -5, 0));
    // The dot stood at (10, -10) in a, which has since moved by (5, -5), so it is at (115, -115)
    // from the canvas's top-left corner. Measured from b at (400, -100) that is (-285, -15).
    EXPECT_EQ(dot.AnchoredPosition(), glm::vec2(15 - 300, -15));
}

TEST_F(RectLayoutTest, ScreenWorldAndLocalPointsConvertBothWays) {
    RectTransform& box = Box("box", {10, 10}, {100, 50});
    // The box spans x 10 to 110 and y 1220 to 1270 in screen pixels.
    const glm::vec2 centre{60, 1245}; // screen pixels: the box's centre
    glm::vec2 local;
    ASSERT_TRUE(box.ScreenPointToLocalPoint(centre, *camera, local));
    // Local points count from the pivot, here the top-left corner, so the centre of a 100 x 50 box
    // is (50, -25).
    EXPECT_NEAR(local.x, 50, 0.01f);
    EXPECT_NEAR(local.y, -25, 0.01f);
    const glm::vec3 world = box.GetTransform().TransformPoint({local, 0});
    const glm::vec2 back = RectTransform::WorldToScreenPoint(*camera, world);
    EXPECT_NEAR(back.x, centre.x, 0.01f);
    EXPECT_NEAR(back.y, centre.y, 0.01f);
    EXPECT_TRUE(box.ContainsScreenPoint(centre, *camera));
    EXPECT_FALSE(box.ContainsScreenPoint({200, 1245}, *camera));

    // A turned and scaled box: the screen point still lands on the same local point.
    box.SetLocalRotation(90);
    box.SetLocalScale({2, 2, 1});
    // Goes from a known local point through the world to the screen, so the conversion back must
    // undo the turn and the scale to return (30, -20).
    const glm::vec2 seen =
        RectTransform::WorldToScreenPoint(*camera, box.GetTransform().TransformPoint({30, -20, 0}));
    ASSERT_TRUE(box.ScreenPointToLocalPoint(seen, *camera, local));
    EXPECT_NEAR(local.x, 30, 0.01f);
    EXPECT_NEAR(local.y, -20, 0.01f);

    RectTransform& other = Box("other", {300, 300}, {10, 10});
    // The same spot expressed in the other box's space; taking both local points to the world must
    // give one position.
    const glm::vec2 there = box.LocalPointTo(other, {30, -20});
    const glm::vec3 a = box.GetTransform().TransformPoint({30, -20, 0});
    const glm::vec3 b = other.GetTransform().TransformPoint({there, 0});
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

TEST_F(RectLayoutTest, AVerticalGroupStacksItsActiveChildrenAndAFitterSizesIt) {
    RectTransform& list = Box("list", {0, 0}, {400, 800});
    auto& group = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({20, 20, 20, 20});
    group.SetSpacing(10);
    std::vector<RectTransform*> rows;
    for (const char* name : {"first", "second", "third"}) {
        RectTransform& row = Node(name, &list);
        row.SetSizeDelta({200, 100});
        rows.push_back(&row);
    }
    // Turns the bottom-up top edge into a distance from the canvas's top. It measures at the time
    // of the call, so it can be used again after each layout pass.
    const auto fromTop = [&](const RectTransform& row) { return 1280 - InCanvas(row).YMax(); };
    UILayout::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(fromTop(*rows[0]), 20);
    // Padding 20, the first row's 100 and spacing 10 make 130; the third row follows another 110
    // down.
    EXPECT_FLOAT_EQ(fromTop(*rows[1]), 130);
    EXPECT_FLOAT_EQ(fromTop(*rows[2]), 240);
    EXPECT_FLOAT_EQ(InCanvas(*rows[0]).x, 20);

    auto& fitter = list.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    UILayout::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(list.Size().y, 20 + 100 + 10 + 100 + 10 + 100 + 20);

    rows[1]->GetGameObject().SetActive(false);
    // No forced update here: an ordinary frame has to notice the deactivated child.
    engine.Frame(); // the drawer's layout pass
    EXPECT_FLOAT_EQ(fromTop(*rows[2]), 130) << "the hidden child's gap closes";
    // One row of 100 and one gap of 10 are gone from 360.
    EXPECT_FLOAT_EQ(list.Size().y, 250);

    rows[1]->GetGameObject().SetActive(true);
    // The row is active again, so only the ignore flag can keep it out of the stack.
    rows[1]->GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(true);
    engine.Frame();
    EXPECT_FLOAT_EQ(fromTop(*rows[2]), 130) << "a child that ignores layout takes no room";
}

TEST_F(RectLayoutTest, AHorizontalGroupControlsAndExpandsItsChildrenAndAligns) {
    RectTransform& bar = Box("bar", {0, 0}, {300, 100});
    auto& group = bar.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group.SetChildControlSize(true, true);
    group.SetChildForceExpand(true, true);
    std::vector<RectTransform*> cells;
    for (const char* name : {"a", "b", "c"}) {
        RectTransform& cell = Node(name, &bar);
        cell.GetGameObject().AddComponent<LayoutElement>().SetPreferredSize({50, 40});
        cells.push_back(&cell);
    }
    UILayout::ForceUpdateCanvases();
    // Controlled and expanded, the cells share the bar's width, 300 / 3 = 100, and fill its
    // height, whatever their preferred 50 x 40 says. The bar hangs at the top, so its bottom is
    // 1280 - 100 = 1180.
    EXPECT_TRUE(SameRect(InCanvas(*cells[0]), {0, 1180, 100, 100}));
    EXPECT_TRUE(SameRect(InCanvas(*cells[2]), {200, 1180, 100, 100}));

    // With expansion off but size control still on, the cells fall back to their preferred size.
    group.SetChildForceExpand(false, false);
    group.SetSpacing(10);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    UILayout::ForceUpdateCanvases();
    // Three 50 x 40 cells and two gaps of 10: 170 wide, centred in 300 x 100.
    EXPECT_TRUE(SameRect(InCanvas(*cells[0]), {65, 1210, 50, 40}));
    // The row starts at (300 - 170) / 2 = 65, and the third cell is two steps of 60 further on.
    // Vertically (100 - 40) / 2 = 30 is added to 1180.
    EXPECT_TRUE(SameRect(InCanvas(*cells[2]), {185, 1210, 50, 40}));
}

TEST_F(RectLayoutTest, AGridFillsRowsOfCells) {
    RectTransform& grid = Box("grid", {0, 0}, {340, 400});
    auto& group = grid.GetGameObject().AddComponent<GridLayoutGroup>();
    group.SetCellSize({100, 100});
    group.SetSpacing({10, 10});
    group.SetPadding({5, 5, 5, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(&Node("cell" + std::to_string(i), &grid));
    UILayout::ForceUpdateCanvases();
    // (340 - 10 + 10) / 110: three columns.
    EXPECT_TRUE(SameRect(InCanvas(*cells[0]), {5, 1175, 100, 100}));
    // Columns lie 110 apart, so the third starts at 5 + 220; the next cell wraps to a row 110
    // lower.
    EXPECT_TRUE(SameRect(InCanvas(*cells[2]), {225, 1175, 100, 100}));
    EXPECT_TRUE(SameRect(InCanvas(*cells[3]), {5, 1065, 100, 100}));

    group.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
    group.SetStartCorner(GridLayoutGroup::Corner::UpperRight);
    UILayout::ForceUpdateCanvases();
    // Filling now begins in the right-hand column, but the two columns together still stand
    // against the left padding: x = 115 first, then 5.
    EXPECT_TRUE(SameRect(InCanvas(*cells[0]), {115, 1175, 100, 100}));
    EXPECT_TRUE(SameRect(InCanvas(*cells[1]), {5, 1175, 100, 100}));
    // The fifth cell opens the third row, 2 * 110 below 1175, and starts on the right again.
    EXPECT_TRUE(SameRect(InCanvas(*cells[4]), {115, 955, 100, 100}));
    // Two columns need 210 units and three rows 320, gaps included; the padding is added on both
    // sides.
    EXPECT_EQ(group.PreferredSize(), glm::vec2(5 + 210 + 5, 5 + 320 + 5));
}

TEST_F(RectLayoutTest, ASafeAreaKeepsItsRectangleOutOfTheInsets) {
    engine.GetScreen().SetSafeArea({0, 40, 720, 1180}); // 40 pixels at the bottom, 60 at the top
    RectTransform& safe = Node("safe");
    safe.GetGameObject().AddComponent<SafeArea>();
    RectTransform& top = Node("top bar", &safe);
    top.SetAnchors({0, 1}, {1, 1});
    top.SetPivot({0.5f, 1});
    top.SetSizeDelta({0, 100});
    UILayout::ForceUpdateCanvases();
    EXPECT_TRUE(SameRect(InCanvas(safe), {0, 40, 720, 1180}));
    // The bar is anchored to the safe rectangle's top edge at 40 + 1180 = 1220, not to the
    // canvas's, and reaches 100 down from there.
    EXPECT_TRUE(SameRect(InCanvas(top), {0, 1120, 720, 100}));

    safe.GetGameObject().GetComponent<SafeArea>()->SetEdges(true, false, true, true);
    UILayout::ForceUpdateCanvases();
    // The second argument releases the bottom edge, which returns to 0, while the 60 at the top
    // remain: 1280 - 60 = 1220.
    EXPECT_TRUE(SameRect(InCanvas(safe), {0, 0, 720, 1220}));
}

TEST_F(RectLayoutTest, AnInstantiatedPrefabLaysItselfOutUnderItsNewParent) {
    // The prefab is built outside any canvas, so its anchors can be resolved only once a copy has
    // a parent.
    auto prefab = GameObject::CreateDetached("popup");
    auto& root = prefab->AddComponent<RectTransform>();
    root.SetAnchors({0, 0}, {1, 1});
    root.SetSizeDelta({-100, -100});
    auto& close = prefab->CreateChild("btnClose").AddComponent<RectTransform>();
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({1, 1});
    close.SetSizeDelta({60, 60});

    GameObject& copy = GameObject::Instantiate(*prefab, &canvas->GetTransform());
    const RectTransform* copied =
        RectTransform::Of(copy.GetTransform().Find("btnClose")->GetGameObject().GetTransform());
    ASSERT_NE(copied, nullptr);
    // The copied root is inset by 50 on each side, with its top-right corner at (670, 1230); the
    // button reaches 60 in and down from there.
    EXPECT_TRUE(SameRect(InCanvas(*copied), {610, 1170, 60, 60}));
}
