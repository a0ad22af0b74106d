// The small components layouts carry to fit the screen and keep their drawing order.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "render/UIFixture.h"
#include "shell/ConstDefine.h"
#include "ui/framework/ParallaxScrolling.h"
#include "ui/framework/ParticleOrderInLayer.h"
#include "ui/framework/RectTransformExtersion.h"
#include "ui/framework/SetMeshRenderLayer.h"
#include "ui/framework/UIDepthSetting.h"
#include "ui/framework/UIEffectGroup.h"
#include "ui/framework/ViewportAdjust.h"

#include <gtest/gtest.h>

using namespace merrowin;

namespace {

// Builds a named rectangle under `parent`, or at the top level when `parent` is null, and returns
// the component so that a test can go on from it to its object or transform. A position left out
// is zero. The tests call it after their TestEngine exists.
engine::RectTransform& Rect(const char* name, engine::Transform* parent, glm::vec2 size, glm::vec2 pos = {}) {
    auto& rect = engine::GameObject::Create(name, parent).AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(pos);
    return rect;
}

// Covers both modes of the setting. With `isUI` left as it is, the setting gives its own object a
// sorting canvas and a raycaster. With `isUI` false it adds no canvas and writes its order into
// the renderers below it.
TEST(DepthSetting, AnElementGetsACanvasOfItsOwnAndAGroupItsRenderersOrder) {
    engine::TestEngine engine;
    engine::GameObject& badge = engine::GameObject::Create("badge");
    auto& setting = badge.AddComponent<UIDepthSetting>();
    setting.order = 7;
    setting.sortingLayerName = "PopUp";
    // The fields were filled in after AddComponent, so a frame has to pass before the canvas can
    // be expected to carry 7 and "PopUp".
    engine.Frame();
    const auto* canvas = badge.GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_EQ(canvas->sortingLayerName, "PopUp");
    EXPECT_NE(badge.GetComponent<engine::GraphicRaycaster>(), nullptr) << "it takes its own pointers";

    engine::GameObject& group = engine::GameObject::Create("effects");
    auto& model =
        engine::GameObject::Create("model", &group.GetTransform()).AddComponent<engine::MeshRenderer>();
    auto& image = engine::GameObject::Create("spark", &group.GetTransform()).AddComponent<engine::Image>();
    auto& sleeping = engine::GameObject::Create("off", &group.GetTransform()).AddComponent<engine::Image>();
    // Put to sleep before the setting is added, so its order staying at 0 shows that the pass over
    // the group skips inactive children.
    sleeping.GetGameObject().SetActive(false);
    auto& groupSetting = group.AddComponent<UIDepthSetting>();
    groupSetting.isUI = false;
    groupSetting.order = 12;
    engine.Frame();
    EXPECT_EQ(model.sortingOrder, 12);
    EXPECT_EQ(image.SortingOrder(), 12);
    EXPECT_EQ(sleeping.SortingOrder(), 0) << "active renderers only";
    EXPECT_EQ(model.sortingLayerName, "Default") << "layers stay";
    EXPECT_EQ(group.GetComponent<engine::Canvas>(), nullptr);
}

// Worked out in the root's space: the panel, 200 by 100 around (100, 0), covers x 0 to 200 and y
// -50 to 50. The badge, 50 by 50 around (200, 100), covers x 175 to 225 and y 75 to 125. Together
// they run from (0, -50) to (225, 125).
TEST(RelativeBounds, TheBoxHoldsEveryActiveRectangleButTheIgnoredOnes) {
    engine::TestEngine engine;
    engine::RectTransform& root = Rect("root", nullptr, {1000, 1000});
    engine::RectTransform& panel = Rect("panel", &root.GetTransform(), {200, 100}, {100, 0});
    Rect("badge", &panel.GetTransform(), {50, 50}, {100, 100}); // pokes out to the top right
    // The tag is matched in exactly this spelling. If the glow counted, the box would reach from
    // -350 to 550 across. The hidden rectangle has the same size, so letting in either one breaks
    // the check.
    Rect("glow", &panel.GetTransform(), {900, 900}).GetGameObject().SetTag("BoundsIngore");
    Rect("hidden", &panel.GetTransform(), {900, 900}).GetGameObject().SetActive(false);
    const engine::Bounds box = RectTransformExtersion::CalculateRelativeRectTransformBounds(
        root.GetTransform(), panel.GetTransform());
    EXPECT_EQ(box.Min(), glm::vec3(0, -50, 0));
    EXPECT_EQ(box.Max(), glm::vec3(225, 125, 0));

    // With no rectangle on the object or below it there is nothing to measure, and the answer is a
    // default-built box.
    engine::GameObject& empty = engine::GameObject::Create("plain", &root.GetTransform());
    EXPECT_EQ(RectTransformExtersion::CalculateRelativeRectTransformBounds(root.GetTransform(),
                                                                           empty.GetTransform()),
              engine::Bounds{});
}

// The offset is the distance scrolled from the top, as a share of the whole, times the speed. At
// 0.25 the list has covered 0.75 of its way, so the background moves 75 down from its starting 30,
// to -45.
TEST(Parallax, TheBackgroundFollowsTheListAtItsOwnSpeed) {
    engine::TestEngine engine;
    engine::RectTransform& list = Rect("list", nullptr, {400, 600});
    auto& scroll = list.GetGameObject().AddComponent<engine::ScrollRect>();
    scroll.SetAxes(false, true);
    engine::RectTransform& viewport = Rect("Viewport", &list.GetTransform(), {400, 600});
    // The content is 1000 taller than the viewport; without that surplus there would be nothing to
    // scroll and the normalized position could not drive the background.
    engine::RectTransform& content = Rect("Content", &viewport.GetTransform(), {400, 1600});
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    // For a vertical list 1 is the top and 0 the bottom. The list is put at the top before the
    // first frame, so that frame shows the background with no offset.
    scroll.SetNormalizedPosition({0, 1});
    engine::RectTransform& back = Rect("back", nullptr, {400, 600}, {0, 30});
    auto& parallax = back.GetGameObject().AddComponent<ParallaxScrolling>();
    parallax.parallaxSpeed = 100;
    parallax.scrollRect = &scroll;
    engine.Frame();
    EXPECT_EQ(back.AnchoredPosition(), glm::vec2(0, 30)) << "at the top it stands where it started";
    scroll.SetNormalizedPosition({0, 0.25f});
    engine.Frame();
    EXPECT_NEAR(back.AnchoredPosition().y, 30 - 75, 1e-3f);
}

TEST(MeshLayer, TheModelKeepsItsLayerAndOrder) {
    engine::TestEngine engine;
    engine::GameObject& object = engine::GameObject::Create("model");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    // Switched off while the component is added and filled in, so that switching the object on
    // applies the final values. The two checks after it run without a frame in between.
    object.SetActive(false);
    auto& layer = object.AddComponent<SetMeshRenderLayer>();
    layer.layerName = "TopBar";
    layer.order = 5;
    object.SetActive(true);
    EXPECT_EQ(renderer.sortingLayerName, "TopBar");
    EXPECT_EQ(renderer.sortingOrder, 5);
    // Something else changing the order must not last: the next frame writes the component's own
    // value back.
    renderer.sortingOrder = 0;
    engine.Frame();
    EXPECT_EQ(renderer.sortingOrder, 5);
}

// An effect's final order is its window's order plus its own: 30 + 2 = 32 and 30 + 1 = 31. When
// the window moves to 50 the sum starts again from the recorded 2, giving 52; adding to the 32
// already written would give 82.
TEST(ParticleOrder, EffectsDrawOnTheirWindowsLayerAboveItsOrderAndFollowIt) {
    engine::TestEngine engine;
    engine::GameObject& window = engine::GameObject::Create("window");
    auto& canvas = window.AddComponent<engine::Canvas>();
    canvas.sortingLayerName = "PopUp";
    canvas.sortingOrder = 30;
    engine::GameObject& effect = engine::GameObject::Create("effect", &window.GetTransform());
    // Kept off until its children and the component are in place, because the children's own
    // orders are recorded when the effect comes on.
    effect.SetActive(false);
    auto& spark = engine::GameObject::Create("spark", &effect.GetTransform()).AddComponent<engine::Image>();
    spark.SetSortingOrder(2);
    auto& later = engine::GameObject::Create("later", &effect.GetTransform()).AddComponent<engine::Image>();
    later.GetGameObject().SetActive(false);
    later.SetSortingOrder(1);
    effect.AddComponent<ParticleOrderInLayer>();
    effect.SetActive(true);
    EXPECT_EQ(spark.SortingLayerName(), "PopUp");
    EXPECT_EQ(spark.SortingOrder(), 32);
    EXPECT_EQ(later.SortingOrder(), 31) << "inactive ones are recorded too";
    canvas.sortingOrder = 50;
    engine.Frame();
    EXPECT_EQ(spark.SortingOrder(), 52);
}

// A screen taller in proportion than 1080 by 1920 switches the match to 0, which keeps the width
// at 1080. So 720 by 1600 scales by 2/3 and its canvas is 1600 / (2/3) = 2400 high. A wider one
// keeps match 1 and the height 1920: 1536 by 2048 gives a width of 1440.
TEST(ViewportAdjust, AScreenTallerThanTheReferenceKeepsTheWidthAndGrowsTheCanvasHeight) {
    struct Case {
        int width, height;
        float match;      // the scaler's match afterwards
        glm::vec2 canvas; // the canvas's size
        float realHeight; // REAL_UI_SCREEN_HEIGHT
    };
    for (const Case& c : {Case{1080, 2400, 0, {1080, 2400}, 2400}, Case{720, 1600, 0, {1080, 2400}, 2400},
                          Case{1080, 1920, 1, {1080, 1920}, 1920}, Case{1536, 2048, 1, {1440, 1920}, 1920}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::TestEngine engine;
        engine.GetScreen().SetResolution(c.width, c.height);
        // The height is a static shared by the whole program, so it is set again here; otherwise
        // the 2400 of one case would carry into the next.
        ConstDefine::REAL_UI_SCREEN_HEIGHT = 1920;
        engine::GameObject& ui = engine::GameObject::Create("ui");
        auto& scaler = ui.AddComponent<engine::CanvasScaler>();
        // Starts from 1 so that a match of 0 afterwards can only come from the component added
        // below. No frame runs before the checks: adding it is enough.
        scaler.SetMatchWidthOrHeight(1);
        ui.AddComponent<ViewportAdjust>();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match);
        EXPECT_NEAR(scaler.CanvasSize().x, c.canvas.x, 0.5f);
        EXPECT_NEAR(scaler.CanvasSize().y, c.canvas.y, 0.5f);
        EXPECT_FLOAT_EQ(ConstDefine::REAL_UI_SCREEN_HEIGHT, c.realHeight);
    }
    // Puts the shared height back for the tests that run later in the same program.
    ConstDefine::REAL_UI_SCREEN_HEIGHT = 1920;
}

class EffectGroupTest : public test::UIFixture {};

TEST_F(EffectGroupTest, TheGroupGreysEveryImageUnderItAndBringsTheColourBack) {
    engine::RectTransform& button = Box("button", {10, 10}, {200, 80});
    button.GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform& icon = Box("icon", {0, 0}, {40, 40}, &button);
    icon.GetGameObject().AddComponent<engine::Image>();
    engine::RectTransform& ticket = Box("ticket", {0, 0}, {40, 40}, &button);
    ticket.GetGameObject().AddComponent<engine::Image>();
    ticket.GetGameObject().SetActive(false);
    engine::RectTransform& beside = Box("beside", {300, 10}, {40, 40});
    beside.GetGameObject().AddComponent<engine::Image>();
    auto& group = button.GetGameObject().AddComponent<UIEffectGroup>();
    // Counts the button itself, the icon and the hidden ticket. The box beside the button is not
    // under it and stays out.
    EXPECT_EQ(group.mEffects.size(), 3u) << "the hidden ticket takes the look too";

    // Renders a frame and returns one flag for each image drawn, in drawing order. A hidden image
    // issues no command, so the length of the list changes with what is shown.
    const auto greyImages = [&] {
        engine.Frame();
        std::vector<bool> grey;
        for (const auto& command : backend.LastFrame().Commands())
            if (const auto* image = std::get_if<engine::draw::Image>(&command))
                grey.push_back(image->grayscale);
        return grey;
    };
    group.SetEffect(engine::UIEffect::EffectMode::Grayscale);
    EXPECT_EQ(greyImages(), (std::vector<bool>{true, true, false}));
    // The effect is not set a second time: the ticket got it while hidden and must already be grey
    // when it appears. It is drawn after the icon and before the box beside the button.
    ticket.GetGameObject().SetActive(true);
    EXPECT_EQ(greyImages(), (std::vector<bool>{true, true, true, false}));
    group.SetEffect(engine::UIEffect::EffectMode::None);
    EXPECT_EQ(greyImages(), (std::vector<bool>{false, false, false, false}));
}

} // namespace
