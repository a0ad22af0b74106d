/*
 * Builds GameObject trees from JSON prefab text with BuildFromText and checks the objects,
 * components and references that come out. A successful build fills a detached root that serves as
 * the template; Instantiate then copies it, and the checks run on the copy, so they cover both the
 * reading of the text and the copying of settings and references. The last test feeds in a bad
 * source and expects a PrefabError and an empty root.
 */
#include "engine/ui/prefab/PrefabBuilder.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace merrowin::engine::prefab {
namespace {

// References are written as node names: the toggle's group names its parent "tabs", the button's
// target its child "label" and the slider's fill its child "fill". Each has to end up as a pointer
// to a component in the copy. The sprite "ui_missing" is absent from the lookup on purpose.
const char* SOURCE = R"({
  "rect": {"anchor": "stretch", "size": [-40, -40]},
  "components": [{"type": "canvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
  "children": [
    {"name": "tabs", "components": [{"type": "toggleGroup"}, {"type": "verticalLayout", "spacing": 10, "padding": [1, 2, 20, 4], "childAlignment": "lowerCenter"}],
     "children": [{"name": "a", "components": [{"type": "toggle", "group": "tabs", "isOn": true}]}]},
    {"name": "bottom", "rect": {"anchor": "bottomStretch", "pivot": [0.5, 0], "pos": [0, 30], "size": [0, 200]},
     "children": [
       {"name": "btnNext", "active": false, "rect": {"size": [300, 120]},
        "components": [{"type": "image", "sprite": "ui_btn", "imageType": "sliced", "color": "#FF000080"},
                       {"type": "button", "pressScale": 0.9, "target": "label"}],
        "children": [{"name": "label", "components": [{"type": "text", "key": "UI_NEXT", "fontSize": 40,
                                                        "align": "left", "bestFit": [20, 40], "plainText": true}]}]},
       {"name": "bar", "components": [{"type": "slider", "value": 0.25, "fill": "fill", "interactable": false}],
        "children": [{"name": "fill", "components": [{"type": "image", "sprite": "ui_missing"}]}]}
     ]}
  ]})";

TEST(PrefabBuilderTest, BuildsRectsComponentsAndTheirReferences) {
    Engine engine;
    const Sprite button("ui_btn", {240, 112}, {1, 1, 1, 1});
    // The lookup returns the address of the local sprite, so the image check can compare pointers.
    // It ignores its first argument and gives null for every name but "ui_btn".
    const SpriteLookup sprites = [&](std::string_view, std::string_view name) -> const Sprite* {
        return name == "ui_btn" ? &button : nullptr;
    };
    auto root = GameObject::CreateDetached("Win");
    BuildFromText(SOURCE, "Assets/Win.prefab", *root, sprites);
    // The template is copied into the scene as windows are.
    GameObject& win = GameObject::Instantiate(*root);

    const auto* group = win.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(group->BlocksRaycasts());
    const RectTransform* rootRect = RectTransform::Of(win.GetTransform());
    ASSERT_NE(rootRect, nullptr);
    // A "stretch" anchor has its minimum at (0, 0), and the negative size is kept as written.
    EXPECT_EQ(rootRect->AnchorMin(), glm::vec2(0, 0));
    EXPECT_EQ(rootRect->SizeDelta(), glm::vec2(-40, -40));

    // Find takes a path of names below the transform and reaches inactive nodes too, as btnNext is
    // built with "active" false.
    GameObject& next = win.GetTransform().Find("bottom/btnNext")->GetGameObject();
    EXPECT_FALSE(next.ActiveSelf());
    const auto* image = next.GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetSprite(), &button);
    EXPECT_EQ(image->GetType(), Image::Type::Sliced);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);
    // The last pair of digits in #FF000080 is the alpha: 0x80 is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_NEAR(image->GetColor().a, 128.0f / 255.0f, 1e-6);
    const auto* btn = next.GetComponent<Button>();
    ASSERT_NE(btn, nullptr);
    EXPECT_FLOAT_EQ(btn->PressScale(), 0.9f);
    // The component type "text" in the source builds a FontText.
    const auto* label = next.GetTransform().Find("label")->GetGameObject().GetComponent<FontText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(btn->TargetGraphic(), label); // the copy's own label, not the template's
    EXPECT_EQ(label->Key(), "UI_NEXT");
    EXPECT_EQ(label->Horizontal(), HorizontalAlign::Left);
    EXPECT_TRUE(label->BestFit());
    EXPECT_FLOAT_EQ(label->BestFitMin(), 20);
    // The setting is turned round on the way in: "plainText" true means RichText() false.
    EXPECT_FALSE(label->RichText());

    const auto* toggle = win.GetTransform().Find("tabs/a")->GetGameObject().GetComponent<Toggle>();
    ASSERT_NE(toggle, nullptr);
    // The toggle's group has to be the ToggleGroup in the copied tree; one left pointing into the
    // template would fail this comparison.
    EXPECT_EQ(toggle->Group(), win.GetTransform().Find("tabs")->GetGameObject().GetComponent<ToggleGroup>());
    EXPECT_TRUE(toggle->IsOn());
    const auto* layout = win.GetTransform().Find("tabs")->GetGameObject().GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(layout, nullptr);
    EXPECT_FLOAT_EQ(layout->Spacing(), 10);
    // The third of the four padding numbers is the top one: [1, 2, 20, 4] gives 20.
    EXPECT_FLOAT_EQ(layout->GetPadding().top, 20);
    EXPECT_EQ(layout->ChildAlignment(), TextAnchor::LowerCenter);

    const auto* slider = win.GetTransform().Find("bottom/bar")->GetGameObject().GetComponent<Slider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FALSE(slider->Interactable());
    // Compares addresses, so the slider must refer to the fill inside the copy, just as the button
    // does to its label.
    EXPECT_EQ(slider->FillRect(), RectTransform::Of(*win.GetTransform().Find("bottom/bar/fill")));
    // A sprite the atlases lack leaves a plain image.
    EXPECT_EQ(win.GetTransform().Find("bottom/bar/fill")->GetGameObject().GetComponent<Image>()->GetSprite(),
              nullptr);
}

