#include "../../app/merrowin/UiTap.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace merrowin;

namespace {

struct Dialog {
    engine::GameObject* root;
    engine::GameObject* ok;
    engine::Button* button;
    int clicks = 0;
    engine::Subscription subscription;
};

void Make(Dialog& dialog) {
    engine::GameObject& layer = engine::GameObject::Create("PopUp");
    dialog.root = &layer.CreateChild("CommonTipsDialog(Clone)");
    engine::GameObject& uiRoot = dialog.root->CreateChild("uiRoot");
    dialog.ok = &uiRoot.CreateChild("okBtn");
    dialog.ok->AddComponent<engine::Image>();
    dialog.button = &dialog.ok->AddComponent<engine::Button>();
    dialog.subscription = dialog.button->OnClick().Subscribe([&dialog](engine::Unit) { ++dialog.clicks; });
}

TEST(UiTapTest, PressesAShownInteractableButtonUnderItsLayer) {
    engine::Engine engine;
    Dialog dialog;
    Make(dialog);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "");
    EXPECT_EQ(dialog.clicks, 1);
}

TEST(UiTapTest, SaysWhyAWidgetCannotBePressedYet) {
    engine::Engine engine;
    Dialog dialog;
    Make(dialog);
    EXPECT_EQ(app::PressWidget("HomePageUI/btnStart"), "no shown object 'HomePageUI'");
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/btnNo"),
              "'CommonTipsDialog' has no child 'uiRoot/btnNo'");
    dialog.button->SetInteractable(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not interactable");
    dialog.button->SetInteractable(true);
    auto& group = dialog.root->AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not shown (faded out)");
    group.SetAlpha(1);
    group.SetInteractable(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not interactable");
    group.SetInteractable(true);
    dialog.ok->SetActive(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "not shown");
    dialog.ok->SetActive(true);
    UIManager::Instance().LockTouch();
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "the touch lock is on");
    UIManager::Instance().UnlockTouch();
    EXPECT_EQ(dialog.clicks, 0);
    dialog.root->SetActive(false);
    EXPECT_EQ(app::PressWidget("CommonTipsDialog/uiRoot/okBtn"), "no shown object 'CommonTipsDialog'");
}

} // namespace
