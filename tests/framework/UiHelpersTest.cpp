/*
 * Exercises the helpers that touch the engine's UI: pointer hits, sprites taken from an atlas, and
 * screenshots. Each test creates its own TestEngine and sets up just the objects its helper looks
 * for, and much of the checking concerns the cases where a helper must report nothing or change
 * nothing.
 */
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetBundleManager.h"
#include "engine/backend/headless/RecordingBackend.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Image.h"
#include "framework/CommonUtils.h"
#include "framework/VantorelAPIExtension.h"

#include <gtest/gtest.h>

using namespace merrowin;
using engine::GameObject;

TEST(UiHelpers, APointerIsOverAnObjectWhereARaycastTargetWasDrawn) {
    // Has to run before the engine below is constructed, since it checks the answer when none
    // exists.
    EXPECT_FALSE(CommonUtils::IsPointerOverObject({10, 10})) << "no engine";
    engine::TestEngine engine;
    GameObject& eye = GameObject::Create("ui camera");
    eye.AddComponent<engine::Camera>().SetSpace(engine::DrawSpace::UI);
    eye.AddComponent<engine::GraphicRaycaster>();
    engine::Image& button = GameObject::Create("button").AddComponent<engine::Image>();
    engine::Image& label = GameObject::Create("label").AddComponent<engine::Image>();
    label.SetRaycastTarget(false);
    // Each rectangle is x, y, width and height. The button spans x 0 to 100 and the label 200 to
    // 300, so 250 hits the label and 150 falls in the gap.
    engine.GetInput().SetRaycastTargets({{button, {0, 0, 100, 50}}, {label, {200, 0, 100, 50}}});
    EXPECT_TRUE(CommonUtils::IsPointerOverObject({10, 10}));
    EXPECT_FALSE(CommonUtils::IsPointerOverObject({250, 10})) << "takes no pointers";
    EXPECT_FALSE(CommonUtils::IsPointerOverObject({150, 10}));
    // The registered rectangles stay as they were; the inactive object alone makes the hit fail.
    button.GetGameObject().SetActive(false);
    EXPECT_FALSE(CommonUtils::IsPointerOverObject({10, 10}));
}

TEST(UiHelpers, SetSpritePutsTheNamedSpriteOnTheImageAtItsSize) {
    engine::TestEngine engine;
    constexpr const char* ATLAS = "Assets/Game/GameRes/Atlas/atlas_set_sprite_test.spriteatlas";
    engine::AssetBundleManager::Instance().Register(
        ATLAS, std::make_shared<engine::SpriteAtlas>(std::vector<engine::Sprite>{
                   engine::Sprite("badge", glm::vec2{40, 24}, glm::vec4{0, 0, 1, 1})}));
    engine::Image& image = GameObject::Create("icon").AddComponent<engine::Image>();
    image.SetSize({100, 100});

    VantorelAPIExtension::SetSprite(image, "", ATLAS);
    // A name the atlas lacks leaves both sprite and size untouched. With a match, the image takes
    // the sprite's own 40 by 24 in place of 100 by 100.
    VantorelAPIExtension::SetSprite(image, "no_such_badge", ATLAS);
    EXPECT_EQ(image.GetSprite(), nullptr);
    EXPECT_EQ(image.Size(), glm::vec2(100, 100));

    VantorelAPIExtension::SetSprite(image, "badge", ATLAS);
    // Asserted, because the next line dereferences the sprite.
    ASSERT_NE(image.GetSprite(), nullptr);
    EXPECT_EQ(image.GetSprite()->Name(), "badge");
    EXPECT_EQ(image.Size(), glm::vec2(40, 24));
}

TEST(UiHelpers, AScreenShotWhereNothingDrawsPixelsIsNone) {
    engine::TestEngine engine;
    engine::Camera& camera = GameObject::Create("camera").AddComponent<engine::Camera>();
    EXPECT_EQ(VantorelAPIExtension::ScreenShot(camera, {0, 0, 10, 10}), nullptr) << "no drawer";
    // With a drawer present the result is still null, this time because the recording backend
    // produces no pixels.
    engine::RecordingBackend backend;
    engine::SceneDrawer drawer(engine, backend);
    EXPECT_EQ(VantorelAPIExtension::ScreenShot(camera, {0, 0, 10, 10}), nullptr) << "headless";
}
