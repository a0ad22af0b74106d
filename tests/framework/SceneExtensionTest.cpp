/*
 * Runs the helpers of VantorelAPIExtension against a live engine and checks what they leave behind
 * on images, transforms, canvases and object trees. Tests that animate start a tween, step the
 * engine by hand in frames of 0.1 s and then read the target, so each expected pose follows from
 * the number of frames. The overlap of plain rectangles needs no scene and runs without the
 * fixture.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/VantorelAPIExtension.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace merrowin;
using engine::GameObject;
namespace ext = VantorelAPIExtension;

namespace {

class SceneExtensionTest : public ::testing::Test {
protected:
    engine::TestEngine engine{0.1f};
};

// Counts OnEnable and OnDisable of its object.
class EnableLog : public engine::Component {
public:
    std::vector<std::string> log;

protected:
    void OnEnable() override { log.push_back("enable"); }
    void OnDisable() override { log.push_back("disable"); }
};

// Compares axis by axis with a small tolerance, because turning a vector by an angle leaves
// rounding errors that an exact comparison would report.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "axis " << i;
}

} // namespace

TEST_F(SceneExtensionTest, FillAmountTweensToItsEndClampedIntoZeroToOne) {
    struct Case {
        float start;
        float end;
        float expected;
    };
    // The end value may lie outside the range of a fill: 1.5 must arrive as 1 and -3 as 0, while
    // 0.5 passes through unchanged.
    const Case cases[] = {{0.2f, 1.5f, 1.0f}, {0.8f, -3.0f, 0.0f}, {0.0f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        engine::Image& image = GameObject::Create("bar").AddComponent<engine::Image>();
        image.SetFillAmount(c.start);
        (void)ext::TweenFillAmount(image, c.end, 0.3f);
        // Four frames make 0.4 s, a full frame more than the tween's 0.3 s, so rounding in the
        // summed time cannot leave it just short of its end.
        engine.Frames(4);
        EXPECT_FLOAT_EQ(image.GetFillAmount(), c.expected) << c.start << " to " << c.end;
    }
}

TEST_F(SceneExtensionTest, KillingTheImagesTweensKillsItsFill) {
    engine::Image& image = GameObject::Create("bar").AddComponent<engine::Image>();
    image.SetFillAmount(0.0f);
    engine::Tween fill = ext::TweenFillAmount(image, 1.0f, 1.0f);
    // The count of 1 shows that the tween is registered with the image itself as its target, so
    // code that knows only the image can stop it.
    EXPECT_EQ(engine::Tweens::Kill(&image), 1);
    EXPECT_FALSE(fill.IsActive());
}

TEST_F(SceneExtensionTest, RotateAroundTurnsPositionAndRotationAboutTheCentre) {
    GameObject& arm = GameObject::Create("arm");
    engine::Transform& t = arm.GetTransform();
    // The start lies one unit to the right of the centre (1, 0, 0). After two frames, half of the
    // 0.4 s, a linear half turn has reached 90 degrees: the offset (1, 0, 0) has become (0, 1, 0)
    // and the position is (1, 1, 0).
    t.SetPosition({2.0f, 0.0f, 0.0f});
    (void)ext::TweenRotateAround(t, {1.0f, 0.0f, 0.0f}, 180.0f, 0.4f, {0.0f, 0.0f, 1.0f})
        .SetEase(engine::Ease::Linear);
    engine.Frames(2);
    ExpectNear(t.Position(), {1.0f, 1.0f, 0.0f});
    // These frames go past the end, where the offset is (-1, 0, 0) and the position is the origin.
    engine.Frames(3);
    ExpectNear(t.Position(), {0.0f, 0.0f, 0.0f});
    // The target must turn with its orbit, not just move along it. A rotated vector is compared
    // because a quaternion and its negation describe the same rotation.
    ExpectNear(t.Rotation() * glm::vec3(1.0f, 0.0f, 0.0f), {-1.0f, 0.0f, 0.0f});
}

TEST_F(SceneExtensionTest, RotateAroundNoAxisLeavesTheTargetWhereItIs) {
    engine::Transform& t = GameObject::Create("arm").GetTransform();
    t.SetPosition({2.0f, 0.0f, 0.0f});
    (void)ext::TweenRotateAround(t, {1.0f, 0.0f, 0.0f}, 90.0f, 0.2f, glm::vec3(0.0f));
    engine.Frames(3);
    // A zero vector cannot be normalised into an axis. The comparison is exact on purpose: the
    // pose must not change even by rounding, let alone become NaN.
    EXPECT_EQ(t.Position(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(t.Rotation(), glm::identity<glm::quat>());
}

TEST_F(SceneExtensionTest, SortingChangesOnAnInactiveCanvasLeaveItInactive) {
    GameObject& object = GameObject::Create("popup");
    auto& canvas = object.AddComponent<engine::Canvas>();
    auto& log = object.AddComponent<EnableLog>();
    canvas.SetEnabled(false);
    object.SetActive(false);
    // Drops what the setup logged, so the next check sees only the switches made by SetLayer.
    log.log.clear();

    ext::SetLayer(canvas, "Popup", 12);
    EXPECT_FALSE(object.ActiveSelf());
    // SetLayer turns the object on for a moment and then off again; the pair in the log is the
    // trace of that, while the final state is inactive as before.
    EXPECT_EQ(log.log, (std::vector<std::string>{"enable", "disable"}));
    // The canvas was disabled before the call, so SetLayer also enables it, unlike ResetLayer
    // below.
    EXPECT_TRUE(canvas.Enabled());
    EXPECT_TRUE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingLayerName, "Popup");
    EXPECT_EQ(canvas.sortingOrder, 12);

    // SetLayer left the canvas enabled, so it is disabled again to give ResetLayer a state worth
    // keeping.
    canvas.SetEnabled(false);
    ext::ResetLayer(canvas);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(canvas.Enabled()) << "resetting keeps the enabled state";
    EXPECT_FALSE(canvas.overrideSorting);
    EXPECT_EQ(canvas.sortingLayerName, "Default");
    EXPECT_EQ(canvas.sortingOrder, 0);
}

TEST_F(SceneExtensionTest, ChildrenLayerReachesInactiveDescendants) {
    GameObject& root = GameObject::Create("root");
    GameObject& hidden = root.CreateChild("hidden");
    GameObject& deep = hidden.CreateChild("deep");
    // Only the middle object is switched off, so the walk must both visit an inactive child and
    // carry on below it.
    hidden.SetActive(false);
    ext::SetChildrenLayer(root, 5);
    EXPECT_EQ(root.Layer(), 5);
    EXPECT_EQ(hidden.Layer(), 5);
    EXPECT_EQ(deep.Layer(), 5);
}

TEST(VantorelAPIExtension, OverlapAreaOfRectangles) {
    struct Case {
        engine::Rect a;
        engine::Rect b;
        float area;
    };
    // Rectangles are given as x, y, width, height. In the first case both axes share the span 2 to
    // 4, which gives 2 x 2 = 4; in the last they share -2 to -1 and 0 to 1, which gives 1.
    const Case cases[] = {
        {{0, 0, 4, 4}, {2, 2, 4, 4}, 4.0f},    // corners overlap
        {{0, 0, 4, 4}, {1, 1, 1, 2}, 2.0f},    // one inside the other
        {{0, 0, 4, 4}, {4, 0, 2, 2}, 0.0f},    // edges touch
        {{0, 0, 4, 4}, {5, 5, 1, 1}, 0.0f},    // apart
        {{0, 0, 4, 4}, {1, 1, 0, 2}, 0.0f},    // no width
        {{-3, -1, 2, 2}, {-2, 0, 4, 4}, 1.0f}, // negative coordinates
    };
    // Both argument orders are tried, since the area must not depend on which rectangle comes
    // first.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(ext::GetOverlapsRectArea(c.a, c.b), c.area);
        EXPECT_FLOAT_EQ(ext::GetOverlapsRectArea(c.b, c.a), c.area);
    }
}

TEST_F(SceneExtensionTest, SpriteOverlapUsesPixelSizeOverTwoHundredAroundTheWorldPosition) {
    const engine::Sprite block("block", {400.0f, 200.0f}, {1, 1, 1, 1}); // 2 x 1 world units
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& bare = GameObject::Create("bare");
    a.AddComponent<engine::SpriteRenderer>().SetSprite(&block);
    b.AddComponent<engine::SpriteRenderer>().SetSprite(&block);
    bare.AddComponent<engine::SpriteRenderer>();
    // Block a covers -1 to 1 by -0.5 to 0.5 and b now covers 0.5 to 2.5 by 0 to 1, so they share
    // 0.5 x 0.5 = 0.25. The z of 9 must play no part.
    b.GetTransform().SetPosition({1.5f, 0.5f, 9.0f});

    float area = -1.0f;
    EXPECT_TRUE(ext::GetOverlapsRectArea(a, b, area));
    EXPECT_FLOAT_EQ(area, 0.25f);
    // Now b begins at x = 1, exactly where a ends: touching edges count as no overlap.
    b.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    EXPECT_FALSE(ext::GetOverlapsRectArea(a, b, area));
    EXPECT_EQ(area, 0.0f);
    // The impossible value shows that the result is written, as 0, even when one renderer has no
    // sprite and the call returns false.
    area = -1.0f;
    EXPECT_FALSE(ext::GetOverlapsRectArea(a, bare, area));
    EXPECT_EQ(area, 0.0f);
}
