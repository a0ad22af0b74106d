/*
 * Checks pressing a widget by its path: the press either becomes input for the next frame or is
 * refused with a text that says why. Make builds a small dialog and hands the engine its raycast
 * targets directly, so the hit test has rectangles to work on. The tests then change one condition
 * at a time and compare the returned text, and stepping the engine shows whether a click arrived.
 */
#include "../../app/merrowin/harness/UiTap.h"

#include "engine/Engine.h"
#include "engine/input/GraphicRaycaster.h"
#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace merrowin;

namespace {

// The OK button's rectangle on the 1080 x 1920 screen (pixels, from the bottom-left): its centre is
// the logical point (270, 480).
constexpr engine::Rect OK_RECT{440, 860, 200, 200};

// The click handler keeps a reference to this object, so it must stay where it is while
// subscribed. The tests declare it after the engine, so it is destroyed first.
struct Dialog {
    engine::GameObject* root;
    engine::GameObject* ok;
    engine::Button* button;
    int clicks = 0;
    engine::Subscription subscription;
    std::uint64_t raycaster = 0; // the layer's, which the drawer would name for everything under it
};

// The dialog under its layer, its button where the frame drawn last placed it, and the raycaster
// that hands presses to the user interface.
void Make(engine::Engine& engine, Dialog& dialog) {
    engine::GameObject& layer = engine::GameObject::Create("PopUp");
    dialog.raycaster = layer.AddComponent<engine::GraphicRaycaster>().Id();
    // The object carries the "(Clone)" suffix of an instantiated prefab, while the tests ask for
    // plain "CommonTipsDialog": the lookup has to match without the suffix.
    dialog.root = &layer.CreateChild("CommonTipsDialog(Clone)");
    engine::GameObject& uiRoot = dialog.root->CreateChild("uiRoot");
    dialog.ok = &uiRoot.CreateChild("okBtn");
    auto& image = dialog.ok->AddComponent<engine::Image>();
    dialog.button = &dialog.ok->AddComponent<engine::Button>();
    dialog.subscription = dialog.button->OnClick().Subscribe([&dialog](engine::Unit) { ++dialog.clicks; });
    engine.GetInput().SetRaycastTargets(
        {{engine::WeakRef<engine::Graphic>(&image), OK_RECT, dialog.raycaster}});
}

TEST(UiTapTest, PressesAShownInteractableButtonAtItsCentreInTheNextFrame) {
    engine::Engine engine;
    Dialog dialog;
    Make(engine, dialog);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "");
    EXPECT_EQ(dialog.clicks, 0) << "the press is the next frame's input";
    // One step is enough for the whole click, press and release.
    engine.Step(1.0f / 60);
    EXPECT_EQ(dialog.clicks, 1);
}

TEST(UiTapTest, ACoveredButtonIsNotPressedAndWhatCoversItIsNamed) {
    engine::Engine engine;
    Dialog dialog;
    Make(engine, dialog);
    // A window opened over the dialog, its panel across the button's centre.
    engine::GameObject& panel = dialog.root->Parent()->CreateChild("RewardView(Clone)").CreateChild("panel");
    auto& cover = panel.AddComponent<engine::Image>();
    auto targets =
        std::vector(engine.GetInput().RaycastTargets().begin(), engine.GetInput().RaycastTargets().end());
    // The rectangle spans 500 to 800 across and 900 to 1200 up, so it holds the button's centre at
    // pixel (540, 960), which is (270, 480) in logical units. Being last in the list puts it on
    // top.
    targets.push_back(
        {engine::WeakRef<engine::Graphic>(&cover), engine::Rect{500, 900, 300, 300}, dialog.raycaster});
    engine.GetInput().SetRaycastTargets(targets);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"),
              "covered by PopUp/RewardView(Clone)/panel at (270, 480)");
    // Stepping after the refusal shows that no press was left queued.
    engine.Step(1.0f / 60);
    EXPECT_EQ(dialog.clicks, 0);
    // The same point on the button's own label is the button's.
    auto& label = dialog.ok->CreateChild("txtOk").AddComponent<engine::Image>();
    // This replaces the panel's entry, so the panel no longer covers anything. The label has the
    // same rectangle and is also on top, but it is a child of the button, so the hit counts as the
    // button's.
    targets.back() = {engine::WeakRef<engine::Graphic>(&label), engine::Rect{500, 900, 300, 300},
                      dialog.raycaster};
    engine.GetInput().SetRaycastTargets(targets);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "");
    engine.Step(1.0f / 60);
    EXPECT_EQ(dialog.clicks, 1);
}

TEST(UiTapTest, SaysWhyAWidgetCannotBePressedYet) {
    engine::Engine engine;
    Dialog dialog;
    Make(engine, dialog);
    EXPECT_EQ(app::PressWidget("HomePageUI/btnStart"), "no shown object 'HomePageUI'");
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/btnNo"),
              "'CommonTipsDialog' has no child 'uiRoot/btnNo'");
    // From here each condition is undone before the next is set, so a single reason applies at a
    // time.
    dialog.button->SetInteractable(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not interactable");
    dialog.button->SetInteractable(true);
    auto& group = dialog.root->AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not shown (faded out)");
    group.SetAlpha(1);
    // The group sits on the dialog's root, two levels above the button, and gives the same answer
    // as the button's own flag.
    group.SetInteractable(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not interactable");
    group.SetInteractable(true);
    dialog.ok->SetActive(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not shown");
    dialog.ok->SetActive(true);
    // The lock lives in a shared instance, not in this test's objects, so it has to be released
    // again below.
    UIManager::Instance().LockTouch();
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "the touch lock is on");
    UIManager::Instance().UnlockTouch();
    EXPECT_EQ(dialog.clicks, 0);
    // With its root hidden, the dialog is not found at all, unlike the hidden button above, which
    // is found and reported as not shown.
    dialog.root->SetActive(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "no shown object 'CommonTipsDialog'");
}

} // namespace