TEST(PrefabBuilderTest, AnEffectCarriesItsParticleSystemsPlaySettingsIntoEachCopy) {
    Engine engine;
    auto root = GameObject::CreateDetached("Burst");
    // An empty lookup is enough here, since nothing in this source names a sprite.
    BuildFromText(R"({"components": [{"type": "particleSystem", "duration": 0.8, "loop": false,
                                      "playOnAwake": true, "startLifetime": 0.6}]})",
                  "Assets/Burst.prefab", *root, {});
    GameObject& burst = GameObject::Instantiate(*root);
    const auto* particles = burst.GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->duration, 0.8f);
    EXPECT_FALSE(particles->loop);
    EXPECT_FLOAT_EQ(particles->startLifetime, 0.6f);
    // No frame has run since Instantiate, so "playOnAwake" must take effect during the copying
    // itself.
    EXPECT_TRUE(particles->IsPlaying()) << "played on becoming active";
}

TEST(PrefabBuilderTest, ABadSourceBuildsNothingAndNamesFileAndNode) {
    Engine engine;
    auto root = GameObject::CreateDetached("Bad");
    // Caught by hand because the message is checked as well as the type.
    try {
        BuildFromText(R"({"children": [{"name": "x", "components": [{"type": "bogus"}]}]})",
                      "Assets/Bad.prefab", *root, nullptr);
        // Reached only if the call above returns without throwing.
        FAIL();
    } catch (const PrefabError& error) {
        // The node's path starts at the name of the root, so the child "x" below "Bad" is reported
        // as Bad/x. Only this part of the message is compared, and other text may surround it.
        EXPECT_NE(
            std::string(error.what()).find("Assets/Bad.prefab: node 'Bad/x': unknown component 'bogus'"),
            std::string::npos)
            << error.what();
    }
    // The child itself is well formed and only its component is unknown, yet it must not be left
    // behind under the root.
    EXPECT_EQ(root->GetTransform().ChildCount(), 0u);
}

} // namespace
} // namespace merrowin::engine::prefab
